// The GLUT window: start-up, the display pass with the overlay, the timer and the projection.
#include "frame.h"

#include <GL/glut.h>

#include <algorithm>
#include <cstdlib>

#include "../text/overlay_batch.h"
#include "../text/overlay_pass.h"
#include "../text/font.h"
#include "../text/glyph_atlas.h"
#include "colour_guard.h"
#include "gl_procs.h"
#include "overlay_state.h"
#include "platform.h"
#include "registry.h"
#include "../widgets/widget.h"

namespace {

// The frame's state and hook slots, reached through the public references below.
struct FrameState {
    int windowWidth = 0;
    int windowHeight = 0;
    float cellSize = 0;
    int textScale = 1;
    int timerPeriod = 50;
    void (*displayHook)() = nullptr;
    void (*timerHook)(int) = nullptr;
    void (*reshapeHook)(int, int) = nullptr;
    void (*keyboardHook)(unsigned char, int, int) = nullptr;
    void (*specialHook)(int, int, int) = nullptr;
    void (*mouseHook)(int, int, int, int) = nullptr;
    void (*passiveMotionHook)(int, int) = nullptr;
    void (*swapHook)() = nullptr;
    GLfloat projection[16] = {};  // the frame's projection, loaded at every reshape and again by the overlay pass
} frameState;

}  // namespace

int& windowWidth = frameState.windowWidth;
int& windowHeight = frameState.windowHeight;
float& cellSize = frameState.cellSize;
const int& textScale = frameState.textScale;
int& timerPeriod = frameState.timerPeriod;
void (*&displayHook)() = frameState.displayHook;
void (*&timerHook)(int) = frameState.timerHook;
void (*&reshapeHook)(int, int) = frameState.reshapeHook;
void (*&keyboardHook)(unsigned char, int, int) = frameState.keyboardHook;
void (*&specialHook)(int, int, int) = frameState.specialHook;
void (*&mouseHook)(int, int, int, int) = frameState.mouseHook;
void (*&passiveMotionHook)(int, int) = frameState.passiveMotionHook;
void (*&swapHook)() = frameState.swapHook;

namespace {

const GLfloat overlayGreen[4] = {0, 1, 0, 0.5f};
const GLfloat overlayYellow[4] = {1, 1, 0, 0.5f};

// One glyph cell in view units, computed in double and stored as a float.
float cellSizeFor(int width, int height) { return static_cast<float>(2.0 / std::min(width, height) * 8 * textScale); }

// Every control in registration order, over whatever state the scene left, which is given back afterwards. The
// controls' cells and boxes wait in one batch, and their strings in one echo, until all are drawn.
void drawOverlay() {
    const GLint window[4] = {0, 0, windowWidth, windowHeight};
    const OverlayState state(frameState.projection, window);
    const ColourGuard colour;
    openOverlayPass(true);
    holdEcho();
    forEachShownWidget([&window](Widget& widget) {
        glColor4fv(&widget == widgetRegistry.hovered ? overlayYellow : overlayGreen);
        if (widget.drawsThroughBatch()) return widget.draw();
        // A control of the application's own may draw with GL calls of its own: it draws unbatched, in order,
        // and whatever state it leaves is taken back before the next control.
        holdOverlay(false);
        {
            const OverlayState own(frameState.projection, window);
            widget.draw();
        }
        holdOverlay(true);
    });
    openOverlayPass(false);
    releaseEcho();
}

}  // namespace

void initFrame(const char* title, int* argc, char** argv) {
    // Every text of the toolkit is Windows-1251, so keys must arrive as Windows-1251 bytes.
    useWindows1251Keys();
    glutInit(argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL | GLUT_MULTISAMPLE);
    glutCreateWindow(title);
    glutDisplayFunc(displayFrame);
    glutReshapeFunc(reshapeFrame);
    glutSpecialFunc(routeSpecial);
    glutKeyboardFunc(routeKeyboard);
    glutTimerFunc(static_cast<unsigned>(timerPeriod), tickFrame, 0);
    glutMouseFunc(routeMouse);
    glutPassiveMotionFunc(routePassiveMotion);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    // No client array is enabled: with no array behind it, any vertex-array drawing would read from nowhere.
    glEnable(GL_CULL_FACE);
    glEnable(GL_COLOR_MATERIAL);
    loadGlProcs();
    buildGlyphTable();
    buildGlyphAtlas();
}

void runFrame() {
    glutMainLoop();
    std::exit(0);  // freeglut returns only if told to; GLUT's contract is that the loop never returns
}

void setLight(GLenum light, const float* position, const float* colour) {
    const GLfloat direction[4] = {position[0], position[1], position[2], 0};
    glLightfv(light, GL_DIFFUSE, colour);
    glLightfv(light, GL_SPECULAR, colour);
    glLightfv(light, GL_POSITION, direction);
    glLightf(light, GL_SPOT_CUTOFF, 180);
    glEnable(light);
}

void setTextScale(int scale) {
    frameState.textScale = std::clamp(scale, 1, 4);
    if (windowWidth > 0) cellSize = cellSizeFor(windowWidth, windowHeight);
}

void displayFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (displayHook) displayHook();
    drawOverlay();
    if (swapHook) swapHook();
    glutSwapBuffers();
}

void tickFrame(int value) {
    if (timerHook) timerHook(value);
    glutPostRedisplay();
    glutTimerFunc(static_cast<unsigned>(timerPeriod), tickFrame, 1);
}

void reshapeFrame(int width, int height) {
    if (height == 0) height = 1;
    if (width == 0) width = 1;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    windowWidth = width;
    windowHeight = height;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float X = width >= height ? aspect : 1.0f;
    const float Y = width >= height ? 1.0f : 1.0f / aspect;
    // Perspective with view units exact at depth -1: (x, y, z, w) -> (x/X, y/Y, -z - w, -z).
    const GLfloat projection[16] = {1 / X, 0, 0, 0, 0, 1 / Y, 0, 0, 0, 0, -1, -1, 0, 0, -1, 0};
    std::copy(projection, projection + 16, frameState.projection);
    glLoadMatrixf(projection);
    glMatrixMode(GL_MODELVIEW);
    cellSize = cellSizeFor(width, height);
    if (reshapeHook) reshapeHook(width, height);
}
