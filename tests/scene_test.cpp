// The demo's scene in a real window: the sphere's orbit, its light, F1's background, and the error report.
#include <GL/glut.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include <zvk/frame/frame.h>

#include "gl_window.h"
#include "toolkit_test.h"
#include "demo/guard.h"
#include "demo/scene.h"
#include "frame/callbacks.h"

namespace {

// Runs the demo's callbacks on a real GL context and reads back pixels, GL state and stderr. The
// fixture sets the file-wide angle and red value to known starts before each test, since ticks and
// keys change them for good, and hangs the scene's drawing on the display hook that captures go
// through. The guard tests need no window and use no fixture.
class Scene : public ToolkitTest {
protected:
    void SetUp() override {
        reshapeFrame(800, 600);
        sphereAngle = 90;
        clearRed = 0;
        glClearColor(0, 0, 0, 0);
        displayHook = drawScene;
    }
    void TearDown() override { glClearColor(0, 0, 0, 0); }
};

int brightness(const Rgb& p) { return p.r + p.g + p.b; }

TEST_F(Scene, TicksMoveTheSphereOnAndWrapToExactly360) {
    const float expected[] = {79.9f, 69.8f, 59.7f, 49.6f, 39.5f, 29.4f, 19.3f, 9.2f, 360};
    for (float angle : expected) {
        sceneTick(1);
        EXPECT_NEAR(sphereAngle, angle, 1e-3f);
    }
    // Exact, unlike the steps above: 9.2 - 10.1 is below 0, and the angle is then replaced by 360,
    // so no rounding error carries over.
    EXPECT_EQ(sphereAngle, 360.0f);
    int ticks = 0;
    do {
        sceneTick(1);
        ++ticks;
        // The loop ends only on exactly 360, so an angle that slipped to 0 or below would keep it
        // running.
        ASSERT_GT(sphereAngle, 0);
    } while (sphereAngle != 360.0f);
    // 35 steps of 10.1 lead from 360 to 6.5; the 36th passes 0 and wraps.
    EXPECT_EQ(ticks, 36) << "one circle after the first wrap";
}

TEST_F(Scene, TheSphereIsLitFromAboveStraightAheadThenToTheRight) {
    // At 90 degrees the centre is (0, 0, -15): radius 1 shows as about 20 pixels around the window centre.
    Image image = displayAndCapture();
    EXPECT_GT(brightness(image.at(400, 315)), brightness(image.at(400, 285))) << "the top is lit, the bottom is not";
    EXPECT_GT(brightness(image.at(400, 315)), 300);
    EXPECT_EQ(brightness(image.at(400, 330)), 0);
    EXPECT_EQ(brightness(image.at(550, 300)), 0);
    for (int i = 0; i < 9; ++i) sceneTick(1);  // wraps to 360: the centre is (5, 0, -10), view x 0.5
    image = displayAndCapture();
    // View x 0.5 is pixel 400 + 0.5 * 300 = 550. At distance 10 the radius is about 30 pixels, so
    // 20 above the centre is still on the sphere.
    EXPECT_GT(brightness(image.at(550, 320)), 300);
    EXPECT_EQ(brightness(image.at(400, 315)), 0);
}

TEST_F(Scene, EverySpecialKeyRaisesTheRedThatF1Shows) {
    sceneKey(GLUT_KEY_F1, 0, 0);
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_FLOAT_EQ(clear[0], 0.1f);
    // Red 0.1 * 255 = 25.5 is stored as 26.
    EXPECT_EQ(displayAndCapture().at(5, 5), (Rgb{26, 255, 255}));
    sceneKey(GLUT_KEY_LEFT, 0, 0);
    sceneKey(GLUT_KEY_LEFT, 0, 0);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_FLOAT_EQ(clear[0], 0.1f) << "only F1 sets the colour";
    sceneKey(GLUT_KEY_F1, 0, 0);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    // The two arrow presses raised the red to 0.3 unseen; this F1 adds its own 0.1 and shows the
    // sum.
    EXPECT_FLOAT_EQ(clear[0], 0.4f);
    for (int i = 0; i < 6; ++i) sceneKey(GLUT_KEY_F1, 0, 0);
    EXPECT_GE(clearRed, 1.0f);
    EXPECT_EQ(displayAndCapture().at(5, 5), (Rgb{255, 255, 255}));
}

TEST(Guard, AnEscapingExceptionIsReportedOnceAndTheStatusIsZero) {
    using Start = void (*)(int*, char**);
    const Start starts[] = {[](int*, char**) { throw "Invalid argument"; }, [](int*, char**) { throw 1; },
                            [](int*, char**) { throw std::runtime_error("x"); }};
    for (Start start : starts) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(runGuarded(start, nullptr, nullptr), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "A error detected.\n");
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(runGuarded([](int*, char**) {}, nullptr, nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
