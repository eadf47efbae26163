// A window program has no console to print a dying exception's name on, yet the default
// terminate handler that prints it brings the whole C++ demangler (some 45 KB) into the program.
// This one ends the program at once, which is all the default one could do for the user here.

#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler() {
    std::abort();
}

}  // namespace __gnu_cxx
