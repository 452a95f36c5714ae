#!/usr/bin/env bash
# Installs the toolkit from a build tree into a scratch prefix, builds the consumer program against it the
# way given as the first argument (cmake or pkg-config), and runs it on a private X server. With a toolchain file
# and the prefixes of its dependencies as third and fourth arguments, it cross-builds for Windows and runs under
# Wine on the X server of DISPLAY.
set -euo pipefail
route=$1
build=$2
toolchain=${3:-}
dependencies=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill "${server:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
if [ -n "$toolchain" ]; then
  cmake -S "$here" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$work/prefix;$dependencies" >/dev/null
  cmake --build "$work/build" >/dev/null
  WINEPATH="Z:$(echo "$work/prefix/bin" | tr / '\\');${WINEPATH:-}" timeout 60 /usr/lib/wine/wine64 "$work/build/consumer.exe" >"$work/out"
  grep -qx 'Start' "$work/out" && grep -qx 'Levels' "$work/out" && grep -qx 'hard' "$work/out"
  echo "the Windows consumer built against the CMake package, ran under Wine and drew its controls"
  exit 0
fi
libdir=$(find "$work/prefix" -name 'libzvk.so*' -printf '%h\n' | head -n 1)
case "$route" in
  cmake)
    cmake -S "$here" -B "$work/build" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
    cmake --build "$work/build" >/dev/null
    program=$work/build/consumer ;;
  pkg-config)
    export PKG_CONFIG_PATH=$libdir/pkgconfig
    # shellcheck disable=SC2046
    c++ -std=c++17 "$here/main.cpp" -o "$work/consumer" $(pkg-config --cflags --libs zvk) -Wl,-rpath,"$libdir"
    program=$work/consumer ;;
esac

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$work/display") LIBGL_ALWAYS_SOFTWARE=1 timeout 60 "$program" >"$work/out"
grep -qx 'Start' "$work/out" && grep -qx 'Levels' "$work/out" && grep -qx 'hard' "$work/out"
echo "the $route consumer built, ran and drew its controls"
