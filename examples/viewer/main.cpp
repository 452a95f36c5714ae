// The example viewer's program: the toolkit's window, the viewer in it, and the frame loop.
#include <GL/glut.h>
#include <zvk/frame/frame.h>

#include <cstdio>

#include "viewer.h"

int main(int argc, char** argv) {
    glutInitWindowSize(800, 600);  // room for the panel; -geometry still decides
    initFrame("ZVK viewer", &argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);  // each report reaches a pipe at once
    startViewer();
    runFrame();
}
