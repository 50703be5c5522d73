#!/usr/bin/env bash
# Builds the program (installing what is missing) and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh release
exec build/release/src/qurel "$@"
