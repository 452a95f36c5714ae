// The glyph table without GL: every byte's image, the blank and shared images, the bitmap orientation.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include <zvk/text/font_glyphs.h>

#include "text/font.h"
#include "text/font_data.h"

namespace {

// The 116 codes without a glyph: control characters, space, the other ASCII punctuation, and every
// Windows-1251 character outside the Russian alphabet.
bool blankCode(int code) {
    // The ranges hold 42 + 2 + 5 + 45 + 15 + 7 = 116 codes. The gaps at 0x60, 0xA8 and 0xB8 are
    // deliberate: those three codes have glyphs, so the ranges around them must not be merged.
    return code <= 0x29 || code == 0x3F || code == 0x40 || (code >= 0x5B && code <= 0x5F) ||
           (code >= 0x7B && code <= 0xA7) || (code >= 0xA9 && code <= 0xB7) || (code >= 0xB9 && code <= 0xBF);
}

// Where char is signed, codes from 0x80 up turn negative here, 0xC0 into -64, which is the index
// the table expects.
const float* imageOf(int code) { return glyphImage(static_cast<char>(code)); }

// An image as the font table writes it: 8 row bytes, top row first, most significant bit leftmost.
std::array<int, 8> rowsOf(const float* image) {
    std::array<int, 8> rows{};
    // The image stores its bottom row first, so row r of the result is read from row 7 - r: r = 0
    // reads floats 56 to 63. Column 0 sets bit 0x80 and column 7 sets bit 0x01.
    for (int r = 0; r < 8; ++r)
        for (int x = 0; x < 8; ++x)
            if (image[(7 - r) * 8 + x] != 0) rows[static_cast<std::size_t>(r)] |= 0x80 >> x;
    return rows;
}

class GlyphTableTest : public testing::Test {
protected:
    // The glyph table is a global that outlives each test, so it is built before every one of
    // them, and a test that selects another glyph set has to select the classic one again.
    void SetUp() override { buildGlyphTable(); }
};

TEST_F(GlyphTableTest, EveryByteHasAnImageOfZerosAndOnes) {
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        const float* image = imageOf(code);
        // A null image ends the test here, before the loop below would read through it.
        ASSERT_NE(image, nullptr);
        // With only zeros and ones in the 64 floats, the nonzero test in rowsOf loses nothing, and
        // comparing rows is as good as comparing pixels.
        for (int v = 0; v < 64; ++v) EXPECT_TRUE(image[v] == 0 || image[v] == 1);
    }
}

TEST_F(GlyphTableTest, UnmappedBytesShowTheBlankImageAndTheOthersAGlyph) {
    int blanks = 0;
    // Holds addresses, not pixels: two codes count once only if they share one image, while equal
    // drawings stored twice count as two.
    std::set<const float*> glyphs;
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        const float* image = imageOf(code);
        if (blankCode(code)) {
            ++blanks;
            EXPECT_EQ(image, blankImage);
        } else {
            EXPECT_NE(rowsOf(image), (std::array<int, 8>{}));
            glyphs.insert(image);
        }
    }
    EXPECT_EQ(blanks, 116);
    // 256 codes less 116 blanks leave 140, and 18 Cyrillic letters reuse a Latin image, which
    // leaves 122 distinct ones.
    EXPECT_EQ(glyphs.size(), 122u);
    EXPECT_EQ(rowsOf(blankImage), (std::array<int, 8>{}));
}

