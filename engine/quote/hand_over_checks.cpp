#include "engine/quote/hand_over_checks.hpp"

#include "engine/convert.hpp"
#include "engine/quote/blank.hpp"

namespace pixtallo::engine::quote {

std::vector<HandOverProblem> hand_over_problems(const FieldTexts& fields) {
    std::vector<HandOverProblem> problems;
    for (const Field field : input_fields) {
        const std::string& text = fields.text(field);
        // text_to_number(text), as the write kept it: a batch checks every row.
        const double value = fields.read_number(field);
        const auto add = [&](HandOverCheck check) {
            problems.push_back({check, field, text, number_to_text(value)});
        };
        const bool whole = is_read_whole(text);
        if (!whole) {
            add(HandOverCheck::NotReadWhole);
        }
        if (field == Field::Width || field == Field::Height) {
            const Field count = field == Field::Width ? Field::ModulesAcross : Field::ModulesDown;
            if (value > largest_plausible_metres) {
                add(HandOverCheck::LikelyMillimetres);
            } else if (fields.read_number(count) < 1) {
                add(HandOverCheck::TooSmall);
            }
        }
        if (field == Field::Price && whole && value == 0) {
            add(HandOverCheck::NoPrice);
        }
        if (field == Field::ModulePrice && is_blank(text) &&
            fields.read_number(Field::Modules) >= 1) {
            add(HandOverCheck::NoModulePrice);
        }
    }
    return problems;
}

std::string problem_in_chinese(const HandOverProblem& problem) {
    const std::string name(field_name(problem.field));
    switch (problem.check) {
        case HandOverCheck::NotReadWhole:
            return name + " '" + problem.text + "' 读作 " + problem.read;
        case HandOverCheck::NoPrice:
            return "报价为空，总价为 0";
        case HandOverCheck::LikelyMillimetres:
            return name + " " + problem.read + " 米，是否误填了毫米？";
        case HandOverCheck::TooSmall:
            return name + " " + problem.read + " 米不足一块单元板";
        case HandOverCheck::NoModulePrice:
            return "单元板单价为空，成本未计单元板";
    }
    return name;
}

}  // namespace pixtallo::engine::quote
