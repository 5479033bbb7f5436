#!/usr/bin/env bash
# The package installation and the user switch of scripts/common.sh, with
# the system's commands replaced by fakes that log how they were called:
#   common_test.sh PATH/TO/common.sh
# Prints one line per case and "N passed, N failed" at the end.
set -uo pipefail

common=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The real tools that common.sh may use beside the fakes.
tools="$work/tools"
mkdir -p "$tools"
for tool in bash env grep cut basename cat true; do
  ln -s "$(type -P "$tool")" "$tools/$tool"
done

# fake NAME BODY: a command NAME in the fake folder that logs its arguments
# and then runs BODY.
fake() {
  printf '#!%s\necho "%s $*" >>"$FAKE_LOG"\n%s\n' "$(command -v bash)" "$1" "$2" >"$fakes/$1"
  chmod +x "$fakes/$1"
}

passed=0
failed=0
skipped=0

# The cases with a terminal run under script(1), which needs a pseudo-terminal
# (a chroot without /dev/pts has none).
if script -qec true /dev/null </dev/null >/dev/null 2>&1; then
  have_terminal=yes
else
  have_terminal=no
fi

# run_case NAME TERMINAL SUDO UID OWNER SUDO_USER: sources common.sh in a
# checkout and installs two missing packages, then asks to continue as the
# caller. TERMINAL is yes or no; SUDO is none, nopasswd, password or
# refused. Leaves the status in $status, the output in $out and the fakes'
# log in $log.
run_case() {
  local name=$1 terminal=$2 sudo=$3 uid=$4 owner=$5 sudo_user=$6
  case_skipped=no
  if [ "$terminal" = yes ] && [ "$have_terminal" = no ]; then
    case_skipped=yes
    return
  fi
  fakes="$work/$name/fakes"
  local checkout="$work/$name/checkout"
  mkdir -p "$fakes" "$checkout/build"
  log="$work/$name/log"
  : >"$log"
  fake id 'case "$1" in -u) echo '"$uid"' ;; *) echo me ;; esac'
  fake dpkg-query 'echo "unknown ok not-installed"'
  fake apt-get 'exit 0'
  fake stat 'echo '"$owner"
  fake chown 'exit 0'
  fake getent 'echo "pilot:x:1000:1000::/home/pilot:/bin/bash"'
  fake runuser 'exit 0'
  case "$sudo" in
    nopasswd) fake sudo '[ "$1" = -n ] && shift; exec "$@"' ;;
    password) fake sudo '[ "$1" = -n ] && { echo "sudo: a password is required" >&2; exit 1; }; exec "$@"' ;;
    refused) fake sudo '[ "$1" = -n ] && exit 1; echo "Sorry, try again." >&2; exit 1' ;;
  esac
  local script='cd "$CHECKOUT"; . "$COMMON"; install_packages pkgA pkgB; continue_as_caller one two; echo reached-build'
  local -a command=(env -i PATH="$fakes:$tools" FAKE_LOG="$log" COMMON="$common"
    CHECKOUT="$checkout" SUDO_USER="$sudo_user" bash -c "$script" run.sh)
  if [ "$terminal" = yes ]; then
    out=$(script -qec "$(printf '%q ' "${command[@]}")" /dev/null </dev/null 2>&1)
  else
    out=$(setsid -w "${command[@]}" </dev/null 2>&1)
  fi
  status=$?
  checkout_path=$checkout
}

# check NAME CONDITION...: one verdict line for the case.
check() {
  local name=$1
  shift
  if [ "$case_skipped" = yes ]; then
    skipped=$((skipped + 1))
    echo "skipped: $name (this machine cannot open a pseudo-terminal)"
  elif "$@"; then
    passed=$((passed + 1))
    echo "ok: $name"
  else
    failed=$((failed + 1))
    echo "FAILED: $name (status $status)"
    echo "$out" | sed 's/^/  out: /'
    sed 's/^/  log: /' "$log"
  fi
}

has_out() { [[ "$out" == *"$1"* ]]; }
has_log() { grep -qF -- "$1" "$log"; }
# True when the fake apt-get itself ran (not only named in sudo's arguments).
ran_apt_get() { grep -q '^apt-get ' "$log"; }
install_line='  apt-get install --no-install-recommends pkgA pkgB'

run_case no-sudo no none 1000 me ""
check "a user without sudo gets the one install line" \
  eval '[ $status -eq 1 ] && has_out "$install_line" && ! ran_apt_get && ! has_out reached-build'

run_case password-no-terminal no password 1000 me ""
check "sudo that wants a password, without a terminal, is not asked" \
  eval '[ $status -eq 1 ] && has_out "$install_line" && ! ran_apt_get && ! has_log "sudo env"'

run_case password-terminal yes password 1000 me ""
check "sudo that wants a password asks on the terminal, for the installation only" \
  eval '[ $status -eq 0 ] && has_log "sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends pkgA pkgB" && has_out reached-build && ! has_log runuser'

run_case refused yes refused 1000 me ""
check "a refused password ends with the install line" \
  eval '[ $status -eq 1 ] && has_out "$install_line" && ! ran_apt_get'

run_case nopasswd no nopasswd 1000 me ""
check "sudo without a password installs without asking" \
  eval '[ $status -eq 0 ] && has_log "apt-get install -y -q --no-install-recommends pkgA pkgB" && has_out reached-build'

run_case root-through-sudo no none 0 pilot pilot
check "root through sudo installs, gives the build back and continues as the caller" \
  eval '[ $status -eq 0 ] && has_log "apt-get install -y -q --no-install-recommends pkgA pkgB" && has_log "chown -R pilot: build" && has_log "runuser -u pilot -- env HOME=/home/pilot USER=pilot LOGNAME=pilot $checkout_path/run.sh one two" && ! has_out reached-build'

run_case root no none 0 root ""
check "root without sudo builds as root" \
  eval '[ $status -eq 0 ] && has_log "apt-get install" && ! has_log runuser && ! has_log chown && has_out reached-build'

run_case root-clone-of-root no none 0 root pilot
check "root through sudo in a checkout of root's builds as root" \
  eval '[ $status -eq 0 ] && ! has_log runuser && has_out reached-build'

echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
