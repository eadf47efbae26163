#pragma once
// The project as a file: one JSON object, {"格式": "pixtallo-quote", "版本": 1, "客户": ...,
// "税率": ..., "产品": [...], "屏": [...], "明细": [...]}, every value but 版本 a string as typed.
// A missing key is an empty field; anything else that is not this shape is refused.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "documents/project.hpp"

namespace pixtallo::documents {

// Bounds on what is read: a file larger, or a list longer, is refused before it is quoted.
inline constexpr std::size_t max_project_bytes = std::size_t{1} << 20;
inline constexpr std::size_t max_project_screens = 64;
inline constexpr std::size_t max_project_products = 1000;

// Why a text is not a project, in a Chinese sentence naming the key and 屏N, 明细N or 产品N.
struct ProjectProblem {
    std::string message;
};

// The project as JSON, its keys in the documented order: the buyer on one line, then each
// product, screen and line on one of its own; a line break at the end. Texts that are not valid
// UTF-8 have their bad bytes replaced by U+FFFD.
std::string project_json(const Project& project);

// The project `text` holds. A problem for a text over max_project_bytes, invalid UTF-8, invalid
// JSON, a 格式 other than "pixtallo-quote", a 版本 that is not a whole number from 1 to 1, an
// unknown key, a value of the wrong kind, or a list longer than its bound (max_item_lines for
// 明细). Whether 型号 names anything is quote_project's to judge.
std::variant<Project, ProjectProblem> read_project_json(std::string_view text);

}  // namespace pixtallo::documents
