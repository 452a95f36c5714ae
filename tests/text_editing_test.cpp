// The text field's editor under the modern input rules, without a window: one table of keys, presses and drags in,
// and the text, caret and selection out; then what leaves the field: Esc to the application, the clipboard's text.
#include <gtest/gtest.h>

#include <GL/glut.h>

#include <string>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/text/cp1251.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/text_input.h>

#include "toolkit_test.h"
#include "frame/callbacks.h"
#include "platform/clipboard.h"
#include "platform/platform.h"
#include "view/view_setup.h"

namespace {

// One input: typed bytes, a special key (with Shift or not), or a press, drag or release at a column boundary of the
// field (a little right of it, so the nearest boundary is that one).
struct Input {
    // Typed input uses bytes; the special kinds keep a GLUT key code in value, and the mouse kinds
    // a column.
    enum Kind { typed, special, shiftSpecial, press, drag, release } kind;
    std::string bytes;
    int value = 0;
};

Input type(std::string bytes) { return {Input::typed, std::move(bytes)}; }
// For a single control byte, given as its number; type() is for readable text.
Input key(unsigned char byte) { return {Input::typed, std::string(1, static_cast<char>(byte))}; }
Input special(int key) { return {Input::special, "", key}; }
Input shift(int key) { return {Input::shiftSpecial, "", key}; }
Input pressAt(int column) { return {Input::press, "", column}; }
Input dragTo(int column) { return {Input::drag, "", column}; }
Input releaseAt(int column) { return {Input::release, "", column}; }

// GLUT reports Ctrl with a letter as the letter's place in the alphabet: A is 1, C is 3, V is 22
// and X is 24. Backspace and Delete arrive as bytes 8 and 127, while the arrows, Home and End are
// special keys.
const Input left = special(GLUT_KEY_LEFT), right = special(GLUT_KEY_RIGHT), home = special(GLUT_KEY_HOME),
            end = special(GLUT_KEY_END), backspace = key(8), del = key(127), selectAll = key(1), copy = key(3),
            cut = key(24), paste = key(22);

class TextEditingTest : public ToolkitTest {
protected:
    void SetUp() override {
        // There is no window to send a reshape, so the view's size, which the pixel conversions
        // below rely on, is set by hand.
        resizeView(800, 600);
        setInputRules(InputRules::modern);
        setEnvironment("DISPLAY", "");  // no X server: the program keeps its own clipboard, which no other one changes
        setClipboardText("");
    }

    // Where a column boundary of the field lies, as a window pixel.
    int pixelX(const TextInput& field, int column) const {
        // One cell for the field's border, then the column, then 0.3 of a cell: with cells 8
        // pixels wide, column 2 is (1 + 2.3) * 8 = 26.4 pixels from the field's left edge, nearer
        // to boundary 2 than to 3.
        const float x = field.left + cellSize + (static_cast<float>(column) + 0.3f) * cellSize;
        // Inverts pixelToView from two samples 100 pixels apart. That works because the mapping is
        // linear, and it keeps the test free of the mapping's own formula.
        const float x0 = pixelToView(0, 0).x, x1 = pixelToView(100, 0).x;
        return static_cast<int>((x - x0) / (x1 - x0) * 100);
    }
    int pixelY(const TextInput& field) const {
        // One and a half cells up from the bottom is the middle of the row above the bottom
        // border, where the text stands.
        const float y = field.bottom() + 1.5f * cellSize;
        const float y0 = pixelToView(0, 0).y, y1 = pixelToView(0, 100).y;
        // Both differences are negative when y grows upward in the view and downward in pixels, so
        // the quotient is a positive pixel row.
        return static_cast<int>((y - y0) / (y1 - y0) * 100);
    }

    // Plays the inputs through the same routing functions as real events, so focus and button
    // state carry over from one input to the next.
    void run(TextInput& field, const std::vector<Input>& inputs) {
        for (const Input& in : inputs) {
            // Worked out for every input, but used by the mouse kinds alone; for a special key the
            // value is a key code and the pixel means nothing.
            const int x = pixelX(field, in.value), y = pixelY(field);
            switch (in.kind) {
                case Input::typed:
                    // Sends one key event per byte. The cast keeps bytes above 127 from turning
                    // negative.
                    for (char byte : in.bytes) routeKeyboard(static_cast<unsigned char>(byte), 0, 0);
                    break;
                case Input::special: routeSpecial(in.value, 0, 0, {false}); break;
                case Input::shiftSpecial: routeSpecial(in.value, 0, 0, {true}); break;
                case Input::press: routeMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, x, y); break;
                case Input::drag: routeMotion(x, y); break;
                case Input::release: routeMouse(GLUT_LEFT_BUTTON, GLUT_UP, x, y); break;
            }
        }
    }
};

