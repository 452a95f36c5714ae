#!/usr/bin/env bash
# Builds the project with the benchmark program into build/ (or the folder given) and runs it; with no
# DISPLAY the program starts its own Xvfb. Mesa's software renderer is always the one measured.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
bash scripts/setup.sh
bash scripts/build.sh "$dir" -DZVK_BUILD_BENCHMARKS=ON >/dev/null
LIBGL_ALWAYS_SOFTWARE=1 "$dir/bench/zvk-bench"
