#pragma once
// Windows only: runs a program with its standard output and error on a handle of the caller's,
// such as a console's screen buffer.

#include <windows.h>

#include <string>
#include <vector>

#include "run_program.hpp"

namespace pixtallo::test {

// The program's exit code. It starts with no standard input, in this process's console.
int run_program_on(const std::string& program, const std::vector<std::string>& args, HANDLE output);

}  // namespace pixtallo::test
