#!/usr/bin/env bash
# Installs the toolkit from a build tree into a scratch prefix and builds the consumer programs against it the way
# given as the first argument (cmake, pkg-config, or pkg-config-no-pie for position-dependent programs): one that
# uses the toolkit's variables, one with globals and a class of its own under the toolkit's names. Runs both on a
# private X server and checks what they print. With the test kit installed, it also builds a settings panel's tests
# against it: through the CMake package, run with ctest five times over, each test on an X server its runner starts;
# through pkg-config, a plain check run by the installed runner. With a toolchain file and the prefixes of its
# dependencies as third and fourth arguments, it cross-builds them for Windows and runs them under Wine on the X
# server of DISPLAY.
set -euo pipefail
route=$1
build=$2
toolchain=${3:-}
dependencies=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
if [ -n "$toolchain" ]; then
  cmake -S "$here" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$work/prefix;$dependencies" >/dev/null
  cmake --build "$work/build" >/dev/null
  # Beside the installed DLLs, where a Windows program finds them.
  bin=$work/prefix/bin
  for program in consumer consumer_own_names; do mv "$work/build/$program.exe" "$bin/$program"; done
  # Now and then Wine ends a program as it starts (status 66, before any of its code ran, as under_wine.sh says): a
  # program that failed before printing anything is run once more.
  run() {
    local out status=0
    out=$(timeout 60 /usr/lib/wine/wine64 "$1") || status=$?
    if [ "$status" -ne 0 ] && [ -z "$out" ]; then
      echo "exit status $status under Wine before $1 printed anything: running it once more" >&2
      status=0
      out=$(timeout 60 /usr/lib/wine/wine64 "$1") || status=$?
    fi
    printf '%s\n' "$out"
    return "$status"
  }
else
  bin=$work
  libdir=$(find "$work/prefix" -name 'libzvk.so*' -printf '%h\n' | head -n 1)
  case "$route" in
    cmake)
      cmake -S "$here" -B "$work/build" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
      cmake --build "$work/build" >/dev/null
      if [ -f "$work/build/settings_test" ]; then
        (cd "$work/build" && env -u DISPLAY ctest --output-on-failure --repeat until-fail:5 -j 2 >"$work/ctest.out") ||
          { cat "$work/ctest.out" >&2; exit 1; }
      fi
      mv "$work/build/consumer" "$work/build/consumer_own_names" "$bin" ;;
    pkg-config*)
      export PKG_CONFIG_PATH=$libdir/pkgconfig
      flags=()
      [ "$route" = pkg-config-no-pie ] && flags=(-fno-pic -no-pie)
      # shellcheck disable=SC2046
      c++ -std=c++17 "${flags[@]}" "$here/main.cpp" -o "$bin/consumer" $(pkg-config --cflags --libs zvk) -Wl,-rpath,"$libdir"
      # shellcheck disable=SC2046
      c++ -std=c++17 "${flags[@]}" "$here/own_main.cpp" "$here/own_names.cpp" -o "$bin/consumer_own_names" \
          $(pkg-config --cflags --libs zvk) -Wl,-rpath,"$libdir"
      if pkg-config --exists zvk-testing; then
        # shellcheck disable=SC2046
        c++ -std=c++17 "${flags[@]}" "$here/settings/settings_check.cpp" "$here/settings/settings_panel.cpp" \
            -o "$bin/settings_check" $(pkg-config --cflags --libs zvk-testing) -Wl,-rpath,"$libdir"
        xvfb_run=$(pkg-config --variable=xvfb_run zvk-testing)
      fi ;;
  esac
  source "$here/../../scripts/xvfb.sh"
  start_xvfb
  export LIBGL_ALWAYS_SOFTWARE=1
  run() { timeout 60 "$1"; }
fi

# The kit's plain check under the installed runner: on a server of its own, then on the display given; with no
# display at all it says what is missing.
if [ -n "${xvfb_run:-}" ]; then
  for display in "" "$DISPLAY"; do
    DISPLAY=$display "$xvfb_run" "$bin/settings_check" >"$work/settings_check.out" ||
      { echo "settings_check on display \"$display\":" >&2; cat "$work/settings_check.out" >&2; exit 1; }
  done
  if env -u DISPLAY "$bin/settings_check" 2>"$work/settings_check.err"; then echo "settings_check ran with no display" >&2; exit 1; fi
  grep -q "DISPLAY names no X server" "$work/settings_check.err" || { cat "$work/settings_check.err" >&2; exit 1; }
fi

# Each program must print each of its lines.
expect() {
  local program=$1
  shift
  run "$bin/$program" | tr -d '\r' >"$work/$program.out"
  for line in "$@"; do
    grep -qx "$line" "$work/$program.out" || { echo "$program ($route): missing \"$line\"" >&2; exit 1; }
  done
}
expect consumer Start Levels hard Title Name Volume Story Gauge 'shared variables agree'
expect consumer_own_names Go 'library window size right' 'own names kept'
echo "the $route consumers built, ran, drew their controls and kept the toolkit's names apart from their own"
