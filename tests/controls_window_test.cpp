// A number field and a key binder in a real window under both input rules, driven by xdotool: the field steps by
// its arrow and Right, follows a drag, takes a typed number and clamps it, ignores a text that is no number; the
// binder binds the next key, and Esc cancels its wait.
#include <gtest/gtest.h>

#include <string>

#include "demo_driver.h"

namespace {

const Program controlsProgram{PROGRAM_PATH, "ZVK controls"};

// At 800x600 the square is 600 pixels from x 100, and a cell 8 pixels: the field's row from y 60, its right arrow
// a cell in from x 640, the value's five cells ("10.00") a cell before it, the binder's row from y 180.
const int fieldRow = 72, rightArrow = 628, value = 580, binderRow = 192;

// The input rules, and what the drag reports: under the modern rules each cell as the pointer passes it, under the
// classic ones (where motion reaches no control) the release alone.
struct Rules {
    const char* name;
    const char* dragLines;
};

class ControlsWindow : public testing::TestWithParam<Rules> {
protected:
    void SetUp() override { ASSERT_TRUE(window.waitForOutput("Ready\n")) << window.errors(); }
    void TearDown() override {
        if (HasFailure()) window.saveScreenshot(std::string("controls_window_") + GetParam().name + ".png");
        EXPECT_TRUE(window.running()) << window.errors();
    }
    // Waits for the line, then checks that it came alone since the last one.
    void expectLines(const std::string& lines) {
        ASSERT_TRUE(window.waitForOutput(lines.substr(lines.rfind('\n', lines.size() - 2) + 1))) << window.output();
        EXPECT_EQ(window.output().substr(readUpTo), lines);
        readUpTo = window.output().size();
    }

    DemoDriver window{800, 600, {std::string("ZVK_RULES=") + GetParam().name}, controlsProgram};
    std::size_t readUpTo = std::string("Ready\n").size();
};

TEST_P(ControlsWindow, TheFieldStepsDragsTakesANumberAndClampsAndTheBinderBindsOrCancels) {
    window.click(rightArrow, fieldRow);
    expectLines("Value: 0.50\n");
    window.key("Right");
    expectLines("Value: 1.00\n");
    // 20 pixels right of the press: two whole cells, two steps.
    window.moveTo(value, fieldRow);
    window.xdotool("mousedown 1");
    window.moveTo(value + 10, fieldRow);
    window.moveTo(value + 20, fieldRow);
    window.xdotool("mouseup 1");
    expectLines(GetParam().dragLines);
    window.type("3x\r");   // no number: nothing reported
    window.type("42\r");   // clamped to the maximum
    expectLines("Value: 10.00\n");
    window.click(300, binderRow);
    window.key("w");
    expectLines("Bound: 119 0\n");
    window.click(300, binderRow);
    window.key("Escape");
    window.key("q");       // the wait is over: q binds nothing
    window.key("Return");
    window.key("F5");
    expectLines("Bound: 5 1\n");
}

INSTANTIATE_TEST_SUITE_P(BothRules, ControlsWindow, testing::Values(Rules{"classic", "Value: 2.00\n"}, Rules{"modern", "Value: 1.50\nValue: 2.00\n"}),
                         [](const testing::TestParamInfo<Rules>& info) { return std::string(info.param.name); });

}  // namespace
