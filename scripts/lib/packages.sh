# Sourced by the scripts that install Debian packages: what each kind of work needs.

# Building, running and testing on Linux: clang and its runtime for the sanitizer and fuzz build,
# scdoc for the man pages, zlib for the icon files, nlohmann-json for the quote's file format, Qt's
# Chinese translations, openbox, xdotool and xprop for the window's test on a real X desktop,
# chromium and poppler's tools for the printed sheets, and LibreOffice Calc to open the quote log
# as a spreadsheet does.
linux_packages="cmake make g++ libgtest-dev libbenchmark-dev zlib1g-dev nlohmann-json3-dev
    qt6-base-dev libgl-dev libx11-dev libxdamage-dev fonts-arphic-uming
    qt6-translations-l10n xvfb xauth openbox xdotool x11-utils clang libclang-rt-14-dev scdoc
    chromium poppler-utils libreoffice-calc-nogui"

# Cross-building the Windows programs and running their tests under Wine.
windows_packages="g++-mingw-w64-x86-64 wine wine64 fonts-arphic-uming cmake make zip unzip"

# Checking the Debian package.
package_check_packages="desktop-file-utils appstream lintian dpkg-dev file"