TEST_F(TextEditingTest, OneTableOfEditingCases) {
    struct Case {
        const char* what;
        std::string start;  // set with setText: the caret at its end
        std::vector<Input> inputs;
        std::string text;
        // Equal values mean that nothing is selected; otherwise the selection lies between them,
        // and the caret is the end that moves.
        int caret, anchor;
    };
    // The fields hold seven characters, so a second paste of "abcd" after "abcd" stops at
    // "abcdabc". In the collapsing case the caret goes to 2 with the anchor at 0, Right makes both
    // 2, Shift+Left moves the caret to 1, and Left then puts both at 1. In the copying case "abc"
    // is copied, "c" is selected, and the paste turns "ab" and "abc" into "ababc".
    const Case cases[] = {
        {"typing goes in at the caret", "abef", {left, left, type("cd")}, "abcdef", 4, 4},
        {"Home and End jump to the ends", "abc", {home, type("X"), end, type("Y")}, "XabcY", 5, 5},
        {"Left and Right stop at the ends", "ab", {right, left, left, left, type("<")}, "<ab", 1, 1},
        {"Backspace deletes before the caret", "abcd", {left, backspace}, "abd", 2, 2},
        {"Delete deletes after it", "abcd", {home, del, end, del}, "bcd", 3, 3},
        {"so does the keypad's", "abcd", {left, special(0x6F)}, "abc", 3, 3},
        {"Backspace at the start deletes nothing", "ab", {home, backspace}, "ab", 0, 0},
        {"Shift+Left selects and typing replaces it", "abcd", {shift(GLUT_KEY_LEFT), shift(GLUT_KEY_LEFT), type("Z")}, "abZ", 3, 3},
        {"Shift+Home selects to the start, Backspace deletes it", "abcd", {left, shift(GLUT_KEY_HOME), backspace}, "d", 0, 0},
        {"Shift+End and Shift+Right select rightward", "abcd", {home, shift(GLUT_KEY_RIGHT), shift(GLUT_KEY_END)}, "abcd", 4, 0},
        {"Right collapses a selection to its end, Left to its start", "abcd",
         {home, shift(GLUT_KEY_RIGHT), shift(GLUT_KEY_RIGHT), right, shift(GLUT_KEY_LEFT), left}, "abcd", 1, 1},
        {"Delete deletes the selection only", "abcd", {shift(GLUT_KEY_LEFT), shift(GLUT_KEY_LEFT), del}, "ab", 2, 2},
        {"Ctrl+A selects everything", "abcd", {home, selectAll}, "abcd", 4, 0},
        {"typing over everything", "abcd", {selectAll, type("x")}, "x", 1, 1},
        {"a full field takes no more", "abcdefg", {home, type("h")}, "abcdefg", 0, 0},
        {"a selection replaced in a full field, as far as it makes room", "abcdefg",
         {shift(GLUT_KEY_LEFT), shift(GLUT_KEY_LEFT), type("XYZ")}, "abcdeXY", 7, 7},
        {"control bytes are never stored", "ab", {key(27), key('\n'), key(2), key(31), del}, "ab", 2, 2},
        {"a press puts the caret at the nearest boundary", "abcd", {pressAt(2), releaseAt(2), type("-")}, "ab-cd", 3, 3},
        {"a press past the text puts it at the end", "ab", {pressAt(5), releaseAt(5)}, "ab", 2, 2},
        {"a drag selects", "abcd", {pressAt(1), dragTo(3), releaseAt(3)}, "abcd", 3, 1},
        {"a drag leftward, and typing replaces it", "abcd", {pressAt(3), dragTo(0), releaseAt(0), type("_")}, "_d", 1, 1},
        {"motion after the release selects nothing", "abcd", {pressAt(1), releaseAt(1), dragTo(3)}, "abcd", 1, 1},
        {"cut, then paste twice: the second cut at the maximum length", "abcd", {selectAll, cut, paste, paste}, "abcdabc", 7, 7},
        {"copy, then paste over the selection", "abc", {shift(GLUT_KEY_HOME), copy, end, shift(GLUT_KEY_LEFT), paste}, "ababc", 5, 5},
        {"copy with nothing selected leaves the clipboard", "abc", {copy, paste}, "abc", 3, 3},
    };
    for (const Case& c : cases) {
        // A new field for every case, so no caret, selection or held button comes over from the
        // last one. The 8 counts the closing zero byte.
        TextInput field(0.25f, 0.25f, 0.5f, 0.5f, "Name:", 8, nullptr);
        setFocus(&field);
        // The last case depends on this: its copy with nothing selected must leave an empty
        // clipboard, so that its paste adds nothing.
        setClipboardText("");
        field.setText(c.start);
        run(field, c.inputs);
        EXPECT_EQ(std::string(field.text.get()), c.text) << c.what;
        // The length is stored beside the bytes, so an edit has to keep the two in step.
        EXPECT_EQ(field.length, static_cast<int>(c.text.size())) << c.what;
        EXPECT_EQ(field.caret(), c.caret) << c.what;
        EXPECT_EQ(field.selectionAnchor(), c.anchor) << c.what;
    }
}

