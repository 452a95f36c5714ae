// The example game as a player meets it at two window sizes, under the modern input rules: the HUD in its corner,
// the settings panel and its rows, the Save and Load buttons side by side, the log of lines, Esc and F2, W A S D held or against typing, a click that focuses the name field,
// the name field's editing and its clipboard against another program, the wheel, a drag of the slider, the quit dialog, the modal "Game over" dialog, shooting;
// the options window (F3) moved by its caption, its tabs, the quality drop-down, the scrolling audio page, the key binders and the field of view.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <thread>

#include <zvk/text/cp1251.h>

#include "demo_driver.h"
#include "shell_output.h"

namespace {

struct WindowSize {
    int width, height;
};

void PrintTo(const WindowSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

// The game's screen in window pixels (y down from the top), from its anchors and rows in 8-pixel cells: the
// settings panel 30 cells wide, one cell in from the top-right corner, its rows from 4 cells down, one cell apart;
// the "Game over" dialog 24 by 9 cells in the middle.
struct Layout {
    int width, height;
    int inner() const { return width - 8 - 240 + 8; }  // the left edge of the panel's rows, 28 cells wide
    WindowPixel field() const { return {inner() + 20, 68}; }           // the name row (6 cells from 32), its field
    WindowPixel listRow0() const { return {inner() + 24, 116}; }      // the levels row (11 cells from 88)
    WindowPixel overList() const { return {inner() + 112, 140}; }
    WindowPixel slider(float value) const { return {inner() + static_cast<int>(value * 224), 216}; }  // its track
    WindowPixel quit() const { return {inner() + 20, 252}; }           // the last row (3 cells from 240)
    WindowPixel okButton() const { return {width / 2, height / 2}; }   // the dialog's row (3 cells from its top + 24)
    WindowPixel sound() const { return {inner() + 20, 284}; }          // the rows after Quit, 3 cells each
    WindowPixel qualityNext() const { return {inner() + 212, 316}; }   // the choice's right arrow cell
    WindowPixel online() const { return {inner() + 20, 348}; }
    WindowPixel save() const { return {inner() + 20, 380}; }           // the last row's two buttons, each on its far side
    WindowPixel load() const { return {inner() + 204, 380}; }
    // The status panel, 30 by 23 cells one cell in from the bottom-right corner: its rows from 3 cells down.
    int statusTop() const { return height - 8 - 184; }
    int healthBarY() const { return statusTop() + 24 + 28; }            // the bar on the health row's fourth cell row
    // The log, 6 cells high 13 below the rows' top: its text a cell in, in four rows; a row's lowest pixel from the bottom.
    int logLeft() const { return width - 8 - 240 + 16; }
    int logRowBottom(int row) const { return height - 1 - (statusTop() + 143 + 8 * row); }
    // The options window, 34 by 27 cells, a cell in and 5 cells down from the top-left corner: its caption's row at
    // 40, its tabs from 64 (their captions on the row at 72, a cell in), a page's rows from 120 and 24 pixels in.
    static WindowPixel tab(int i) { return {24 + 8 * (3 + 7 * i) + 4, 76}; }  // the middle cell of " Video ", " Audio ", " Keys "
    static WindowPixel quality() { return {140, 132}; }                         // the drop-down, the page's first row
    static WindowPixel listRow(int k) { return {252, 156 + 8 * k}; }           // its open list's rows, a cell below it
    static WindowPixel viewCaption() { return {60, 164}; }                      // the field of view, 4 cells down
    static WindowPixel fullScreen() { return {60, 212}; }                       // the radio group, 8 cells down: its second option
    static WindowPixel channelTrack(int k, int scrolled) { return {144, 152 + 48 * k - 8 * scrolled}; }  // sliders of 5 cells
    static WindowPixel binder(int k) { return {140, 132 + 32 * k}; }           // the key binders, 3 cells each
};

class Game : public testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override {
        game.moveTo(20, layout.height - 20);  // into the window, over the ground and no control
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
    void click(WindowPixel at) { game.click(at.x, at.y); }
    void moveTo(WindowPixel at) { game.moveTo(at.x, at.y); }
    // A press at the first point, moves through the others with the button held, and the release at the last.
    void drag(std::initializer_list<WindowPixel> path) {
        moveTo(*path.begin());
        game.xdotool("mousedown 1");
        for (WindowPixel at : path) moveTo(at);
        game.xdotool("mouseup 1");
    }

    const Layout layout{GetParam().width, GetParam().height};
    DemoDriver game{layout.width, layout.height, {}, gameProgram};
};

TEST_P(Game, TheHudCountsTicksInTheTopLeftCornerOverATexturedFoggedGround) {
    ASSERT_TRUE(game.waitForOutput("Tick 6\n"));
    const int row = layout.height - 16;  // the HUD's caption fills its second cell row
    const Image image = game.waitForScreen([row](const Image& s) { return s.cellRows(0, row) == glyphRows('T'); });
    EXPECT_EQ(image.cellRows(0, row), glyphRows('T')) << "the HUD's first letter, whatever the scene left enabled";
    EXPECT_EQ(image.cellRows(8, row), glyphRows('i'));
    std::set<int> ground;  // checkers of two colours near the bottom edge, under fog
    for (int x = 10; x < 90; x += 3) {
        const Rgb p = image.at(x, 5);
        ground.insert(p.r << 16 | p.g << 8 | p.b);
    }
    EXPECT_GE(ground.size(), 2u) << "a textured ground";
}

TEST_P(Game, EscAndF2HideTheSettingsPanelAndShowItAgain) {
    ASSERT_NE(framesFromNow().find("Levels\n"), std::string::npos);
    game.key("Escape");
    const std::string hidden = framesFromNow();
    EXPECT_EQ(hidden.find("Levels\n"), std::string::npos) << hidden;
    EXPECT_EQ(hidden.find("Your name:"), std::string::npos);
    EXPECT_NE(hidden.find("Tick "), std::string::npos) << "the HUD stays";
    game.key("F2");
    EXPECT_NE(framesFromNow().find("Levels\n"), std::string::npos);
    game.key("F2");
    EXPECT_EQ(framesFromNow().find("Your name:"), std::string::npos) << "F2 hides the panel and its rows as one";
    game.key("Escape");
    EXPECT_NE(framesFromNow().find("Your name:"), std::string::npos);
}

TEST_P(Game, WasdMovesTheCameraOnlyWhileNoTextInputHasTheKeys) {
    game.key("w");
    ASSERT_TRUE(game.waitForOutput("Camera at 0.0 -0.5\n"));
    framesFromNow();  // the key's release has come: a tick before it may have taken one more step
    const int steps = game.countInOutput("Camera at");
    click(layout.field());  // the click gives the name field the keys
    game.type("wasd");
    game.key("Return");
    ASSERT_TRUE(game.waitForOutput("Name: wasd\n"));
    EXPECT_EQ(game.countInOutput("Camera at"), steps) << "typing does not steer";
    EXPECT_EQ(game.countInOutput("Shot at"), 0) << "the click on the field";
    game.click(20, layout.height - 20);  // a shot into the scene, which takes the keys from the field
    ASSERT_TRUE(game.waitForOutput("Shot at 20 " + std::to_string(layout.height - 20) + "\n"));
    game.key("d");
    EXPECT_TRUE(game.waitForOutput("Camera at 0.5 "));
}

TEST_P(Game, TabAndShiftTabWalkTheControlsThatTakeKeysAndAToastLeavesTheFocus) {
    game.key("Tab");  // past the HUD, a label, to the name field
    game.type("q");
    game.key("Return");
    ASSERT_TRUE(game.waitForOutput("Name: q\n"));
    ASSERT_TRUE(game.waitForOutput("Saved q\n")) << "the toast, made while the field has the keys";
    // Return's release is handled before Return comes again: freeglut, ignoring key repeats, takes a release that
    // it handles while the key is down again for a repeat, and drops the next press, whichever key it is.
    framesFromNow();
    game.key("Tab Return");  // the list box chooses its first row
    ASSERT_TRUE(game.waitForOutput("Level: Level 1\n"));
    game.key("shift+Tab");  // back to the name field
    game.type("r");
    game.key("Return");
    ASSERT_TRUE(game.waitForOutput("Name: qr\n"));
    framesFromNow();
    game.key("Tab");  // to the list box again
    framesFromNow();
    game.xdotool("keydown Shift_L key Tab keyup Shift_L");  // Shift held through the Tab, as a person types it
    framesFromNow();
    game.type("s");
    game.key("Return");
    EXPECT_TRUE(game.waitForOutput("Name: qrs\n"));
    EXPECT_EQ(game.countInOutput("Camera at"), 0);
}

TEST_P(Game, OnlyTheTopButtonOfTwoFiresAndAButtonThatDeletesItselfStillTookItsPress) {
    const WindowPixel quit = layout.quit();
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

TEST_P(Game, AHeldKeyWalksOnUntilItsRelease) {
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

TEST_P(Game, TheSliderFollowsADragAndItsReleaseOutsideIt) {
    const WindowPixel start = layout.slider(0.5f), on = layout.slider(0.75f);
    game.xdotool("mousemove --sync " + std::to_string(start.x) + " " + std::to_string(start.y) + " mousedown 1");
    ASSERT_TRUE(game.waitForOutput("Volume: 0.50\n"));
    game.xdotool("mousemove --sync " + std::to_string(on.x) + " " + std::to_string(on.y));
    ASSERT_TRUE(game.waitForOutput("Volume: 0.75\n"));
    game.xdotool("mousemove --sync " + std::to_string(layout.width - 5) + " " + std::to_string(layout.height - 5) +
                 " mouseup 1");  // past the slider's right end, over the scene
    EXPECT_TRUE(game.waitForOutput("Volume: 1.00\n", 2)) << "the drag, then the release outside the slider";
    EXPECT_EQ(game.countInOutput("Shot at"), 0) << "a press the overlay took";
}

TEST_P(Game, TheWheelScrollsTheListAndClicksOnControlsDoNotShoot) {
    moveTo(layout.overList());
    game.xdotool("click 5");  // one notch down
    ASSERT_NE(framesFromNow().find("Levels\nLevel 2\n"), std::string::npos) << "the list starts at its second level";
    game.xdotool("click 5 click 5 click 4");
    EXPECT_NE(framesFromNow().find("Levels\nLevel 3\n"), std::string::npos);
    EXPECT_EQ(game.countInOutput("Level: "), 0) << "a notch never chooses";
    EXPECT_EQ(game.countInOutput("Shot at"), 0);
    click(layout.listRow0());
    ASSERT_TRUE(game.waitForOutput("Level: Level 3\n"));
    EXPECT_EQ(game.countInOutput("Shot at"), 0) << "a click the overlay took";
    game.click(20, layout.height - 20);
    EXPECT_TRUE(game.waitForOutput("Shot at 20 " + std::to_string(layout.height - 20) + "\n"));
}

TEST_P(Game, UnderTheModalGameOverDialogNothingElseTakesInputAndItsOkButtonDeletesIt) {
    game.key("g");
    ASSERT_TRUE(game.waitForOutput("Game over\n", 2)) << "the report and the dialog's caption";
    click(layout.listRow0());  // under the dialog's rule, the list is out of reach
    game.click(20, layout.height - 20);  // and the scene too: no shot through the dialog
    game.key("Tab Tab w");  // Tab stays in the dialog; W still walks (the game's own key)
    ASSERT_TRUE(game.waitForOutput("Camera at"));
    EXPECT_EQ(game.countInOutput("Level: "), 0);
    EXPECT_EQ(game.countInOutput("Shot at"), 0);
    click(layout.okButton());
    ASSERT_TRUE(game.waitForOutput("Game restarted\n"));
    EXPECT_EQ(framesFromNow().find("Game over"), std::string::npos) << "the dialog deleted itself";
    game.key("g");  // the game makes it again
    ASSERT_TRUE(game.waitForOutput("Game over\n", 3));
    game.key("space");  // its OK button has the keys
    ASSERT_TRUE(game.waitForOutput("Game restarted\n", 2));
    click(layout.listRow0());
    EXPECT_TRUE(game.waitForOutput("Level: Level 1\n")) << "the list takes input again";
}

TEST_P(Game, TheSettingsCheckBoxChoiceAndDisabledButtonTakeClicksAsTheirOwn) {
    click(layout.sound());
    ASSERT_TRUE(game.waitForOutput("Sound: on\n"));
    click(layout.sound());
    ASSERT_TRUE(game.waitForOutput("Sound: off\n"));
    click(layout.qualityNext());
    ASSERT_TRUE(game.waitForOutput("Quality: 1\n"));
    click(layout.online());
    framesFromNow();
    EXPECT_EQ(game.countInOutput("Online pressed"), 0) << "a disabled button does nothing";
    EXPECT_EQ(game.countInOutput("Shot at"), 0) << "and the game does not shoot through it";
}

TEST_P(Game, TheStatusPanelShowsTheHealthSectorsThatGrowAndShrinkAndALogThatFollows) {
    game.click(20, layout.height - 20);
    ASSERT_TRUE(game.waitForOutput("Health: 90\n"));
    const std::string shot = "fired 20 " + std::to_string(layout.height - 20) + "\n";
    EXPECT_NE(framesFromNow().find(shot), std::string::npos) << "the log shows the shot";
    const int barLeft = layout.width - 8 - 240 + 8, row = layout.height - 1 - layout.healthBarY();
    const Image image = game.waitForScreen([barLeft, row](const Image& s) { return s.at(barLeft + 200, row) == Rgb{0, 0, 0}; });
    EXPECT_EQ(image.at(barLeft + 180, row), (Rgb{0, 255, 0})) << "the bar filled to 90% of its 224 pixels";
    EXPECT_EQ(image.at(barLeft + 210, row), (Rgb{0, 0, 0}));
    // Apart in time: the game ignores key repeats, which freeglut tells by a release and a press at one moment.
    game.xdotool("key --delay 120 e e e");
    ASSERT_TRUE(game.waitForOutput("Sector 3\n")) << "the list grows";
    game.key("r");
    framesFromNow();  // the key has come by the end of these frames
    const std::string frames = framesFromNow();
    EXPECT_EQ(frames.find("Sector 1\n"), std::string::npos) << "the first sector is lost";
    EXPECT_NE(frames.find("Sector 2\n"), std::string::npos);
}

TEST_P(Game, TheSaveAndLoadButtonsSideBySideEachFireByAClick) {
    click(layout.save());
    ASSERT_TRUE(game.waitForOutput("Save pressed\n"));
    click(layout.load());
    ASSERT_TRUE(game.waitForOutput("Load pressed\n"));
    framesFromNow();
    EXPECT_EQ(game.countInOutput("Save pressed"), 1) << "the click on Load is Load's alone";
    EXPECT_EQ(game.countInOutput("Shot at"), 0);
}

// Each event is a line of the log, which follows its end: of six lines the last four show, the last in the bottom row.
TEST_P(Game, TheLogShowsItsLastLineInItsBottomRow) {
    game.xdotool("key --delay 120 e e e");
    ASSERT_TRUE(game.waitForOutput("Sector 3\n"));
    click(layout.save());
    click(layout.load());
    game.click(20, layout.height - 20);
    const std::string shot = "fired 20 " + std::to_string(layout.height - 20);
    ASSERT_TRUE(game.waitForOutput("Health: 90\n"));
    const std::string frames = framesFromNow();
    EXPECT_NE(frames.find("explored sector 3\ngame saved\ngame loaded\n" + shot + "\n"), std::string::npos) << frames;
    EXPECT_EQ(frames.find("explored sector 2"), std::string::npos) << "scrolled out of view";
    const int left = layout.logLeft(), bottom = layout.logRowBottom(3), above = layout.logRowBottom(2);
    const Image image = game.waitForScreen([&](const Image& s) { return s.cellRows(left, bottom) == glyphRows('f'); });
    const std::string last = "fired", before = "game ";
    for (std::size_t i = 0; i < last.size(); ++i) {
        const int x = left + 8 * static_cast<int>(i);
        EXPECT_EQ(image.cellRows(x, bottom), glyphRows(static_cast<unsigned char>(last[i]))) << "the last line, cell " << i;
        EXPECT_EQ(image.cellRows(x, above), glyphRows(static_cast<unsigned char>(before[i]))) << "the line before it, cell " << i;
    }
}

// No key comes twice in quick succession (freeglut, ignoring key repeats, may take the second press for a repeat).
TEST_P(Game, TheNameFieldEditsAtItsCaretAndEscReachesTheGameUnstored) {
    click(layout.field());
    game.type("Tom");
    game.key("Home");
    game.type("X");  // XTom
    game.key("End");
    game.key("BackSpace");  // XTo
    game.key("Left");
    game.key("Delete");  // XT
    game.key("Return");
    ASSERT_TRUE(game.waitForOutput("Name: XT\n"));
    game.key("shift+Left");
    game.type("ob");  // Xob
    game.key("Return");
    ASSERT_TRUE(game.waitForOutput("Name: Xob\n")) << "typing replaced the selected T";
    game.key("shift+Home");
    game.type("J");
    game.key("ctrl+a");
    game.type("Ed");
    game.key("Escape");  // the game's: it hides the settings
    EXPECT_EQ(framesFromNow().find("Your name:"), std::string::npos);
    game.key("Escape");
    click({layout.field().x + 150, layout.field().y});  // past the text: the caret at its end
    game.key("Return");
    ASSERT_TRUE(game.waitForOutput("Name: Ed\n")) << "Esc was not stored";
    EXPECT_NE(framesFromNow().find(cp1251("Пилот: Ed\n").str()), std::string::npos) << "the HUD's Russian text, made at run time";
}

// xclip, another program on the game's X server: it copies into the CLIPBOARD selection and reads it.
void xclipCopies(const std::string& utf8) {
    shellOutput("printf '" + utf8 + "' | xclip -selection clipboard -i -t UTF8_STRING >/dev/null 2>&1", [] {});
}
// What xclip reads, read again for up to 5 s until it is the expected text: the keys reach the game a moment later.
std::string xclipReads(const std::string& expected) {
    std::string text;
    for (int tries = 0; tries < 50; ++tries, std::this_thread::sleep_for(100ms))
        if ((text = shellOutput("xclip -selection clipboard -o -t UTF8_STRING", [] {})) == expected) break;
    return text;
}

TEST_P(Game, TheNameFieldPastesWhatAnotherProgramCopiedAndCopiesForIt) {
    xclipCopies("Ёж ✓\\nok");
    click(layout.field());
    game.key("ctrl+v");
    game.key("Return");
    ASSERT_TRUE(game.waitForOutput("Name: " + cp1251("Ёж ?ok").str() + "\n")) << "'?' for ✓, the line break dropped";
    game.key("shift+Home");
    game.key("ctrl+x");
    game.type("Kim");
    game.key("Return");
    ASSERT_TRUE(game.waitForOutput("Name: Kim\n"));
    EXPECT_EQ(xclipReads("Ёж ?ok"), "Ёж ?ok") << "the cut text, for another program";
    game.key("ctrl+a");
    game.key("ctrl+c");
    EXPECT_EQ(xclipReads("Kim"), "Kim");
}

// The options window: F3 shows it, a drag of its caption moves it by whole cells and no further than the window's
// edges, a click of its caption folds it, F3 hides it.
TEST_P(Game, F3ShowsTheOptionsWindowWhoseCaptionDraggedMovesItWithinTheWindow) {
    EXPECT_EQ(framesFromNow().find("Options (F3)"), std::string::npos) << "hidden at start";
    game.key("F3");
    ASSERT_NE(framesFromNow().find("Options (F3)\n Video  Audio  Keys \n"), std::string::npos);
    // The caption's second letter, on the panel's second row (once a press focuses the panel, its outline runs down
    // the first one's left column).
    const auto captionAt = [this](int x, int y) {
        const int left = x + 8, bottom = layout.height - (y + 16);
        return game.waitForScreen([=](const Image& s) { return s.cellRows(left, bottom) == glyphRows('p'); }).cellRows(left, bottom);
    };
    EXPECT_EQ(captionAt(8, 40), glyphRows('p'));
    drag({{100, 48}, {200, 148}, {300, 248}});
    EXPECT_EQ(captionAt(208, 240), glyphRows('p')) << "moved by the drag, 25 cells each way";
    drag({{300, 248}, {4, layout.height - 4}});
    EXPECT_EQ(captionAt(0, layout.height - 216), glyphRows('p')) << "its box against the bottom-left corner";
    click({100, layout.height - 208});  // its caption's row, without moving it
    EXPECT_EQ(framesFromNow().find(" Video  Audio  Keys "), std::string::npos) << "folded to its caption";
    EXPECT_EQ(game.countInOutput("Shot at"), 0) << "every press was the window's";
    game.key("F3");
    EXPECT_EQ(framesFromNow().find("Options (F3)"), std::string::npos);
}

TEST_P(Game, TheOptionsTabsShowOnePageAtATimeAndTheWheelReachesTheLastChannel) {
    game.key("F3");
    const std::string video = framesFromNow();
    EXPECT_NE(video.find("\nDisplay\nWindow\nFull screen\n"), std::string::npos) << video;
    EXPECT_EQ(video.find("\nMaster\n"), std::string::npos);
    EXPECT_EQ(video.find("\nForward\n"), std::string::npos);
    click(layout.fullScreen());
    ASSERT_TRUE(game.waitForOutput("Display: 1\n"));
    click(layout.tab(1));
    ASSERT_TRUE(game.waitForOutput("Page: 1\n"));
    const std::string audio = framesFromNow();
    EXPECT_NE(audio.find("\nAudio\nMaster\nMusic\n"), std::string::npos) << audio;
    EXPECT_EQ(audio.find("\nDisplay\n"), std::string::npos) << "one page at a time";
    EXPECT_EQ(audio.find("\nEngine\n"), std::string::npos) << "the last channel lies out of view";
    moveTo(layout.channelTrack(1, 0));
    game.xdotool("click --repeat 11 --delay 30 5");  // 3 cells a notch, 32 cells to the last row
    const std::string scrolled = framesFromNow();
    EXPECT_NE(scrolled.find("\nRadio\nEngine\n"), std::string::npos) << scrolled;
    EXPECT_EQ(scrolled.find("\nMaster\n"), std::string::npos);
    click(layout.channelTrack(7, 32));
    EXPECT_TRUE(game.waitForOutput("Engine: 0.50\n")) << "the last channel's track, in view";
    click(layout.tab(2));
    ASSERT_TRUE(game.waitForOutput("Page: 2\n"));
    const std::string keys = framesFromNow();
    EXPECT_NE(keys.find("\nForward\nW\nLeft\nA\nBack\nS\nRight\nD\n"), std::string::npos) << keys;
    EXPECT_EQ(keys.find("\nEngine\n"), std::string::npos);
    EXPECT_EQ(game.countInOutput("Shot at"), 0);
}

// The list of three opens over the field of view below, its middle row over the field's right arrow: a press there
// chooses and reaches nothing under it. The settings panel's Quality choice follows the drop-down.
TEST_P(Game, TheQualityDropDownOpensOverTheFieldChoosesByAClickOrKeysAndEscClosesIt) {
    game.key("F3");
    const WindowPixel box = layout.quality();
    click(box);
    const int left = 32, bottom = layout.height - 168;  // the list's middle row, where the field's caption begins
    const Image open = game.waitForScreen([=](const Image& s) { return s.cellRows(left, bottom) == glyphRows('M'); });
    EXPECT_EQ(open.cellRows(left, bottom), glyphRows('M')) << "Medium, over the field's F";
    click(layout.listRow(1));
    ASSERT_TRUE(game.waitForOutput("Quality: 1\n"));
    const std::string chosen = framesFromNow();
    EXPECT_NE(chosen.find("\nQuality\nMedium\nOnline\n"), std::string::npos) << "the settings' choice follows: " << chosen;
    EXPECT_EQ(game.countInOutput("Field of view: "), 0) << "the press on the list did not step the field under it";
    game.key("Return");  // the drop-down has the keys since the press
    framesFromNow();
    game.key("Down");
    game.key("Return");
    ASSERT_TRUE(game.waitForOutput("Quality: 2\n"));
    framesFromNow();
    game.key("Return");
    framesFromNow();
    game.key("Up");
    game.key("Escape");
    const std::string closed = framesFromNow();
    EXPECT_EQ(game.countInOutput("Quality: "), 2) << "Esc chose nothing";
    EXPECT_NE(closed.find("\nQuality\nHigh\nOnline\n"), std::string::npos) << closed;
    EXPECT_NE(closed.find("Settings (F2)"), std::string::npos) << "Esc was the list's, not the game's";
    click(layout.quality());
    click(layout.listRow(0));
    EXPECT_TRUE(game.waitForOutput("Quality: 0\n"));
    EXPECT_EQ(game.countInOutput("Shot at"), 0);
}

TEST_P(Game, AKeyBinderRebindsForwardToAKeyThatWalksAndEscCancelsItsWait) {
    game.key("F3");
    click(layout.tab(2));
    ASSERT_TRUE(game.waitForOutput("Page: 2\n"));
    click(layout.binder(0));
    EXPECT_NE(framesFromNow().find("\nForward\nPress a key\n"), std::string::npos);
    game.key("i");
    ASSERT_TRUE(game.waitForOutput("Forward: i\n"));
    EXPECT_EQ(game.countInOutput("Camera at"), 0) << "the key that binds does not walk";
    EXPECT_NE(framesFromNow().find("\nForward\nI\n"), std::string::npos);
    game.key("w");
    framesFromNow();
    EXPECT_EQ(game.countInOutput("Camera at"), 0) << "W walks no more";
    game.key("i");
    ASSERT_TRUE(game.waitForOutput("Camera at 0.0 -0.5\n")) << "the new key walks forward";
    click(layout.binder(1));
    EXPECT_NE(framesFromNow().find("\nLeft\nPress a key\n"), std::string::npos);
    game.key("Escape");
    const std::string cancelled = framesFromNow();
    EXPECT_NE(cancelled.find("\nLeft\nA\n"), std::string::npos) << cancelled;
    EXPECT_NE(cancelled.find("Settings (F2)"), std::string::npos) << "Esc was the binder's, not the game's";
    game.key("a");
    EXPECT_TRUE(game.waitForOutput("Camera at -0.5 ")) << "A still walks left";
    EXPECT_EQ(game.countInOutput("Left: "), 0);
}

// The checkers' rows from the window's bottom edge up to 40% of its height along its middle column, where the view
// runs straight ahead: a wider view shows the same depths in fewer rows, so fewer rows change between light and dark.
int checkerChanges(const Image& image) {
    int changes = 0;
    for (int y = 1; y < image.height * 2 / 5; ++y)
        changes += (image.at(image.width / 2, y).r > 120) != (image.at(image.width / 2, y - 1).r > 120);
    return changes;
}

// A number typed past the field's bounds is clamped; the new field of view is the projection's.
TEST_P(Game, TheFieldOfViewTakesATypedNumberAndWidensTheView) {
    const int before = checkerChanges(game.screen());
    game.key("F3");
    moveTo(layout.viewCaption());  // resting over it shows its tooltip
    ASSERT_TRUE(game.waitForOutput("Degrees seen from top to bottom\n"));
    click(layout.viewCaption());
    game.type("150");  // no key twice in a row, which freeglut may take for a repeat
    game.key("Return");
    ASSERT_TRUE(game.waitForOutput("Field of view: 120\n")) << "clamped to the field's bounds";
    EXPECT_NE(framesFromNow().find("\nField of view\n120\n"), std::string::npos);
    const Image wide = game.screen();
    const int after = checkerChanges(wide);
    EXPECT_LT(after * 4, before * 3) << "before " << before << ", after " << after;
    EXPECT_GT(after, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Game, testing::Values(WindowSize{800, 600}, WindowSize{1280, 720}),
                         [](const testing::TestParamInfo<WindowSize>& size) {
                             return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

}  // namespace
