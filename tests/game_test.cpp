// The example game as a player meets it at 800x600, under the modern input rules: the HUD, Esc, W A S D held or
// against typing, a click that focuses the name field, the wheel, a drag of the slider, shooting.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "demo_driver.h"

namespace {

const float c = static_cast<float>(16.0 / 600);  // one cell at 800x600
// The levels list box and the volume slider in view units, from their placements (0.6, 0.2, 0.4, 0.15) and
// (0.6, 0.4, 0.4, 0.15); the name field's black line, from (0.6, 0.05, 0.4, 0.12).
const float listLeft = 0.2f, listTop = 0.6f, listWidth = 0.8f;
const float sliderLeft = 0.2f, sliderTop = 0.2f, sliderWidth = 0.8f;
const float fieldY = 0.9f - 0.24f + 1.5f * c;
// The Quit button, from (0.6, 0.6, 0.4, 0.1); the quit dialog's Stay button lies on it.
const float quitX = 0.6f, quitY = -0.3f;

WindowPixel pixel(float x, float y) { return viewToWindow(x, y, 800, 600); }

class Game : public testing::Test {
protected:
    void SetUp() override {
        game.moveTo(20, 580);  // into the window, over the ground and no control
        ASSERT_TRUE(game.waitForOutput("Tick 2\n"));
    }
    void TearDown() override {
        if (HasFailure()) game.saveScreenshot(std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png");
        EXPECT_TRUE(game.running()) << game.errors();
    }
    // The output of whole frames drawn after this call, once two more have been drawn.
    std::string framesFromNow() {
        const std::size_t mark = game.output().size();
        EXPECT_TRUE(game.waitForOutput("Tick ", game.countInOutput("Tick ") + 3));
        const std::string later = game.output().substr(mark);
        return later.substr(later.find("\nTick ", later.find("Tick ")) + 1);  // from the second frame on
    }

    DemoDriver game{800, 600, {}, gameProgram};
};

TEST_F(Game, TheHudCountsTicksOverATexturedFoggedGround) {
    ASSERT_TRUE(game.waitForOutput("Tick 6\n"));
    const Image image = game.waitForScreen([](const Image& s) { return s.cell(-1, 1 - 2 * c) == glyphRows('T'); });
    EXPECT_EQ(image.cell(-1, 1 - 2 * c), glyphRows('T')) << "the HUD's first letter, whatever the scene left enabled";
    EXPECT_EQ(image.cell(-1 + c, 1 - 2 * c), glyphRows('i'));
    std::set<int> ground;  // checkers of two colours near the bottom edge, under fog
    for (int x = 10; x < 90; x += 3) {
        const Rgb p = image.at(x, 5);
        ground.insert(p.r << 16 | p.g << 8 | p.b);
    }
    EXPECT_GE(ground.size(), 2u) << "a textured ground";
}

TEST_F(Game, EscHidesTheMenuAndShowsItAgain) {
    ASSERT_NE(framesFromNow().find("Levels\n"), std::string::npos);
    game.key("Escape");
    const std::string hidden = framesFromNow();
    EXPECT_EQ(hidden.find("Levels\n"), std::string::npos) << hidden;
    EXPECT_EQ(hidden.find("Your name:"), std::string::npos);
    EXPECT_NE(hidden.find("Tick "), std::string::npos) << "the HUD stays";
    game.key("Escape");
    EXPECT_NE(framesFromNow().find("Levels\n"), std::string::npos);
}

TEST_F(Game, WasdMovesTheCameraOnlyWhileNoTextInputHasTheKeys) {
    game.key("w");
    ASSERT_TRUE(game.waitForOutput("Camera at 0.0 -0.5\n"));
    framesFromNow();  // the key's release has come: a tick before it may have taken one more step
    const int steps = game.countInOutput("Camera at");
    const WindowPixel field = pixel(0.5f, fieldY);
    game.click(field.x, field.y);  // the click gives the name field the keys
    game.type("wasd");
    game.key("Return");
    ASSERT_TRUE(game.waitForOutput("Name: wasd\n"));
    EXPECT_EQ(game.countInOutput("Camera at"), steps) << "typing does not steer";
    EXPECT_EQ(game.countInOutput("Shot at"), 0) << "the click on the field";
    game.click(20, 580);  // a shot into the scene, which takes the keys from the field
    ASSERT_TRUE(game.waitForOutput("Shot at 20 580\n"));
    game.key("d");
    EXPECT_TRUE(game.waitForOutput("Camera at 0.5 "));
}

TEST_F(Game, TabAndShiftTabWalkTheControlsThatTakeKeysAndAToastLeavesTheFocus) {
    game.key("Tab");  // past the HUD, a label, to the name field
    game.type("q");
    game.key("Return");
    ASSERT_TRUE(game.waitForOutput("Name: q\n"));
    ASSERT_TRUE(game.waitForOutput("Saved q\n")) << "the toast, made while the field has the keys";
    game.key("Tab Return");  // the list box chooses its first row
    ASSERT_TRUE(game.waitForOutput("Level: Level 1\n"));
    game.key("shift+Tab");  // back to the name field
    game.type("r");
    game.key("Return");
    EXPECT_TRUE(game.waitForOutput("Name: qr\n"));
    EXPECT_EQ(game.countInOutput("Camera at"), 0);
}

TEST_F(Game, OnlyTheTopButtonOfTwoFiresAndAButtonThatDeletesItselfStillTookItsPress) {
    const WindowPixel quit = pixel(quitX, quitY);
    game.click(quit.x, quit.y);
    ASSERT_TRUE(game.waitForOutput("Really quit?\n"));
    game.key("space");  // the dialog gave its button the keys
    ASSERT_TRUE(game.waitForOutput("Stayed\n"));
    game.click(quit.x, quit.y);
    ASSERT_TRUE(game.waitForOutput("Quit pressed\n", 2));
    framesFromNow();
    game.click(quit.x, quit.y);  // on Stay, which lies on Quit: Stay alone fires and deletes the dialog
    ASSERT_TRUE(game.waitForOutput("Stayed\n", 2));
    const std::string after = framesFromNow();
    EXPECT_EQ(after.find("Really quit?"), std::string::npos) << "the dialog is gone";
    EXPECT_EQ(game.countInOutput("Quit pressed"), 2) << "the Quit button under Stay did not fire";
    EXPECT_EQ(game.countInOutput("Shot at"), 0) << "the press that deleted its button was the overlay's";
}

TEST_F(Game, AHeldKeyWalksOnUntilItsRelease) {
    game.xdotool("keydown w");
    ASSERT_TRUE(game.waitForOutput("Camera at 0.0 -1.5\n")) << "three steps while held";
    game.xdotool("keyup w");
    const int steps = game.countInOutput("Camera at");
    framesFromNow();
    EXPECT_LE(game.countInOutput("Camera at"), steps + 1) << "at most the tick under way after the release";
    const int after = game.countInOutput("Camera at");
    framesFromNow();
    EXPECT_EQ(game.countInOutput("Camera at"), after) << "no walking once released";
}

TEST_F(Game, TheSliderFollowsADragAndItsReleaseOutsideIt) {
    const float trackY = sliderTop - 3 * c;
    const WindowPixel start = pixel(sliderLeft + sliderWidth / 2, trackY), on = pixel(sliderLeft + 0.75f * sliderWidth, trackY);
    game.xdotool("mousemove --sync " + std::to_string(start.x) + " " + std::to_string(start.y) + " mousedown 1");
    ASSERT_TRUE(game.waitForOutput("Volume: 0.50\n"));
    game.xdotool("mousemove --sync " + std::to_string(on.x) + " " + std::to_string(on.y));
    ASSERT_TRUE(game.waitForOutput("Volume: 0.75\n"));
    game.xdotool("mousemove --sync 790 590 mouseup 1");  // past the slider's right end, over the scene
    EXPECT_TRUE(game.waitForOutput("Volume: 1.00\n", 2)) << "the drag, then the release outside the slider";
    EXPECT_EQ(game.countInOutput("Shot at"), 0) << "a press the overlay took";
}

TEST_F(Game, TheWheelScrollsTheListAndClicksOnControlsDoNotShoot) {
    const WindowPixel overList = pixel(listLeft + listWidth / 2, listTop - 5 * c);
    game.moveTo(overList.x, overList.y);
    game.xdotool("click 5");  // one notch down
    ASSERT_NE(framesFromNow().find("Levels\nLevel 2\n"), std::string::npos) << "the list starts at its second level";
    game.xdotool("click 5 click 5 click 4");
    EXPECT_NE(framesFromNow().find("Levels\nLevel 3\n"), std::string::npos);
    EXPECT_EQ(game.countInOutput("Level: "), 0) << "a notch never chooses";
    EXPECT_EQ(game.countInOutput("Shot at"), 0);
    const WindowPixel row0 = pixel(listLeft + 3 * c, listTop - 3.5f * c);
    game.click(row0.x, row0.y);
    ASSERT_TRUE(game.waitForOutput("Level: Level 3\n"));
    EXPECT_EQ(game.countInOutput("Shot at"), 0) << "a click the overlay took";
    game.click(20, 580);
    EXPECT_TRUE(game.waitForOutput("Shot at 20 580\n"));
}

}  // namespace
