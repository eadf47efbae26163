#!/bin/sh
# Builds everything, the tests and the libFuzzer targets (fuzz-<name>), with clang,
# AddressSanitizer, UndefinedBehaviorSanitizer and the standard library's assertions in
# build-asan/: the one instrumented build that scripts/run-sanitizer-tests.sh and
# scripts/run-fuzzers.sh share. It is optimised as sanitizers are meant to run (-O1), with line
# tables only, which is all a report's stack needs, and with a reference sweep of 100,000 doubles
# a family (the ordinary build checks 1.5 million). Needs clang and libclang-rt-14-dev.
set -eu
cd "$(dirname "$0")/.."
# The compiler is chosen when the folder is first configured.
CXX=clang++ cmake -S . -B build-asan -DPIXTALLO_SANITIZE=ON -DPIXTALLO_FUZZ=ON \
    -DPIXTALLO_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
    -DPIXTALLO_TEST_CXX_FLAGS="-O0;-gline-tables-only" -DPIXTALLO_SWEEP_SIZE=100000
cmake --build build-asan -j"$(nproc)"
