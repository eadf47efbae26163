#include "app/quote/cli/hand_over_warnings.hpp"

#include <algorithm>
#include <string>

#include "app/quote/input_names.hpp"
#include "app/quote/quoted_text.hpp"
#include "engine/quote/hand_over_checks.hpp"

namespace pixtallo::app::quote::cli {
namespace {

std::string option_of(engine::Field field) {
    const auto input = std::ranges::find(input_names, field, &InputName::field);
    return "--" + std::string(input->ascii) + " (" + std::string(engine::field_name(field)) + "): ";
}

std::string warning(const engine::quote::HandOverProblem& problem) {
    using engine::quote::HandOverCheck;
    const std::string option = option_of(problem.field);
    switch (problem.check) {
        case HandOverCheck::NotReadWhole:
            return option + quoted_text(problem.text) + " read as " + problem.read;
        case HandOverCheck::LikelyMillimetres:
            return option + problem.read + " m is probably millimetres typed as metres";
        case HandOverCheck::TooSmall:
            return option + problem.read + " m is less than one module, so there is no quote";
        case HandOverCheck::NoPrice:
            return option + "no price, so the total is 0";
        case HandOverCheck::NoModulePrice:
            return option + "empty, so the cost leaves out the modules";
    }
    return option;
}

}  // namespace

void report_hand_over_problems(const engine::FieldTexts& fields, Diagnostics& diagnostics) {
    for (const engine::quote::HandOverProblem& problem : engine::quote::hand_over_problems(fields)) {
        diagnostics.report(warning(problem));
    }
}

}  // namespace pixtallo::app::quote::cli
