#!/bin/sh
# Installs the Debian 12 packages that building, running and testing Pixtallo need (clang and
# its runtime for the fuzzers, scdoc for the man pages, zlib for the icon files, nlohmann-json for
# the quote's file format, Qt's Chinese translations, openbox, xdotool and xprop for the window's
# test on a real X desktop, and LibreOffice Calc to open the quote log as a spreadsheet does).
# Run as root or as a user who may use sudo.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib/apt.sh
apt_install cmake make g++ libgtest-dev libbenchmark-dev zlib1g-dev nlohmann-json3-dev \
    qt6-base-dev libgl-dev libx11-dev libxdamage-dev fonts-arphic-uming \
    qt6-translations-l10n xvfb xauth openbox xdotool x11-utils clang libclang-rt-14-dev scdoc \
    chromium poppler-utils libreoffice-calc-nogui
