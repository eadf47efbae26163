#include "app/quote/diagnostics.hpp"

#include <initializer_list>
#include <string>

namespace pixtallo::app::quote {
namespace {

// The parts joined by ": " after the program's name, as one line for the sink.
std::string line_of(std::initializer_list<std::string_view> parts) {
    std::string line(program_name);
    for (const std::string_view part : parts) {
        line += ": ";
        line += part;
    }
    line += '\n';
    return line;
}

}  // namespace

void Diagnostics::report(std::string_view message) {
    sink_(line_of({message}));
}

void Diagnostics::report(std::string_view source, std::string_view message) {
    sink_(line_of({source, message}));
}

void Diagnostics::report(std::string_view source, std::size_t line, std::string_view message) {
    sink_(line_of({std::string(source) + ':' + std::to_string(line), message}));
}

}  // namespace pixtallo::app::quote
