/*
 * Reads a project file for --quote-file in three steps: load the bytes with a size cap, parse them
 * as a project (a .json project or a kept sheet holding one), then quote it. The first step that
 * fails reports its reason against the file name, and the read then gives no result.
 */
#include "app/quote/project_file.hpp"

#include "app/quote/io/byte_source.hpp"
#include "documents/quote_block.hpp"

namespace pixtallo::app::quote {
namespace {

// A kept sheet is far smaller; its block is bounded again as a project.
constexpr std::size_t max_file_bytes = 8 * documents::max_project_bytes;

}  // namespace

std::optional<QuoteFile> read_quote_file(const std::string& file, Diagnostics& diagnostics) {
    std::optional<std::string> bytes;
    try {
        // Input errors thrown by the read become one diagnostic instead of escaping; an absent
        // file gives no value rather than an error, so that case is reported on its own below.
        bytes = io::read_file_if_present(file, max_file_bytes);
    } catch (const io::InputError& error) {
        diagnostics.report(file, error.what());
        return std::nullopt;
    }
    if (!bytes) {
        diagnostics.report(file, "No such file or directory");
        return std::nullopt;
    }
    std::variant<documents::Project, documents::ProjectProblem> read =
        documents::project_in_file(*bytes);
    if (const auto* problem = std::get_if<documents::ProjectProblem>(&read)) {
        diagnostics.report(file, problem->message);
        return std::nullopt;
    }
    documents::Project& project = std::get<documents::Project>(read);
    std::variant<documents::ProjectJob, documents::ProjectProblem> job =
        documents::quote_project(project);
    if (const auto* problem = std::get_if<documents::ProjectProblem>(&job)) {
        diagnostics.report(file, problem->message);
        return std::nullopt;
    }
    // The project is moved only here, after quote_project has already produced the job from it.
    return QuoteFile{std::move(project), std::get<documents::ProjectJob>(std::move(job))};
}

}  // namespace pixtallo::app::quote
