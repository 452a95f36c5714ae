// The frame in a real window: projection, cell size, the display pass's state and colours, the timer, lights.
#include <GL/glut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/frame/light.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/widget.h>

#include "gl_window.h"
#include "toolkit_test.h"
#include "frame/callbacks.h"
#include "widgets/input.h"
#include "widgets/widget_registry.h"

namespace {

struct Colour {
    float r, g, b, a;
    // Exact comparison works because the colours used here, such as 0.25, 0.5 and 0.75, have exact
    // float values.
    bool operator==(const Colour& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

Colour currentColour() {
    Colour c{};
    // GL writes four floats starting at r, so the members must stay adjacent and in the order r,
    // g, b, a.
    glGetFloatv(GL_CURRENT_COLOR, &c.r);
    return c;
}

// A control that draws its box and records the colour it was given.
class Box : public Widget {
public:
    // Position and size are fractions of the window from its top-left corner, while the edges run
    // from -1 to 1: x = 0.6 gives a left edge of 2 * 0.6 - 1 = 0.2, and a width of 0.3 spans 0.6.
    Box(float x, float y, float w, float h) : Widget(x, y, w, h) {}
    ~Box() = default;
    void draw() override {
        given.push_back(currentColour());
        drawFrame();
        after.push_back(currentColour());
    }
    // One entry is added to each at every display pass, so the index is the number of the pass
    // since the box was made.
    std::vector<Colour> given, after;
};

class Frame : public ToolkitTest {};

TEST_F(Frame, ReshapeSetsViewportProjectionAndCellSize) {
    // X and Y are half the view's extent: 1 along the shorter side, the ratio of the sides along
    // the longer. The cell is 16 over the shorter side in pixels; at 600 pixels one unit is 300
    // pixels, so 16/600 is 8 pixels. A side of 0 counts as 1, which keeps the divisions defined: 0
    // by 300 gives Y = 300 and a cell of 16.
    struct Case { int w, h, vw, vh; float X, Y, cell; } cases[] = {
        {800, 600, 800, 600, 4.0f / 3, 1, static_cast<float>(16.0 / 600)},
        {600, 800, 600, 800, 1, 4.0f / 3, static_cast<float>(16.0 / 600)},
        {0, 0, 1, 1, 1, 1, 16},
        {0, 300, 1, 300, 1, 300, 16}};
    // Static, because a lambda without captures can still write to them.
    static int hookW, hookH;
    reshapeHook = [](int w, int h) { hookW = w, hookH = h; };
    for (const Case& c : cases) {
        reshapeFrame(c.w, c.h);
        GLint viewport[4];
        GLfloat m[16];
        GLint mode;
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetFloatv(GL_PROJECTION_MATRIX, m);
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        // Column by column, as GL stores it. Clip w is -z, so at z = -1 the view reaches exactly X
        // and Y. Depth at distance d is (d - 1) / d, which puts the near plane at 0.5 and leaves
        // no far plane.
        const std::vector<GLfloat> expected{1 / c.X, 0, 0, 0, 0, 1 / c.Y, 0, 0, 0, 0, -1, -1, 0, 0, -1, 0};
        EXPECT_EQ(std::vector<GLfloat>(m, m + 16), expected) << c.w << "x" << c.h;
        EXPECT_EQ(viewport[2], c.vw);
        EXPECT_EQ(viewport[3], c.vh);
        EXPECT_EQ(windowWidth, c.vw);
        EXPECT_EQ(windowHeight, c.vh);
        EXPECT_EQ(cellSize, c.cell);
        // Modelview must be current again, or the scene's next transforms would alter the
        // projection.
        EXPECT_EQ(mode, GL_MODELVIEW);
        // The hook gets the size after the clamp, 1 by 1 for a window of 0 by 0, so it can divide
        // by either side.
        EXPECT_EQ(hookW, c.vw);
        EXPECT_EQ(hookH, c.vh);
    }
}

TEST_F(Frame, DisplayPassRestoresColourAndSceneState) {
    static bool sceneDrawn;
    // A static keeps its value when the test is repeated in one process, so it is reset first.
    sceneDrawn = false;
    displayHook = [] { sceneDrawn = true; };
    // Neither white nor a colour that a control is given, so finding it again afterwards shows
    // that the pass restored it.
    glColor4f(0.25f, 0.5f, 0.75f, 1);
    const int swaps = swapCount();
    {
        const Box box(0.1f, 0.1f, 0.3f, 0.3f);
        displayAndCapture();
    }
    displayAndCapture();  // and with no control at all
    EXPECT_TRUE(sceneDrawn);
    EXPECT_EQ(swapCount(), swaps + 2);
    EXPECT_EQ(currentColour(), (Colour{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    glColor4f(1, 1, 1, 1);
}

// What a frame's clear obeys, as a scene may leave it.
struct ClearState {
    GLboolean mask[4], depthMask, scissor;
    GLint stencilMask, drawBuffer;
    bool operator==(const ClearState& o) const {
        // The mask is an array, which == would compare by address, so its four channels are
        // compared one by one.
        return std::equal(mask, mask + 4, o.mask) && depthMask == o.depthMask && scissor == o.scissor &&
               stencilMask == o.stencilMask && drawBuffer == o.drawBuffer;
    }
};

ClearState clearStateNow() {
    ClearState state{};
    glGetBooleanv(GL_COLOR_WRITEMASK, state.mask);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &state.depthMask);
    state.scissor = glIsEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_STENCIL_WRITEMASK, &state.stencilMask);
    glGetIntegerv(GL_DRAW_BUFFER, &state.drawBuffer);
    return state;
}

// A scene that ends on write masks off, a scissor box or the front buffer (particles drawn last, say) still gets a
// cleared window, depth and stencil at the next frame, and finds its state as it left it.
TEST_F(Frame, TheClearClearsTheWholeWindowWhateverTheSceneLeft) {
    // Each entry pairs a change to the state with its undo, which must bring back exactly the
    // default that the change replaced.
    struct Leftover { const char* name; void (*leave)(); void (*undo)(); } leftovers[] = {
        {"colour mask", [] { glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE); }, [] { glColorMask(1, 1, 1, 1); }},
        {"depth writes off", [] { glDepthMask(GL_FALSE); }, [] { glDepthMask(GL_TRUE); }},
        {"stencil write mask", [] { glStencilMask(0); }, [] { glStencilMask(~0u); }},
        {"scissor box", [] { glEnable(GL_SCISSOR_TEST), glScissor(0, 0, 1, 1); }, [] { glDisable(GL_SCISSOR_TEST); }},
        {"front buffer", [] { glDrawBuffer(GL_FRONT); }, [] { glDrawBuffer(GL_BACK); }},
    };
    static Leftover leftover;
    // At the start of the scene: the colour, depth and stencil in the middle of the window, and the state; at its end.
    static struct Seen { GLubyte colour[3]; float depth; int stencil; ClearState start, end; } seen;
    for (const Leftover& k : leftovers) {
        leftover = k;
        // Each frame reads what the clear left, then fills the window with red, depth 0 and stencil 1.
        displayHook = [] {
            // The middle of an 800 by 600 window, well outside the 1 by 1 scissor box, so a clear
            // confined to that box would leave the red here.
            glReadPixels(400, 300, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, seen.colour);
            glReadPixels(400, 300, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &seen.depth);
            glReadPixels(400, 300, 1, 1, GL_STENCIL_INDEX, GL_INT, &seen.stencil);
            seen.start = clearStateNow();
            // The fill below obeys the same masks, scissor box and draw buffer as the frame's
            // clear. Without this undo it would be blocked in the second frame.
            leftover.undo();
            glClearColor(1, 0, 0, 1);
            glClearDepth(0);
            glClearStencil(1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            // Back to GL's initial clear values. Left as they were, they would make a clear that
            // sets none of its own repeat the fill.
            glClearColor(0, 0, 0, 0);
            glClearDepth(1);
            glClearStencil(0);
            leftover.leave();
            seen.end = clearStateNow();
        };
        displayAndCapture();
        // Copied because the second pass overwrites seen. The state at the end of the first scene
        // is then compared with the state at the start of the second.
        const ClearState left = seen.end;
        displayAndCapture();
        // The second scene applied the leftover again, so it is undone here before the next case
        // starts.
        leftover.undo();
        EXPECT_EQ(seen.colour[0] + seen.colour[1] + seen.colour[2], 0) << k.name;
        EXPECT_EQ(seen.depth, 1.0f) << k.name;
        EXPECT_EQ(seen.stencil, 0) << k.name;
        EXPECT_TRUE(seen.start == left) << k.name << ": the scene finds its state as it left it";
    }
}

TEST_F(Frame, EveryControlStartsGreenAndOnlyTheHoveredOneYellow) {
    Box a(0, 0, 0.2f, 0.2f), b(0.5f, 0, 0.2f, 0.2f);
    displayAndCapture();
    setHovered(&b);
    displayAndCapture();
    const Colour green{0, 1, 0, 0.5f}, yellow{1, 1, 0, 0.5f};
    // The first pass had no hovered control and the second had b, so only the second entry of b is
    // yellow.
    EXPECT_EQ(a.given, (std::vector<Colour>{green, green}));
    EXPECT_EQ(b.given, (std::vector<Colour>{green, yellow}));
    EXPECT_EQ(a.after, a.given) << "drawFrame leaves the colour as it found it";
    EXPECT_EQ(b.after, b.given);
    setEnabled(&a, false);
    displayAndCapture();
    EXPECT_EQ(a.given.back(), (Colour{0.5f, 0.5f, 0.5f, 0.5f})) << "a disabled control is drawn dimmed";
}

// Green of a pixel, to compare translucent faces with a tolerance.
int greenAt(const Image& image, float x, float y) { return image.atView(x, y).g; }

TEST_F(Frame, BoxesShowTheWallsThatFaceTheCentre) {
    // Right of and above the centre: left = 0.2, right = 0.8, top = 0.8, bottom = 0.4.
    const Box box(0.6f, 0.1f, 0.3f, 0.2f);
    const Image image = displayAndCapture();
    // Green at half opacity over black gives 0.5 * 255, about 128, and a wall shows half of that.
    // Walls recede towards the centre, so the left one appears just outside x = 0.2 and the bottom
    // one just below y = 0.4. The top and right ones would lie behind the translucent face and
    // change its green if they were not culled.
    struct Probe { float x, y; int green; const char* what; } probes[] = {
        {0.5f, 0.6f, 128, "front face"},    {0.5f, 0.78f, 128, "front face under the culled top wall"},
        {0.19f, 0.6f, 64, "left wall"},     {0.5f, 0.385f, 64, "bottom wall"},
        {0.77f, 0.6f, 128, "front face under the culled right wall"},
        {0.82f, 0.6f, 0, "background"},    {0.5f, 0.82f, 0, "background"}};
    for (const Probe& p : probes) EXPECT_NEAR(greenAt(image, p.x, p.y), p.green, 2) << p.what;
    // No red: the box is green, not the yellow of a hovered control.
    EXPECT_EQ(image.atView(0.5f, 0.6f).r, 0);
}

TEST_F(Frame, ABoxAroundTheCentreShowsOnlyItsFrontFace) {
    const Box box(0.4f, 0.4f, 0.2f, 0.2f);  // -0.2 to 0.2 on both axes
    const Image image = displayAndCapture();
    // Probes 0.01 inside the edges, where a receding wall would show through the face first; the
    // next line probes 0.01 outside them, where there must be background.
    for (float x : {-0.19f, 0.0f, 0.19f}) EXPECT_NEAR(greenAt(image, x, 0.19f), 128, 2);
    for (auto [x, y] : {std::pair{-0.21f, 0.0f}, {0.21f, 0.0f}, {0.0f, 0.21f}, {0.0f, -0.21f}}) EXPECT_EQ(greenAt(image, x, y), 0);
}

TEST_F(Frame, TimerCallsTheHookWithZeroOnlyFirstAndKeepsRedrawing) {
    static std::vector<int> values;
    values.clear();
    timerHook = [](int value) { values.push_back(value); };
    // Stops the test if the calls do not come, as the loop below would otherwise pass over an
    // empty list.
    ASSERT_TRUE(pumpUntil([] { return values.size() >= 3; }));
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_EQ(values[i], 1);
    timerHook = nullptr;
    // Counted after the hook is gone, so both further swaps belong to ticks without one.
    const int before = swapCount();
    EXPECT_TRUE(pumpUntil([before] { return swapCount() >= before + 2; })) << "the timer redraws without a hook too";
}

TEST_F(Frame, SetLightMakesAnEnabledWhiteDirectionalLight) {
    const float direction[3] = {0, 2, 0}, colour[4] = {1, 0.5f, 0.25f, 1};
    // GL transforms a light's position by the modelview matrix current at the call. Under the
    // identity, the position read back equals the direction passed in.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    setLight(GL_LIGHT3, direction, colour);
    GLfloat diffuse[4], specular[4], position[4], cutoff;
    glGetLightfv(GL_LIGHT3, GL_DIFFUSE, diffuse);
    glGetLightfv(GL_LIGHT3, GL_SPECULAR, specular);
    glGetLightfv(GL_LIGHT3, GL_POSITION, position);
    glGetLightfv(GL_LIGHT3, GL_SPOT_CUTOFF, &cutoff);
    EXPECT_EQ(std::vector<GLfloat>(diffuse, diffuse + 4), std::vector<GLfloat>(colour, colour + 4));
    EXPECT_EQ(std::vector<GLfloat>(specular, specular + 4), std::vector<GLfloat>(colour, colour + 4));
    // A fourth component of 0 makes the light directional. The length of 2 is kept, so the
    // direction is not normalised on the way.
    EXPECT_EQ(std::vector<GLfloat>(position, position + 4), (std::vector<GLfloat>{0, 2, 0, 0}));
    // 180 is GL's value for a light without a spot cone.
    EXPECT_EQ(cutoff, 180);
    EXPECT_TRUE(glIsEnabled(GL_LIGHT3));
    // Lights belong to the GL context, so one left on would also light what is drawn later in it.
    glDisable(GL_LIGHT3);
}

TEST_F(Frame, StartUpStateIsInPlace) {
    for (GLenum cap : {GL_DEPTH_TEST, GL_LIGHTING, GL_CULL_FACE, GL_COLOR_MATERIAL}) EXPECT_TRUE(glIsEnabled(cap)) << cap;
    // An array left enabled would be read by the next array draw, even by one that never set a
    // pointer for it.
    for (GLenum array : {GL_COLOR_ARRAY, GL_VERTEX_ARRAY, GL_NORMAL_ARRAY}) EXPECT_FALSE(glIsEnabled(array)) << array;
    EXPECT_EQ(glutGet(GLUT_INIT_DISPLAY_MODE), 178);
    EXPECT_EQ(timerPeriod, 50);
}

}  // namespace
