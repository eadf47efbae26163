# Fails when a test that CTest lists, or a GoogleTest case its suites run (the
# <program>_gtest_cases.txt files the build writes), is named in a way that does not say which
# case it runs: a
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

set(names "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
    if(line MATCHES "^ *Test +#[0-9]+: (.*)$")
        list(APPEND names "${CMAKE_MATCH_1}")
    endif()
endforeach()
file(GLOB_RECURSE case_files "${BUILD_DIR}/*_gtest_cases.txt")
if(NOT case_files)
    message(FATAL_ERROR "no GoogleTest case lists under ${BUILD_DIR}")
endif()
foreach(case_file IN LISTS case_files)
    file(STRINGS "${case_file}" cases)
    list(APPEND names ${cases})
endforeach()

set(unreadable "")
foreach(name IN LISTS names)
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
