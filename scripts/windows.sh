#!/usr/bin/env bash
# The Windows leg: installs mingw-w64, Wine and the Russian locale if missing, cross-builds freeglut, Google Test and
# the project into build-windows/, runs the Windows tests under Wine on a private Xvfb, packs the demo and the
# library into build-windows/zvk-<version>-win64.zip, and drives the demo unpacked from it with the Linux demo tests
# (same expected pixels and bytes, Russian typing included).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8
dir=build-windows
deps=$PWD/$dir/deps
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# Tools: the cross compiler with POSIX threads, Wine, and locales for a Russian ANSI code page under Wine.
packages=(g++-mingw-w64-x86-64-posix wine64 locales libz-mingw-w64-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends --no-upgrade "${missing[@]}" >/dev/null
fi
locale -a | grep -qx 'ru_RU.utf8' || "${as_root[@]}" localedef -i ru_RU -f UTF-8 ru_RU.UTF-8

# freeglut's source from the source archive of the mirrors the machine already uses.
if [ ! -f "$deps/include/GL/glut.h" ]; then
  bash scripts/debian-source.sh freeglut "$deps/src"
  tar xzf "$deps/src/freeglut_3.4.0.orig.tar.gz" -C "$deps/src"
  # A shared glut.dll with GL/glut.h: the toolkit and the programs on it then share one GLUT.
  cmake -S "$deps/src/freeglut-3.4.0" -B "$deps/freeglut-build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" -DFREEGLUT_BUILD_DEMOS=OFF \
        -DFREEGLUT_BUILD_STATIC_LIBS=OFF -DFREEGLUT_REPLACE_GLUT=ON >/dev/null
  cmake --build "$deps/freeglut-build" -j "$jobs" >/dev/null 2>&1
  cmake --install "$deps/freeglut-build" >/dev/null
fi
# Google Test from the sources the Linux test packages bring along.
if [ ! -f "$deps/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$deps/gtest-build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" -DBUILD_GMOCK=OFF >/dev/null
  cmake --build "$deps/gtest-build" -j "$jobs" >/dev/null
  cmake --install "$deps/gtest-build" >/dev/null
fi

cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" -DCMAKE_PREFIX_PATH="$deps" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZVK_WERROR=ON >/dev/null
cmake --build "$dir" -j "$jobs"
# The Linux driver of the demo and game tests (a no-op when scripts/test.sh has just built it).
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZVK_WERROR=ON >/dev/null
cmake --build build -j "$jobs" --target demo_test menu_test game_test >/dev/null

# A private Wine prefix and X server. Unmanaged windows exit at once with no window manager; with the debugger
# disabled a crash exits with status 5 instead of hanging or exiting with 0. Every program finds its DLLs beside
# it, never through WINEPATH.
scratch=$(mktemp -d)
# Temporary files, Wine's server folder among them, go with the scratch folder.
export TMPDIR=$scratch
export WINEPREFIX=$scratch/wine WINEDEBUG=-all LIBGL_ALWAYS_SOFTWARE=1
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=;winedbg.exe="
unset WINEPATH
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
source scripts/xvfb.sh
start_xvfb
mkdir "$WINEPREFIX"
"$wineserver" -p  # stays for the whole run, so that no program waits for Wine to start afresh
"$wine" wineboot -i >/dev/null 2>&1
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
# Wine's desktop process ends with the last program that uses it, and the programs started after that wait about
# 20 s each for a new one: a program kept open for the whole run keeps it.
"$wine" start /min notepad >/dev/null 2>&1
(cd "$dir" && ctest --output-on-failure -j "$jobs")

# The zip a Windows user unpacks, unpacked here: its bin/ must hold the demo and everything it loads.
rm -f "$dir"/zvk-*-win64.zip
cmake --build "$dir" --target package
zip=$(echo "$PWD/$dir"/zvk-*-win64.zip)
package=$(basename "$zip" .zip)
(cd "$scratch" && cmake -E tar xf "$zip")
# The demo tests of the Linux build against the Windows demo, with Wine's ANSI code page Windows-1251. One at a
# time: the demos of one Wine prefix share one Windows desktop, where only one window has the keyboard focus.
# Left out: a key with no Windows-1251 byte, which Windows itself delivers as '?'; and resizing from outside, which
# Wine does not pass on to a Windows window (only a drag of its frame would, in a modal loop that xdotool's input
# does not reliably enter and leave).
(cd build && DEMO_UNDER_WINE="$scratch/$package/bin/zvk-demo.exe" LANG=ru_RU.UTF-8 \
   ctest --output-on-failure -R '^(Demo|Menu)\.' \
         -E '^Menu\.(AKeyWithNoWindows1251ByteDeliversNothing|ResizingToATinyWindowAndBackKeepsItRunning)$')
# The example game's name field, edited in the Windows game at one window size (the game's other tests are the Linux
# build's). Its paste from another program is left out: the game runs on an X server of its own, and Wine's bridge
# between the Windows clipboard and the X selection lives in Wine's desktop process, on this script's server, where
# clipboard_test checks it both ways.
game=$PWD/$dir/bin/zvk-game.exe
(cd build && GAME_UNDER_WINE="$game" LANG=ru_RU.UTF-8 ctest --output-on-failure -R '^Sizes/Game\.TheNameFieldEdits.*/800x600')
echo "Windows package: $zip (unpack it and run $package/bin/zvk-demo.exe)"
