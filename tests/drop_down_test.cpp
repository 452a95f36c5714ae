// The drop-down: opened by a press, Enter or Space; its list choosing by a press and by keys, closing without
// choosing, taking every press and key under both rules and closing when its control goes; the closed box, and the
// open list drawn over the controls below it, or above it where the window has no room below.
#include <gtest/gtest.h>

#include <GL/glut.h>

#include <memory>
#include <string>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/overlay/cell_path.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/drop_down.h>
#include <zvk/widgets/panel.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/slider.h>

#include "gl_window.h"
#include "toolkit_test.h"
#include "frame/callbacks.h"

namespace {

std::vector<std::string> heard;  // the callbacks that ran
std::string took;                // what overlayTookEvent() said in each hook, 'y' or 'n'

void hookTook(int, int, int, int) { took += overlayTookEvent() ? 'y' : 'n'; }
void keyTook(unsigned char, int, int) { took += overlayTookEvent() ? 'y' : 'n'; }
void specialTook(int, int, int) { took += overlayTookEvent() ? 'y' : 'n'; }
void motionTook(int, int) { took += overlayTookEvent() ? 'y' : 'n'; }

std::vector<std::string> tenOptions() { return {"o0", "o1", "o2", "o3", "o4", "o5", "o6", "o7", "o8", "o9"}; }

// In the 800x600 window: the drop-down from (-0.8, 0.8) to (0.4, 0.6), whose open list reaches down to 1/3 over the
// button below it, and a slider well outside the list.
struct Screen {
    std::unique_ptr<DropDown> drop = std::make_unique<DropDown>(
        0.1f, 0.1f, 0.6f, 0.1f, "Quality", tenOptions(), [](int i) { heard.push_back("chose " + std::to_string(i)); });
    Button under{0.1f, 0.25f, 0.6f, 0.1f, "Under", [] { heard.push_back("under"); }};
    Slider outside{0.1f, 0.7f, 0.8f, 0.15f, "Volume", [](float) { heard.push_back("slider"); }};
};

// One event, at a view point where it has one.
struct Act {
    enum Kind { press, key, special, wheel, hover } kind;
    ViewPoint at{};
    int code = 0;  // the key's, or the wheel's lines
};

const ViewPoint onDrop{-0.2f, 0.7f}, onSlider{0, -0.55f};
// The middle of the open list's row k: its rows start a cell below the list's top, at the control's bottom.
ViewPoint row(int k) { return {-0.5f, 0.6f - cellSize * (1.5f + static_cast<float>(k))}; }
Act press(ViewPoint at) { return {Act::press, at}; }  // and its release
Act key(int k) { return {Act::key, {}, k}; }
Act special(int k) { return {Act::special, {}, k}; }
Act notch(int lines) { return {Act::wheel, row(0), lines}; }
Act hover(ViewPoint at) { return {Act::hover, at}; }

void run(const std::vector<Act>& acts) {
    for (const Act& a : acts) {
        const WindowPixel p = viewToWindow(a.at.x, a.at.y, 800, 600);
        switch (a.kind) {
        case Act::press:
            routeMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, p.x, p.y);
            routeMouse(GLUT_LEFT_BUTTON, GLUT_UP, p.x, p.y);
            break;
        case Act::key: routeKeyboard(static_cast<unsigned char>(a.code), 0, 0); break;
        case Act::special: routeSpecial(a.code, 0, 0); break;
        case Act::wheel: routeMouse(a.code > 0 ? wheelDownButton : wheelUpButton, GLUT_DOWN, p.x, p.y); break;
        case Act::hover: routePassiveMotion(p.x, p.y); break;
        }
    }
}

class DropDownTest : public ToolkitTest {
protected:
    void SetUp() override {
        heard.clear();
        took.clear();
        mouseHook = hookTook;
        keyboardHook = keyTook;
        specialHook = specialTook;
        passiveMotionHook = motionTook;
    }
};