TEST_F(GlyphTableTest, GraveAccentHasAGlyphButTheApostropheIsBlank) {
    // 0x60 lies just past the blank range that ends at 0x5F, while 0x27 falls inside the one that
    // ends at 0x29.
    EXPECT_EQ(rowsOf(imageOf(0x60)), (std::array<int, 8>{0x00, 0x18, 0x18, 0x08, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(imageOf(0x27), blankImage);
}

TEST_F(GlyphTableTest, CyrillicLettersShareTheImageOfTheirLatinTwin) {
    // These 18 pairs are the difference between the 140 codes with a glyph and the 122 images. A
    // pair added or removed here changes that count too.
    const std::vector<std::pair<int, char>> shared = {
        {0xC0, 'A'}, {0xC2, 'B'}, {0xC5, 'E'}, {0xCA, 'K'}, {0xCC, 'M'}, {0xCD, 'H'},
        {0xCE, 'O'}, {0xD0, 'P'}, {0xD1, 'C'}, {0xD2, 'T'}, {0xD5, 'X'}, {0xE0, 'a'},
        {0xE5, 'e'}, {0xEA, 'k'}, {0xEE, 'o'}, {0xF0, 'p'}, {0xF1, 'c'}, {0xF5, 'x'}};
    for (const auto& [cyrillic, latin] : shared) EXPECT_EQ(imageOf(cyrillic), glyphImage(latin)) << cyrillic;
}

TEST_F(GlyphTableTest, LookalikesWithImagesOfTheirOwnHaveTheSamePixels) {
    // The addresses must differ although the rows match, so these two letters each add to the
    // count of distinct images.
    EXPECT_NE(imageOf(0xF3), glyphImage('y'));  // у
    EXPECT_EQ(rowsOf(imageOf(0xF3)), rowsOf(glyphImage('y')));
    EXPECT_NE(imageOf(0xFC), glyphImage('b'));  // ь
    EXPECT_EQ(rowsOf(imageOf(0xFC)), rowsOf(glyphImage('b')));
}

TEST_F(GlyphTableTest, ImagesRunFromTheBottomRowWithTheLeftmostPixelFirst) {
    const float* a = glyphImage('A');  // rows 00 3E 42 ...: top row empty, the next one .#####..
    // Index 57 is column 1 of the top row, and index 50 is column 2 of the row below it, where
    // 0x3E has its bit 0x20 set.
    EXPECT_EQ(a[8 * 7 + 1], 0.0f);
    EXPECT_EQ(a[8 * 6 + 2], 1.0f);
    struct Glyph {
        int code;
        std::array<int, 8> rows;
    };
    // Shapes without symmetry, some touching an edge, so that a flipped or mirrored image fails.
    // The last row of Q, 0x01, is float 7 of its image, and the first row of j, 0x08, is float 60.
    const Glyph glyphs[] = {
        {'Q', {0x00, 0x3C, 0x42, 0x42, 0x4A, 0x46, 0x3E, 0x01}},
        {'j', {0x08, 0x00, 0x08, 0x08, 0x08, 0x08, 0x10, 0x00}},
        {'4', {0x00, 0x42, 0x42, 0x7E, 0x02, 0x02, 0x02, 0x00}},
        {0xC4, {0x00, 0x1C, 0x24, 0x24, 0x24, 0x24, 0x7E, 0x42}},  // Д
        {0xDA, {0x00, 0xC0, 0x40, 0x7C, 0x42, 0x42, 0x7C, 0x00}},  // Ъ
        {0xB8, {0x24, 0x00, 0x3C, 0x42, 0x7C, 0x40, 0x3C, 0x00}},  // ё
    };
    for (const Glyph& glyph : glyphs) EXPECT_EQ(rowsOf(imageOf(glyph.code)), glyph.rows) << glyph.code;
}

TEST_F(GlyphTableTest, TheTableIsIndexedFromItsMiddleWithSignedBytes) {
    EXPECT_EQ(glyphTable.middle, glyphTable.entries + 128);
    // The signed byte is added to 128: -64 gives entry 64, and 0xFF, which is -1, gives entry 127.
    EXPECT_EQ(glyphTable.entries[128 - 64], imageOf(0xC0));  // 0xC0 is -64 as a signed byte
    EXPECT_EQ(glyphTable.entries[128 + 0x41], glyphImage('A'));
    EXPECT_EQ(glyphTable.entries[128 - 1], imageOf(0xFF));
    EXPECT_EQ(rowsOf(glyphTable.entries[128 - 1]), (std::array<int, 8>{0, 0, 0x3E, 0x42, 0x3E, 0x22, 0x42, 0}));  // я
}

TEST_F(GlyphTableTest, BuildingAgainChangesNothing) {
    const GlyphTable before = glyphTable;
    // The copied entries are only pointers to images. The pixels are read out before the second
    // build, because a build that rewrote an image in place would leave its address unchanged.
    std::vector<std::array<int, 8>> pixels;
    for (const float* image : before.entries) pixels.push_back(rowsOf(image));
    buildGlyphTable();
    EXPECT_EQ(glyphTable.middle, before.middle);
    for (std::size_t code = 0; code < 256; ++code) {
        EXPECT_EQ(glyphTable.entries[code], before.entries[code]) << code;
        EXPECT_EQ(rowsOf(glyphTable.entries[code]), pixels[code]) << code;
    }
}

TEST_F(GlyphTableTest, TheFullAsciiSetAddsTheMarksAndTheClassicSetComesBackByteForByte) {
    const GlyphTable classic = glyphTable;
    std::vector<std::array<int, 8>> pixels;
    for (const float* image : classic.entries) pixels.push_back(rowsOf(image));
    setFontGlyphs(FontGlyphs::fullAscii);
    // Starts at 0x21, since the space at 0x20 has nothing to draw.
    for (int code = 0x21; code <= 0x7E; ++code) EXPECT_NE(imageOf(code), blankImage) << "printable ASCII " << code;
    for (const GlyphBitmap& mark : punctuationBitmaps) {
        const std::array<int, 8> rows = rowsOf(imageOf(mark.code));
        // Compares all 8 row bytes in order, so the bitmap's rows must run from the top with the
        // leftmost pixel in the highest bit, as rowsOf gives them.
        EXPECT_TRUE(std::equal(rows.begin(), rows.end(), mark.rows)) << "the mark " << mark.code;
    }
    for (int code = 0; code < 256; ++code) {
        bool added = false;
        for (const GlyphBitmap& mark : punctuationBitmaps) added |= mark.code == code;
        if (!added) {
            EXPECT_EQ(imageOf(code), classic.middle[static_cast<signed char>(code)]) << "unchanged " << code;
        }
    }
    // Needed for the checks below and for whatever runs later in this process, as the choice of
    // glyph set is global.
    setFontGlyphs(FontGlyphs::classic);
    for (std::size_t i = 0; i < 256; ++i) {
        EXPECT_EQ(glyphTable.entries[i], classic.entries[i]) << i;
        EXPECT_EQ(rowsOf(glyphTable.entries[i]), pixels[i]) << i;
    }
}

}  // namespace
