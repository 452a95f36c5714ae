// The key binder: a press, Enter or Space makes it wait, the next key (Tab too) binds it and is kept from the
// program's hooks, Esc, a press elsewhere or the focus leaving cancel; the names it shows on its second row.
#include <gtest/gtest.h>

#include <GL/glut.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/overlay/cell_path.h>
#include <zvk/text/cp1251.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/key_binder.h>
#include <zvk/widgets/registry.h>

#include "gl_window.h"
#include "pixels.h"
#include "toolkit_test.h"
#include "frame/callbacks.h"
#include "widgets/key_names.h"

namespace {

// The two hook functions below are free functions with no fixture at hand, so what they saw is
// kept in file-wide vectors that SetUp empties before each test.
std::vector<unsigned char> hookKeys;  // the bytes keyboardHook saw
void hookKey(unsigned char key, int, int) { hookKeys.push_back(key); }
std::vector<int> hookSpecials;  // the special keys specialHook saw
void hookSpecial(int key, int, int) { hookSpecials.push_back(key); }

class KeyBinderTest : public ToolkitTest {
public:  // the table reaches in
    void SetUp() override {
        keyboardHook = hookKey;
        specialHook = hookSpecial;
        hookKeys.clear();
        hookSpecials.clear();
    }

    // Takes view units, in which the square's centre is (0, 0) and y grows upward, and converts
    // them for an 800 by 600 window. Both the press and the release are routed, so no button is
    // left held for the next step.
    void pressAt(float x, float y) {
        const WindowPixel p = viewToWindow(x, y, 800, 600);
        routeMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, p.x, p.y);
        routeMouse(GLUT_LEFT_BUTTON, GLUT_UP, p.x, p.y);
    }
    // View x 0 is the binder's middle, and one and a half cells below its top is the middle of its
    // second cell row.
    void pressBinder() { pressAt(0, binder.top - 1.5f * cellSize); }

    // Collects each binding the callback reports, in order. It is declared before the binder,
    // whose callback writes to it, so it is built first and destroyed last.
    std::vector<std::pair<int, bool>> bound;
    // Left -0.5, top 0.5, width 1, height 0.125; a button below it.
    KeyBinder binder{0.25f, 0.25f, 0.5f, 0.0625f, "Jump", [this](int key, bool special) { bound.emplace_back(key, special); }};
    // Needs no callback: it is here to take the focus, by setFocus or by Tab from the binder.
    Button other{0.25f, 0.5f, 0.5f, 0.0625f, "Other", nullptr};
};

// One step and the binder's state right after it. The key is a GLUT code when special is true,
// otherwise a byte.
struct Case {
    const char* what;
    std::function<void(KeyBinderTest&)> act;
    bool waiting;
    int key;
    bool special;
};

