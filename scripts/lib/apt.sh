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

# apt_install PACKAGE...: runs apt-get update, then installs the packages without their
# recommendations.
apt_install() {
    apt_get update
    apt_get install -y --no-install-recommends "$@"
}
