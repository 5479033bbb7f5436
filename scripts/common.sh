# Shared by run.sh and test.sh: installing Debian packages and building.
# Sourced, not run.

# Runs a command as root: directly when we are root, through sudo otherwise.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo -n "$@"
  fi
}

# install_packages PKG...: installs those of the Debian packages that are
# missing, without asking anything.
install_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

# What every build needs (the test suite is part of every build; the window
# is built on Qt 6 Widgets, and its tests draw text with a font).
BUILD_PACKAGES=(g++ make cmake libgeographiclib-dev libgtest-dev qt6-base-dev fonts-dejavu-core)

# What the Windows part needs: the MinGW-w64 cross compilers, GoogleTest's
# sources to build the tests with them, Debian's 64-bit Wine to run them,
# python3 to make the program icon, and zip for the package.
WINDOWS_PACKAGES=(mingw-w64 googletest wine wine64 python3 zip)

# build DIR [CMAKE ARGS...] [-- TARGET...]: configures the project into DIR
# and builds the targets named after "--", or everything.
build() {
  local dir=$1
  shift
  local configure=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    configure+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  local targets=()
  local target
  for target in "$@"; do
    targets+=(--target "$target")
  done
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${configure[@]}"
  cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
}
