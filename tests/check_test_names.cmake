# Fails when a test that CTest lists is named in a way that does not say which case it runs: a
# dump of the case's bytes ("80-byte object <0C-98 3F-23 ...>"), a value in angle brackets, or
# a bare case index ("/0") left by a parameterised suite without a name generator
# (tests/test_names.hpp gives each case a name).
#
#   cmake -DCTEST=<ctest> -DBUILD_DIR=<build directory> -P check_test_names.cmake

execute_process(
    COMMAND ${CTEST} -N
    WORKING_DIRECTORY ${BUILD_DIR}
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "ctest -N failed in ${BUILD_DIR}: ${errors}")
endif()

set(unreadable "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^ *Test +#[0-9]+: (.*)$")
        continue()
    endif()
    set(name "${CMAKE_MATCH_1}")
    if(name MATCHES "-byte object"
       OR name MATCHES "<"
       OR name MATCHES "([0-9A-F][0-9A-F]-[0-9A-F][0-9A-F] ){2}"
       OR name MATCHES "/[0-9]+$")
        string(APPEND unreadable "\n  ${name}")
    endif()
endforeach()
if(unreadable)
    message(FATAL_ERROR "Tests named by a dump of bytes or a bare index; give their suite's cases "
                        "names with pixtallo::test::names_from (tests/test_names.hpp):${unreadable}")
endif()