TEST_F(KeyBinderTest, ItWaitsBindsTheNextKeyAndCancelsUnderBothRules) {
    for (InputRules rules : {InputRules::classic, InputRules::modern}) {
        setInputRules(rules);
        setFocus(&other);
        // The classic round ends with GLUT_KEY_LEFT bound, so the modern one has to start by
        // unbinding it.
        binder.bind(KeyBinder::noKey, false);
        bound.clear();
        // The rows are one script run on one binder, so each expects what the earlier ones left,
        // and moving a row changes those after it. The first w arrives while the binder waits and
        // is bound; the second finds it not waiting, changes nothing and becomes the first byte in
        // hookKeys.
        const std::vector<Case> cases = {
            {"a press on it", [](KeyBinderTest& t) { t.pressBinder(); }, true, KeyBinder::noKey, false},
            {"w binds", [](KeyBinderTest&) { routeKeyboard('w', 0, 0); }, false, 'w', false},
            {"w again, not waiting", [](KeyBinderTest&) { routeKeyboard('w', 0, 0); }, false, 'w', false},
            {"Enter waits", [](KeyBinderTest&) { routeKeyboard('\r', 0, 0); }, true, 'w', false},
            {"F5 binds", [](KeyBinderTest&) { routeSpecial(GLUT_KEY_F5, 0, 0); }, false, GLUT_KEY_F5, true},
            {"Space waits", [](KeyBinderTest&) { routeKeyboard(' ', 0, 0); }, true, GLUT_KEY_F5, true},
            {"Tab binds", [](KeyBinderTest&) { routeKeyboard('\t', 0, 0); routeKeyboardUp('\t', 0, 0); }, false, '\t', false},
            {"Space waits again", [](KeyBinderTest&) { routeKeyboard(' ', 0, 0); }, true, '\t', false},
            {"Esc cancels", [](KeyBinderTest&) { routeKeyboard(27, 0, 0); }, false, '\t', false},
            {"Enter waits again", [](KeyBinderTest&) { routeKeyboard('\r', 0, 0); }, true, '\t', false},
            {"a press elsewhere cancels", [](KeyBinderTest& t) { t.pressAt(0, -0.9f); }, false, '\t', false},
            {"a press on it again", [](KeyBinderTest& t) { t.pressBinder(); }, true, '\t', false},
            {"the focus leaving cancels", [](KeyBinderTest& t) { setFocus(&t.other); }, false, '\t', false},
            {"bind() sets it", [](KeyBinderTest& t) { t.binder.bind(GLUT_KEY_LEFT, true); }, false, GLUT_KEY_LEFT, true},
        };
        const char* name = rules == InputRules::modern ? "modern" : "classic";
        for (const Case& k : cases) {
            k.act(*this);
            EXPECT_EQ(binder.waiting, k.waiting) << name << ": " << k.what;
            EXPECT_EQ(binder.key, k.key) << name << ": " << k.what;
            EXPECT_EQ(binder.special, k.special) << name << ": " << k.what;
        }
        // Three reports for the whole script: cancelling reports nothing, and neither does bind(),
        // though it changed the key in the last row.
        EXPECT_EQ(bound, (std::vector<std::pair<int, bool>>{{'w', false}, {GLUT_KEY_F5, true}, {'\t', false}})) << name;
        // The program's hooks saw the keys that made it wait, and none that bound or cancelled it.
        EXPECT_EQ(hookKeys, (std::vector<unsigned char>{'w', '\r', ' ', ' ', '\r'})) << name;
        // F5 is the one special key routed, and it came while the binder waited. GLUT_KEY_LEFT was
        // set through bind() and never routed.
        EXPECT_TRUE(hookSpecials.empty()) << name;
        hookKeys.clear();
    }
}

TEST_F(KeyBinderTest, WhileWaitingItTakesTypingAndTabStaysWithIt) {
    setFocus(&binder);
    // Having the focus is not enough: until the binder waits, keys still count as the program's.
    EXPECT_FALSE(keysGoToTextInput());
    routeKeyboard(' ', 0, 0);
    EXPECT_TRUE(keysGoToTextInput()) << "a program's own keys stay out while it waits";
    EXPECT_EQ(focusedControl(), &binder);
    routeKeyboard('\t', 0, 0);
    EXPECT_EQ(focusedControl(), &binder) << "Tab bound it, moving no focus";
    routeKeyboard('\t', 0, 0);
    EXPECT_EQ(focusedControl(), &other) << "then Tab moves on";
    // 256 is one past the largest byte, and -2 is neither a byte nor noKey. Both are refused
    // before anything is stored, so the Tab bound above survives.
    EXPECT_THROW(binder.bind(256, false), const char*);
    EXPECT_THROW(binder.bind(-2, false), const char*);
    EXPECT_EQ(binder.key, '\t') << "a bad key leaves it";
}

