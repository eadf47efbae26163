/*
 * Quotes a Project again in a fixed order. The products are checked first, then the screen list
 * must be non-empty, then each screen is resolved to a model and quoted, and finally totals are
 * made over the quoted screens and the buyer's entries. The first failure ends the work and comes
 * back as a ProjectProblem naming where it arose. On success the job holds one Screen per project
 * screen, in the same order.
 */
#include "documents/project_job.hpp"

#include <optional>
#include <span>

namespace pixtallo::documents {
namespace {

namespace eq = engine::quote;

// The first problem of the first product that has one, naming it: 产品2：宽必须大于 0.
std::optional<ProjectProblem> product_problem(std::span<const engine::Product> products) {
    for (std::size_t i = 0; i < products.size(); ++i) {
        // Each product is judged against a copy of the list without itself, so it is never
        // compared with its own entry.
        std::vector<engine::Product> others(products.begin(), products.end());
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        const std::vector<std::string> problems = engine::product_problems(products[i], others);
        if (!problems.empty()) {
            // Numbered from one: the product at index 1 is reported as 产品2.
            return ProjectProblem{"产品" + std::to_string(i + 1) + "：" + problems.front()};
        }
    }
    return std::nullopt;
}

std::optional<eq::QuotedModel> model_named(const std::string& name,
                                           std::span<const engine::Product> products) {
    // Presets are searched before the project's products, so a product named like a preset key is
    // never chosen here.
    if (const engine::PresetEntry* preset = engine::find_preset(name)) {
        return eq::preset_model(*preset);
    }
    if (const engine::Product* product = engine::find_product(name, products)) {
        return eq::product_model(*product);
    }
    return std::nullopt;
}

// "屏2（侧屏）：" or, without a name, "屏2：".
std::string screen_place(std::size_t index, const ProjectScreen& screen) {
    std::string place = "屏" + std::to_string(index + 1);
    // A blank name leaves only the screen's number.
    if (!eq::is_blank(screen.name)) {
        place += "（" + screen.name + "）";
    }
    return place + "：";
}

}  // namespace

std::variant<ProjectJob, ProjectProblem> quote_project(const Project& project) {
    if (std::optional<ProjectProblem> problem = product_problem(project.products)) {
        return *std::move(problem);
    }
    if (project.screens.empty()) {
        return ProjectProblem{"项目中没有屏：“屏”至少要有一块"};
    }
    ProjectJob job;
    for (std::size_t i = 0; i < project.screens.size(); ++i) {
        const ProjectScreen& screen = project.screens[i];
        const std::optional<eq::QuotedModel> model = model_named(screen.model, project.products);
        if (!model) {
            return ProjectProblem{screen_place(i, screen) + "型号“" + screen.model +
                                  "”既不是预设，也不在“产品”中"};
        }
        std::variant<eq::Screen, eq::NoQuote> quoted =
            eq::quote_screen(screen.name, *model, screen.inputs);
        if (const auto* none = std::get_if<eq::NoQuote>(&quoted)) {
            return ProjectProblem{screen_place(i, screen) + none->reason};
        }
        job.screens.push_back(std::get<eq::Screen>(std::move(quoted)));
    }
    std::variant<eq::Totals, eq::TotalsProblem> totals =
        eq::make_totals(job.screens, project.buyer);
    if (const auto* problem = std::get_if<eq::TotalsProblem>(&totals)) {
        return ProjectProblem{problem->message};
    }
    job.totals = std::get<eq::Totals>(std::move(totals));
    return job;
}

}  // namespace pixtallo::documents
