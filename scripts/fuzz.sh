#!/usr/bin/env bash
# Builds the libFuzzer programs with clang into build-fuzz/ and runs each for a bounded time (FUZZ_SECONDS, 30 by
# default) on a scratch copy of its seed corpus; prints the executions and fails if a fuzzer finds a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
seconds=${FUZZ_SECONDS:-30}
dir=build-fuzz
targets=(draw_text menu convert screens)

cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
      -DZVK_SANITIZE=ON -DZVK_FUZZ=ON -DZVK_WERROR=ON >/dev/null
cmake --build "$dir" -j "$(nproc)" --target "${targets[@]/%/_fuzzer}"

# The fuzzers run side by side, each in its own scratch corpus, leaving any crashing input in build-fuzz/fuzz/.
rm -f "$dir"/fuzz/*-crash-* "$dir"/fuzz/*-leak-* "$dir"/fuzz/*-timeout-* "$dir"/fuzz/*-oom-*
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
pids=()
for target in "${targets[@]}"; do
  mkdir "$scratch/$target"
  cp fuzz/corpus/"$target"/* "$scratch/$target"
  "$dir/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$dir/fuzz/$target-" \
      "$scratch/$target" 2>"$dir/fuzz/$target.log" &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 executions in \2 s/p' "$dir/fuzz/$target.log")
    echo "fuzz $target: $runs, nothing found"
  else
    echo "fuzz $target: FOUND A FAULT; log $dir/fuzz/$target.log, input $dir/fuzz/$target-*" >&2
    tail -n 40 "$dir/fuzz/$target.log" >&2
    status=1
  fi
done
exit $status
