# Registers a GoogleTest program with CTest. Natively, each test suite is one CTest test named
# <program>.<suite>, run as one process with --gtest_filter: a process per case cost more in
# start-up than it told, and a failing case is still named in the suite's output. When
# cross-built, the program is one test as a whole (CTest runs it under the emulator, where every
# start is dear).
#
#   pixtallo_add_gtest(<target> [TIMEOUT <seconds>] [SHARES_WINDOWS_PROFILE]
#                      [EACH_CASE <suite>...])
#
# EACH_CASE names suites whose cases are long enough to be tests of their own, so that they run
# side by side.
#
# SHARES_WINDOWS_PROFILE marks a program that writes or reads the Windows user's registry, folders
# or settings: under Wine all programs share one prefix, so these run one at a time.
#
# The suites are listed when the program is built (its --gtest_list_tests), and every case's
# full name is kept beside them in <target>_gtest_cases.txt for the test-name check.
function(pixtallo_add_gtest target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SHARES_WINDOWS_PROFILE" "TIMEOUT" "EACH_CASE")
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target})
        if(arg_TIMEOUT)
            set_tests_properties(${target} PROPERTIES TIMEOUT ${arg_TIMEOUT})
        endif()
        if(arg_SHARES_WINDOWS_PROFILE)
            set_tests_properties(${target} PROPERTIES RESOURCE_LOCK windows_profile)
        endif()
        return()
    endif()
    set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
    string(REPLACE ";" "," each_case "${arg_EACH_CASE}")
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DNAME=${target}
                -DTESTS_FILE=${base}_gtest_suites.cmake -DCASES_FILE=${base}_gtest_cases.txt
                -DWORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR} -DTIMEOUT=${arg_TIMEOUT}
                -DEACH_CASE=${each_case}
                -P ${PROJECT_SOURCE_DIR}/cmake/PixtalloGtestSuites.cmake
        BYPRODUCTS ${base}_gtest_suites.cmake ${base}_gtest_cases.txt
        VERBATIM)
    # Until the program is built, CTest shows that it is not.
    file(WRITE "${base}_gtest_include.cmake"
        "if(EXISTS \"${base}_gtest_suites.cmake\")\n"
        "  include(\"${base}_gtest_suites.cmake\")\n"
        "else()\n"
        "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_gtest_include.cmake")
endfunction()
