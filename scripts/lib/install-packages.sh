# Sourced by the scripts that install Debian packages.
# package_installed PACKAGE: whether dpkg has it installed.
package_installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# install_missing_packages [--foreign-arch ARCH] PACKAGE...: installs those of
# the packages that are not installed yet, first adding ARCH to dpkg's
# architectures when asked to; does nothing when every one is there.
install_missing_packages() {
  local arch=""
  if [ "${1:-}" = "--foreign-arch" ]; then
    arch=$2
    shift 2
  fi
  local missing=() p
  for p in "$@"; do
    if ! package_installed "$p"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  local sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if [ -n "$arch" ] && ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
    "${sudo_cmd[@]}" dpkg --add-architecture "$arch"
  fi
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
