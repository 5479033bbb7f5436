#!/usr/bin/env bash
# Writes dist/Tasklume-<version>-windows.zip from build-win64/ and build-win32/:
# a folder per architecture with both programs, stripped, and a short readme.
set -euo pipefail
cd "$(dirname "$0")/.."

version=$(sed -n 's/^project(Tasklume VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=Tasklume-$version-windows
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

for pair in 64-bit:build-win64:x86_64 32-bit:build-win32:i686; do
  IFS=: read -r folder build arch <<<"$pair"
  mkdir -p "$stage/$name/$folder"
  for exe in "$build/app/win32/Tasklume.exe" "$build/cli/tasklume-convert.exe"; do
    "$arch-w64-mingw32-strip" -o "$stage/$name/$folder/$(basename "$exe")" "$exe"
  done
done
# Windows readers expect CR LF line ends.
sed 's/$/\r/' app/win32/README-windows.txt >"$stage/$name/README.txt"

mkdir -p dist
rm -f "dist/$name.zip"
(cd "$stage" && zip -qrX "$OLDPWD/dist/$name.zip" "$name")
echo "Wrote dist/$name.zip"
