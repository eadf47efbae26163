#pragma once
// pixtallo-quote run as a child process, and the argument and file helpers its tests share.

#include <gtest/gtest.h>
#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "run_program.hpp"

namespace pixtallo::test {

inline ProgramResult run(const std::vector<std::string>& args, std::string_view input = {},
                         Stdout stdout_mode = Stdout::Captured) {
    return run_program(PIXTALLO_QUOTE_PROGRAM, args, input, stdout_mode);
}

// The arguments followed by more.
inline std::vector<std::string> with(std::vector<std::string> args,
                                     const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// A scratch path of this process's own, so parallel test processes never share a file.
inline std::string temp_path(const std::string& name) {
#ifdef _WIN32
    const int process = _getpid();
#else
    const int process = ::getpid();
#endif
    return ::testing::TempDir() + "pixtallo_quote_" + std::to_string(process) + "_" + name;
}

inline std::string write_temp_file(const std::string& name, std::string_view content) {
    const std::string path = temp_path(name);
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

}  // namespace pixtallo::test
