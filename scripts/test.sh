#!/usr/bin/env bash
# Builds and runs every test (installing what is missing): unit, end-to-end and the Qt tests on
# the offscreen platform, once in a release build and once under AddressSanitizer and
# UndefinedBehaviorSanitizer; the unit tests once more in a build with clang, so that the code keeps
# building with both compilers; then the benchmarks, once, to print their figures. Tests run one per
# processor unless CTEST_PARALLEL_LEVEL says otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh release sanitize clang
export QT_QPA_PLATFORM=offscreen
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
# Temporary files in a folder of this checkout: two checkouts tested at the same time never share one.
export TMPDIR="$PWD/build/tmp"
mkdir -p "$TMPDIR"
ctest --preset release
ctest --preset sanitize
ctest --preset clang
build/release/bench/qurel_bench --benchmark_min_time=0.05
