// Tooltips: shown once the pointer rests half a second over the control, gone when it moves off or a key or press
// arrives, taking no input under either rules; drawn beside the pointer and kept inside the window.
#include <gtest/gtest.h>

#include <GL/glut.h>

#include <string>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/overlay/cell_path.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/label.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/tooltip.h>

#include "gl_window.h"
#include "toolkit_test.h"
#include "frame/callbacks.h"
#include "widgets/clock.h"
#include "widgets/input.h"
#include "widgets/tooltip.h"

namespace {

long long now = 0;  // the toolkit's clock in these tests
long long testClock() { return now; }

std::vector<std::string> heard;  // the button's presses, and what overlayTookEvent() said of each press

class TooltipTest : public ToolkitTest {
protected:
    void SetUp() override {
        now = 0;
        setClock(testClock);
        heard.clear();
        mouseHook = [](int, int state, int, int) {
            if (state == GLUT_DOWN) heard.push_back(overlayTookEvent() ? "taken" : "free");
        };
    }

    static void hoverAt(ViewPoint at) {
        const WindowPixel p = viewToWindow(at.x, at.y, 800, 600);
        routePassiveMotion(p.x, p.y);
    }
};

TEST_F(TooltipTest, ItShowsAfterARestAndGoesOnAMoveOffAKeyOrAPressUnderBothRules) {
    const struct Step {
        const char* what;
        long long at;
        void (*act)(Button& go, Label& title);
        const char* shown;  // whose tooltip shows after the step: "Go", "Title" or "none"
    } steps[] = {
        {"the pointer comes onto the button", 0, [](Button&, Label&) { hoverAt({0, 0}); }, "none"},
        {"not yet half a second", 499, nullptr, "none"},
        {"half a second", 500, nullptr, "Go"},
        {"a move on the button keeps it", 600, [](Button&, Label&) { hoverAt({0.1f, 0.1f}); }, "Go"},
        {"a key", 610, [](Button&, Label&) { routeKeyboard('x', 0, 0); }, "none"},
        {"a move starts another rest", 700, [](Button&, Label&) { hoverAt({0, 0}); }, "none"},
        {"which shows it", 1200, nullptr, "Go"},
        {"a press", 1210, [](Button&, Label&) {
             const WindowPixel p = viewToWindow(0, 0, 800, 600);
             routeMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, p.x, p.y);
             routeMouse(GLUT_LEFT_BUTTON, GLUT_UP, p.x, p.y);
         }, "none"},
        {"a rest after it", 1300, [](Button&, Label&) { hoverAt({0.1f, 0.1f}); }, "none"},
        {"shows it", 1800, nullptr, "Go"},
        {"a move off every control", 1900, [](Button&, Label&) { hoverAt({1.2f, -0.9f}); }, "none"},
        {"a rest there shows nothing", 2900, nullptr, "none"},
        {"onto the label, which takes no keys", 3000, [](Button&, Label&) { hoverAt({0, 0.95f}); }, "none"},
        {"its rest", 3500, nullptr, "Title"},
        {"its tooltip removed", 3600, [](Button&, Label& title) { setTooltip(&title, ""); }, "none"},
        {"back on the button", 3700, [](Button&, Label&) { hoverAt({0, 0}); }, "none"},
        {"its rest", 4200, nullptr, "Go"},
        {"a special key", 4210, [](Button&, Label&) { routeSpecial(GLUT_KEY_F5, 0, 0); }, "none"},
    };
    for (InputRules rules : {InputRules::classic, InputRules::modern}) {
        setInputRules(rules);
        Button go(0.35f, 0.35f, 0.3f, 0.3f, "Go", [] { heard.push_back("Go"); });
        Label title(0, 0, 1, 0.1f, "Title");
        setTooltip(&go, "Start the game");
        setTooltip(&title, "The menu");
        heard.clear();
        for (const Step& s : steps) {
            now = s.at;
            if (s.act) s.act(go, title);
            const Widget* shown = tooltipShown();
            EXPECT_STREQ(shown == &go ? "Go" : shown == &title ? "Title" : "none", s.shown)
                << s.what << " at " << s.at << (rules == InputRules::modern ? " (modern)" : " (classic)");
        }
        EXPECT_EQ(heard, (std::vector<std::string>{"Go", "taken"})) << "the press reached the button as ever";
        // Classic hover stays on the last control the pointer was over; its tooltip goes all the same.
        hoverAt({0.1f, 0.1f});
        now += tooltipRestMilliseconds;
        ASSERT_EQ(tooltipShown(), &go);
        hoverAt({1.2f, -0.9f});
        EXPECT_EQ(tooltipShown(), nullptr);
        EXPECT_EQ(hoveredControl(), rules == InputRules::classic ? &go : nullptr);
    }
}

