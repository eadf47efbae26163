# Sourced by the scripts that install Debian packages.

# apt_get ARG...: runs apt-get without questions, as root or else through sudo.
apt_get() {
    if [ "$(id -u)" -eq 0 ]; then
        env DEBIAN_FRONTEND=noninteractive apt-get "$@"
    else
        # Through env, so the setting survives sudo's reset of the environment.
        sudo env DEBIAN_FRONTEND=noninteractive apt-get "$@"
    fi
}

# all_installed PACKAGE...: whether dpkg has every one of the packages installed.
all_installed() {
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -qx 'install ok installed' ||
            return 1
    done
}

# apt_install PACKAGE...: installs the packages without their recommendations. The package
# lists are refreshed (apt-get update) only when a package is missing, so that a run which
# installs everything at its start refreshes them once.
apt_install() {
    if all_installed "$@"; then
        return 0
    fi
    apt_get update
    apt_get install -y --no-install-recommends "$@"
}
