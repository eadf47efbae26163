#pragma once
// A project for --quote-file: a .json project file, or a kept sheet whose quote block holds one.

#include <optional>
#include <string>

#include "app/quote/diagnostics.hpp"
#include "documents/project.hpp"
#include "documents/project_job.hpp"
#include "documents/project_json.hpp"

namespace pixtallo::app::quote {

struct QuoteFile {
    documents::Project project;
    documents::ProjectJob job;
};

// The project of `file`, quoted; none, with the reason reported against the file, when it cannot
// be read, is not a project, or gives no quote.
std::optional<QuoteFile> read_quote_file(const std::string& file, Diagnostics& diagnostics);

}  // namespace pixtallo::app::quote
