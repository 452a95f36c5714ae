#!/usr/bin/env bash
# Builds the project with the benchmark programs into build-bench/ (or the folder given) and runs them; with no
# DISPLAY the program starts its own Xvfb, and its run on two cores always does. Mesa's software renderer is always
# the one measured. The peer needs Dear ImGui (Debian's libimgui-dev and libstb-dev) and a font with Cyrillic glyphs.
# Then the growth figures: how the registry's costs grow with the number of controls; and the idle figures: what a
# settings screen left alone costs under each redraw mode, beside the peer, on an Xvfb of its own (about 45 s); and
# the grid: N controls of a game menu's mix at 1280x1024, drawn by the toolkit and by the peer, on all cores and on 2;
# and the log: a text view following a log of 5,000 and 50,000 characters against the peer's clipped list, likewise.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-bench}
bash scripts/setup.sh libimgui-dev libstb-dev fonts-dejavu-core
bash scripts/build.sh "$dir" -DZVK_BUILD_BENCHMARKS=ON >/dev/null
LIBGL_ALWAYS_SOFTWARE=1 "$dir/bench/zvk-bench"
echo
LIBGL_ALWAYS_SOFTWARE=1 "$dir/bench/zvk-bench" growth
echo
LIBGL_ALWAYS_SOFTWARE=1 "$dir/bench/zvk-bench" idle
echo
LIBGL_ALWAYS_SOFTWARE=1 "$dir/bench/zvk-bench" grid
echo
LIBGL_ALWAYS_SOFTWARE=1 "$dir/bench/zvk-bench" grid two-cores
echo
LIBGL_ALWAYS_SOFTWARE=1 "$dir/bench/zvk-bench" log
echo
LIBGL_ALWAYS_SOFTWARE=1 "$dir/bench/zvk-bench" log two-cores
