// The GLUT window: start-up, the hook slots and the reshape.
#include <zvk/frame/frame.h>

#include <GL/glut.h>

#include <cstdlib>

#include "../overlay/gl_procs.h"
#include "../overlay/glyph_atlas.h"
#include "../platform/back_tab.h"
#include "../platform/platform.h"
#include "../text/font.h"
#include "../view/view_setup.h"
#include "callbacks.h"
#include "uncaught.h"

namespace {

// The frame's period and hook slots, reached through the public references below.
struct FrameState {
    int timerPeriod = 50;
    void (*displayHook)() = nullptr;
    void (*timerHook)(int) = nullptr;
    void (*reshapeHook)(int, int) = nullptr;
    void (*keyboardHook)(unsigned char, int, int) = nullptr;
    void (*specialHook)(int, int, int) = nullptr;
    void (*keyboardUpHook)(unsigned char, int, int) = nullptr;
    void (*specialUpHook)(int, int, int) = nullptr;
    void (*mouseHook)(int, int, int, int) = nullptr;
    void (*motionHook)(int, int) = nullptr;
    void (*passiveMotionHook)(int, int) = nullptr;
    void (*swapHook)() = nullptr;
} frameState;

}  // namespace

int& timerPeriod = frameState.timerPeriod;
void (*&displayHook)() = frameState.displayHook;
void (*&timerHook)(int) = frameState.timerHook;
void (*&reshapeHook)(int, int) = frameState.reshapeHook;
void (*&keyboardHook)(unsigned char, int, int) = frameState.keyboardHook;
void (*&specialHook)(int, int, int) = frameState.specialHook;
void (*&keyboardUpHook)(unsigned char, int, int) = frameState.keyboardUpHook;
void (*&specialUpHook)(int, int, int) = frameState.specialUpHook;
void (*&mouseHook)(int, int, int, int) = frameState.mouseHook;
void (*&motionHook)(int, int) = frameState.motionHook;
void (*&passiveMotionHook)(int, int) = frameState.passiveMotionHook;
void (*&swapHook)() = frameState.swapHook;

void initFrame(const char* title, int* argc, char** argv) {
    reportUncaughtExceptions();
    // Every text of the toolkit is Windows-1251, so keys must arrive as Windows-1251 bytes.
    useWindows1251Keys();
    glutInit(argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL | GLUT_MULTISAMPLE);
    glutCreateWindow(title);
    // The window's size as created, which its first reshape reports: layouts in cells work before that reshape.
    resizeView(glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
    glutDisplayFunc(displayFrame);
    glutReshapeFunc(reshapeFrame);
    glutSpecialFunc([](int key, int x, int y) { routeSpecial(key, x, y, heldModifiers()); });
    glutSpecialUpFunc([](int key, int x, int y) { routeSpecialUp(key, x, y, heldModifiers()); });
    glutKeyboardFunc([](unsigned char key, int x, int y) { routeKeyboard(key, x, y, heldModifiers()); });
    glutKeyboardUpFunc([](unsigned char key, int x, int y) { routeKeyboardUp(key, x, y, heldModifiers()); });
    startTimer();
    glutMouseFunc([](int button, int state, int x, int y) { routeMouse(button, state, x, y, heldModifiers()); });
    glutMotionFunc(routeMotion);
    glutPassiveMotionFunc(routePassiveMotion);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    // No client array is enabled: with no array behind it, any vertex-array drawing would read from nowhere.
    glEnable(GL_CULL_FACE);
    glEnable(GL_COLOR_MATERIAL);
    watchBackTab();
    loadGlProcs();
    buildGlyphTable();
    buildGlyphAtlas();
}

void runFrame() {
    glutMainLoop();
    std::exit(0);  // freeglut returns only if told to; GLUT's contract is that the loop never returns
}

void reshapeFrame(int width, int height) {
    resizeView(width, height);
    glViewport(0, 0, windowWidth, windowHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(viewProjection());
    glMatrixMode(GL_MODELVIEW);
    if (reshapeHook) reshapeHook(windowWidth, windowHeight);
    afterCallback();
}
