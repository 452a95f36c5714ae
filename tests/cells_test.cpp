// Glyph and icon cells on both paths: the same pixels at every window size and position, runs of text however many
// and however they change, the raster rounding, cells outside the view volume, the text scale, and the font's rows.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/overlay/cell_path.h>
#include <zvk/overlay/colour.h>
#include <zvk/overlay/draw_text.h>
#include <zvk/overlay/drawing.h>
#include <zvk/overlay/echo.h>
#include <zvk/overlay/text_line.h>
#include <zvk/text/font_glyphs.h>
#include <zvk/widgets/icons.h>
#include <zvk/widgets/widget.h>

#include "gl_window.h"
#include "toolkit_test.h"
#include "frame/callbacks.h"
#include "text/font_data.h"

namespace {

// A control that draws whatever the test gives it, over its own translucent box.
class Painter : public Widget {
public:
    explicit Painter(std::function<void()> paint) : Widget(0, 0, 1, 1), paint(std::move(paint)) {}
    ~Painter() = default;
    bool drawsThroughBatch() const override { return true; }  // the toolkit's drawing calls alone
    void draw() override {
        drawFrame();
        paint();
    }

private:
    std::function<void()> paint;
};

// Each test runs with the echo off.
class Cells : public ToolkitTest {
protected:
    void SetUp() override { echoEnabled = false; }

    // One display pass on the given path of two painters, the second's box over the first's cells; the window's
    // w x h region of it.
    static Image frameOn(CellPath path, const std::function<void()>& paint) {
        cellPath = path;
        const Painter under(paint), over(paint);
        Image image = displayAndCapture();
        return region(image, windowWidth, windowHeight);
    }

    static Image region(const Image& image, int width, int height) {
        Image part;
        part.width = width, part.height = height;
        for (int y = 0; y < height; ++y)
            part.rgb.insert(part.rgb.end(), image.rgb.begin() + 3 * y * image.width,
                            image.rgb.begin() + 3 * (y * image.width + width));
        return part;
    }

    // The first pixel row and column, from the bottom left, that are pure green; -1, -1 if none.
    static WindowPixel firstGreen(const Image& image) {
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.at(x, y) == Rgb{0, 255, 0}) return {x, y};
        return {-1, -1};
    }
};

// Text, icons and cells straddling every edge of the view, at offsets that land near half pixels.
void paintEverywhere() {
    const float c = cellSize;
    const char* text = "Aa0*Q gj MW";
    for (float offset : {0.0f, 0.37f, 0.5f, 0.49999f, 0.50001f, 0.73f})
        drawText(-0.9f + offset * c / 8, 0.6f - offset * c, 12 * c, 2 * c, text, 11);
    for (float x : {-2.0f, -1.0f, -0.7f, 0.0f, 0.98f, 1.3f})
        for (float y : {-1.01f, -1.0f, -0.3f, 0.99f, 1.0f}) {
            drawText(x, y, 3 * c, 0, "HMW", 3);
            drawIcon(x + 4 * c, y - c, upArrowImage);
        }
    drawIcon(0.1f, 0.1f, downArrowImage);
    drawIcon(0.1f + cellSize / 2, 0.1f, markerImage);  // over the half of the one before
}

TEST_F(Cells, BothPathsPaintTheSamePixelsAtEveryWindowSize) {
    struct Size { int width, height; } sizes[] = {{1, 1}, {2, 3}, {3, 2}, {7, 5}, {33, 17}, {97, 31}, {31, 97},
                                                  {800, 100}, {100, 600}, {799, 601 - 2}, {800, 600}};
    for (const Size size : sizes) {
        reshapeFrame(size.width, size.height);
        const Image reference = frameOn(perCharacterCells, paintEverywhere);
        const Image batched = frameOn(batchedCells, paintEverywhere);
        EXPECT_EQ(batched.rgb, reference.rgb) << size.width << "x" << size.height;
        if (size.width == 800) {
            EXPECT_GT(paintedPixels(batched, {0, 0, 0}), 2000) << "something was drawn";
        }
    }
}

