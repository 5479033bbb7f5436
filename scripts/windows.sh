#!/usr/bin/env bash
# Cross-builds the Windows programs for 64-bit (build-win64/) and 32-bit
# (build-win32/) Windows with MinGW-w64, runs their tests under Wine and
# writes the zip for Windows into dist/. Run by test.sh; the exit status is
# the tests' verdict.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh

install_packages "${WINDOWS_PACKAGES[@]}"

# True when this machine runs 32-bit x86 programs: a minimal i386 Linux
# program (it only exits with status 42) is started. Some kernels are built
# without that ability, and then no 32-bit Wine can run either.
runs_32bit_code() {
  local probe
  probe=$(mktemp)
  # ELF header, one program header, then: mov eax,1; mov ebx,42; int 0x80.
  printf '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08\x60\x00\x00\x00\x60\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00\xb8\x01\x00\x00\x00\xbb\x2a\x00\x00\x00\xcd\x80' >"$probe"
  chmod +x "$probe"
  local status=0
  "$probe" 2>/dev/null || status=$?
  rm -f "$probe"
  [ "$status" -eq 42 ]
}

# check_pe32 EXE: the program is a 32-bit Windows image that links no
# runtime library of the compiler and binds the landscape library and the
# flight plan reading at run time.
check_pe32() {
  local exe=$1 dump
  dump=$(i686-w64-mingw32-objdump -p "$exe")
  grep -q 'file format pei-i386' <<<"$dump" || { echo "$exe: not a PE32 image"; return 1; }
  local symbol
  for symbol in LoadLibraryA GetProcAddress GetPrivateProfileStringA GetPrivateProfileIntA; do
    grep -qw "$symbol" <<<"$dump" || { echo "$exe: does not import $symbol"; return 1; }
  done
  if grep -Eiq 'DLL Name: (libstdc|libgcc|libwinpthread)' <<<"$dump"; then
    echo "$exe: needs a runtime library of the compiler"
    return 1
  fi
  echo "$exe: PE32, imports LoadLibraryA and GetPrivateProfileStringA, runtime linked in"
}

build build-win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake -DTASKLUME_TESTS=ON -DTASKLUME_WERROR=ON
build build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DTASKLUME_TESTS=ON -DTASKLUME_WERROR=ON

# The 64-bit programs run through Wine's 64-bit loader on every machine.
ctest --test-dir build-win64 --output-on-failure

for exe in build-win32/cli/tasklume-convert.exe build-win32/app/win32/Tasklume.exe; do
  check_pe32 "$exe"
done
if runs_32bit_code; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
  fi
  install_packages wine32:i386
  ctest --test-dir build-win32 --output-on-failure
else
  echo "32-bit Windows tests skipped: this kernel does not run 32-bit x86 programs (Exec format error), so no 32-bit Wine can run here; the 32-bit programs were checked statically above."
fi

scripts/package_windows.sh
