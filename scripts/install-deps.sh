#!/bin/sh
# Installs the Debian 12 packages that building, running and testing Pixtallo on Linux need
# (scripts/lib/packages.sh lists them and says why). Run as root or as a user who may use sudo.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib/apt.sh
. scripts/lib/packages.sh
# shellcheck disable=SC2086 # the lists are words
apt_install $linux_packages