TEST_F(Cells, EachPieceOfTheDrawingFacePaintsTheSamePixelsOnBothPaths) {
    // A control of the program's own draws each piece, at offsets that land near half pixels, in windows of a few
    // shapes: both paths paint it alike, and in the 800x600 window it shows.
    static const float red[4] = {1, 0, 0, 1}, blue[4] = {0, 0, 1, 0.5f}, yellow[4] = {1, 1, 0, 1};
    struct Piece { const char* what; std::function<void()> paint; } pieces[] = {
        {"a box", [] { drawBox({-0.61f, 0.53f, 0.7f, 0.41f}); }},
        {"a box with a black area", [] { drawBoxWithBlackArea({-0.61f, 0.53f, 0.7f, 0.41f}, {-0.57f, 0.37f, 0.6f, 0.13f}); }},
        {"a black area", [] { drawBlackArea(-0.33f, -0.27f, 0.31f, 0.2f); }},
        {"a translucent filled area", [] { fillArea({-0.3f, 0.2f, 0.61f, 0.43f}, blue); }},
        {"a line", [] { drawLine(-0.9f, -0.52f, 0.9f, -0.52f, red); }},
        {"a line downward", [] { drawLine(0.43f, 0.71f, 0.43f, -0.66f, red); }},
        {"a slanting line", [] { drawLine(-0.8f, -0.7f, 0.6f, 0.33f, red); }},
        {"a line of text with a selection across its runs",
         [] { drawTextLine(-1.2f + 0.37f * cellSize / 8, 0.1f, "Forty bytes of text, the middle selected", 3, 36, 9, 30); }},
        {"text in a colour of its own", [] {
             const TextColour colour(yellow);
             drawText(-0.9f + 0.5f * cellSize / 8, -0.6f, 30 * cellSize, 2 * cellSize, "Yellow text, wrapped over two lines", 35);
         }},
        {"the caret bar", [] { drawCaretBar(textLineCellX(-0.5f + 0.49999f * cellSize / 8, 3), 0.1f, red); }},
        // A black area waits for the opaque cells over it and is drawn around them; these tell whatever it must not
        // leave out.
        {"lines over a black area, running past its edges", [] {
             const float c = cellSize, x = -0.87f + 0.37f * c / 8;
             drawBoxWithBlackArea({-0.91f, 0.63f, 1.3f, 0.71f}, {x, 0.57f, 1.1f, 0.6f});
             const std::string lines = "over the top edge\nshort\n\na line that runs on past the right edge of the area\n"
                                       "two\nand a last one below the bottom edge";
             drawText(x - 2 * c, 0.57f + 0.51f * c, 1.5f, 0, lines.c_str(), static_cast<int>(lines.size()), LineBreaks::endLines);
             drawText(x + 3 * c, 0.57f - 0.6f + c / 2, 1.5f, 0, "straddling the bottom", 21);
         }},
        {"a selection and the caret over a black area", [] {
             const float x = -0.5f + 0.49999f * cellSize / 8;
             drawBlackArea(x - cellSize, 0.05f, x + 20 * cellSize, 0.1f + 2 * cellSize);
             drawTextLine(x, 0.1f, "Selected in the middle", 0, 22, 4, 12);
             drawCaretBar(textLineCellX(x, 14), 0.1f, red);
         }},
        {"translucent text and a translucent fill over a black area", [] {
             static const float halfYellow[4] = {1, 1, 0, 0.5f};
             drawBoxWithBlackArea({-0.61f, 0.53f, 0.7f, 0.41f}, {-0.57f, 0.37f, 0.6f, 0.13f});
             {
                 const TextColour colour(halfYellow);
                 drawText(-0.57f, 0.37f, 0.6f, 0, "Half yellow", 11);
             }
             drawText(-0.57f, 0.37f - cellSize, 0.6f, 0, "Opaque", 6);
             fillArea({-0.5f, 0.36f, 0.2f, 0.05f}, blue);
             drawText(-0.57f, 0.37f - 2 * cellSize, 0.6f, 0, "After the fill", 14);
         }},
        {"text over a black area that is not finite", [] {
             const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
             drawBoxWithBlackArea({-0.61f, 0.53f, 0.7f, 0.41f}, {nan, 0.37f, inf, 0.13f});
             drawText(-0.57f, 0.37f, 0.6f, 0, "Still drawn", 11);
         }},
        // Opaque pieces on pixel edges that cover enough pixels draw with blending and multisampling off; 0.45
        // pixels off them, the sample that reads back lies outside a pixel that its middle lies in. The fills lie
        // on pixel edges in the 800x600 window, 300 pixels a view unit.
        {"large opaque fills on pixel edges and just off them, a translucent one between", [] {
             constexpr float off = 0.45f / 300;
             fillArea({-1.2f, 0.95f, 0.9f, 0.9f}, red);
             fillArea({-0.9f, 0.7f, 0.9f, 0.9f}, blue);
             fillArea({-0.6f + off, 0.45f - off, 0.9f + off, 0.9f - off}, yellow);
             drawText(-1.1f, 0.4f, 1.5f, 0, "Text over all three", 19);
         }},
        {"a page of text over a black area", [] {
             drawBoxWithBlackArea({-1.3f, 0.99f, 2.5f, 1.98f}, {-1.25f, 0.97f, 2.3f, 1.94f});
             std::string page;
             for (int i = 0; i < 40; ++i) page += std::string(60, static_cast<char>('A' + i % 26)) + "\n";
             drawText(-1.25f, 0.97f, 2.3f, 1.94f, page.c_str(), static_cast<int>(page.size()), LineBreaks::endLines);
             fillArea({-0.3f, 0.2f, 0.61f, 0.43f}, blue);
         }},
        {"an icon and more lines over a black area than it leaves out", [] {
             drawBoxWithBlackArea({-1.3f, 0.99f, 2.5f, 1.98f}, {-1.25f, 0.97f, 2.3f, 1.94f});
             std::string lines;
             for (int i = 0; i < 90; ++i) lines += std::string(static_cast<std::size_t>(1 + i % 7), 'a' + i % 26) + "\n";
             drawText(-1.25f, 0.97f, 2.3f, 1.94f, lines.c_str(), static_cast<int>(lines.size()), LineBreaks::endLines);
             drawIcon(0.3f, 0.2f, markerImage);
         }},
    };
    struct Size { int width, height; } sizes[] = {{800, 600}, {97, 31}, {31, 97}, {799, 599}};
    for (const Size size : sizes) {
        reshapeFrame(size.width, size.height);
        const Image none = frameOn(batchedCells, [] {});
        for (const Piece& piece : pieces) {
            const Image reference = frameOn(perCharacterCells, piece.paint);
            EXPECT_EQ(frameOn(batchedCells, piece.paint).rgb, reference.rgb) << piece.what << " at " << size.width << "x" << size.height;
            if (size.width == 800) {
                EXPECT_NE(reference.rgb, none.rgb) << piece.what << " drew nothing";
            }
        }
    }
}

