#include <csignal>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/quote/cli/cli.hpp"
#include "app/quote/diagnostics.hpp"
#include "app/quote/io/file_io.hpp"
#include "app/quote/io/output_buffer.hpp"
#include "app/quote/system_services.hpp"

namespace quote = pixtallo::app::quote;

namespace {

// Unbuffered, as std::cerr is, without the iostreams (and their locales) in the program. A
// message that cannot be written has nowhere else to go.
void write_standard_error(std::string_view line) {
    try {
        quote::io::write_all(quote::io::standard_error, line);
    } catch (const quote::io::OutputError&) {
    }
}

}  // namespace

int main(int argc, char** argv) {
#ifdef SIGPIPE
    // A closed pipe shows up as a failed write, reported and turned into exit status 1.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    quote::io::use_binary_standard_streams();
    quote::Diagnostics diagnostics(write_standard_error);
    try {
        const std::vector<std::string> arguments = quote::io::utf8_arguments(argc, argv);
        const std::vector<std::string_view> args(arguments.begin(), arguments.end());
        const auto browsers = quote::system_browsers();
        const auto processes = quote::system_processes();
        return static_cast<int>(quote::cli::run_cli(args, *browsers, *processes, diagnostics));
    } catch (const std::exception& error) {
        diagnostics.report(error.what());
    } catch (...) {
        diagnostics.report("unexpected error");
    }
    return static_cast<int>(quote::ExitStatus::Failure);
}
