#pragma once
// One JSON object written member by member, pretty or on one line.

#include <cstddef>
#include <string>
#include <string_view>

#include "text/json_string.hpp"

namespace pixtallo::app::quote::reports {

// Writes one object's members: pretty, each on its own line at `indent` spaces, or compact, on
// one line, for JSON Lines.
class ObjectWriter {
  public:
    ObjectWriter(std::string& out, std::size_t indent, bool pretty)
        : out_(out), indent_(indent), pretty_(pretty) {
        out_ += '{';
    }

    // Starts a member: the separator, the name and the colon; the caller writes the value.
    std::string& key(std::string_view name) {
        if (pretty_) {
            out_ += first_ ? "\n" : ",\n";
            out_.append(indent_, ' ');
        } else if (!first_) {
            out_ += ", ";
        }
        first_ = false;
        text::append_json_string(out_, name);
        out_ += ": ";
        return out_;
    }

    void text(std::string_view name, std::string_view value) {
        text::append_json_string(key(name), value);
    }

    // A nested object's indent.
    std::size_t inner() const { return indent_ + 2; }
    std::size_t indent() const { return indent_; }
    bool pretty() const { return pretty_; }

    void close() {
        if (pretty_) {
            out_ += '\n';
            out_.append(indent_ - 2, ' ');
        }
        out_ += '}';
    }

  private:
    std::string& out_;
    std::size_t indent_;
    bool pretty_;
    bool first_ = true;
};

}  // namespace pixtallo::app::quote::reports
