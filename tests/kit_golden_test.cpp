// The test kit's images: PNG files written and read back, and golden images matched and mismatched, with the
// difference said and shown.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <zvk/zvk.h>

#include "kit_test.h"
#include "platform/platform.h"

namespace kit = zvk::testing;
namespace fs = std::filesystem;

namespace {

// The pixels of the PNG files under data/png, made by a program of their own.
kit::Image formulaImage() {
    // Pixels go in row by row from the top, three bytes each, so (x, y) starts at byte 3 * (7 * y
    // + x). The pixel (2, 1), for example, is 85, 81, 159.
    kit::Image image;
    image.width = 7;
    image.height = 5;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            image.rgb.insert(image.rgb.end(), {static_cast<std::uint8_t>((37 * x + 11 * y) % 256),
                                               static_cast<std::uint8_t>((53 * y + 7 * x * x) % 256),
                                               static_cast<std::uint8_t>((x * y * 29 + 101) % 256)});
    return image;
}

TEST(KitPng, ReadsRgbAndRgbaFilesWithEveryRowFilterAndDropsTheAlpha) {
    for (const char* name : {"every_filter_rgb.png", "every_filter_rgba.png", "imagemagick_rgb.png", "imagemagick_rgba.png"}) {
        const kit::Image read = kit::readPng(std::string(KIT_DATA) + "/png/" + name);
        EXPECT_EQ(read.width, 7) << name;
        // Comparing the bytes settles the height too: 7 * 5 * 3 = 105 of them at width 7 make five
        // rows. The RGBA files must give the same 105, with no alpha among them.
        EXPECT_EQ(read.rgb, formulaImage().rgb) << name;
    }
}

TEST(KitPng, WritesWhatItReadsBack) {
    const std::string path = (fs::temp_directory_path() / "zvk_kit_round_trip.png").string();
    kit::writePng(formulaImage(), path);
    EXPECT_EQ(kit::readPng(path).rgb, formulaImage().rgb);
    std::remove(path.c_str());
}

TEST(KitPng, ABrokenFileIsRefusedWithItsReason) {
    const std::string path = (fs::temp_directory_path() / "zvk_kit_broken.png").string();
    std::ifstream in(std::string(KIT_DATA) + "/png/every_filter_rgb.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The signature and the IHDR chunk take 8 + 25 = 33 bytes, so byte 40 is the eighth of the
    // next chunk, past its four length bytes and within what its CRC covers. The stored CRC stays
    // as it was and no longer matches.
    bytes[40] = static_cast<char>(bytes[40] ^ 1);  // inside the first IDAT chunk
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before readPng opens it.
    std::ofstream(path, std::ios::binary) << bytes;
    // EXPECT_THROW checks only the type, so the inner handler looks at the message and throws
    // again for the outer check to see.
    EXPECT_THROW(
        try { kit::readPng(path); } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("CRC"), std::string::npos) << e.what();
            throw;
        },
        std::runtime_error);
    std::remove(path.c_str());
}

class KitGoldenTest : public KitTest {
protected:
    // Clears what an interrupted run may have left: a stale golden would spoil the test that needs
    // none.
    KitGoldenTest() { fs::remove_all(folder); }
    ~KitGoldenTest() override { fs::remove_all(folder); }

    // Writes the golden of the image as ZVK_UPDATE_GOLDEN=1 does.
    void writeGolden(const kit::Image& image) {
        // While this is 1 matchesImage writes the golden instead of comparing, so it goes back to
        // 0 at once, or later mismatches would pass.
        setEnvironment("ZVK_UPDATE_GOLDEN", "1");
        EXPECT_TRUE(kit::matchesImage(image, golden, 0, nullptr));
        setEnvironment("ZVK_UPDATE_GOLDEN", "0");
    }

    // Declared first because the paths below are built from it. Their names must be those
    // matchesImage gives its files beside the golden.
    const fs::path folder = fs::temp_directory_path() / "zvk_kit_golden";
    const std::string golden = (folder / "panel.png").string();
    const std::string actual = (folder / "panel.actual.png").string();
    const std::string difference = (folder / "panel.diff.png").string();
};

