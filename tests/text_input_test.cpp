// The text field: typing into the fixed buffer, deleting, reporting on Enter, and the prompt, field and text; under
// the modern rules its caret, selection and sideways scroll.
#include <gtest/gtest.h>

#include <GL/glut.h>

#include <array>
#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/overlay/cell_path.h>
#include <zvk/text/cp1251.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/text_input.h>

#include "gl_window.h"
#include "toolkit_test.h"
#include "frame/callbacks.h"
#include "widgets/clock.h"
#include "widgets/widget_registry.h"

namespace {

// The buffer is sized from maxLength once: a program can read it but not raise it past the buffer.
static_assert(!std::is_assignable_v<decltype((std::declval<TextInput&>().maxLength)), int>);

std::vector<std::string> reports;  // texts handed to the completion callback
void report(const std::string& text) { reports.push_back(text); }

const CellRows glyphH = glyphRows('H');
const CellRows glyphI = glyphRows('i');
const CellRows glyphN = glyphRows('N');

void type(TextInput& field, const std::string& keys) {
    for (char key : keys) field.onKey(static_cast<unsigned char>(key), 0, 0);
}

class TextInputTest : public ToolkitTest {
protected:
    void SetUp() override {
        reshapeFrame(800, 600);
        reports.clear();
    }
    // Left -0.5, top 0.5, width 1, height 1: every edge is exact in floats.
    TextInput field{0.25f, 0.25f, 0.5f, 0.5f, "Name:", 20, report};
};

TEST_F(TextInputTest, KeepsWhatFitsBeforeTheTerminatingZero) {
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
    struct Case { int maxLength; std::string typed, kept; } cases[] = {
        {20, alphabet.substr(0, 25), alphabet.substr(0, 19)},
        {1, "abc", ""},
        {8, std::string("\x1b\n\x7f ") + cp1251("жЁ").str(), std::string("\x1b\n\x7f ") + cp1251("жЁ").str()},
    };
    for (const Case& c : cases) {
        TextInput sized(0.25f, 0.25f, 0.5f, 0.5f, "Name:", c.maxLength, report);
        type(sized, c.typed);
        EXPECT_EQ(sized.length, static_cast<int>(c.kept.size())) << c.maxLength;
        EXPECT_EQ(std::string(sized.text.get()), c.kept) << c.maxLength;
    }
}

TEST_F(TextInputTest, BackspaceAndTheLeftArrowDeleteTheLastCharacter) {
    field.onKey('\b', 0, 0);
    field.onSpecialKey(100, 0, 0);
    EXPECT_EQ(field.length, 0) << "nothing to delete";
    type(field, "abcdefghijklmnopqrstuvwxy");
    field.onKey('\b', 0, 0);
    EXPECT_EQ(std::string(field.text.get()), "abcdefghijklmnopqr");
    type(field, "ZY");
    EXPECT_EQ(std::string(field.text.get()), "abcdefghijklmnopqrZ") << "room for one again";
    for (int key : {101, 102, 103, 106, 107, 1}) field.onSpecialKey(key, 0, 0);
    field.onSpecialKey(100, 0, 0);
    EXPECT_EQ(std::string(field.text.get()), "abcdefghijklmnopqr");
    EXPECT_EQ(field.length, 18);
}

TEST_F(TextInputTest, EnterReportsACopyAndKeepsTheText) {
    field.onKey('\r', 0, 0);
    type(field, "Bob");
    field.onKey('\r', 0, 0);
    field.onKey('\r', 0, 0);
    EXPECT_EQ(reports, (std::vector<std::string>{"", "Bob", "Bob"}));
    EXPECT_EQ(field.length, 3);
    TextInput silent(0.25f, 0.25f, 0.5f, 0.5f, "Name:", 1, nullptr);
    silent.onKey('\r', 0, 0);
    EXPECT_EQ(silent.length, 0);
}

TEST_F(TextInputTest, MaxLengthBelowOneIsRefusedBeforeRegistering) {
    for (int maxLength : {0, -1, INT_MIN}) {
        try {
            TextInput(0.25f, 0.25f, 0.5f, 0.5f, "Name:", maxLength, report);
            ADD_FAILURE() << "accepted " << maxLength;
        } catch (const char* message) {
            EXPECT_STREQ(message, "Invalid argument");
        }
        EXPECT_EQ(controlCount(), 1u);
        EXPECT_EQ(drawingOrder().size(), 1u);
        EXPECT_EQ(focusedControl(), &field);
    }
}

TEST_F(TextInputTest, PromptOnlyInAFieldTallerThanFiveCells) {
    const float c = cellSize;
    for (auto [cells, prompted] : {std::pair{5.0f, false}, std::pair{5.5f, true}}) {
            field.height = cells * c;
        const Image image = displayAndCapture();
        EXPECT_EQ(image.cell(field.left + c, field.top - 3 * c), prompted ? glyphN : translucentCell) << cells << " cells";
    }
}

TEST_F(TextInputTest, TypedTextLiesOnABlackFieldOneCellInsideTheBottomCorners) {
    const float c = cellSize;
    type(field, "Hi");
    const float L = field.left, R = L + field.width, B = field.top - field.height;
    const Image image = displayAndCapture();
    EXPECT_EQ(image.cell(L + c, B + c), glyphH);
    EXPECT_EQ(image.cell(L + 2 * c, B + c), glyphI);
    EXPECT_EQ(image.cell(L + 3 * c, B + c), blackCell);
    EXPECT_EQ(image.cell(R - 2 * c, B + c), blackCell);
    for (auto [x, y] : {std::pair{L, B + c}, std::pair{R - c, B + c}, std::pair{L + c, B + 2 * c}, std::pair{L + c, B}})
        EXPECT_EQ(image.cell(x, y), translucentCell) << "outside the field at " << x << "," << y;
}

TEST_F(TextInputTest, DrawLeavesTheColourAsItFoundInAnyWindow) {
    type(field, "Hi there");
    EXPECT_TRUE(drawKeepsColour(field, {600, 40}));  // the second leaves no room for a character
}

}  // namespace

