// The number field: stepped by the arrow cells, Left and Right and the wheel, dragged, set by a typed number and
// clamped, under both input rules; its caption, arrows and value or typing on the second row.
#include <gtest/gtest.h>

#include <GL/glut.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/overlay/cell_path.h>
#include <zvk/widgets/number_field.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/text_input.h>

#include "find_control.h"
#include "gl_window.h"
#include "pixels.h"
#include "toolkit_test.h"
#include "frame/callbacks.h"

namespace {

const CellRows leftArrowRows = rowsOf("FF 81 8D BD BD 8D 81 FF");
const CellRows rightArrowRows = rowsOf("FF 81 B1 BD BD B1 81 FF");

class NumberFieldTest : public ToolkitTest {
public:  // the tables of steps reach in
    void SetUp() override { setFocus(&field); }

    float c() const { return cellSize; }
    // The second cell row; the value's field, five cells for "-1.00", between the arrows at the right end.
    float rowY() const { return field.top - 1.5f * c(); }
    float rightArrowX() const { return field.left + field.width - 1.5f * c(); }
    float numberLeft() const { return field.left + field.width - 8 * c(); }
    float leftArrowX() const { return numberLeft() - 1.5f * c(); }

    static WindowPixel pixel(float x, float y) { return viewToWindow(x, y, 800, 600); }
    void press(int state, float x) {
        const WindowPixel p = pixel(x, rowY());
        routeMouse(GLUT_LEFT_BUTTON, state, p.x, p.y);
    }
    void motion(float x) {
        const WindowPixel p = pixel(x, rowY());
        routeMotion(p.x, p.y);
    }
    void wheel(int button) {
        const WindowPixel p = pixel(numberLeft(), rowY());
        routeMouse(button, GLUT_DOWN, p.x, p.y);
        routeMouse(button, GLUT_UP, p.x, p.y);
    }
    void type(const std::string& keys) {
        for (char key : keys) routeKeyboard(static_cast<unsigned char>(key), 0, 0);
    }
    // Whether the value shows rather than typing: focused, Left steps it (and Right puts it back) where it would
    // edit typing. For a value above the minimum.
    bool valueShows() {
        setFocus(&field);
        const double before = field.value;
        routeSpecial(GLUT_KEY_LEFT, 0, 0);
        const bool stepped = field.value != before;
        routeSpecial(GLUT_KEY_RIGHT, 0, 0);
        return stepped;
    }

