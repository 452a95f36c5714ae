#!/usr/bin/env bash
# Configures and builds the project into build/ (or the folder given as the first argument).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZVK_WERROR=ON "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
