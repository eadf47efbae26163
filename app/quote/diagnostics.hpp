#pragma once
// Messages on standard error, each one line starting with the program's name.

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

namespace pixtallo::app::quote {

inline constexpr std::string_view program_name = "pixtallo-quote";

// Takes one whole line, newline included: standard error in the program, a string in tests.
using MessageSink = std::function<void(std::string_view line)>;

class Diagnostics {
  public:
    explicit Diagnostics(MessageSink sink) noexcept : sink_(std::move(sink)) {}

    // "pixtallo-quote: message"
    void report(std::string_view message);
    // "pixtallo-quote: source: message"
    void report(std::string_view source, std::string_view message);
    // "pixtallo-quote: source:line: message"
    void report(std::string_view source, std::size_t line, std::string_view message);

  private:
    MessageSink sink_;
};

}  // namespace pixtallo::app::quote
