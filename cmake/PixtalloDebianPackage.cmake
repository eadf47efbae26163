# The Debian package, made by `cmake --build BUILD --target package` (or cpack in BUILD):
# pixtallo_<version>_amd64.deb, installing to /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pixtallo)
set(CPACK_PACKAGE_VENDOR "The Pixtallo developers")
set(CPACK_PACKAGE_CONTACT "${PIXTALLO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "LED display screen quotation calculator")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# Directories 0755 whatever the umask of the machine that builds the package.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PIXTALLO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# The libraries from dpkg-shlibdeps; the font the window's Chinese text is drawn in by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-arphic-uming)
# Links open with xdg-open, else sensible-browser; Qt's own menus and buttons in Chinese; a
# Chromium-family browser prints a sheet to PDF or a picture. The calculator button starts the
# first of the suggested.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "xdg-utils, sensible-utils, qt6-translations-l10n, chromium | google-chrome-stable | microsoft-edge-stable")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS
    "gnome-calculator | kcalc | mate-calc | galculator | qalculate-qt | x11-apps")
# CPack puts the summary on the first line; this is the extended description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Pixtallo quotes LED display screens built from rectangular LED modules held
in a frame. Type the screen size the customer asks for and the unit prices,
pick one of fifteen module-type and frame-profile presets, and it works out
the module counts, the outer size and area, the power supplies, the frame
lengths, the cost and the total price.
.
The package holds the Qt window (pixtallo) and the same engine on the
command line (pixtallo-quote), for quoting from scripts and CSV batches.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
