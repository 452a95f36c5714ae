// The GLUT window: start-up, the display pass with the overlay, the timer and the projection.
#include "frame.h"

#include <GL/glut.h>

#include <algorithm>
#include <cstdlib>

#include "../text/font.h"
#include "../widgets/widget.h"
#include "colour_guard.h"
#include "platform.h"
#include "registry.h"

int windowWidth = 0;
int windowHeight = 0;
float cellSize = 0;
int timerPeriod = 50;

void (*displayHook)() = nullptr;
void (*timerHook)(int) = nullptr;
void (*reshapeHook)(int, int) = nullptr;
void (*keyboardHook)(unsigned char, int, int) = nullptr;
void (*specialHook)(int, int, int) = nullptr;
void (*swapHook)() = nullptr;

namespace {

const GLfloat overlayGreen[4] = {0, 1, 0, 0.5f};
const GLfloat overlayYellow[4] = {1, 1, 0, 0.5f};

void drawOverlay() {
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const ColourGuard colour;  // the current colour belongs to neither pushed group
    for (Widget* widget : widgetRegistry.widgets) {
        glColor4fv(widget == widgetRegistry.hovered ? overlayYellow : overlayGreen);
        widget->draw();
    }
    glPopAttrib();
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
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnable(GL_CULL_FACE);
    glEnable(GL_COLOR_MATERIAL);
    buildGlyphTable();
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
    glLoadMatrixf(projection);
    glMatrixMode(GL_MODELVIEW);
    cellSize = static_cast<float>(2.0 / std::min(width, height) * 8);
    if (reshapeHook) reshapeHook(width, height);
}
