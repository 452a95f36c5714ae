// Drawing on demand in a real window: no frame while nothing happens, two a second for a focused field's caret, and
// the next frame after an input event, a toolkit call, requestRedraw() or a timerHook that animates.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <zvk/frame/frame.h>
#include <zvk/overlay/echo.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/checkbox.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/text_input.h>
#include <zvk/widgets/tooltip.h>

#include "gl_window.h"
#include "toolkit_test.h"

namespace {

using std::chrono::milliseconds;

int events = 0;  // pointer events that reached the toolkit (Wine moves the pointer of a new window by itself)

class Redraw : public ToolkitTest {
protected:
    void SetUp() override {
        passiveMotionHook = motionHook = [](int, int) { ++events; };
        mouseHook = [](int, int, int, int) { ++events; };
        echoEnabled = false;
        setInputRules(InputRules::modern);
        setRedrawMode(RedrawMode::onDemand);
        settle();
    }

    // Runs GLUT's loop for the time given and returns how many frames it drew meanwhile.
    static int framesDuring(milliseconds span) {
        const int before = swapCount();
        const auto end = std::chrono::steady_clock::now() + span;
        pumpUntil([end] { return std::chrono::steady_clock::now() >= end; });
        return swapCount() - before;
    }
    // The frames the toolkit asked for over the time given for no event of its own (a window system's expose draws
    // a frame of its own accord, as Wine does for a window just made): none are expected.
    static int idleFramesDuring(milliseconds span) {
        const int before = events, asked = askedFrames();
        framesDuring(span);
        return std::max(0, askedFrames() - asked - (events - before));
    }
    // Lets the frames that were asked for be drawn (and under Wine the paints of a window just made, which go on for
    // a few seconds): until 600 ms pass without one, 12 s at most.
    static void settle() {
        for (int tries = 0; tries < 20 && idleFramesDuring(milliseconds(600)) > 0; ++tries) {
        }
    }
};

TEST_F(Redraw, NothingHappeningDrawsNoFrame) {
    Button button(0.1f, 0.1f, 0.3f, 0.2f, "Go", nullptr);
    settle();
    EXPECT_EQ(idleFramesDuring(milliseconds(1200)), 0);
}

TEST_F(Redraw, AFocusedFieldDrawsTwoFramesASecondForItsCaret) {
    TextInput field(0.1f, 0.1f, 0.8f, 0.3f, "Name", 16, nullptr);
    setFocus(&field);
    afterCallback();  // as the callback that set the focus returns
    settle();
    const int frames = idleFramesDuring(milliseconds(2000));
    EXPECT_GE(frames, 3);
    EXPECT_LE(frames, 5) << "a blink every half second, no more";
    setFocus(nullptr);
    afterCallback();
    settle();
    EXPECT_EQ(idleFramesDuring(milliseconds(1200)), 0) << "without the focus the caret needs no frame";
}

TEST_F(Redraw, AnEventACallAndARequestEachDrawTheNextFrame) {
    Checkbox box(0.1f, 0.1f, 0.5f, 0.2f, "Sound", nullptr);
    Button button(0.1f, 0.5f, 0.5f, 0.2f, "Go", nullptr);
    settle();
    const struct Case {
        const char* what;
        void (*act)(Checkbox&, Button&);
    } cases[] = {
        {"a press", [](Checkbox&, Button&) { routeMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 300, 200); }},
        {"a Tab", [](Checkbox&, Button&) { routeKeyboard('\t', 0, 0); }},
        {"motion over no control", [](Checkbox&, Button&) { routePassiveMotion(790, 590); }},
        {"hiding a control", [](Checkbox&, Button& b) { setShown(&b, false); }},
        {"showing it again", [](Checkbox&, Button& b) { setShown(&b, true); }},
        {"a caption written, then requestRedraw()", [](Checkbox& c, Button&) {
             c.caption = "Music";
             requestRedraw();
         }},
    };
    for (const Case& k : cases) {
        const int before = swapCount();
        k.act(box, button);
        afterCallback();  // as GLUT's callbacks end, and as a hook's caller returns
        EXPECT_TRUE(pumpUntil([before] { return swapCount() > before; })) << k.what;
        EXPECT_EQ(idleFramesDuring(milliseconds(300)), 0) << k.what << ": one frame, then none";
    }
}

TEST_F(Redraw, ATimerHookThatAsksForFramesAnimatesAndOneThatDoesNotDrawsNothing) {
    timerPeriod = 50;
    timerHook = [](int) {};
    afterCallback();  // the timer starts again for the hook's clock
    settle();
    EXPECT_EQ(idleFramesDuring(milliseconds(600)), 0) << "a tick alone draws nothing";
    timerHook = [](int) { requestRedraw(); };
    EXPECT_GE(framesDuring(milliseconds(600)), 6) << "about one a tick";
    timerHook = nullptr;
    settle();
    EXPECT_EQ(idleFramesDuring(milliseconds(600)), 0);
}

// The rest over a control with a tooltip ends with no event: the frame that shows the tooltip comes all the same.
TEST_F(Redraw, APointerRestingOverAControlWithATooltipDrawsTheFrameThatShowsIt) {
    Button button(0.1f, 0.1f, 0.3f, 0.2f, "Go", nullptr);  // pixels 160 to 340 across, 60 to 180 down
    setTooltip(&button, "Start");
    setFocus(nullptr);
    afterCallback();
    settle();
    const int before = swapCount();
    routePassiveMotion(250, 120);
    afterCallback();
    ASSERT_TRUE(pumpUntil([before] { return swapCount() > before; })) << "the motion's own frame";
    EXPECT_EQ(idleFramesDuring(milliseconds(1200)), 1) << "the tooltip's frame, then none";
}

}  // namespace
