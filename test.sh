#!/usr/bin/env bash
# Installs what the tests need, builds into build/ and runs every test, the
# benchmarks and the fuzz targets briefly, then builds into build-sanitize/
# and runs the tests again under the sanitizers, then cross-builds the Windows
# programs, tests them under Wine and packages them (scripts/windows.sh).
# The exit status is the tests' verdict.
#
# TASKLUME_SKIP_WINDOWS=1 leaves the Windows part out, for quick local work;
# CI always runs it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/common.sh

install_packages "${BUILD_PACKAGES[@]}" libxml2-utils gdal-bin locales libbenchmark-dev

# The number formats must not follow the locale; one test runs under German
# rules, where the decimal separator is ",".
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  echo "Generating the de_DE.UTF-8 locale"
  as_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  as_root locale-gen
fi
continue_as_caller "$@"

build build -DTASKLUME_TESTS=ON -DTASKLUME_WERROR=ON -DTASKLUME_BENCHMARKS=ON
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

# The benchmarks once each, briefly, so that they keep building and running.
build/bench/tasklume_bench --benchmark_min_time=0.01

# Every fuzz target briefly, so that they keep building and finding nothing.
TASKLUME_WERROR=ON fuzz/run.sh 30

# The same tests once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# each finding ending its test.
build build-sanitize -DTASKLUME_TESTS=ON -DTASKLUME_WERROR=ON -DTASKLUME_SANITIZE=ON
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"

if [ "${TASKLUME_SKIP_WINDOWS:-0}" = 1 ]; then
  echo "Windows part skipped (TASKLUME_SKIP_WINDOWS=1)"
else
  scripts/windows.sh
fi
