#!/usr/bin/env bash
# Runs a Windows test program under Wine: it passes only if it exits with 0 and printed Google Test's summary of success.
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
/usr/lib/wine/wine64 "$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || { echo "exit status $status under Wine" >&2; exit 1; }
grep -q '^\[  PASSED  \] [0-9]* test' "$log" || { echo "no summary line: the program ended early" >&2; exit 1; }
