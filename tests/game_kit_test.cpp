// The example game's screens in-process with the test kit, each test in a process of its own on the kit's runner:
// the HUD's ticks, the name field focused by a click, Esc and F2, the disabled Online button, shots only where the
// overlay took nothing, the quit dialog over Quit, the modal "Game over" dialog, the sectors E adds, the wheel.
#include <GL/glut.h>
#include <gtest/gtest.h>

#include <string>

#include <zvk/testing.h>
#include <zvk/zvk.h>

#include "game.h"

namespace ui = zvk::testing;

namespace {

class GameScreens : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ui::start(800, 600);
        startGame();
        reshapeHook(windowWidth, windowHeight);  // the game's projection, which its window's first reshape loads
        echoEnabled = false;
        ui::setTime(0);
        ui::frame();
    }
};

TEST_F(GameScreens, TheHudCountsTheTicksInTheTopLeftCorner) {
    ui::frame();
    ui::frame();
    const Widget* hud = ui::find("Tick 3");
    ASSERT_NE(hud, nullptr);
    const ui::DrawnText caption = ui::drawnText().front();
    EXPECT_EQ(caption.control, hud);
    EXPECT_EQ(caption.utf8, "Tick 3");
    EXPECT_EQ(caption.x, 0);
    EXPECT_EQ(caption.y, 8);  // its caption on the label's second row
}

TEST_F(GameScreens, AClickFocusesTheNameFieldAndEnterNamesThePilot) {
    ui::click(ui::find("Your name:"));
    EXPECT_TRUE(keysGoToTextInput());
    ui::type("Юрий\n");
    ui::frame();
    EXPECT_NE(ui::find("Пилот: Юрий"), nullptr);
    EXPECT_NE(ui::find("Saved Юрий"), nullptr) << "the toast";
    EXPECT_EQ(ui::textOf(ui::find("Your name:")), "Your name:\nЮрий");
}

TEST_F(GameScreens, EscHidesTheSettingsAndF2ShowsThemAgain) {
    ui::keyChar(27);
    ui::frame();
    EXPECT_EQ(ui::find("Levels"), nullptr);
    EXPECT_EQ(ui::textOf(ui::find("Settings (F2)")), "");
    ui::key(GLUT_KEY_F2);
    ui::frame();
    EXPECT_NE(ui::find("Levels"), nullptr);
    EXPECT_EQ(ui::textOf(ui::find("Settings (F2)")), "Settings (F2)");
}

// A shot lowers the health and is logged; a click on a control, a disabled one too, shoots nothing.
TEST_F(GameScreens, OnlyAClickThatTheOverlayDidNotTakeShoots) {
    const auto* health = dynamic_cast<const ProgressBar*>(ui::find("Health"));
    ASSERT_NE(health, nullptr);
    ui::click(ui::find("Online"));
    ui::click(ui::find("Sound"));
    EXPECT_FLOAT_EQ(health->value, 1.0f);
    ui::clickAt(20, 580);
    EXPECT_FLOAT_EQ(health->value, 0.9f);
    ui::frame();
    bool logged = false;
    for (const ui::DrawnText& text : ui::drawnText()) logged |= text.utf8.find("fired 20 580") != std::string::npos;
    EXPECT_TRUE(logged) << "the shot's line in the log";
}

TEST_F(GameScreens, TheQuitDialogsButtonLiesOnQuitAndDeletesTheDialog) {
    const Widget* quit = ui::find("Quit");
    ui::click(quit);
    ASSERT_NE(ui::find("Really quit?"), nullptr);
    const ui::PixelRect stay = ui::pixelRect(ui::find("Stay")), under = ui::pixelRect(quit);
    EXPECT_EQ(stay.x, under.x);
    EXPECT_EQ(stay.y, under.y);
    EXPECT_EQ(ui::find("Stay"), controlAt(stay.x + 1, stay.y + 1));
    ui::click(ui::find("Stay"));
    EXPECT_EQ(ui::find("Really quit?"), nullptr);
    EXPECT_EQ(ui::find("Stay"), nullptr);
}

TEST_F(GameScreens, UnderTheModalGameOverDialogNothingElseTakesInput) {
    ui::keyChar('g');
    ASSERT_NE(ui::find("Game over"), nullptr);
    ui::click(ui::find("Quit"));
    EXPECT_EQ(ui::find("Really quit?"), nullptr);
    ui::clickAt(20, 580);
    EXPECT_FLOAT_EQ(dynamic_cast<const ProgressBar*>(ui::find("Health"))->value, 1.0f) << "no shot through the dialog";
    ui::click(ui::find("OK"));
    EXPECT_EQ(ui::find("Game over"), nullptr);
}

TEST_F(GameScreens, ESectorsFillTheListAndTheWheelScrollsTheLevels) {
    ui::keyChar('e');
    ui::keyChar('e');
    ui::frame();
    EXPECT_EQ(ui::textOf(ui::find("Sectors")), "Sectors\nSector 1\nSector 2");
    const std::string levels = ui::textOf(ui::find("Levels"));
    ASSERT_EQ(levels.rfind("Levels\nLevel 1\n", 0), 0u) << levels;
    const ui::PixelRect list = ui::pixelRect(ui::find("Levels"));
    ui::wheel(2, list.x + list.width / 2, list.y + list.height / 2);
    ui::frame();
    EXPECT_EQ(ui::textOf(ui::find("Levels")).rfind("Levels\nLevel 3\n", 0), 0u) << ui::textOf(ui::find("Levels"));
}

}  // namespace
