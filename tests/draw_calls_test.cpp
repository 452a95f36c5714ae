// How many draws a pass makes: its controls' quads, lines and cells in one draw however many they are, split only
// where a control draws with GL calls of its own; and a caption's run of cells one quad however many captions.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/overlay/echo.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/checkbox.h>
#include <zvk/widgets/label.h>
#include <zvk/widgets/slider.h>
#include <zvk/widgets/text_input.h>
#include <zvk/widgets/text_view.h>
#include <zvk/widgets/widget.h>

#include "draw_count.h"
#include "gl_window.h"
#include "toolkit_test.h"
#include "frame/callbacks.h"


namespace {

constexpr int columns = 25, rows = 40;  // a thousand controls over the centred square

// The grid's ith control: buttons, labels, sliders, check boxes and text inputs in turn, each with a caption of
// its own.
std::unique_ptr<Widget> gridControl(int i) {
    const float w = 1.0f / columns, h = 1.0f / rows;
    const float x = static_cast<float>(i % columns) * w, y = static_cast<float>(i / columns) * h;
    const std::string caption = "Item" + std::to_string(i);
    switch (i % 5) {
    case 0: return std::make_unique<Button>(x, y, w, h, caption.c_str(), nullptr);
    case 1: return std::make_unique<Label>(x, y, w, h, caption);
    case 2: return std::make_unique<Slider>(x, y, w, h, caption, nullptr);
    case 3: return std::make_unique<Checkbox>(x, y, w, h, caption, nullptr);
    default: {
        auto input = std::make_unique<TextInput>(x, y, w, h, "", 20, nullptr);
        input->setText(caption);
        return input;
    }
    }
}

// The draw calls of one display pass, after a pass that gave out the atlas's cells and strips.
long drawsOfAPass() {
    displayFrame();
    const long before = drawCalls();
    displayFrame();
    return drawCalls() - before;
}

// The vertices one display pass draws, after a pass that gave out the atlas's cells and strips.
long verticesOfAPass() {
    displayFrame();
    const long before = drawnVertices();
    displayFrame();
    return drawnVertices() - before;
}

class DrawCalls : public ToolkitTest {
protected:
    void SetUp() override { echoEnabled = false; }
};

TEST_F(DrawCalls, AThousandControlsOfEveryKindDrawInOneDraw) {
    std::vector<std::unique_ptr<Widget>> controls;
    for (int i = 0; i < columns * rows; ++i) controls.push_back(gridControl(i));
    EXPECT_EQ(drawsOfAPass(), 1);
}

TEST_F(DrawCalls, AControlWithGlCallsOfItsOwnSplitsThePassWhereItDraws) {
    // Its own square in immediate mode, between two halves of the grid: one draw before it and one after.
    class Own : public Widget {
    public:
        Own() : Widget(0, 0, 1, 1) {}
        void draw() override {
            glBegin(GL_QUADS);
            glVertex3f(0, 0, -1), glVertex3f(0.1f, 0, -1), glVertex3f(0.1f, 0.1f, -1), glVertex3f(0, 0.1f, -1);
            glEnd();
        }
    };
    std::vector<std::unique_ptr<Widget>> controls;
    for (int i = 0; i < 100; ++i) controls.push_back(gridControl(i));
    const Own own;
    std::vector<std::unique_ptr<Widget>> after;
    for (int i = 100; i < 200; ++i) after.push_back(gridControl(i));
    EXPECT_EQ(drawsOfAPass(), 2);
}

TEST_F(DrawCalls, EachOfAThousandCaptionsIsOneQuadHoweverLong) {
    // A thousand labels, each caption its own: twelve letters draw as many corners as two.
    const auto vertices = [](int letters) {
        std::vector<std::unique_ptr<Label>> labels;
        for (int i = 0; i < columns * rows; ++i) {
            const std::string caption = (std::to_string(1000 + i) + "abcdefghij").substr(0, static_cast<std::size_t>(letters));
            labels.push_back(std::make_unique<Label>(0.0f, static_cast<float>(i % rows) / rows, 1.0f, 0.02f, caption));
        }
        return verticesOfAPass();
    };
    EXPECT_EQ(vertices(12), vertices(2));
}

TEST_F(DrawCalls, APageOfTextDrawsItsOpaqueCellsApartWithBlendingOff) {
    // A text view full of text: its translucent box blends, while its cells and black area, opaque and many, draw
    // in a stretch or two of their own with blending off.
    const TextView view(0, 0, 1, 1, std::string(4000, 'W'));
    displayFrame();
    const long draws = drawCalls(), vertices = drawnVertices(), unblended = drawnVerticesUnblended();
    displayFrame();
    EXPECT_LE(drawCalls() - draws, 4);
    EXPECT_GT(drawnVerticesUnblended() - unblended, (drawnVertices() - vertices) / 2);
}

}  // namespace
