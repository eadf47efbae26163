#include <csignal>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/quote/cli/cli.hpp"
#include "app/quote/diagnostics.hpp"
#include "app/quote/io/fd_stream.hpp"
#include "app/quote/io/file_io.hpp"

namespace quote = pixtallo::app::quote;

int main(int argc, char** argv) {
#ifdef SIGPIPE
    // A closed pipe shows up as a failed write, reported and turned into exit status 1.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    quote::io::use_binary_standard_streams();
    quote::io::FdOstream errors(quote::io::standard_error);
    quote::Diagnostics diagnostics(errors);
    try {
        const std::vector<std::string> arguments = quote::io::utf8_arguments(argc, argv);
        const std::vector<std::string_view> args(arguments.begin(), arguments.end());
        return static_cast<int>(quote::cli::run_cli(args, errors));
    } catch (const std::exception& error) {
        diagnostics.report(error.what());
    } catch (...) {
        diagnostics.report("unexpected error");
    }
    return static_cast<int>(quote::ExitStatus::Failure);
}