// In a window one pixel wide a pixel's view point divides by zero: a drag there leaves the caret where it was.
TEST_F(TextEditingTest, ADragInAWindowOnePixelWideLeavesTheCaret) {
    TextInput field(0.25f, 0.25f, 0.5f, 0.5f, "Name:", 8, nullptr);
    setFocus(&field);
    field.setText("abcd");
    // Sends no release, so the button is still down and the motion below counts as a drag.
    run(field, {pressAt(2)});
    resizeView(1, 600);
    routeMotion(0, 300);
    EXPECT_EQ(field.caret(), 2);
    EXPECT_EQ(field.selectionAnchor(), 2);
}

TEST_F(TextEditingTest, EscReachesTheApplicationAndEnterHandsOverACopy) {
    // Static because the keyboard hook is a plain function pointer and its lambda cannot capture a
    // local. It therefore outlives the test and has to be cleared for a repeated run.
    static std::vector<std::string> seen;
    seen.clear();
    keyboardHook = [](unsigned char key, int, int) { seen.push_back("key " + std::to_string(key)); };
    TextInput field(0.25f, 0.25f, 0.5f, 0.5f, "Name:", 8, [](const std::string& text) { seen.push_back("entered " + text); });
    setFocus(&field);
    run(field, {type("ab"), key(27), left, key(13)});
    // The hook sees the typed letters and Esc as well as Enter, and Enter's callback runs before
    // the hook gets its key 13. Left is missing because special keys have a hook of their own.
    EXPECT_EQ(seen, (std::vector<std::string>{"key 97", "key 98", "key 27", "entered ab", "key 13"}));
    EXPECT_EQ(std::string(field.text.get()), "ab");
    EXPECT_EQ(field.textString(), "ab") << "the text as Enter hands it over";
    // Left moved the caret from 2 to 1 before Enter.
    EXPECT_EQ(field.caret(), 1) << "Enter leaves the caret";
}

TEST_F(TextEditingTest, TheClipboardHoldsUnicodeAndTheFieldItsOwnBytes) {
    TextInput field(0.25f, 0.25f, 0.5f, 0.5f, "Name:", 12, nullptr);
    setFocus(&field);
    setClipboardText("Ж\r\nя✓\tz");
    run(field, {paste});
    // The letters become one byte each in the field's encoding. The check mark has no byte there
    // and leaves a question mark, whereas the line break and the tab leave nothing.
    EXPECT_EQ(std::string(field.text.get()), cp1251("Жя?z").str()) << "line breaks and tabs dropped, '?' for ✓";
    // Two steps right select the two letters, which are two bytes in the field but come back from
    // the clipboard as four bytes of UTF-8.
    run(field, {home, shift(GLUT_KEY_RIGHT), shift(GLUT_KEY_RIGHT), copy});
    EXPECT_EQ(clipboardText(), "Жя");
}

TEST_F(TextEditingTest, SetTextStopsAtTheMaximumLengthAndAtAZeroByte) {
    // Room for three characters and the closing zero byte, so "abcdef" is cut to "abc".
    TextInput field(0.25f, 0.25f, 0.5f, 0.5f, "Name:", 4, nullptr);
    field.setText("abcdef");
    EXPECT_EQ(std::string(field.text.get()), "abc");
    EXPECT_EQ(field.caret(), 3);
    // The explicit size 3 is needed to get the zero byte and the y into the string; built from the
    // literal alone, it would end at x.
    field.setText(std::string("x\0y", 3));
    EXPECT_EQ(std::string(field.text.get()), "x");
    EXPECT_EQ(field.length, 1);
    field.length = 0;  // a program may shorten the text itself: the caret stays inside it
    field.text[0] = 0;
    // The caret stood at 1, after the x. With the length now 0, the caret and the anchor both have
    // to be read as 0.
    EXPECT_EQ(field.caret(), 0);
    EXPECT_EQ(field.selectionAnchor(), 0);
}

}  // namespace
