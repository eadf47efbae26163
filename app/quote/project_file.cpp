#include "app/quote/project_file.hpp"

#include "app/quote/io/byte_source.hpp"
#include "documents/quote_block.hpp"
#include "engine/quote/blank.hpp"

namespace pixtallo::app::quote {
namespace {

// A kept sheet is far smaller; its block is bounded again as a project.
constexpr std::size_t max_file_bytes = 8 * documents::max_project_bytes;

}  // namespace

std::variant<documents::Project, documents::ProjectProblem> project_in(std::string_view bytes) {
    if (const std::optional<std::string_view> json = documents::quote_block_json(bytes)) {
        return documents::read_project_json(*json);
    }
    if (engine::quote::without_blanks_around(bytes).starts_with('<')) {
        return documents::ProjectProblem{
            "此网页中没有 Pixtallo 的报价数据（pixtallo-quote），不是 Pixtallo 保存的报价单"};
    }
    return documents::read_project_json(bytes);
}

std::optional<QuoteFile> read_quote_file(const std::string& file, Diagnostics& diagnostics) {
    std::optional<std::string> bytes;
    try {
        bytes = io::read_file_if_present(file, max_file_bytes);
    } catch (const io::InputError& error) {
        diagnostics.report(file, error.what());
        return std::nullopt;
    }
    if (!bytes) {
        diagnostics.report(file, "No such file or directory");
        return std::nullopt;
    }
    std::variant<documents::Project, documents::ProjectProblem> read = project_in(*bytes);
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
    return QuoteFile{std::move(project), std::get<documents::ProjectJob>(std::move(job))};
}

}  // namespace pixtallo::app::quote