TEST_F(Cells, TheDrawingCallsOfAControlWithGlCallsOfItsOwnAreDrawnInTheirTurnAmongThem) {
    // Text, a red square of the control's own GL calls over it, and text over the square, on both paths.
    class Mixed : public Widget {
    public:
        Mixed() : Widget(0, 0, 1, 1) {}
        void draw() override {
            const float c = cellSize;
            drawText(-0.5f, 0.5f, 10 * c, 0, "AB", 2);
            glColor3f(1, 0, 0);
            glBegin(GL_QUADS);
            glVertex3f(-0.5f + 4 * c, 0.5f - 2 * c, -1), glVertex3f(-0.5f + 4 * c, 0.5f, -1), glVertex3f(-0.5f, 0.5f, -1),
                glVertex3f(-0.5f, 0.5f - 2 * c, -1);
            glEnd();
            drawText(-0.5f, 0.5f - c, 10 * c, 0, "CD", 2);
        }
    };
    const Mixed mixed;
    for (CellPath path : {batchedCells, perCharacterCells}) {
        cellPath = path;
        const Image image = displayAndCapture();
        const float c = cellSize;
        const char* on = path == batchedCells ? "batched" : "per character";
        EXPECT_EQ(image.atView(-0.5f + c / 2, 0.5f - c / 2), (Rgb{255, 0, 0})) << on << ": the first text under the square";
        EXPECT_EQ(image.cell(-0.5f, 0.5f - 2 * c), glyphRows('C')) << on << ": the second over it";
        EXPECT_EQ(image.cell(-0.5f + c, 0.5f - 2 * c), glyphRows('D')) << on;
    }
}

