#!/usr/bin/env bash
# Builds and runs every test (installing what is missing): unit, end-to-end and the Qt tests on
# the offscreen platform, once in a release build and once under AddressSanitizer and
# UndefinedBehaviorSanitizer; then the benchmarks, once, to print their figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh release sanitize
export QT_QPA_PLATFORM=offscreen
# Temporary files in a folder of this checkout: two checkouts tested at the same time never share one.
export TMPDIR="$PWD/build/tmp"
mkdir -p "$TMPDIR"
ctest --preset release
ctest --preset sanitize
build/release/bench/qurel_bench --benchmark_min_time=0.05
