#!/usr/bin/env bash
# Runs a Windows test program under Wine: it passes only if it exits with 0 and printed Google Test's summary of success.
# A program that ended before Google Test's first line is run once more: now and then under a parallel run Wine ends
# a program as it starts (status 66, a DLL that failed to initialise, after 0.07 s), before any code of the test ran.
# A fault of the program's own ends it there both times.
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run() {
  /usr/lib/wine/wine64 "$@" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
}
run "$@"
if [ "$status" -ne 0 ] && ! grep -q '^\[==========\] Running' "$log"; then
  echo "exit status $status under Wine before the tests began: running the program once more" >&2
  run "$@"
fi
[ "$status" -eq 0 ] || { echo "exit status $status under Wine" >&2; exit 1; }
grep -q '^\[  PASSED  \] [0-9]* test' "$log" || { echo "no summary line: the program ended early" >&2; exit 1; }
