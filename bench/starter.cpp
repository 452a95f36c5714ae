// A start-up the bench times: the demo's window and scene, and its menu on the path the first argument names.
#include <cstdio>
#include <cstring>

#include <zvk/frame/frame.h>
#include <zvk/overlay/cell_path.h>

#include "demo/menu.h"
#include "demo/scene.h"

// The first argument: "scene" (no menu), "batched" or "per-character"; GLUT's own options follow it.
int main(int argc, char** argv) {
    const char* start = argc > 1 ? argv[1] : "batched";
    initFrame("ZVK", &argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    displayHook = drawScene;
    specialHook = sceneKey;
    timerHook = sceneTick;
    if (std::strcmp(start, "scene") != 0) {
        cellPath = std::strcmp(start, "per-character") == 0 ? perCharacterCells : batchedCells;
        createMenu();
    }
    runFrame();
}
