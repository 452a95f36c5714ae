// A program with globals and a class of its own that share the toolkit's names (own_names.cpp): the library must
// neither write nor read them, and must keep its own window size.
#include <GL/glut.h>

#include <cstdio>
#include <cstdlib>

#include <zvk/frame/frame.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/button.h>

#include "own_names.h"

namespace {

void tick(int) {
    static int ticks = 0;
    if (++ticks < 5) return;
    const ViewPoint centre = pixelToView(glutGet(GLUT_WINDOW_WIDTH) / 2, glutGet(GLUT_WINDOW_HEIGHT) / 2);
    std::printf("library window size %s\n", centre.x == 0 && centre.y == 0 ? "right" : "wrong");
    reportOwnNames();
    std::exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    initFrame("Own names", &argc, argv);
    timerHook = tick;
    new Button(0.1f, 0.1f, 0.4f, 0.2f, "Go", nullptr);
    runFrame();
}
