#!/usr/bin/env bash
# Builds and runs the demo. Without a display it runs on a private Xvfb for a few seconds and keeps
# a screenshot and the console output in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build >/dev/null
demo=build/demo/zvk-demo

# The program writes Windows-1251 bytes; a terminal shows them converted to UTF-8, a pipe or file gets them as they are.
if [ -n "${DISPLAY:-}" ]; then
  if [ -t 1 ]; then
    "$demo" "$@" | iconv -f WINDOWS-1251 -t UTF-8
    exit "${PIPESTATUS[0]}"
  fi
  exec "$demo" "$@"
fi

shot=$PWD/build/demo-screenshot.png
log=$PWD/build/demo-output.txt
source scripts/xvfb.sh
start_xvfb

LIBGL_ALWAYS_SOFTWARE=1 "$demo" -geometry 800x600+0+0 >"$log" 2>&1 &
program=$!
timeout 30 xdotool search --sync --onlyvisible --name '^ZVK$' >/dev/null
sleep 3
import -window root -crop 800x600+0+0 +repage "$shot"
kill "$program"
wait "$program" 2>/dev/null || true
echo "Screenshot: $shot"
echo "Console output: $log"
if [ -t 1 ]; then
  echo "Its last lines, converted from Windows-1251:"
  tail -n 12 "$log" | iconv -f WINDOWS-1251 -t UTF-8
fi
