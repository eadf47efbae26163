#pragma once
// A kept sheet carries its whole quote: the project as JSON in
// <script type="application/json" id="pixtallo-quote">, which a browser neither shows nor runs
// and which reopening the sheet reads back.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "documents/project.hpp"
#include "documents/project_json.hpp"

namespace pixtallo::documents {

// The script element holding project_json(project). Every "</" in it is written "<\/" and every
// "<!" as "\u003c!", both the same JSON, so no text typed can end the element early or make the
// browser read the rest as something else.
std::string quote_block(const Project& project);

// The JSON inside the first such element of `html`; none when `html` holds none.
std::optional<std::string_view> quote_block_json(std::string_view html);

// The project in a file's bytes: its quote block's when it holds one (a kept sheet), else the
// whole as JSON (a project file). A text that starts with '<' and has no block is a problem of
// its own.
std::variant<Project, ProjectProblem> project_in_file(std::string_view bytes);

}  // namespace pixtallo::documents
