#pragma once
// A project for --quote-file: a .json project file, or a kept sheet whose quote block holds one.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/quote/diagnostics.hpp"
#include "documents/project.hpp"
#include "documents/project_job.hpp"
#include "documents/project_json.hpp"

namespace pixtallo::app::quote {

// The project in `bytes`: the quote block's when they hold one, else the whole as JSON. A text
// that starts with '<' and has no block is a problem of its own.
std::variant<documents::Project, documents::ProjectProblem> project_in(std::string_view bytes);

struct QuoteFile {
    documents::Project project;
    documents::ProjectJob job;
};

// The project of `file`, quoted; none, with the reason reported against the file, when it cannot
// be read, is not a project, or gives no quote.
std::optional<QuoteFile> read_quote_file(const std::string& file, Diagnostics& diagnostics);

}  // namespace pixtallo::app::quote
