#include "ui/main_window/reopened_quote.hpp"

#include "documents/project_job.hpp"
#include "documents/quote_block.hpp"
#include "engine/quote/blank.hpp"

namespace pixtallo::ui {

std::variant<ReopenedQuote, std::string> reopened_quote(std::string_view bytes) {
    if (!documents::quote_block_json(bytes) &&
        engine::quote::without_blanks_around(bytes).starts_with('<')) {
        return std::string(
            "这份报价单中没有可重新载入的报价数据：它可能由旧版本的 Pixtallo 生成，"
            "或者不是 Pixtallo 保存的报价单。");
    }
    auto project = documents::project_in_file(bytes);
    if (const auto* problem = std::get_if<documents::ProjectProblem>(&project)) {
        return "报价单中的报价数据已损坏或被改动：" + problem->message;
    }
    auto& read = std::get<documents::Project>(project);
    auto job = documents::quote_project(read);
    if (const auto* problem = std::get_if<documents::ProjectProblem>(&job)) {
        return "无法按报价单中的数据重新报价：" + problem->message;
    }
    return ReopenedQuote{std::move(read.number),
                         std::move(std::get<documents::ProjectJob>(job).screens),
                         std::move(read.buyer)};
}

}  // namespace pixtallo::ui
