#!/usr/bin/env bash
# Installs what the build needs and is missing (Debian or Ubuntu), then configures and builds each
# PRESET given. Used by scripts/start.sh and scripts/test.sh. The build runs one job per processor
# unless CMAKE_BUILD_PARALLEL_LEVEL says otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ clang-14 make diffutils libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev libgl-dev
          fonts-noto-cjk qt6-translations-l10n python3-fonttools poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
fi

export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
for preset in "$@"; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
