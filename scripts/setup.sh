#!/usr/bin/env bash
# Installs what the build of each PRESET given needs and is missing (Debian or Ubuntu), then
# configures and builds each. Used by scripts/start.sh (preset program) and scripts/test.sh
# (release, sanitize, clang). The build runs one job per processor unless CMAKE_BUILD_PARALLEL_LEVEL
# says otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

# The program: compiler and CMake, Qt (its -dev package brings the platform plugins), the CJK face
# that the screens use and the printouts' face is derived from at build time (python3-fonttools),
# and Qt's Japanese translation of the standard dialogs. python3-fonttools depends on
# "python3-scipy | python3-munkres": naming the small one keeps apt from taking SciPy.
program_packages=(cmake g++ make qt6-base-dev fonts-noto-cjk qt6-translations-l10n
                  python3-fonttools python3-munkres)
# The tests and benchmarks on top of it: GoogleTest, Google Benchmark, clang 14 for the second
# compiler's build, and pdftotext (poppler-utils) that reads the printouts back from their PDFs.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang-14 poppler-utils diffutils)

packages=("${program_packages[@]}")
for preset in "$@"; do
  [ "$preset" = program ] || { packages+=("${test_packages[@]}"); break; }
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  "${sudo[@]}" apt-get update -qq
  # Nothing the build or the program uses comes as a recommendation only.
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
for preset in "$@"; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
