#!/bin/sh
# Installs the Debian 12 packages that building, running and testing Pixtallo need (clang and
# its runtime for the fuzzers, scdoc for the man pages, zlib for the icon files). Run as root or
# as a user who may use sudo.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib/apt.sh
apt_install cmake make g++ libgtest-dev libbenchmark-dev zlib1g-dev \
    qt6-base-dev libgl-dev libx11-dev fonts-arphic-uming \
    xvfb xauth clang libclang-rt-14-dev scdoc chromium poppler-utils