    std::vector<double> reported;
    // Left -0.5, top 0.5, width 1, height 0.125: from -1 to 1 in quarters, starting at 0.
    NumberField field{0.25f, 0.25f, 0.5f, 0.0625f, "Volume", -1, 1, 0.25, [this](double v) { reported.push_back(v); }};
};

struct Step {
    const char* what;
    std::function<void(NumberFieldTest&)> act;
    double value;
};

void runSteps(NumberFieldTest& t, const std::vector<Step>& steps, const char* rules) {
    for (const Step& s : steps) {
        s.act(t);
        EXPECT_EQ(t.field.value, s.value) << rules << ": " << s.what;
    }
}

TEST_F(NumberFieldTest, ArrowsKeysAndTheWheelStepItWithinItsBoundsAndReportEachChange) {
    for (InputRules rules : {InputRules::classic, InputRules::modern}) {
        setInputRules(rules);
        setFocus(&field);
        field.setValue(0);
        reported.clear();
        runSteps(*this, {
            {"Right", [](NumberFieldTest&) { routeSpecial(GLUT_KEY_RIGHT, 0, 0); }, 0.25},
            {"the right arrow", [](NumberFieldTest& t) { t.press(GLUT_DOWN, t.rightArrowX()); t.press(GLUT_UP, t.rightArrowX()); }, 0.5},
            {"a notch up", [](NumberFieldTest& t) { t.wheel(wheelUpButton); }, 0.75},
            {"Right twice, to the maximum", [](NumberFieldTest&) { routeSpecial(GLUT_KEY_RIGHT, 0, 0); routeSpecial(GLUT_KEY_RIGHT, 0, 0); }, 1},
            {"a notch down", [](NumberFieldTest& t) { t.wheel(wheelDownButton); }, 0.75},
            {"the left arrow", [](NumberFieldTest& t) { t.press(GLUT_DOWN, t.leftArrowX()); t.press(GLUT_UP, t.leftArrowX()); }, 0.5},
            {"Left", [](NumberFieldTest&) { routeSpecial(GLUT_KEY_LEFT, 0, 0); }, 0.25},
        }, rules == InputRules::modern ? "modern" : "classic");
        EXPECT_EQ(reported, (std::vector<double>{0.25, 0.5, 0.75, 1, 0.75, 0.5, 0.25})) << "the maximum reported once";
        EXPECT_TRUE(overlayTookEvent());
    }
    field.setValue(-7);
    EXPECT_EQ(field.value, -1) << "setValue clamps";
    field.setValue(std::nan(""));
    EXPECT_EQ(field.value, -1) << "NaN leaves it";
    EXPECT_EQ(reported.size(), 7u) << "setValue does not call back";
}

TEST_F(NumberFieldTest, ADragSidewaysChangesItByAStepEveryWholeCell) {
    const float x0 = numberLeft() + 2.5f * c();
    setInputRules(InputRules::modern);
    runSteps(*this, {
        {"a press on the value", [x0](NumberFieldTest& t) { t.press(GLUT_DOWN, x0); }, 0},
        {"2.5 cells right", [x0](NumberFieldTest& t) { t.motion(x0 + 2.5f * t.c()); }, 0.5},
        {"1.5 cells left of the press", [x0](NumberFieldTest& t) { t.motion(x0 - 1.5f * t.c()); }, -0.25},
        {"far outside the field", [x0](NumberFieldTest& t) { t.motion(x0 + 40 * t.c()); }, 1},
        {"released a cell right", [x0](NumberFieldTest& t) { t.press(GLUT_UP, x0 + 1.2f * t.c()); }, 0.25},
        {"motion after the release", [x0](NumberFieldTest& t) { t.motion(x0 + 3 * t.c()); }, 0.25},
    }, "modern");
    EXPECT_EQ(reported, (std::vector<double>{0.5, -0.25, 1, 0.25}));
    // Under the classic rules motion reaches no control: the release over the field ends the drag.
    setInputRules(InputRules::classic);
    reported.clear();
    runSteps(*this, {
        {"a press on the value", [x0](NumberFieldTest& t) { t.press(GLUT_DOWN, x0); }, 0.25},
        {"motion", [x0](NumberFieldTest& t) { t.motion(x0 + 3 * t.c()); }, 0.25},
        {"released 3.5 cells left", [x0](NumberFieldTest& t) { t.press(GLUT_UP, x0 - 3.5f * t.c()); }, -0.5},
        {"a press and a release in place", [x0](NumberFieldTest& t) { t.press(GLUT_DOWN, x0); t.press(GLUT_UP, x0); }, -0.5},
        {"a press on an arrow, released on the value", [x0](NumberFieldTest& t) { t.press(GLUT_DOWN, t.rightArrowX()); t.press(GLUT_UP, x0); }, -0.25},
    }, "classic");
    EXPECT_EQ(reported, (std::vector<double>{-0.5, -0.25}));
}

TEST_F(NumberFieldTest, ATypedNumberAndEnterSetItClampedAndAnythingElseLeavesIt) {
    for (InputRules rules : {InputRules::classic, InputRules::modern}) {
        setInputRules(rules);
        setFocus(&field);
        struct Case { const char* keys; double value; bool reported; } cases[] = {
            {"0.5\r", 0.5, true},
            {"7\r", 1, true},              // clamped
            {"-.75\r", -0.75, true},
            {"-0.75\r", -0.75, false},     // no change, no report
            {"1x\r", -0.75, false},        // not a number whole
            {"-inf\r", -0.75, false},
            {"1e999\r", -0.75, false},     // out of a double's range: inf
            {"nan\r", -0.75, false},       // a letter begins no typing
            {"3\x1b\r", -0.75, false},     // Esc drops the typing
            {"+2e-1\r", 0.2, true},
        };
        for (const Case& k : cases) {
            reported.clear();
            type(k.keys);
            EXPECT_EQ(field.value, k.value) << k.keys;
            EXPECT_EQ(reported.size(), k.reported ? 1u : 0u) << k.keys;
            EXPECT_TRUE(valueShows()) << k.keys << ": the value shows again";
        }
        type("5");
        setFocus(nullptr);
        EXPECT_TRUE(valueShows()) << "leaving the focus drops the typing";
        setFocus(&field);
        type("5");
        press(GLUT_DOWN, 0.9f);
        EXPECT_TRUE(valueShows()) << "so does a press away from it";
        field.setValue(0);
    }
}

// While typing shows, the keys edit it as a text input's do: Left deletes the last byte under the classic rules,
// after which Left steps again, and moves the caret under the modern ones.
TEST_F(NumberFieldTest, WhileTypingShowsTheArrowsEditItAsTheRulesSay) {
    struct Case { InputRules rules; double afterInsert, afterTwoLefts; } cases[] = {
        {InputRules::classic, 0, 0},     // "0." is set; "5" deleted, then a step down
        {InputRules::modern, 0.5, 0.25}, // "0.5" is set; the caret moves, Esc drops "5"
    };
    for (const Case& k : cases) {
        setInputRules(k.rules);
        setFocus(&field);
        field.setValue(0.25);
        type("05");
        routeSpecial(GLUT_KEY_LEFT, 0, 0);
        type(".\r");
        EXPECT_EQ(field.value, k.afterInsert);
        field.setValue(0.25);
        type("5");
        routeSpecial(GLUT_KEY_LEFT, 0, 0);
        routeSpecial(GLUT_KEY_LEFT, 0, 0);
        type("\x1b");
        EXPECT_EQ(field.value, k.afterTwoLefts);
    }
}

// Each way of changing the value may delete the field from inside its callback.
TEST_F(NumberFieldTest, ItsCallbackMayDeleteIt) {
    const float arrowX = rightArrowX(), valueX = numberLeft() + c();
    const std::function<void(NumberFieldTest&)> acts[] = {
        [](NumberFieldTest&) { routeSpecial(GLUT_KEY_RIGHT, 0, 0); },
        [](NumberFieldTest& t) { t.type("1\r"); },
        [](NumberFieldTest& t) { t.wheel(wheelUpButton); },
        [arrowX](NumberFieldTest& t) { t.press(GLUT_DOWN, arrowX); },
        [valueX](NumberFieldTest& t) { t.press(GLUT_DOWN, valueX); t.press(GLUT_UP, valueX + 2 * t.c()); },
    };
    setShown(&field, false);
    for (const auto& act : acts) {
        auto* doomed = new NumberField(0.25f, 0.25f, 0.5f, 0.0625f, "Doomed", -1, 1, 0.25, nullptr);
        doomed->changeCallback = [doomed](double) { delete doomed; };
        setFocus(doomed);
        act(*this);
        EXPECT_EQ(focusedControl(), nullptr) << "deleted, the field passed the focus to none";
    }
}

// A search for the text inputs passes a number field by; focused, it still keeps the typing keys from the program.
TEST_F(NumberFieldTest, IsNoTextInputYetTakesTheTypingKeys) {
    EXPECT_EQ(dynamic_cast<TextInput*>(static_cast<Widget*>(&field)), nullptr);
    EXPECT_EQ(findControl<TextInput>(), nullptr) << "the screen holds only the number field";
    EXPECT_TRUE(keysGoToTextInput());
}

TEST_F(NumberFieldTest, BadBoundsOrStepThrowBeforeRegistering) {
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    struct Case { double min, max, step; } cases[] = {
        {nan, 1, 1}, {0, inf, 1}, {-inf, 0, 1}, {2, 1, 1}, {0, 1, 0}, {0, 1, -1}, {0, 1, nan}, {0, 1, inf},
    };
    for (const Case& k : cases)
        EXPECT_THROW(NumberField(0, 0, 0.5f, 0.1f, "N", k.min, k.max, k.step, nullptr), const char*)
            << k.min << " " << k.max << " " << k.step;
    const NumberField fixed(0, 0, 0.5f, 0.1f, "N", 3, 3, 1, nullptr);
    EXPECT_EQ(fixed.value, 3) << "a single value, and 0 kept within the bounds";
}

TEST_F(NumberFieldTest, TheValueShowsBetweenTheArrowsUntilTypingTakesItsPlace) {
    field.setValue(-0.25);
    const float row = field.top - 2 * c();
    for (InputRules rules : {InputRules::classic, InputRules::modern}) {
        setInputRules(rules);
        setFocus(&field);
        for (CellPath path : {batchedCells, perCharacterCells}) {
            cellPath = path;
            type("");
            Image image = displayAndCapture();
            EXPECT_EQ(image.cell(field.left + c(), row), glyphRows('V'));
            EXPECT_EQ(image.cell(leftArrowX() - 0.5f * c(), row), leftArrowRows);
            EXPECT_EQ(image.cell(rightArrowX() - 0.5f * c(), row), rightArrowRows);
            const char shownText[] = "-0.25";
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(image.cell(numberLeft() + k * c(), row), glyphRows(static_cast<unsigned char>(shownText[k]))) << k;
            type("8");
            image = displayAndCapture();
            EXPECT_EQ(image.cell(numberLeft(), row), glyphRows('8')) << "the typing in the value's place";
            EXPECT_EQ(image.cell(numberLeft() + 2 * c(), row), blackCell);
            routeKeyboard(27, 0, 0);
        }
    }
    cellPath = batchedCells;
}

// A value that rounds to zero at the places shown has no sign: three steps of 0.1 down from 0.3 leave -2.8e-17.
TEST_F(NumberFieldTest, AValueThatRoundsToZeroShowsWithoutASign) {
    NumberField tenths(0.25f, 0.5f, 0.5f, 0.0625f, "Tenths", -1, 1, 0.1, nullptr);
    tenths.setValue(0.3);
    setFocus(&tenths);
    for (int k = 0; k < 3; ++k) routeSpecial(GLUT_KEY_LEFT, 0, 0);
    ASSERT_LT(tenths.value, 0) << "the rounding this is about";
    const float row = tenths.top - 2 * c(), number = tenths.left + tenths.width - 8 * c();
    const Image image = displayAndCapture();
    const char shownText[] = "0.00";
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(image.cell(number + k * c(), row), glyphRows(static_cast<unsigned char>(shownText[k]))) << k;
}

}  // namespace
