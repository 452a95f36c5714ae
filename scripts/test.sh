#!/usr/bin/env bash
# Builds the project twice, as shipped and with AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# every test in both builds; fuzzes drawText, the demo menu, an options screen and the text conversions for a bounded
# time; then the Windows leg under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

bash scripts/build.sh build
(cd build && ctest --output-on-failure -j "$jobs")

bash scripts/build.sh build-sanitize -DZVK_SANITIZE=ON
export UBSAN_OPTIONS=print_stacktrace=1
(cd build-sanitize && ctest --output-on-failure -j "$jobs")

bash scripts/fuzz.sh

bash scripts/windows.sh