// Deleting or hiding the binder from inside its callback is safe.
TEST_F(KeyBinderTest, ItsCallbackMayDeleteOrHideIt) {
    // Made on the heap because its own callback deletes it. The callback is set afterwards, since
    // the lambda needs the finished pointer.
    auto* doomed = new KeyBinder(0.25f, 0.75f, 0.5f, 0.0625f, "Fire", nullptr);
    doomed->bindCallback = [doomed](int, bool) { delete doomed; };
    setFocus(doomed);
    routeKeyboard('\r', 0, 0);
    // Binding f runs the callback that deletes the binder, so the code that routed the key must
    // not touch that binder once the callback returns.
    routeKeyboard('f', 0, 0);
    EXPECT_EQ(focusedControl(), &binder) << "the focus passed on from the deleted one";
    binder.bindCallback = [this](int, bool) { setShown(&binder, false); };
    // There is no setFocus here: Enter reaches this binder because the focus passed to it on the
    // deletion.
    routeKeyboard('\r', 0, 0);
    routeSpecial(GLUT_KEY_UP, 0, 0);
    // The key is bound and the waiting over even though the callback hid the binder.
    EXPECT_FALSE(binder.waiting);
    EXPECT_EQ(binder.key, GLUT_KEY_UP);
}

TEST_F(KeyBinderTest, KeysHaveTheirNames) {
    // Letters are named in upper case, Cyrillic ones too, while № has no case and stays as it is.
    // Byte 1 is named after Ctrl and the first letter, but Tab, Enter and Esc, control bytes as
    // well, have names of their own. A special key without a name shows its number. The casts
    // matter where char is signed: ж is byte 230, which would otherwise arrive as -26.
    struct Name { int key; bool special; std::string name; } names[] = {
        {'w', false, "W"},           {'W', false, "W"},          {'5', false, "5"},
        {' ', false, "Space"},       {'\r', false, "Enter"},     {'\t', false, "Tab"},
        {8, false, "Backspace"},     {127, false, "Delete"},     {27, false, "Esc"},
        {1, false, "Ctrl+A"},        {GLUT_KEY_F5, true, "F5"},  {GLUT_KEY_F12, true, "F12"},
        {GLUT_KEY_LEFT, true, "Left"}, {GLUT_KEY_PAGE_UP, true, "Page Up"}, {GLUT_KEY_HOME, true, "Home"},
        {0x70, true, "Left Shift"},  {999, true, "Key 999"},     {KeyBinder::noKey, false, ""},
        {static_cast<unsigned char>(cp1251("ж").str()[0]), false, cp1251("Ж").str()},
        {static_cast<unsigned char>(cp1251("ё").str()[0]), false, cp1251("Ё").str()},
        {static_cast<unsigned char>(cp1251("№").str()[0]), false, cp1251("№").str()},
    };
    for (const Name& n : names) {
        const KeyName name = keyName(n.key, n.special);
        EXPECT_EQ(std::string(name.bytes, static_cast<std::size_t>(name.length)), n.name) << n.key << " " << n.special;
    }
}

TEST_F(KeyBinderTest, TheCaptionAndTheKeysNameOrTheWaitShowOnTheSecondRow) {
    // A cell is read by its lower left corner, so two cells below the top is the second row. The
    // name's field starts twelve cells before the right edge.
    const float c = cellSize, row = binder.top - 2 * c, name = binder.left + binder.width - 12 * c;
    binder.bind(GLUT_KEY_F5, true);
    for (CellPath path : {batchedCells, perCharacterCells}) {
        cellPath = path;
        // Set directly, as drawing depends on the flag and not on how the wait began. The first
        // round leaves it true, so the second must clear it.
        binder.waiting = false;
        Image image = displayAndCapture();
        EXPECT_EQ(image.cell(binder.left + c, row), glyphRows('J'));
        EXPECT_EQ(image.cell(name, row), glyphRows('F'));
        EXPECT_EQ(image.cell(name + c, row), glyphRows('5'));
        EXPECT_EQ(image.cell(name + 2 * c, row), blackCell) << "the name's field is black";
        EXPECT_EQ(image.cell(name - c, row), translucentCell) << "a cell of face before it";
        binder.waiting = true;
        image = displayAndCapture();
        EXPECT_EQ(image.cell(name, row), glyphRows('P'));
        // The waiting text runs from P to y over eleven cells, which leaves one cell of the twelve
        // before the right edge.
        EXPECT_EQ(image.cell(name + 10 * c, row), glyphRows('y'));
    }
    // The cell path is a global, so it is put back for the tests that follow.
    cellPath = batchedCells;
}

}  // namespace
