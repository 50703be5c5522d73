#!/usr/bin/env bash
# Builds the program alone (installing what its build needs and is missing) and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh program
exec build/program/src/qurel "$@"
