// The demo's entry point: the window, unit-buffered output, the scene's hooks, the menu, the main loop.
#include <cstdio>

#include <zvk/frame/frame.h>

#include "console.h"
#include "guard.h"
#include "menu.h"
#include "scene.h"

namespace {

void startDemo(int* argc, char** argv) {
    initFrame("ZVK", argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);  // reports must reach a pipe at once, in order with the echo
    useBinaryStdout();
    displayHook = drawScene;
    specialHook = sceneKey;
    timerHook = sceneTick;
    createMenu();
    runFrame();
}

}  // namespace

int main(int argc, char** argv) { return runGuarded(startDemo, &argc, argv); }
