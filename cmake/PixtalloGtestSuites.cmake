# Writes the CTest file of a GoogleTest program: one test per suite, named <program>.<suite>,
# running the suite with --gtest_filter, and one per case, <program>.<suite>.<case>, for the
# suites named in EACH_CASE (commas between them). Also writes every case's full name, one a line.
#
#   cmake -DPROGRAM=<file> -DNAME=<program> -DTESTS_FILE=<out> -DCASES_FILE=<out>
#         -DWORKING_DIRECTORY=<dir> [-DTIMEOUT=<seconds>] [-DEACH_CASE=<suite>,...]
#         -P PixtalloGtestSuites.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(
    COMMAND "${PROGRAM}" --gtest_list_tests
    WORKING_DIRECTORY "${WORKING_DIRECTORY}"
    TIMEOUT 60
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${errors}")
endif()

# A parameter's printed value may follow a case as a "#" comment; it is dropped, and characters
# that CMake's lists give a meaning are taken out before the lines become a list.
string(REGEX REPLACE "[;\\[\\]]" "_" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

set(properties "")
if(TIMEOUT)
    set(properties "TIMEOUT ${TIMEOUT}")
endif()
string(REPLACE "," ";" each_case "${EACH_CASE}")

# add_one(<test name> <filter>): appends a test running the cases the filter selects.
macro(add_one test filter)
    string(APPEND tests
        "add_test([==[${NAME}.${test}]==] \"${PROGRAM}\" [==[--gtest_filter=${filter}]==])\n"
        "set_tests_properties([==[${NAME}.${test}]==] PROPERTIES\n"
        "    WORKING_DIRECTORY \"${WORKING_DIRECTORY}\" ${properties})\n")
endmacro()

set(tests "")
set(cases "")
set(suite "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE " *#.*$" "" line "${line}")
    if(line MATCHES "^([^ ]+)\\.$")
        set(suite "${CMAKE_MATCH_1}")
        if(NOT suite IN_LIST each_case)
            add_one("${suite}" "${suite}.*")
        endif()
    elseif(line MATCHES "^  ([^ ]+)$" AND suite)
        string(APPEND cases "${suite}.${CMAKE_MATCH_1}\n")
        if(suite IN_LIST each_case)
            add_one("${suite}.${CMAKE_MATCH_1}" "${suite}.${CMAKE_MATCH_1}")
        endif()
    endif()
endforeach()
if(NOT tests)
    message(FATAL_ERROR "${PROGRAM} lists no tests")
endif()
file(WRITE "${TESTS_FILE}" "${tests}")
file(WRITE "${CASES_FILE}" "${cases}")