TEST_F(KitGoldenTest, AFrameMatchesItsGoldenAndAChangedOneSaysWhereAndShowsIt) {
    Label label(0.1f, 0.1f, 0.5f, 0.1f, "Volume");
    kit::frame();
    writeGolden(kit::screenshot());
    std::string why;
    EXPECT_TRUE(kit::matchesImage(kit::screenshot(), golden, 0, &why)) << why;
    // Only the sixth letter changes, so the difference is confined to one cell.
    label.caption = "Volumf";
    kit::frame();
    EXPECT_FALSE(kit::matchesImage(kit::screenshot(), golden, 0, &why));
    EXPECT_NE(why.find("pixels differ from " + golden + " by more than 0"), std::string::npos) << why;
    EXPECT_NE(why.find(actual), std::string::npos) << why;
    // The difference is red just where the last letter's cell is, which the message's box names too.
    const kit::Image shown = kit::readPng(difference);
    const kit::DrawnText text = kit::drawnText().front();
    // Cells are 8 pixels wide, so the letter at index 5 starts 40 pixels into the text.
    const int cellX = text.x + 8 * 5;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const bool red = shown.at(x, y)[0] == 255 && shown.at(x, y)[1] == 0;
            const bool inCell = x >= cellX && x < cellX + 8 && y >= text.y && y < text.y + 8;
            // Checked one way only: a red pixel must lie in the cell, but pixels both letters
            // paint alike need not be red. ASSERT stops at the first stray one.
            ASSERT_TRUE(!red || inCell) << x << "," << y;
        }
    EXPECT_EQ(kit::readPng(actual).rgb, kit::screenshot().rgb);
    label.caption = "Volume";
    kit::frame();
    EXPECT_TRUE(kit::matchesImage(kit::screenshot(), golden, 0, &why)) << why;
    EXPECT_FALSE(fs::exists(actual));  // an earlier mismatch's files are gone
    EXPECT_FALSE(fs::exists(difference));
}

TEST_F(KitGoldenTest, EachChannelMayDifferByTheTolerance) {
    kit::Image image = formulaImage();
    writeGolden(image);
    // In a row of 7 the pixel (2, 1) is number 9, and its green is byte 28, which goes from 81 to
    // 84.
    image.rgb[3 * 9 + 1] = static_cast<std::uint8_t>(image.rgb[3 * 9 + 1] + 3);  // the pixel (2, 1), its green
    std::string why;
    // A difference of 3 passes a tolerance of 3 and fails one of 2, so the limit itself is
    // allowed.
    EXPECT_TRUE(kit::matchesImage(image, golden, 3, &why)) << why;
    EXPECT_FALSE(kit::matchesImage(image, golden, 2, &why));
    EXPECT_NE(why.find("1 pixel differs"), std::string::npos) << why;
    EXPECT_NE(why.find("the first at (2, 1)"), std::string::npos) << why;
}

TEST_F(KitGoldenTest, AMissingGoldenOrAnotherSizeIsAMismatch) {
    std::string why;
    // The constructor removed the folder, so there is no golden yet. The actual image is written
    // all the same.
    EXPECT_FALSE(kit::matchesImage(formulaImage(), golden, 0, &why));
    EXPECT_NE(why.find("ZVK_UPDATE_GOLDEN=1"), std::string::npos) << why;
    EXPECT_EQ(kit::readPng(actual).rgb, formulaImage().rgb);
    writeGolden(formulaImage());
    kit::Image wider = formulaImage();
    // Swapping the sides keeps the same 105 bytes, so only a comparison of the sizes can tell the
    // two images apart.
    wider.width = 5;
    wider.height = 7;
    EXPECT_FALSE(kit::matchesImage(wider, golden, 0, &why));
    EXPECT_NE(why.find("the image is 5x7, the golden 7x5"), std::string::npos) << why;
}

}  // namespace
