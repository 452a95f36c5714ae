// The settings panel's test, with GoogleTest and the toolkit's test kit: the screen driven through the routing,
// its text and pixels read back. The golden image's path is the first argument.
#include <gtest/gtest.h>

#include <zvk/testing.h>
#include <zvk/zvk.h>

#include "settings_panel.h"

namespace ui = zvk::testing;

namespace {

std::string golden;  // the panel's golden PNG

class SettingsTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ui::start(640, 480);
        echoEnabled = false;
        ui::setTime(0);  // the caret and the list's blink the same in every run
    }
    void SetUp() override {
        settings = &createSettings();
        ui::frame();
    }
    void TearDown() override { delete settings->panel; }

    Settings* settings = nullptr;
};

TEST_F(SettingsTest, LoadPutsTheFileFirstInTheRecentFiles) {
    ui::click(ui::find("File:"));
    ui::type("level1.map");
    ui::click(ui::find("Load"));
    ui::frame();
    EXPECT_EQ(ui::textOf(ui::find("Recent")), "Recent\nlevel1.map");
}

TEST_F(SettingsTest, ExportStaysDisabledUntilSomethingIsLoaded) {
    ui::click(ui::find("Export"));
    EXPECT_EQ(settings->exports, 0);
    ui::click(ui::find("File:"));
    ui::type("level1.map\n");  // Enter loads too
    ui::click(ui::find("Export"));
    EXPECT_EQ(settings->exports, 1);
}

TEST_F(SettingsTest, AboutIsModal) {
    ui::click(ui::find("File:"));
    ui::type("level1.map");
    ui::click(ui::find("About"));
    ASSERT_EQ(ui::findAll("About").size(), 2u);  // the button and its dialog
    ui::click(ui::find("Load"));                 // behind the dialog: it does not fire
    EXPECT_TRUE(settings->recent->items.empty());
    ui::click(ui::find("OK"));
    EXPECT_EQ(ui::findAll("About").size(), 1u);
    ui::click(ui::find("Load"));
    EXPECT_EQ(settings->recent->items.size(), 1u);
}

TEST_F(SettingsTest, WorksFromTheKeyboard) {
    ui::click(ui::find("File:"));
    ui::type("level2.map");
    ui::keyChar('\t');  // to Load
    ui::keyChar(' ');
    EXPECT_EQ(settings->recent->items.front(), "level2.map");
}

TEST_F(SettingsTest, LooksAsItsGolden) {
    ui::click(ui::find("File:"));
    ui::type("level1.map");
    ui::frame();
    std::string why;
    EXPECT_TRUE(ui::matchesImage(ui::screenshot(), golden, 2, &why)) << why;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1) golden = argv[1];
    return RUN_ALL_TESTS();
}