// Drawing outside a display pass, under a viewport of the application's that does not start at the corner: each
// call draws at once, on the batched path where the reference path puts its cells.
TEST_F(Cells, OutsideAPassBothPathsPaintTheSamePixelsUnderAnOffsetViewport) {
    const auto drawOn = [](CellPath path) {
        cellPath = path;
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);  // the icons are depth-tested like any drawing here
        glViewport(130, 70, 500, 400);
        paintEverywhere();
        glViewport(0, 0, 800, 600);
        return readBackBuffer();
    };
    const Image reference = drawOn(perCharacterCells);
    const Image batched = drawOn(batchedCells);
    EXPECT_EQ(batched.rgb, reference.rgb);
    EXPECT_GT(paintedPixels(batched, {0, 0, 0}), 500) << "something was drawn";
}

TEST_F(Cells, TheRasterPositionRoundsToTheNearestPixelHalfUpAsTheReferenceDoes) {
    // Around the window coordinates 420.5 and 333.5 at 800x600, float by float: the cell moves one pixel on at the
    // same float on both paths, and never back.
    const float X = 4.0f / 3;
    const float x0 = (420.5f / 400 - 1) * X, y0 = 333.5f / 300 - 1;
    float x = x0, y = y0;
    for (int i = 0; i < 24; ++i) x = std::nextafter(x, -2.0f), y = std::nextafter(y, -2.0f);
    WindowPixel last{420, 333};
    int steps = 0;
    for (int i = 0; i < 48; ++i) {
        const auto paint = [x, y] { drawIcon(x, y, markerImage); };
        const WindowPixel reference = firstGreen(frameOn(perCharacterCells, paint));
        const WindowPixel batched = firstGreen(frameOn(batchedCells, paint));
        EXPECT_EQ(batched.x, reference.x) << i;
        EXPECT_EQ(batched.y, reference.y) << i;
        EXPECT_TRUE(reference.x == last.x || reference.x == last.x + 1) << i;
        EXPECT_TRUE(reference.y == last.y || reference.y == last.y + 1) << i;
        steps += (reference.x != last.x) + (reference.y != last.y);
        last = reference;
        x = std::nextafter(x, 2.0f), y = std::nextafter(y, 2.0f);
    }
    EXPECT_EQ(last.x, 421);
    EXPECT_EQ(last.y, 334);
    EXPECT_EQ(steps, 2) << "one step a pixel on each axis";
}

TEST_F(Cells, ACellWhoseCornerLiesOutsideTheViewVanishesAndOneRunningPastTheEdgeIsClipped) {
    const float c = cellSize, X = 4.0f / 3;
    struct Case { float x, y; int painted; const char* what; } cases[] = {
        {-X - c / 2, 0, 0, "left of the view: nothing, though half of it would fit"},
        {0, -1 - c / 2, 0, "below the view"},
        {X - c / 2, 0, 32, "running past the right edge: the four columns inside"},
        {0, 1 - c / 2, 32, "running past the top edge: the four rows inside"},
        {X - c / 2, 1 - c / 2, 16, "past both"},
        {-X, -1, 64, "on the corner of the view"},
    };
    for (CellPath path : {perCharacterCells, batchedCells})
        for (const Case& k : cases) {
            const Image image = frameOn(path, [k] { drawIcon(k.x, k.y, markerImage); });
            int green = 0;  // the second painter's icon over the first's
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x) green += image.at(x, y) == Rgb{0, 255, 0};
            EXPECT_EQ(green, k.painted) << k.what << (path == batchedCells ? ", batched" : ", per character");
        }
}

