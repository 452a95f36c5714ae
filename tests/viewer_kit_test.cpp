// The example viewer's screens in-process with the test kit, each test in a process of its own on the kit's runner:
// a preset typed and loaded joins the recent list and enables Export, which did nothing while disabled; the About
// dialog is modal; the whole panel works from the keyboard.
#include <GL/glut.h>
#include <gtest/gtest.h>

#include <string>

#include <zvk/testing.h>
#include <zvk/zvk.h>

#include "viewer.h"

namespace ui = zvk::testing;

namespace {

class ViewerScreens : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ui::start(800, 600);
        startViewer();
        reshapeHook(windowWidth, windowHeight);  // the viewer's projection, which its window's first reshape loads
        echoEnabled = false;
        ui::setTime(0);
        ui::frame();
    }
    // Frames until the load's progress, a tick a frame, has run to its end.
    static void finishLoading() {
        for (int tick = 0; tick < 8; ++tick) ui::frame();
    }
    // Everything the last frame drew, a string a line.
    static std::string drawn() {
        std::string all;
        for (const ui::DrawnText& text : ui::drawnText()) all += text.utf8 + "\n";
        return all;
    }
};

TEST_F(ViewerScreens, APresetTypedAndLoadedJoinsTheRecentListAndEnablesExport) {
    Widget* exporter = ui::find("Export");
    ASSERT_NE(exporter, nullptr);
    EXPECT_FALSE(isEnabled(exporter));
    ui::click(exporter);  // disabled: nothing is exported
    ui::click(ui::find("Preset:"));
    ui::type("dunes");
    ui::click(ui::find("Load"));
    finishLoading();
    EXPECT_EQ(ui::textOf(ui::find("Recent")), "Recent\ndunes") << "the list's caption, then its item";
    EXPECT_TRUE(isEnabled(exporter));
    ui::click(exporter);
    ui::frame();
    const std::string log = drawn();
    EXPECT_NE(log.find("dunes exported"), std::string::npos) << log;
    EXPECT_EQ(log.find("exported"), log.rfind("exported")) << "one export, after the load: " << log;
}

TEST_F(ViewerScreens, WhileAboutIsShownOnlyItsOkButtonTakesInput) {
    ui::click(ui::find("About"));
    ui::frame();
    ASSERT_NE(ui::find("OK"), nullptr);
    Widget* wireframe = ui::find("Wireframe");
    const bool before = dynamic_cast<Checkbox*>(wireframe)->checked;
    ui::click(wireframe);  // behind the dialog
    EXPECT_EQ(dynamic_cast<Checkbox*>(wireframe)->checked, before);
    ui::click(ui::find("OK"));
    ui::frame();
    EXPECT_EQ(ui::find("OK"), nullptr) << "the dialog is hidden";
    ui::click(wireframe);
    EXPECT_NE(dynamic_cast<Checkbox*>(wireframe)->checked, before);
}

TEST_F(ViewerScreens, TheKeyboardReachesThePanel) {
    ui::click(ui::find("Preset:"));  // the field has the keys
    ui::type("hills");
    ui::keyChar('\r');  // Enter loads the preset named
    finishLoading();
    EXPECT_EQ(ui::textOf(ui::find("Recent")), "Recent\nhills");
    ui::keyChar('\t');  // on to Load
    ui::keyChar('\t');  // to the recent list
    ui::keyChar('\r');  // which chooses its first row, and loads it again
    finishLoading();
    EXPECT_EQ(dynamic_cast<ListBox*>(ui::find("Recent"))->items.size(), 1u) << "each preset once";
}

}  // namespace