namespace {

// Under the modern rules: the caret, the selection and the sideways scroll, on both cell paths, at a clock of the
// test's own.
long long now = 0;

class TextEditorDrawingTest : public ToolkitTest {
protected:
    void SetUp() override {
        reshapeFrame(800, 600);
        setInputRules(InputRules::modern);
        setClock([] { return now; });
        now = 5000;
        setFocus(&field);
    }

    // The cell of the field's column.
    CellRows column(const Image& image, int k) const {
        return image.cell(field.left + cellSize + static_cast<float>(k) * cellSize, field.bottom() + cellSize);
    }

    TextInput field{0.25f, 0.25f, 0.5f, 0.5f, "Name:", 20, nullptr};
};

// A cell with the caret's bar on its left column.
CellRows withCaret(CellRows rows) {
    for (int& row : rows) row |= 0x80;
    return rows;
}
// A glyph's cell inverted, with or without the caret's bar (dark on an inverted cell).
CellRows inverted(unsigned char byte, bool caret = false) {
    CellRows rows = glyphRows(byte);
    for (int& row : rows) row = ~row & (caret ? 0x7F : 0xFF);
    return rows;
}

TEST_F(TextEditorDrawingTest, TheCaretBlinksInTimeOverTheTextAndShowsAtOnceWhenItMoves) {
    for (CellPath path : {batchedCells, perCharacterCells}) {
        cellPath = path;
        field.setText("Hi");
        const char* on = path == batchedCells ? "batched" : "per character";
        struct Moment { long long after; CellRows caretCell; } moments[] = {
            {0, withCaret(blackCell)}, {499, withCaret(blackCell)}, {500, blackCell}, {999, blackCell}, {1000, withCaret(blackCell)},
        };
        const long long since = now;
        for (const Moment& m : moments) {
            now = since + m.after;
            const Image image = displayAndCapture();
            EXPECT_EQ(column(image, 0), glyphH) << on << " at " << m.after;
            EXPECT_EQ(column(image, 1), glyphI) << on << " at " << m.after;
            EXPECT_EQ(column(image, 2), m.caretCell) << on << " at " << m.after;
        }
        now = since + 600;  // dark, until Left moves the caret onto the i
        routeSpecial(GLUT_KEY_LEFT, 0, 0);
        const Image moved = displayAndCapture();
        EXPECT_EQ(column(moved, 1), withCaret(glyphI)) << on;
        EXPECT_EQ(column(moved, 2), blackCell) << on;
        setFocus(nullptr);
        EXPECT_EQ(column(displayAndCapture(), 1), glyphI) << on << ": no caret without the focus";
        setFocus(&field);
    }
}

TEST_F(TextEditorDrawingTest, TheSelectionIsDrawnInvertedWithTheCaretDarkOnIt) {
    for (CellPath path : {batchedCells, perCharacterCells}) {
        cellPath = path;
        const char* on = path == batchedCells ? "batched" : "per character";
        field.setText("HiNi");
        routeSpecial(GLUT_KEY_LEFT, 0, 0, {true});
        routeSpecial(GLUT_KEY_LEFT, 0, 0, {true});  // "Ni" selected, the caret before the N
        const Image image = displayAndCapture();
        EXPECT_EQ(column(image, 0), glyphH) << on;
        EXPECT_EQ(column(image, 1), glyphI) << on;
        EXPECT_EQ(column(image, 2), inverted('N', true)) << on;
        EXPECT_EQ(column(image, 3), inverted('i')) << on;
        EXPECT_EQ(column(image, 4), blackCell) << on;
    }
}

TEST_F(TextEditorDrawingTest, ALongTextScrollsSidewaysToKeepTheCaretInTheField) {
    field.width = 7.5f * cellSize;  // a field of five cells and a half
    field.setText("HiHiNiN");
    struct View { std::vector<int> keys; const char* shown; int caretColumn; } views[] = {
        {{}, "iNiN", 4},                          // the caret's cell after the text, the last of the field
        {{GLUT_KEY_HOME}, "HiHiN", 0},
        {{GLUT_KEY_END}, "iNiN", 4},
        {{GLUT_KEY_LEFT, GLUT_KEY_LEFT}, "iNiN", 2},  // no scroll while the caret stays in view
    };
    for (const View& v : views) {
        for (int key : v.keys) routeSpecial(key, 0, 0);
        const Image image = displayAndCapture();
        for (int k = 0; k < 5; ++k) {
            const auto byte = static_cast<unsigned char>(k < static_cast<int>(std::strlen(v.shown)) ? v.shown[k] : ' ');
            const CellRows plain = byte == ' ' ? blackCell : glyphRows(byte);
            EXPECT_EQ(column(image, k), k == v.caretColumn ? withCaret(plain) : plain) << v.shown << " column " << k;
        }
        EXPECT_EQ(column(image, 5), translucentCell) << v.shown << ": nothing runs past the field";
    }
}

}  // namespace