TEST_F(DropDownTest, ItsListChoosesByAPressOrKeysAndClosesWithoutChoosingUnderBothRules) {
    using Heard = std::vector<std::string>;
    constexpr int esc = 27;
    const struct Case {
        const char* what;
        std::vector<Act> acts;
        int index, firstVisible;
        Heard heard;
        const char* took;  // in the hooks, event by event (a press's release its own; the list's keys reach none)
    } cases[] = {
        {"a press opens, a press on a row over another control chooses", {press(onDrop), press(row(3))}, 3, 0,
         {"chose 3"}, "yyyy"},
        {"Enter opens, Down twice and Enter choose; the list's keys reach no hook",
         {key('\r'), special(GLUT_KEY_DOWN), special(GLUT_KEY_DOWN), key('\r')}, 2, 0, {"chose 2"}, "y"},
        {"Space opens, Esc closes without choosing", {key(' '), special(GLUT_KEY_DOWN), key(esc)}, 0, 0, {}, "y"},
        {"a press outside closes without choosing, and nothing under it hears it or its release",
         {press(onDrop), press(onSlider)}, 0, 0, {}, "yyyy"},
        {"a press on the closed box again closes it", {press(onDrop), press(onDrop)}, 0, 0, {}, "yyyy"},
        {"Up stops at the first option, Down past the eighth row scrolls it into view",
         {press(onDrop), special(GLUT_KEY_UP), special(GLUT_KEY_DOWN), special(GLUT_KEY_DOWN), special(GLUT_KEY_DOWN),
          special(GLUT_KEY_DOWN), special(GLUT_KEY_DOWN), special(GLUT_KEY_DOWN), special(GLUT_KEY_DOWN),
          special(GLUT_KEY_DOWN), special(GLUT_KEY_DOWN), special(GLUT_KEY_DOWN), key('\r')},
         9, 2, {"chose 9"}, "yy"},
        {"the wheel scrolls to the last rows and no further; a press chooses the row's option",
         {press(onDrop), notch(1), notch(1), notch(1), notch(-1), press(row(0))}, 1, 1, {"chose 1"}, "yyyyyyyy"},
        {"a motion over a row moves the highlight", {press(onDrop), hover(row(4)), key('\r')}, 4, 0, {"chose 4"}, "yyy"},
        {"choosing the option chosen calls nothing back", {press(onDrop), press(row(0))}, 0, 0, {}, "yyyy"},
        {"a press outside and the wheel there reach nothing", {press(onDrop), {Act::wheel, onSlider, 1}, press(onSlider)},
         0, 0, {}, "yyyyy"},
    };
    for (InputRules rules : {InputRules::classic, InputRules::modern}) {
        setInputRules(rules);
        for (const Case& k : cases) {
            const Screen screen;
            heard.clear();
            took.clear();
            setFocus(screen.drop.get());
            run(k.acts);
            const char* under = rules == InputRules::modern ? " (modern)" : " (classic)";
            EXPECT_FALSE(screen.drop->open) << k.what << under;
            EXPECT_EQ(screen.drop->index, k.index) << k.what << under;
            EXPECT_EQ(screen.drop->firstVisible, k.firstVisible) << k.what << under;
            EXPECT_EQ(heard, k.heard) << k.what << under;
            EXPECT_EQ(took, k.took) << k.what << under;
            EXPECT_EQ(screen.outside.value, 1.0f) << k.what << under << ": the slider heard nothing";
        }
    }
}

// Under the classic rules a press leaves the focus where it was: the open list still takes the keys from it.
TEST_F(DropDownTest, WhileOpenItsListTakesTheKeysFromTheFocusedControl) {
    Screen screen;
    setFocus(&screen.outside);
    run({press(onDrop), special(GLUT_KEY_LEFT), special(GLUT_KEY_DOWN), key('\r')});
    EXPECT_EQ(heard, (std::vector<std::string>{"chose 1"}));
    EXPECT_EQ(screen.outside.value, 1.0f) << "Left did not reach the slider";
    EXPECT_EQ(focusedControl(), &screen.outside);
}