// Under on-demand drawing the frame that shows the tooltip is due when the rest ends.
TEST_F(TooltipTest, TheRestIsTheToolkitsNextChange) {
    Button go(0.35f, 0.35f, 0.3f, 0.3f, "Go", nullptr);
    setTooltip(&go, "Start");
    setFocus(nullptr);
    EXPECT_EQ(millisecondsToChange(), -1) << "no pointer over it yet";
    hoverAt({0, 0});
    EXPECT_EQ(millisecondsToChange(), 500);
    now = 300;
    EXPECT_EQ(millisecondsToChange(), 200);
    now = 500;
    EXPECT_EQ(millisecondsToChange(), -1) << "shown: nothing more to come";
}

TEST_F(TooltipTest, AControlMustBeGiven) {
    try {
        setTooltip(nullptr, "Nothing");
        FAIL() << "no exception";
    } catch (const char* what) {
        EXPECT_STREQ(what, "Invalid argument");
    }
}

// The text's cells, from the first cell's lower-left corner.
void expectText(const Image& image, float x, float y, const std::string& text, const std::string& what) {
    for (std::size_t k = 0; k < text.size(); ++k)
        EXPECT_EQ(image.cell(x + static_cast<float>(k) * cellSize, y), glyphRows(static_cast<unsigned char>(text[k])))
            << what << ": character " << k;
}

// Beside the pointer: the box a cell below and to the right of it, its text a cell inside, over a control drawn
// after the one it belongs to; at the window's corner it goes to the pointer's other sides, inside the window. On
// both cell paths.
TEST_F(TooltipTest, ItShowsBesideThePointerInsideTheWindowOverTheControls) {
    Button middle(0.35f, 0.35f, 0.3f, 0.3f, "Go", nullptr);
    Button corner(0.7f, 0.7f, 0.3f, 0.3f, "End", nullptr);
    Button later(0.5f, 0.5f, 0.1f, 0.1f, "Later", nullptr);  // from (0, 0) to (0.2, -0.2), under the first box
    const std::string shortTip = "Start", longTip = "Quit to the desktop";
    setTooltip(&middle, shortTip);
    setTooltip(&corner, longTip);
    const float c = cellSize, longWidth = static_cast<float>(longTip.size() + 2) * c;
    const struct Case {
        ViewPoint at;
        const std::string& text;
        float textX, textY;  // where its first cell's lower-left corner goes
    } cases[] = {
        {{-0.05f, 0.05f}, shortTip, -0.05f + 2 * c, 0.05f - 3 * c},
        // The window's corner is (4/3, -1): the box goes to the left of the pointer and above it.
        {{0.99f, -0.99f}, longTip, 0.99f - longWidth, -0.99f + 2 * c},
    };
    for (CellPath path : {batchedCells, perCharacterCells}) {
        cellPath = path;
        for (const Case& k : cases) {
            now = 0;
            hoverAt(k.at);
            const std::string what = (path == batchedCells ? "batched: " : "per character: ") + k.text;
            EXPECT_NE(displayAndCapture().cell(k.textX, k.textY), glyphRows(static_cast<unsigned char>(k.text[0])))
                << what << ": not before the rest";
            now = 500;
            expectText(displayAndCapture(), k.textX, k.textY, k.text, what);
        }
    }
    now = 600;
    hoverAt({1.2f, 0.9f});
    EXPECT_NE(displayAndCapture().cell(cases[1].textX, cases[1].textY), glyphRows('Q')) << "gone on a move off";
}

}  // namespace
