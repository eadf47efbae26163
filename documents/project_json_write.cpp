#include <span>
#include <string>

#include "documents/project_json.hpp"
#include "documents/project_keys.hpp"
#include "engine/fields.hpp"
#include "text/json_string.hpp"

namespace pixtallo::documents {
namespace {

using namespace project_keys;

// Written by hand, not through nlohmann::json, which only the reader uses: the window writes a
// project into every sheet but never reads one, and the library would not fit its size budget.

// An object's members on one line, ", " between them; the caller writes the braces.
class Members {
  public:
    explicit Members(std::string& out) : out_(out) {}
    void text(std::string_view key, std::string_view value) {
        out_ += first_ ? "\"" : ", \"";
        first_ = false;
        out_ += key;
        out_ += "\": ";
        text::append_json_string(out_, value);
    }

  private:
    std::string& out_;
    bool first_ = true;
};

template <class Record, std::size_t N>
void put_texts(Members& object, const Record& record, const std::array<TextKey<Record>, N>& keys) {
    for (const TextKey<Record>& key : keys) {
        object.text(key.key, record.*key.member);
    }
}

void put_product(std::string& out, const engine::Product& product) {
    out += '{';
    Members object(out);
    object.text("名称", product.name);
    object.text(kind_key, engine::product_kind_name(product.kind));
    for (const TextKey<engine::Product>& key : std::span(product_keys).subspan(1)) {
        object.text(key.key, product.*key.member);
    }
    out += '}';
}

void put_screen(std::string& out, const ProjectScreen& screen) {
    out += '{';
    Members object(out);
    put_texts(object, screen, screen_keys);
    for (std::size_t i = 0; i < screen.inputs.size(); ++i) {
        object.text(engine::field_name(engine::input_fields[i]), screen.inputs[i]);
    }
    out += '}';
}

void put_line(std::string& out, const eq::ItemLine& line) {
    out += '{';
    Members object(out);
    put_texts(object, line, line_keys);
    out += '}';
}

// `"key": [` then each item on a line of its own, then `]`.
template <class Item, class Put>
void put_list(std::string& out, std::string_view key, const std::vector<Item>& items, Put put) {
    out += ",\n \"";
    out += key;
    out += "\": [";
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += i == 0 ? "\n  " : ",\n  ";
        put(out, items[i]);
    }
    out += items.empty() ? "]" : "\n ]";
}

}  // namespace

std::string project_json(const Project& project) {
    std::string out = "{\"格式\": \"";
    out += format_name;
    out += "\", \"版本\": " + std::to_string(format_version) + ",\n ";
    if (!project.number.empty()) {
        out += "\"编号\": ";
        text::append_json_string(out, project.number);
        out += ",\n ";
    }
    Members buyer(out);
    put_texts(buyer, project.buyer, buyer_keys);
    put_list(out, "产品", project.products, put_product);
    put_list(out, "屏", project.screens, put_screen);
    put_list(out, "明细", project.buyer.lines, put_line);
    out += "}\n";
    return out;
}

}  // namespace pixtallo::documents