TEST_F(DropDownTest, TabClosesTheListAndMovesTheFocusOn) {
    for (InputRules rules : {InputRules::classic, InputRules::modern}) {
        setInputRules(rules);
        Screen screen;
        setFocus(screen.drop.get());
        run({press(onDrop)});
        ASSERT_TRUE(screen.drop->open);
        routeKeyboard('\t', 0, 0);
        routeKeyboardUp('\t', 0, 0);
        EXPECT_FALSE(screen.drop->open);
        EXPECT_EQ(focusedControl(), &screen.under) << (rules == InputRules::modern ? "modern" : "classic");
    }
}

TEST_F(DropDownTest, ItsListClosesWhenTheControlIsHiddenDisabledCoveredByAModalPanelOrDeleted) {
    const struct Case {
        const char* what;
        void (*act)(Screen&, Panel&);
    } cases[] = {
        {"hidden", [](Screen& s, Panel&) { setShown(s.drop.get(), false); }},
        {"disabled", [](Screen& s, Panel&) { setEnabled(s.drop.get(), false); }},
        {"a modal panel shown", [](Screen&, Panel& modal) { setShown(&modal, true); }},
        {"deleted", [](Screen& s, Panel&) { s.drop.reset(); }},
        {"deleted from inside its own callback", [](Screen& s, Panel&) {
             s.drop->changeCallback = [&s](int) { s.drop.reset(); };
             run({press(row(5))});
         }},
    };
    for (InputRules rules : {InputRules::classic, InputRules::modern}) {
        setInputRules(rules);
        for (const Case& k : cases) {
            Screen screen;
            Panel modal(0.8f, 0.8f, 0.2f, 0.2f, "Modal");
            setShown(&modal, false);
            setModal(&modal, true);
            run({press(onDrop)});
            ASSERT_TRUE(screen.drop->open) << k.what;
            k.act(screen, modal);
            if (screen.drop) {
                EXPECT_FALSE(screen.drop->open) << k.what;
            }
            setShown(&modal, false);
            heard.clear();
            run({press(onSlider)});
            EXPECT_EQ(heard, (std::vector<std::string>{"slider", "slider"})) << k.what << ": a press and its release reach the controls again";
        }
    }
}

TEST_F(DropDownTest, ItOpensOnlyWithOptionsAndSetIndexKeepsWithinThem) {
    DropDown empty(0.1f, 0.1f, 0.6f, 0.1f, "None", {}, nullptr);
    empty.setOpen(true);
    EXPECT_FALSE(empty.open);
    const Screen screen;
    screen.drop->setIndex(12);
    EXPECT_EQ(screen.drop->index, 9);
    screen.drop->setIndex(-1);
    EXPECT_EQ(screen.drop->index, 0);
    screen.drop->setIndex(9);
    screen.drop->setOpen(true);
    EXPECT_EQ(screen.drop->highlighted, 9) << "the list opens on the option chosen";
    EXPECT_EQ(screen.drop->firstVisible, 2) << "its last rows in view";
    EXPECT_TRUE(heard.empty()) << "setIndex and setOpen call nothing back";
}

TEST_F(DropDownTest, ItsListClosesWhenTheWindowShrinks) {
    const Screen screen;
    screen.drop->setOpen(true);
    displayAndCapture();
    EXPECT_TRUE(screen.drop->open) << "a frame at the same size";
    ASSERT_TRUE(resizeTestWindow(700, 500));
    displayAndCapture();
    EXPECT_FALSE(screen.drop->open);
    resizeTestWindow(800, 600);
}

TEST_F(DropDownTest, ItsListClosesWhenItsControlIsScrolledOutOfView) {
    auto* panel = new Panel(0, 0, 1, 0.5f, "Options");
    panel->setScrolling(true);
    auto* drop = new DropDown(0, 0, 0, 0, "Quality", tenOptions(), nullptr);
    panel->addRow(drop);
    for (int row = 0; row < 20; ++row) panel->addRow(new Button(0, 0, 0, 0, "Row", nullptr));
    drop->setOpen(true);
    displayAndCapture();
    EXPECT_TRUE(drop->open) << "in view";
    panel->setScrollOffset(2);
    displayAndCapture();
    EXPECT_TRUE(drop->open) << "partly in view";
    panel->setScrollOffset(6);
    displayAndCapture();
    EXPECT_FALSE(drop->open) << "its panel shows none of it";
    drop->setOpen(true);
    EXPECT_FALSE(drop->open) << "nor opens while out of view";
    delete panel;
}

