// The benchmark's peer: the demo's window, lit circling sphere and menu, the menu drawn with Dear ImGui's GLUT and
// OpenGL2 back ends, with no part of the toolkit. "start" runs GLUT's main loop (the bench times its cold start);
// "blocks B F" draws B blocks of F timed frames, stopping itself before each block until the bench continues it,
// and writes each frame's phases in milliseconds, its overlay's draw calls and its glyphs on standard output, then
// "end", after each block; "blocks B F grid N" draws the benchmark's grid of N controls in place of the menu, and
// "blocks B F log C" its log of C characters.
#include <GL/freeglut.h>
#include <imgui.h>
#include <backends/imgui_impl_glut.h>
#include <backends/imgui_impl_opengl2.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

#include "allocation_count.h"
#include "draw_count.h"
#include "peer_glyphs.h"
#include "peer_grid.h"
#include "peer_log.h"
#include "peer_menu.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int warmUpFrames = 5;  // as the bench's own blocks
constexpr int timerPeriod = 50;  // the demo's frame period, ms

int windowWidth = 0;
int windowHeight = 0;
float sphereAngle = 90;
using Drawing = void (*)();
Drawing drawing = nullptr;  // the grid or the log in place of the menu, if either

// The toolkit's projection: view units exact at depth -1, the shorter side spanning -1 to 1.
void reshape(int width, int height) {
    if (width == 0) width = 1;
    if (height == 0) height = 1;
    windowWidth = width;
    windowHeight = height;
    glViewport(0, 0, width, height);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float X = width >= height ? aspect : 1.0f;
    const float Y = width >= height ? 1.0f : 1.0f / aspect;
    const GLfloat projection[16] = {1 / X, 0, 0, 0, 0, 1 / Y, 0, 0, 0, 0, -1, -1, 0, 0, -1, 0};
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projection);
    glMatrixMode(GL_MODELVIEW);
    ImGui_ImplGLUT_ReshapeFunc(width, height);
}

// The demo's scene: a white sphere lit from above, circling a point in front of the viewer.
void drawScene() {
    static const GLfloat direction[4] = {0, 2, 0, 0};
    static const GLfloat white[4] = {1, 1, 1, 1};
    glColor4fv(white);  // ImGui's colour array leaves its last colour current
    glTranslatef(0, 0, -10);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT0, GL_SPECULAR, white);
    glLightfv(GL_LIGHT0, GL_POSITION, direction);
    glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 180);
    glEnable(GL_LIGHT0);
    glRotatef(-90, 0, 1, 0);
    glRotatef(sphereAngle, 0, 1, 0);
    glTranslatef(0, 0, -5);
    glutSolidSphere(1.0, 10, 10);
}

void sceneTick() {
    sphereAngle -= 10.1f;
    if (!(sphereAngle > 0)) sphereAngle = 360;
}

// One display pass's phases in milliseconds, as the bench splits the toolkit's, and its overlay's draw calls.
struct Phases {
    double clear, scene, overlay, swap, whole;
    long draws;
    AllocationCount allocations;
};

double milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

// The time at the end of a phase; a timed pass first waits with glFinish until the phase's rendering is done.
Clock::time_point phaseEnd(bool timed) {
    if (timed) glFinish();
    return Clock::now();
}

// Clear, scene, the ImGui menu (its whole frame, from the back ends' NewFrame to RenderDrawData), swap.
Phases displayPass(bool timed) {
    const auto start = Clock::now();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const auto sceneStart = phaseEnd(timed);
    drawScene();
    const auto sceneEnd = phaseEnd(timed);
    const long drawsBefore = drawCalls();
    startCountingAllocations();
    ImGui_ImplOpenGL2_NewFrame();
    ImGui_ImplGLUT_NewFrame();  // calls ImGui::NewFrame
    if (drawing)
        drawing();
    else
        drawPeerMenu(windowWidth, windowHeight);
    ImGui::Render();
    ImGui_ImplOpenGL2_RenderDrawData(ImGui::GetDrawData());
    const long draws = drawCalls() - drawsBefore;
    const auto swapStart = phaseEnd(timed);
    const AllocationCount allocations = stopCountingAllocations();
    glutSwapBuffers();
    const auto swapEnd = phaseEnd(timed);
    return {milliseconds(sceneStart - start), milliseconds(sceneEnd - sceneStart), milliseconds(swapStart - sceneEnd),
            milliseconds(swapEnd - swapStart), milliseconds(swapEnd - start), draws, allocations};
}

void display() { displayPass(false); }

void tick(int) {
    sceneTick();
    glutPostRedisplay();
    glutTimerFunc(timerPeriod, tick, 0);
}

// The toolkit's window and GL state, then ImGui on the GLUT and OpenGL2 back ends.
void openWindow(int* argc, char** argv) {
    glutInit(argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL | GLUT_MULTISAMPLE);
    glutCreateWindow("zvk-bench-peer");
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_CULL_FACE);
    glEnable(GL_COLOR_MATERIAL);
    countAllocationsOf(reinterpret_cast<const void*>(&ImGui::NewFrame));  // the program, its ImGui among it
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    setUpPeerMenu();
    ImGui_ImplGLUT_Init();
    ImGui_ImplGLUT_InstallFuncs();
    ImGui_ImplOpenGL2_Init();
    glutReshapeFunc(reshape);
    glutDisplayFunc(display);
}

// Blocks of timed frames, each begun when the bench continues the stopped process, with the window raised over the
// bench's own so that both swap to a visible window.
void runBlocks(int blocks, int frames) {
    while (windowWidth == 0) glutMainLoopEvent();  // until GLUT has reshaped the mapped window
    for (int block = 0; block < blocks; ++block) {
        raise(SIGSTOP);
        glutPopWindow();
        glutMainLoopEvent();
        for (int i = 0; i < warmUpFrames + frames; ++i) {
            sceneTick();
            const Phases p = displayPass(true);
            if (i >= warmUpFrames)
                std::printf("%.6f %.6f %.6f %.6f %.6f %ld %ld %ld %ld\n", p.clear, p.scene, p.overlay, p.swap, p.whole,
                            p.draws, glyphQuads(*ImGui::GetDrawData()), p.allocations.inside, p.allocations.outside);
        }
        std::printf("end\n");
        std::fflush(stdout);
    }
}

// What the blocks draw in place of the menu, set up: "grid" and its number of controls, or "log" and its characters.
Drawing setUpDrawing(const char* name, int count) {
    if (std::strcmp(name, "grid") == 0) {
        setUpPeerGrid(count);
        return drawPeerGrid;
    }
    if (std::strcmp(name, "log") == 0) {
        setUpPeerLog(count);
        return drawPeerLog;
    }
    throw std::runtime_error(std::string("no drawing named ") + name);
}

}  // namespace

// The mode first ("start", "blocks B F", "blocks B F grid N" or "blocks B F log C"), GLUT's options after it.
int main(int argc, char** argv) {
    try {
        openWindow(&argc, argv);
        if (argc == 6) drawing = setUpDrawing(argv[4], std::atoi(argv[5]));
        if ((argc == 4 || drawing) && std::strcmp(argv[1], "blocks") == 0) {
            runBlocks(std::atoi(argv[2]), std::atoi(argv[3]));
            return 0;
        }
        std::setvbuf(stdout, nullptr, _IONBF, 0);  // the bench's swap mark must reach its pipe at once
        glutTimerFunc(timerPeriod, tick, 0);
        glutMainLoop();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zvk-bench-peer: %s\n", error.what());
        return 1;
    }
}
