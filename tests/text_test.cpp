// drawText in a real context: line breaks, the height bound and the glyph cells read back, and the echo.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/overlay/draw_text.h>
#include <zvk/text/cp1251.h>
#include <zvk/view/view.h>

#include "gl_window.h"
#include "stdout_redirect.h"

namespace {

const float left = -0.5f;            // the text box's top-left corner, in view units
const float top = 0.5f;
const Rgb background{51, 51, 204};  // glClearColor(0.2, 0.2, 0.8, 1): neither black nor green
const float infinity = std::numeric_limits<float>::infinity();
const float notANumber = std::numeric_limits<float>::quiet_NaN();

// Overlay-like state (blending on, a translucent current colour), cleared to the background; restored after.
class TextDrawing : public testing::Test {
protected:
    void SetUp() override {
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(1, 1, 0, 0.5f);
        glClearColor(0.2f, 0.2f, 0.8f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    void TearDown() override { glPopAttrib(); }

    // Draws and returns what standard output received.
    static std::string drawEchoed(float width, float height, const std::string& text, int length) {
        const StdoutRedirect echo(StdoutRedirect::capture);
        drawText(left, top, width, height, text.c_str(), length);
        return echo.text();
    }

    // Line k (from 0) shows its glyphs in the cell row from top - (k + 1) c up; nothing else is painted.
    static void expectLines(const std::vector<std::string>& lines) {
        const Image image = readBackBuffer();
        int cells = 0;
        for (std::size_t k = 0; k < lines.size(); ++k)
            for (std::size_t p = 0; p < lines[k].size(); ++p, ++cells)
                EXPECT_EQ(image.cell(left + p * cellSize, top - (k + 1) * cellSize), glyphRows(static_cast<unsigned char>(lines[k][p])))
                    << "line " << k << " position " << p;
        EXPECT_EQ(paintedPixels(image, background), 64 * cells);
    }
};

struct Layout {
    std::string text;
    float widthCells;   // the box in cells: width = widthCells * cellSize
    float heightCells;  // height = heightCells * cellSize
    std::vector<std::string> lines;
    std::optional<int> length = std::nullopt;  // the text's whole length when absent
};

// 3 * cellSize divided by cellSize comes out just under 3 at this window size: a width of 3.5 cells holds 3.
const Layout layouts[] = {
    {cp1251("Новая игра"), 5, 2, {cp1251("Новая"), cp1251("игра")}},  // the space at the cut is not drawn
    {cp1251("Новая игра"), 5, 100, {cp1251("Новая"), cp1251("игра")}},
    {cp1251("Новая игра"), 5, 0, {cp1251("Новая")}},
    {cp1251("Новая игра"), 5, 1.99f, {cp1251("Новая")}},
    {cp1251("Новая игра"), 5, notANumber, {cp1251("Новая")}},
    {cp1251("Новая игра"), 3.5f, 4, {cp1251("Нов"), cp1251("ая"), cp1251("игр"), cp1251("а")}},
    {cp1251("Новая игра"), 3.5f, 3, {cp1251("Нов"), cp1251("ая"), cp1251("игр")}},
    {cp1251("Новая игра"), 3.5f, infinity, {cp1251("Нов"), cp1251("ая"), cp1251("игр"), cp1251("а")}},
    {cp1251("Новая игра"), infinity, 0, {cp1251("Новая игра")}},
    {cp1251("Введите ваше имя:"), 10, 2, {cp1251("Введите"), cp1251("ваше имя:")}},
    {"0123456789ABC", 10, 2, {"0123456789", "ABC"}},  // exactly 10 cells wide
    {"abc  defg", 4, 2, {"abc ", "defg"}},            // only the later of two spaces is swallowed
    {"abc  def", 3.5f, 3, {"abc", " de", "f"}},       // a space left at a line start is drawn
    {"ab\ncd", 10, 2, {"ab\ncd"}},                    // a newline is a blank cell, not a break
    {"My list box", 20, 10, {"My"}, 2},
    {std::string("ab\0cd", 5), 10, 10, {"ab"}, 5},  // nothing past the terminating zero
    {"abc", 10, 10, {}, -1},
    {"", 10, 10, {}},
    {"abc def", -3, infinity, {}},
    {"a b  c", 0.5f, infinity, {}},
    {"abc", 0, infinity, {}},
};

TEST_F(TextDrawing, LaysOutLinesAndEchoesTheWholeText) {
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(testing::Message() << '"' << layout.text << "\" width " << layout.widthCells << " height "
                                        << layout.heightCells);
        glClear(GL_COLOR_BUFFER_BIT);
        const int length = layout.length.value_or(static_cast<int>(layout.text.size()));
        const float width = layout.widthCells * cellSize, height = layout.heightCells * cellSize;
        EXPECT_EQ(drawEchoed(width, height, layout.text, length), layout.text.c_str() + std::string("\n"));
        expectLines(layout.lines);
    }
}

TEST_F(TextDrawing, GlyphCellsShowTheFontsRows) {
    struct Glyph {
        std::string character;
        const char* rows;  // as the font table writes them
    };
    const Glyph glyphs[] = {
        {"A", "00 3E 42 7E 42 42 42 00"}, {cp1251("А"), "00 3E 42 7E 42 42 42 00"},
        {"Q", "00 3C 42 42 4A 46 3E 01"}, {"g", "00 00 3C 42 42 3E 02 3C"},
        {"*", "00 2A 1C 3E 1C 2A 08 00"}, {"`", "00 18 18 08 00 00 00 00"},
        {cp1251("Ж"), "00 4A 2C 18 18 2C 4A 00"}, {cp1251("Щ"), "00 4A 4A 4A 4A 4A 7F 01"},
        {cp1251("Ъ"), "00 C0 40 7C 42 42 7C 00"}, {cp1251("ё"), "24 00 3C 42 7C 40 3C 00"},
        {cp1251("р"), "00 00 7C 42 7C 40 40 00"}, {"?", "00 00 00 00 00 00 00 00"},
    };
    std::string text;
    for (const Glyph& glyph : glyphs) text += glyph.character;
    drawEchoed(40 * cellSize, 0, text, static_cast<int>(text.size()));
    const Image image = readBackBuffer();
    for (std::size_t p = 0; p < std::size(glyphs); ++p)
        EXPECT_EQ(image.cell(left + p * cellSize, top - cellSize), rowsOf(glyphs[p].rows)) << p;
}

TEST_F(TextDrawing, DrawsOverTheDepthBufferAndLeavesEnablesAndColourAsTheyWere) {
    glClearDepth(0);  // every fragment fails the depth test
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    drawEchoed(10 * cellSize, 0, "AB", 2);
    expectLines({"AB"});
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(std::vector<GLfloat>(colour, colour + 4), (std::vector<GLfloat>{1, 1, 0, 0.5f}));
}

// The glyph's image as glDrawPixels takes it with GL_GREEN and GL_FLOAT: 64 values, the bottom row first.
std::array<GLfloat, 64> greenImage(const CellRows& rows) {
    std::array<GLfloat, 64> image{};
    for (std::size_t r = 0; r < 8; ++r)
        for (std::size_t x = 0; x < 8; ++x) image[(7 - r) * 8 + x] = rows[r] & (0x80 >> x) ? 1.0f : 0.0f;
    return image;
}

TEST_F(TextDrawing, EachCellIsWhatGlGreenDrawsOfItsGlyphUnderThePixelTransferAndZoomOfTheCaller) {
    // At text scale 2 the toolkit's zoom of 2 takes the place of the caller's; the caller's state comes back.
    struct Case {
        const char* what;
        int scale;
        std::function<void()> set, undo;
    } cases[] = {
        {"a green scale and red and blue biases", 1,
         [] { glPixelTransferf(GL_GREEN_SCALE, 0.5f), glPixelTransferf(GL_RED_BIAS, 0.25f), glPixelTransferf(GL_BLUE_BIAS, 0.5f); },
         [] { glPixelTransferf(GL_GREEN_SCALE, 1), glPixelTransferf(GL_RED_BIAS, 0), glPixelTransferf(GL_BLUE_BIAS, 0); }},
        {"a zoom", 1, [] { glPixelZoom(2, 3); }, [] { glPixelZoom(1, 1); }},
        {"a negative green bias and a zoom at text scale 2", 2,
         [] { glPixelTransferf(GL_GREEN_BIAS, -0.5f), glPixelZoom(3, 3); },
         [] { glPixelTransferf(GL_GREEN_BIAS, 0), glPixelZoom(1, 1); }},
    };
    const GLenum names[] = {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE, GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS, GL_ZOOM_X, GL_ZOOM_Y};
    const auto state = [&names] {
        std::vector<GLfloat> values(std::size(names));
        for (std::size_t i = 0; i < values.size(); ++i) glGetFloatv(names[i], &values[i]);
        return values;
    };
    const std::string text = "Ag";
    const std::array<GLfloat, 64> images[] = {greenImage(glyphRows('A')), greenImage(glyphRows('g'))};
    glDisable(GL_DEPTH_TEST);  // as drawText has it for its cells
    for (const Case& k : cases) {
        setTextScale(k.scale);
        k.set();
        const std::vector<GLfloat> before = state();
        glClear(GL_COLOR_BUFFER_BIT);
        if (k.scale != 1) glPixelZoom(static_cast<GLfloat>(k.scale), static_cast<GLfloat>(k.scale));
        for (std::size_t p = 0; p < text.size(); ++p) {
            glRasterPos3f(left + static_cast<float>(p) * cellSize, top - cellSize, -1);
            glDrawPixels(8, 8, GL_GREEN, GL_FLOAT, images[p].data());
        }
        const Image expected = readBackBuffer();
        k.set();
        glClear(GL_COLOR_BUFFER_BIT);
        drawEchoed(10 * cellSize, 0, text, 2);
        const Image drawn = readBackBuffer();
        EXPECT_EQ(state(), before) << k.what;
        k.undo();
        setTextScale(1);
        EXPECT_EQ(drawn.rgb, expected.rgb) << k.what;
        EXPECT_GT(paintedPixels(drawn, background), 64 * k.scale * k.scale) << k.what;
    }
}

}  // namespace