// The rows of a cell drawn inverted: lit where the glyph is dark.
CellRows inverted(unsigned char byte) {
    CellRows rows = glyphRows(byte);
    for (int& r : rows) r = ~r & 0xFF;
    return rows;
}

TEST_F(DropDownTest, ClosedItShowsTheCaptionTheOptionAndADownArrow) {
    const Screen screen;
    screen.drop->setIndex(4);
    const Image image = displayAndCapture();
    const float c = cellSize, rowY = screen.drop->top - 2 * c, R = screen.drop->right();
    EXPECT_EQ(image.cell(screen.drop->left + c, rowY), glyphRows('Q'));
    EXPECT_EQ(image.cell(R - 2 * c, rowY), downArrowRows);
    EXPECT_EQ(image.cell(R - 5 * c, rowY), glyphRows('o')) << "the option a cell before the arrow";
    EXPECT_EQ(image.cell(R - 4 * c, rowY), glyphRows('4'));
}

// The open list over the button below it, on both cell paths, under both rules (the modern ones keep each control's
// drawing inside its rectangle, and the list lies outside the drop-down's): black rows, each option on its own, the
// highlighted one inverted, and nothing of the button showing through.
TEST_F(DropDownTest, TheOpenListDrawsOverTheControlBelow) {
    const Screen screen;
    const float c = cellSize, left = screen.drop->left + c, top = screen.drop->bottom() - c;
    EXPECT_EQ(displayAndCapture().cell(left + 2 * c, top - 7 * c), translucentCell) << "closed: the button's face";
    screen.drop->setIndex(1);
    screen.drop->setOpen(true);
    for (InputRules rules : {InputRules::classic, InputRules::modern}) {
        setInputRules(rules);
        for (CellPath path : {batchedCells, perCharacterCells}) {
            cellPath = path;
            const Image image = displayAndCapture();
            const std::string what = std::string(path == batchedCells ? "batched" : "per character") +
                                     (rules == InputRules::modern ? ", modern" : ", classic");
            // The option chosen comes first, highlighted.
            EXPECT_EQ(image.cell(left, top - c), inverted('o')) << what;
            EXPECT_EQ(image.cell(left + c, top - c), inverted('1')) << what;
            for (int k = 1; k < DropDown::visibleRows; ++k) {
                const float y = top - static_cast<float>(k + 1) * c;
                EXPECT_EQ(image.cell(left, y), glyphRows('o')) << what << ", row " << k;
                EXPECT_EQ(image.cell(left + c, y), glyphRows(static_cast<unsigned char>('1' + k))) << what << ", row " << k;
                for (float x = left + 2 * c; x + c <= screen.drop->right() - c; x += c)
                    ASSERT_EQ(image.cell(x, y), blackCell) << what << ", row " << k << " at " << x;
            }
        }
    }
}

// Near the window's bottom the list opens upward, its last row a cell above the control's top.
TEST_F(DropDownTest, WithNoRoomBelowTheListOpensAbove) {
    DropDown low(0.1f, 0.8f, 0.6f, 0.1f, "Low", tenOptions(), nullptr);
    low.setOpen(true);
    const float c = cellSize, left = low.left + c;
    for (CellPath path : {batchedCells, perCharacterCells}) {
        cellPath = path;
        const Image image = displayAndCapture();
        const char* what = path == batchedCells ? "batched" : "per character";
        EXPECT_EQ(image.cell(left, low.top + c), glyphRows('o')) << what << ": the eighth row";
        EXPECT_EQ(image.cell(left + c, low.top + c), glyphRows('7')) << what;
        EXPECT_EQ(image.cell(left + c, low.top + 8 * c), inverted('0')) << what << ": the first row, highlighted";
        EXPECT_EQ(image.cell(left, low.top - 2 * c), glyphRows('L')) << what << ": the closed box as ever";
    }
}

}  // namespace
