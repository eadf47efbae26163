#include "documents/quote_block.hpp"
#include "engine/quote/blank.hpp"

// Apart from quote_block.cpp: the window writes blocks but never reads a project, and so links
// no JSON reader.
namespace pixtallo::documents {

std::variant<Project, ProjectProblem> project_in_file(std::string_view bytes) {
    if (const std::optional<std::string_view> json = quote_block_json(bytes)) {
        return read_project_json(*json);
    }
    if (engine::quote::without_blanks_around(bytes).starts_with('<')) {
        return ProjectProblem{
            "此网页中没有 Pixtallo 的报价数据（pixtallo-quote），不是 Pixtallo 保存的报价单"};
    }
    return read_project_json(bytes);
}

}  // namespace pixtallo::documents
