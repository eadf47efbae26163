/*
 * Reads a project file into a Project and refuses anything off the expected shape with a Chinese
 * message. read_project_json bounds the size, checks the UTF-8, then parses with a depth guard.
 * read_top checks 格式 and 版本, walks the top keys in file order and hands each list element to
 * read_product, read_screen or read_line. These map keys onto fields through the project_keys
 * tables and text_member, and take only string values, through text_of. They throw Refusal at the
 * first problem, which read_project_json turns into a ProjectProblem.
 */
#include <nlohmann/json.hpp>
#include <utility>

#include "documents/project_json.hpp"
#include "documents/project_keys.hpp"
#include "engine/fields.hpp"
#include "text/utf8.hpp"

namespace pixtallo::documents {
namespace {

using namespace project_keys;

// Keys in the file's order, so that the first unknown one is the one named.
using Json = nlohmann::ordered_json;

// Thrown while reading, caught once at the top.
struct Refusal {
    std::string message;
};

[[noreturn]] void refuse(std::string message) {
    throw Refusal{std::move(message)};
}

// "屏2：" for the second screen; "" at the top level.
std::string place_of(std::string_view list, std::size_t index) {
    return std::string(list) + std::to_string(index + 1) + "：";
}

// Only JSON strings are taken: a bare number such as 5.2 is refused, so every field stays text as
// typed.
std::string text_of(const Json& value, std::string_view place, std::string_view key) {
    if (!value.is_string()) {
        refuse(std::string(place) + "“" + std::string(key) + "”的值应为带引号的文本，如 \"5.2\"");
    }
    return value.get<std::string>();
}

[[noreturn]] void refuse_unknown(std::string_view place, std::string_view key) {
    refuse(std::string(place) + "未知的键“" + std::string(key) + "”");
}

// The member of `record` that `key` names in `keys`; nullptr when none does.
template <class Record, std::size_t N>
std::string* text_member(Record& record, const std::array<TextKey<Record>, N>& keys,
                         std::string_view key) {
    // A linear scan of the table; the pointer-to-member picks the field in this record, and the
    // returned pointer lives only as long as the record.
    for (const TextKey<Record>& known : keys) {
        if (known.key == key) {
            return &(record.*known.member);
        }
    }
    return nullptr;
}

const Json& list_of(const Json& value, std::string_view key, std::size_t most) {
    if (!value.is_array()) {
        refuse("“" + std::string(key) + "”的值应为列表 [...]");
    }
    // The length is checked before any element is read, so an oversized list is refused whole.
    if (value.size() > most) {
        refuse("“" + std::string(key) + "”多于 " + std::to_string(most) + " 项");
    }
    return value;
}

const Json& object_in(const Json& value, std::string_view list, std::size_t index) {
    if (!value.is_object()) {
        refuse(std::string(list) + std::to_string(index + 1) + "应为对象 {...}");
    }
    return value;
}

engine::Product read_product(const Json& object, std::size_t index) {
    const std::string place = place_of("产品", index);
    engine::Product product;
    for (const auto& [key, value] : object.items()) {
        // 类型 is handled apart because it becomes an enum, not text; a name that
        // product_kind_by_name does not know is refused.
        if (key == kind_key) {
            const std::string kind = text_of(value, place, key);
            const std::optional<engine::ProductKind> known = engine::product_kind_by_name(kind);
            if (!known) {
                refuse(place + "类型“" + kind + "”应为“单元板”或“箱体”");
            }
            product.kind = *known;
        } else if (std::string* text = text_member(product, product_keys, key)) {
            *text = text_of(value, place, key);
        } else {
            refuse_unknown(place, key);
        }
    }
    // Checked after the loop, so errors in other keys are reported first; a product without 类型 is
    // refused even when it is otherwise complete.
    if (!object.contains(std::string(kind_key))) {
        refuse(place + "缺少类型（“单元板”或“箱体”）");
    }
    return product;
}

std::string* input_text(ProjectScreen& screen, std::string_view key) {
    for (std::size_t i = 0; i < screen.inputs.size(); ++i) {
        // Relies on inputs and input_fields sharing one order: the i-th input is the field that
        // input_fields[i] names.
        if (engine::field_name(engine::input_fields[i]) == key) {
            return &screen.inputs[i];
        }
    }
    return nullptr;
}

ProjectScreen read_screen(const Json& object, std::size_t index) {
    const std::string place = place_of("屏", index);
    ProjectScreen screen;
    for (const auto& [key, value] : object.items()) {
        std::string* text = text_member(screen, screen_keys, key);
        // Screen keys are tried before input field names, so a key found in both fills the screen
        // field.
        text = text != nullptr ? text : input_text(screen, key);
        if (text == nullptr) {
            refuse_unknown(place, key);
        }
        *text = text_of(value, place, key);
    }
    return screen;
}

eq::ItemLine read_line(const Json& object, std::size_t index) {
    const std::string place = place_of("明细", index);
    eq::ItemLine line;
    for (const auto& [key, value] : object.items()) {
        std::string* text = text_member(line, line_keys, key);
        if (text == nullptr) {
            refuse_unknown(place, key);
        }
        *text = text_of(value, place, key);
    }
    return line;
}

void check_format(const Json& top) {
    const auto format = top.find("格式");
    if (format == top.end()) {
        refuse("缺少“格式”：Pixtallo 的项目文件以 \"格式\": \"pixtallo-quote\" 开头");
    }
    // A 格式 that is not a string gets the same message as a wrong name.
    if (!format->is_string() || format->get<std::string>() != format_name) {
        refuse("“格式”应为 \"pixtallo-quote\"：这不是 Pixtallo 的项目文件");
    }
    const auto version = top.find("版本");
    if (version == top.end()) {
        refuse("缺少“版本”（1）");
    }
    // A whole number that is not negative is read as unsigned.
    if (version->is_number_unsigned() && version->get<std::uint64_t>() > format_version) {
        refuse("“版本”" + std::to_string(version->get<std::uint64_t>()) +
               " 高于 1：此文件由更新的 Pixtallo 写成");
    }
    // Reached when the 版本 is not higher than 1: 0, a negative number (read as signed), 1.0 or "1"
    // all fall here; only an unsigned 1 passes.
    if (!version->is_number_unsigned() || version->get<std::uint64_t>() != format_version) {
        refuse("“版本”应为数 1");
    }
}

Project read_top(const Json& top) {
    if (!top.is_object()) {
        refuse("项目文件应为一个 JSON 对象 {...}");
    }
    check_format(top);
    Project project;
    for (const auto& [key, value] : top.items()) {
        // Both keys were already checked by check_format before the loop.
        if (key == "格式" || key == "版本") {
            continue;
        }
        if (key == "产品") {
            const Json& list = list_of(value, key, max_project_products);
            for (std::size_t i = 0; i < list.size(); ++i) {
                project.products.push_back(read_product(object_in(list[i], key, i), i));
            }
        } else if (key == "屏") {
            const Json& list = list_of(value, key, max_project_screens);
            for (std::size_t i = 0; i < list.size(); ++i) {
                project.screens.push_back(read_screen(object_in(list[i], key, i), i));
            }
        } else if (key == "明细") {
            const Json& list = list_of(value, key, eq::max_item_lines);
            for (std::size_t i = 0; i < list.size(); ++i) {
                project.buyer.lines.push_back(read_line(object_in(list[i], key, i), i));
            }
        } else if (key == "编号") {
            project.number = text_of(value, "", key);
        } else if (std::string* text = text_member(project.buyer, buyer_keys, key)) {
            *text = text_of(value, "", key);
        } else {
            refuse_unknown("", key);
        }
    }
    return project;
}

// The top object, its lists, their objects and their texts: nothing lies deeper in a project.
constexpr int deepest = 3;

}  // namespace

std::variant<Project, ProjectProblem> read_project_json(std::string_view text) {
    // The size is checked first, before any scan or parse; at 1 << 20 bytes the message reads 1
    // MB.
    if (text.size() > max_project_bytes) {
        return ProjectProblem{"项目文件大于 " + std::to_string(max_project_bytes >> 20) +
                              " MB，不是 Pixtallo 的项目文件"};
    }
    // Checked before parsing, so bad bytes get their own message rather than a JSON error.
    if (!text::is_valid_utf8(text)) {
        return ProjectProblem{"项目文件不是有效的 UTF-8 文本"};
    }
    try {
        // Refused while parsed, so that no deep nesting is ever built.
        const Json top = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            // Throwing from the callback stops the parse at the first value nested past deepest;
            // the Refusal is caught below.
            if (depth > deepest) {
                refuse("项目文件嵌套过深：值只能是文本");
            }
            return true;
        });
        return read_top(top);
    } catch (const Refusal& refusal) {
        return ProjectProblem{refusal.message};
    } catch (const Json::parse_error& error) {
        // error.byte gives the position where the parser stopped.
        return ProjectProblem{"项目文件不是有效的 JSON（第 " + std::to_string(error.byte) +
                              " 字节附近）"};
    } catch (const Json::out_of_range&) {
        // A number too large for any integer or double, e.g. 1E999.
        return ProjectProblem{"项目文件中有超出范围的数：值应为带引号的文本"};
    }
}

}  // namespace pixtallo::documents
