// A project file or a kept sheet from arbitrary bytes: it is read or refused with a message,
// never a crash. What is read writes back to JSON that reads as the same project, carried in a
// quote block it reads the same again, and quoting it gives a job or a problem; a job has a screen
// for each of the project's and 合计 is its screens' and lines' sum.
//
// Input: the file's bytes, e.g. a project as the README shows it.

#include <cstdint>
#include <string_view>
#include <variant>

#include "documents/project_job.hpp"
#include "documents/project_json.hpp"
#include "documents/quote_block.hpp"
#include "fuzz/fuzz_check.hpp"

namespace {

using namespace pixtallo::documents;
namespace eq = pixtallo::engine::quote;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::variant<Project, ProjectProblem> read = project_in_file(input);
    if (const auto* problem = std::get_if<ProjectProblem>(&read)) {
        PIXTALLO_FUZZ_CHECK(!problem->message.empty());
        return 0;
    }
    const Project& project = std::get<Project>(read);
    const std::variant<Project, ProjectProblem> again = read_project_json(project_json(project));
    PIXTALLO_FUZZ_CHECK(std::holds_alternative<Project>(again));
    PIXTALLO_FUZZ_CHECK(std::get<Project>(again) == project);
    const std::variant<Project, ProjectProblem> carried = project_in_file(quote_block(project));
    PIXTALLO_FUZZ_CHECK(std::holds_alternative<Project>(carried));
    PIXTALLO_FUZZ_CHECK(std::get<Project>(carried) == project);

    const std::variant<ProjectJob, ProjectProblem> job = quote_project(project);
    if (const auto* quoted = std::get_if<ProjectJob>(&job)) {
        PIXTALLO_FUZZ_CHECK(quoted->screens.size() == project.screens.size());
        eq::Fen sum = eq::screens_total(quoted->screens);
        for (const eq::PricedLine& line : quoted->totals.lines) {
            sum += line.amount;
        }
        PIXTALLO_FUZZ_CHECK(sum == quoted->totals.subtotal);
    } else {
        PIXTALLO_FUZZ_CHECK(!std::get<ProjectProblem>(job).message.empty());
    }
    return 0;
}
