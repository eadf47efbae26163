# Sourced by the scripts that install Debian packages.
# apt_install PACKAGE...: runs apt-get update, then installs the packages without their
# recommendations, as root or else through sudo.
apt_install() {
    as_root=""
    if [ "$(id -u)" -ne 0 ]; then
        as_root="sudo"
    fi
    # Through env, so the setting survives sudo's reset of the environment.
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get update
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$@"
}
