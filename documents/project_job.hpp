#pragma once
// A project quoted again: each screen by its 型号's procedure over its own inputs, and the totals
// of the screens and the item lines, as the window quotes the same job.

#include <variant>
#include <vector>

#include "documents/project.hpp"
#include "documents/project_json.hpp"
#include "engine/quote/job.hpp"
#include "engine/quote/totals.hpp"

namespace pixtallo::documents {

struct ProjectJob {
    std::vector<engine::quote::Screen> screens;  // one per project screen, in order
    engine::quote::Totals totals;
};

// A problem, naming 产品N, 屏N or the entry, for: a product with product_problems among the
// others, a project with no screen, a 型号 that is neither a preset (find_preset) nor one of the
// project's products, a screen that gives no quote, and what make_totals refuses.
std::variant<ProjectJob, ProjectProblem> quote_project(const Project& project);

}  // namespace pixtallo::documents
