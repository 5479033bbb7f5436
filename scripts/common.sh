# Shared by run.sh and test.sh: installing Debian packages and building.
# Sourced, not run.

# How this script can act as root: "root" when it is root, "sudo -n" when
# sudo needs no password, "sudo" when sudo can ask for one on a terminal,
# nothing when it cannot.
root_access() {
  if [ "$(id -u)" -eq 0 ]; then
    echo root
  elif command -v sudo >/dev/null 2>&1; then
    if sudo -n true 2>/dev/null; then
      echo "sudo -n"
    elif { : </dev/tty; } 2>/dev/null; then
      echo sudo
    fi
  fi
}

# Stops the script with the one command that the administrator has to run.
stop_for_root() {
  echo >&2
  echo "This needs the administrator's rights, which this script cannot get here." >&2
  echo "Run this command as root (for example with 'su -c' or 'sudo'):" >&2
  echo >&2
  echo "  $*" >&2
  echo >&2
  echo "then run ./$(basename "$0") again as yourself." >&2
  exit 1
}

# Runs a command as root: directly when we are root, through sudo otherwise
# (asking for the password when a terminal is there); stops with the command
# to run when there is no way to root.
as_root() {
  case "$(root_access)" in
    root) "$@" ;;
    "sudo -n") sudo -n "$@" ;;
    sudo) sudo "$@" ;;
    *) stop_for_root "$@" ;;
  esac
}

# install_packages PKG...: installs those of the Debian packages that are
# missing, without asking anything but the administrator's password.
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
    # A password refused, or a user who may not use sudo, ends here too.
    if [ -z "$(root_access)" ] ||
      ! { as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
          --no-install-recommends "${missing[@]}"; }; then
      stop_for_root apt-get install --no-install-recommends "${missing[@]}"
    fi
  fi
}

# continue_as_caller ARGS...: when the script runs as root through sudo and
# the checkout belongs to the user who called sudo, gives build/,
# build-sanitize/ and out/ back to that user (an earlier run may have left
# them to root) and runs the script again as that user with ARGS, so that
# everything it makes from here on is theirs. Does nothing otherwise.
continue_as_caller() {
  local user=${SUDO_USER:-}
  if [ "$(id -u)" -ne 0 ] || [ -z "$user" ] || [ "$user" = root ] ||
    [ "$(stat -c %U .)" != "$user" ]; then
    return 0
  fi
  local dir
  for dir in build build-sanitize out; do
    if [ -e "$dir" ]; then
      chown -R "$user": "$dir"
    fi
  done
  local home
  home=$(getent passwd "$user" | cut -d: -f6)
  echo "Continuing as $user"
  exec runuser -u "$user" -- env HOME="$home" USER="$user" LOGNAME="$user" \
    "$PWD/$(basename "$0")" "$@"
}

# write_example_settings FOLDER KML_FOLDER: window settings in FOLDER (used
# as XDG_CONFIG_HOME) set to the bundled example, with KML_FOLDER as the
# destination, so that a demonstration leaves the user's own settings alone.
write_example_settings() {
  mkdir -p "$1"
  printf '[Files]\nFlightPlanFile=%s\n[Paths]\nCondorPath=%s\nKMLpath=%s\n' \
    "$(pwd)/examples/FlightPlans/Julian-Karawanken.fpl" "$(pwd)/examples/Condor" "$2" \
    >"$1/Tarvello_Tasklume.ini"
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
  if [ -e "$dir" ] && ! [ -w "$dir" ]; then
    echo "$dir/ belongs to $(stat -c %U "$dir"), probably from an earlier run through sudo." >&2
    echo "Run 'sudo ./$(basename "$0")' once (it gives it back to you), or" \
      "'sudo chown -R $(id -un): $dir'." >&2
    exit 1
  fi
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${configure[@]}"
  cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
}
