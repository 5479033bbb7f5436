#!/usr/bin/env bash
# Opens a KML file with the tools that users and GIS software read it with:
# xmllint must find it well-formed, and GDAL must read it through its LIBKML
# driver with exactly the expected layers and feature counts, in order.
# Usage: check_kml_tools.sh FILE LAYER=COUNT...
set -euo pipefail

file=$1
shift
expected="$*"

for tool in xmllint ogrinfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing: run ./test.sh, which installs libxml2-utils and gdal-bin" >&2
    exit 1
  fi
done

xmllint --noout "$file"

info=$(ogrinfo -ro -al -so "$file")
if ! grep -q "using driver \`LIBKML' successful" <<<"$info"; then
  echo "$file was not read through GDAL's LIBKML driver:" >&2
  echo "$info" | head -n 5 >&2
  exit 1
fi
actual=$(awk '/^Layer name:/ { layer = $3 } /^Feature Count:/ { printf "%s%s=%s", sep, layer, $3; sep = " " }' <<<"$info")
if [ "$actual" != "$expected" ]; then
  echo "layers of $file: expected '$expected', read '$actual'" >&2
  exit 1
fi
echo "$file: well-formed; LIBKML layers $actual"
