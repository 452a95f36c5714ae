// The test kit's finding and input: controls found by their UTF-8 captions, their pixels exactly where the routing
// hits them, and input that reaches controls and hooks as GLUT's callbacks do.
#include <GL/glut.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <zvk/zvk.h>

#include "kit_test.h"

namespace kit = zvk::testing;

namespace {

struct Calls {
    int pressed = 0;
    std::vector<std::string> hooks;  // what the program's hooks saw, and whether the overlay took it
} calls;

void mouseSeen(int button, int state, int x, int y) {
    calls.hooks.push_back("mouse " + std::to_string(button) + (state == GLUT_DOWN ? " down " : " up ") + std::to_string(x) +
                          " " + std::to_string(y) + (overlayTookEvent() ? " took" : ""));
}
void keySeen(unsigned char key, int, int) { calls.hooks.push_back("key " + std::to_string(key)); }
void keyUpSeen(unsigned char key, int, int) { calls.hooks.push_back("key up " + std::to_string(key)); }
void motionSeen(int x, int y) { calls.hooks.push_back("drag " + std::to_string(x) + " " + std::to_string(y)); }
void passiveSeen(int x, int y) { calls.hooks.push_back("move " + std::to_string(x) + " " + std::to_string(y)); }

class KitInputTest : public KitTest {
protected:
    KitInputTest() {
        calls = {};
        mouseHook = mouseSeen;
        keyboardHook = keySeen;
        keyboardUpHook = keyUpSeen;
        motionHook = motionSeen;
        passiveMotionHook = passiveSeen;
    }
};

TEST_F(KitInputTest, FindsTheTopmostShownControlByItsUtf8Caption) {
    Label below(0.1f, 0.1f, 0.5f, 0.1f, cp1251("Громкость").str());
    Label above(0.1f, 0.3f, 0.5f, 0.1f, cp1251("Громкость").str());
    Label hidden(0.1f, 0.5f, 0.5f, 0.1f, cp1251("Громкость").str());
    TextInput field(0.1f, 0.7f, 0.5f, 0.2f, "Name:", 10, nullptr);
    setShown(&hidden, false);
    EXPECT_EQ(kit::find("Громкость"), &above);
    EXPECT_EQ(kit::findAll("Громкость"), (std::vector<Widget*>{&below, &above}));
    EXPECT_EQ(kit::find("Name:"), &field);
    EXPECT_EQ(kit::find("Громкость!"), nullptr);
}

// The rectangle holds exactly the pixels that reach the control: its edges inside, one pixel beyond them outside.
TEST_F(KitInputTest, PixelRectIsWhereThePointerReachesTheControl) {
    struct Case {
        int width, height;
        float x, y, w, h;
    };
    for (const Case c : {Case{640, 480, 0.1f, 0.2f, 0.3f, 0.05f}, Case{640, 480, 0, 0, 1, 1}, Case{501, 333, 0.37f, 0.61f, 0.013f, 0.2f}}) {
        kit::start(c.width, c.height);
        Button button(c.x, c.y, c.w, c.h, "B", nullptr);
        const kit::PixelRect r = kit::pixelRect(&button);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(r.x) + "," +
                     std::to_string(r.y) + " " + std::to_string(r.width) + "x" + std::to_string(r.height));
        ASSERT_GT(r.width, 0);
        ASSERT_GT(r.height, 0);
        const int right = r.x + r.width - 1, bottom = r.y + r.height - 1;
        for (int px : {r.x, right})
            for (int py : {r.y, bottom}) EXPECT_EQ(controlAt(px, py), &button) << px << "," << py;
        EXPECT_NE(controlAt(r.x - 1, r.y), &button);
        EXPECT_NE(controlAt(right + 1, r.y), &button);
        EXPECT_NE(controlAt(r.x, r.y - 1), &button);
        EXPECT_NE(controlAt(r.x, bottom + 1), &button);
    }
}

// In a scrolling panel the rectangle is the part its inner area shows: a row cut by the area's top is clicked where it
// shows, and a row scrolled out of view has no pixel.
TEST_F(KitInputTest, PixelRectIsThePartAScrollingPanelShows) {
    kit::start(800, 600);
    auto* panel = new Panel(0, 0, 0, 0, "Rows");
    anchorTo(panel, Anchor::topLeft, 2, 2, 30, 20);  // its inner area from 5 to 21 cells down the window
    panel->setScrolling(true);
    std::vector<Button*> rows;
    for (int i = 0; i < 10; ++i) {
        rows.push_back(new Button(0, 0, 0, 0, "Row", [i] { calls.pressed = 100 + i; }));
        panel->addRow(rows.back(), 3);
    }
    panel->setScrollOffset(6);  // the first row wholly above the area, the second row's top two cells too
    EXPECT_EQ(kit::pixelRect(rows[0]).width * kit::pixelRect(rows[0]).height, 0) << "out of view";
    const kit::PixelRect cut = kit::pixelRect(rows[1]);
    EXPECT_EQ(cut.y, 5 * 8) << "from the inner area's top";
    EXPECT_EQ(cut.height, 9) << "its last cell row, both its edges in";
    kit::click(rows[1]);
    EXPECT_EQ(calls.pressed, 101);
    delete panel;
}