TEST_F(Cells, MoreRunsThanTheAtlasHoldsAndRunsThatChangeFromPassToPassShowTheirOwnGlyphs) {
    // Each pass 2000 texts, more than the atlas keeps runs of, in layers over each other, and a line of several
    // runs; each pass other texts, so the strips of the pass before are given to new runs.
    for (int pass = 0; pass < 3; ++pass) {
        const auto paint = [pass] {
            for (int i = 0; i < 2000; ++i) {
                const std::string text = std::to_string(10000 * pass + 7 * i) + "x";
                const float x = -1.3f + static_cast<float>(i % 12) * 0.22f + static_cast<float>(i / 300) * 0.013f;
                const float y = 0.97f - static_cast<float>(i / 12 % 25) * 0.075f - static_cast<float>(i / 300) * 0.009f;
                drawText(x, y, 8 * cellSize, 0, text.c_str(), static_cast<int>(text.size()));
            }
            const std::string line = "Forty bytes of text, in three runs " + std::to_string(pass) + "....";
            drawText(-1.3f, -0.9f, 60 * cellSize, 0, line.c_str(), static_cast<int>(line.size()));
        };
        const Image reference = frameOn(perCharacterCells, paint);
        EXPECT_EQ(frameOn(batchedCells, paint).rgb, reference.rgb) << "pass " << pass;
    }
}

TEST_F(Cells, ARunWhoseCellsDoNotLieACellApartIsDrawnCellByCell) {
    // At 800x600 the raster position of this line's fifth cell, its offset summed in float, rounds to one pixel
    // further than four cells' widths from the first: the run cannot be one quad.
    const float x = -0.898333371f, y = 0.5f;
    const auto paint = [x, y] { drawText(x, y, 20 * cellSize, 0, "ABCDEFGHIJKLMNOP", 16); };
    const Image reference = frameOn(perCharacterCells, paint);
    const int first = reference.column(x), row = reference.row(y - cellSize);
    ASSERT_EQ(reference.cellRows(first, row), glyphRows('A'));
    ASSERT_EQ(reference.cellRows(first + 33, row), glyphRows('E')) << "the fifth cell a pixel further on";
    EXPECT_EQ(frameOn(batchedCells, paint).rgb, reference.rgb);
}

TEST_F(Cells, MoreQuadsInOneDrawThanTheBatchAndTheCommandListHoldAreAllDrawn) {
    // 20000 quads in one control's drawing, more than the batch holds and twenty times the waiting commands: small
    // green ones, then a red one.
    const auto paint = [] {
        const float green[4] = {0, 1, 0, 1}, red[4] = {1, 0, 0, 1};
        for (int i = 0; i < 19999; ++i) fillArea({-0.71f, 0.01f, 0.02f, 0.02f}, green);
        fillArea({0.5f, 0.6f, 0.1f, 0.1f}, red);
    };
    const Painter painter(paint);
    for (CellPath path : {batchedCells, perCharacterCells}) {
        cellPath = path;
        const Image image = displayAndCapture();
        EXPECT_EQ(image.atView(-0.7f, 0), (Rgb{0, 255, 0})) << (path == batchedCells ? "batched" : "per character");
        EXPECT_EQ(image.atView(0.55f, 0.55f), (Rgb{255, 0, 0})) << (path == batchedCells ? "batched" : "per character");
    }
}

