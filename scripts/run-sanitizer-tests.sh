#!/bin/sh
# Runs the whole test suite in the instrumented build (scripts/build-instrumented.sh: clang,
# AddressSanitizer, UndefinedBehaviorSanitizer and the standard library's assertions). Any finding
# fails the run; leaks are checked at every test program's exit, the window's QTest run (start-up,
# quotations, banner ticks, link and launcher presses, closing) included. Qt needs no leak
# suppressions here. The tests labelled browser and calc drive Chromium and LibreOffice, whose
# own code is not instrumented; the ordinary test run runs them once.
set -eu
cd "$(dirname "$0")/.."
./scripts/build-instrumented.sh
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" --label-exclude 'browser|calc'