// A click is the pointer moved there, then a press and a release: the hooks see each, and whether the overlay took it.
TEST_F(KitInputTest, AClickGoesThroughTheRoutingAndTheHooks) {
    Button enabled(0.1f, 0.1f, 0.3f, 0.1f, "On", [] { ++calls.pressed; });
    Button disabled(0.5f, 0.1f, 0.3f, 0.1f, "Off", [] { ++calls.pressed; });
    setEnabled(&disabled, false);
    const kit::PixelRect on = kit::pixelRect(&enabled);
    const int x = on.x + on.width / 2, y = on.y + on.height / 2;
    kit::click(&enabled);
    kit::click(&disabled);
    kit::clickAt(5, 470, GLUT_RIGHT_BUTTON);
    EXPECT_EQ(calls.pressed, 1);  // a disabled button does not fire
    const kit::PixelRect off = kit::pixelRect(&disabled);
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    const std::string offAt = std::to_string(off.x + off.width / 2) + " " + std::to_string(off.y + off.height / 2);
    EXPECT_EQ(calls.hooks, (std::vector<std::string>{"move " + at, "mouse 0 down " + at + " took", "mouse 0 up " + at + " took",
                                                     "move " + offAt, "mouse 0 down " + offAt + " took", "mouse 0 up " + offAt + " took",
                                                     "move 5 470", "mouse 2 down 5 470", "mouse 2 up 5 470"}));
}

TEST_F(KitInputTest, ADragHoldsTheButtonThroughItsMotion) {
    setInputRules(InputRules::modern);
    Slider slider(0.2f, 0.4f, 0.6f, 0.2f, "Volume", nullptr);
    const kit::PixelRect r = kit::pixelRect(&slider);
    const int y = r.y + r.height / 2;
    kit::press(r.x + 2, y);
    kit::moveTo(r.x + r.width / 2, y);
    kit::release(r.x + r.width + 40, y);  // outside it: the slider holds the pointer to the end
    EXPECT_FLOAT_EQ(slider.value, 1.0f);
    EXPECT_EQ(calls.hooks[2], "drag " + std::to_string(r.x + r.width / 2) + " " + std::to_string(y));
    EXPECT_EQ(calls.hooks[3], "drag " + std::to_string(r.x + r.width + 40) + " " + std::to_string(y));
    EXPECT_EQ(calls.hooks[4], "mouse 0 up " + std::to_string(r.x + r.width + 40) + " " + std::to_string(y) + " took");
}

TEST_F(KitInputTest, WheelNotchesScrollTheListUnderThePointer) {
    ListBox list(0.1f, 0.1f, 0.5f, 0.4f, "Levels", nullptr);
    for (int i = 1; i <= 20; ++i) list.addItem("Level " + std::to_string(i));
    const kit::PixelRect r = kit::pixelRect(&list);
    kit::wheel(3, r.x + r.width / 2, r.y + r.height / 2);
    EXPECT_EQ(list.firstVisible, 3u);
    kit::wheel(-2, r.x + r.width / 2, r.y + r.height / 2);
    EXPECT_EQ(list.firstVisible, 1u);
    EXPECT_EQ(std::count(calls.hooks.begin(), calls.hooks.end(), "mouse 4 down " + std::to_string(r.x + r.width / 2) + " " +
                                                                  std::to_string(r.y + r.height / 2) + " took"), 3);
}

// Typed text arrives key by key as Windows-1251 bytes, each pressed and released, a line feed as Enter.
TEST_F(KitInputTest, TypingSendsWindows1251KeysPressedAndReleased) {
    std::string entered;
    TextInput field(0.1f, 0.1f, 0.6f, 0.3f, "Name:", 20, [&entered](const std::string& text) { entered = text; });
    setFocus(&field);
    kit::type("Юра\n");
    EXPECT_EQ(entered, cp1251("Юра").str());
    const std::string yu = std::to_string(static_cast<unsigned char>(cp1251("Ю").bytes[0]));
    EXPECT_EQ(calls.hooks.front(), "key " + yu);
    EXPECT_EQ(calls.hooks[1], "key up " + yu);
    EXPECT_EQ(calls.hooks.back(), "key up 13");
}

// Modifiers go with the keys: Shift+Left selects in the editor, Shift+Tab takes the focus back.
TEST_F(KitInputTest, ModifiersGoWithTheKeys) {
    setInputRules(InputRules::modern);
    TextInput first(0.1f, 0.1f, 0.6f, 0.3f, "First", 20, nullptr);
    TextInput second(0.1f, 0.5f, 0.6f, 0.3f, "Second", 20, nullptr);
    kit::click(&second);
    kit::type("abc");
    kit::key(GLUT_KEY_LEFT, kit::shift);
    kit::key(GLUT_KEY_LEFT, kit::shift);
    EXPECT_EQ(second.caret(), 1);
    EXPECT_EQ(second.selectionAnchor(), 3);
    kit::keyChar('\t', kit::shift);
    EXPECT_EQ(focusedControl(), &first);
}

TEST_F(KitInputTest, AModalPanelKeepsClicksFromTheControlsBehindIt) {
    setInputRules(InputRules::modern);
    Button behind(0.1f, 0.1f, 0.8f, 0.8f, "Behind", [] { ++calls.pressed; });
    auto* dialog = new Panel(0.3f, 0.3f, 0.4f, 0.4f, "About");
    bool closed = false;
    auto* ok = new Button(0, 0, 0, 0, "OK", [&closed] { closed = true; });
    dialog->addRow(ok, 3);
    setModal(dialog, true);
    kit::clickAt(20, 20);
    EXPECT_EQ(calls.pressed, 0);
    EXPECT_EQ(calls.hooks.back(), "mouse 0 up 20 20 took");
    kit::click(kit::find("OK"));
    EXPECT_TRUE(closed);
    delete dialog;
}

}  // namespace