TEST_F(Cells, TheFullAsciiMarksShowTheirRowsOnBothPathsAndTheClassicSetBlanksThemAgain) {
    std::string marks;
    for (const GlyphBitmap& mark : punctuationBitmaps) marks += static_cast<char>(mark.code);
    const float x = -0.9f, y = 0.5f;
    const auto paint = [&marks, x, y] { drawText(x, y, 30 * cellSize, 0, marks.c_str(), static_cast<int>(marks.size())); };
    for (FontGlyphs glyphs : {FontGlyphs::fullAscii, FontGlyphs::classic}) {
        setFontGlyphs(glyphs);
        for (CellPath path : {batchedCells, perCharacterCells}) {
            const Image image = frameOn(path, paint);
            for (std::size_t i = 0; i < marks.size(); ++i) {
                const GlyphBitmap& mark = punctuationBitmaps[i];
                const CellRows expected = glyphs == FontGlyphs::classic ? blackCell
                    : CellRows{mark.rows[0], mark.rows[1], mark.rows[2], mark.rows[3], mark.rows[4], mark.rows[5], mark.rows[6], mark.rows[7]};
                EXPECT_EQ(image.cell(x + static_cast<float>(i) * cellSize, y - cellSize), expected)
                    << "mark " << mark.code << (path == batchedCells ? ", batched" : ", per character")
                    << (glyphs == FontGlyphs::classic ? ", classic" : ", full ASCII");
            }
        }
    }
}

TEST_F(Cells, EveryByteShowsTheFontsRowsOnBothPaths) {
    // Sixteen bytes a line, each line a text of its own that fits whole (byte 0 ends a text, so it is left out).
    std::vector<std::string> lines(16);
    for (int b = 1; b < 256; ++b) lines[static_cast<std::size_t>(b / 16)] += static_cast<char>(b);
    const float c = cellSize, left = -1.3f, top = 0.9f;
    const auto paint = [&] {
        for (int k = 0; k < 16; ++k) {
            const std::string& line = lines[static_cast<std::size_t>(k)];
            const float start = left + static_cast<float>(k == 0) * c;
            drawText(start, top - static_cast<float>(k) * c, 20 * c, 0, line.c_str(), static_cast<int>(line.size()));
        }
    };
    for (CellPath path : {perCharacterCells, batchedCells}) {
        const Image image = frameOn(path, paint);
        for (int b = 1; b < 256; ++b)
            EXPECT_EQ(image.cell(left + static_cast<float>(b % 16) * c, top - static_cast<float>(b / 16 + 1) * c),
                      glyphRows(static_cast<unsigned char>(b)))
                << "byte " << b << (path == batchedCells ? ", batched" : ", per character");
    }
}

TEST_F(Cells, AtScaleTwoAndThreeEachFontPixelIsABlockOfThatSize) {
    for (int scale : {2, 3}) {
        setTextScale(scale);
        EXPECT_EQ(cellSize, static_cast<float>(16.0 * scale / 600));
        const float x = -0.5f, y = 0.25f;
        for (CellPath path : {perCharacterCells, batchedCells}) {
            const Image image = frameOn(path, [x, y] { drawText(x, y + cellSize, 10 * cellSize, 0, "QA", 2); });
            for (int p = 0; p < 2; ++p) {
                const CellRows rows = glyphRows("QA"[p]);
                const int left = image.column(x + static_cast<float>(p) * cellSize), bottom = image.row(y);
                for (int py = 0; py < 8 * scale; ++py)
                    for (int px = 0; px < 8 * scale; ++px) {
                        const bool lit = rows[static_cast<std::size_t>(7 - py / scale)] & (0x80 >> (px / scale));
                        ASSERT_EQ(image.at(left + px, bottom + py), lit ? (Rgb{0, 255, 0}) : (Rgb{0, 0, 0}))
                            << "scale " << scale << " glyph " << p << " pixel " << px << "," << py
                            << (path == batchedCells ? ", batched" : ", per character");
                    }
            }
        }
    }
    setTextScale(7);
    EXPECT_EQ(textScale, 4) << "kept within 1 to 4";
    setTextScale(0);
    EXPECT_EQ(textScale, 1);
}

}  // namespace
