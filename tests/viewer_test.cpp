// The example viewer as its user meets it, under the modern input rules and on-demand drawing: a preset's name typed
// and loaded, Export enabled by the load, the modal About dialog, the scene's settings, the lit mesh orbited by a drag
// over the scene alone, and no frames while nothing changes. A frame is counted by its echo of the panel's caption.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>

#include "demo_driver.h"

namespace {

const Program viewerProgram{VIEWER_PATH, "ZVK viewer"};
const std::string frameLine = "\nHeightmap\n";  // the panel's caption, the first string of every frame's echo

// The viewer's screen at 800x600 in window pixels (y down from the top), from its anchors and rows in 8-pixel cells:
// the panel 30 cells wide, one cell in from the top-right corner, its rows from 4 cells down, one cell apart, each
// as high as its controls' natural height; the About dialog in the middle.
const int inner = 800 - 8 - 240 + 8;               // the left edge of the panel's rows, 28 cells wide
WindowPixel slider(float value) { return {inner + static_cast<int>(value * 224), 52}; }  // 5 cells from 32
const WindowPixel wireframe{inner + 20, 92};       // 3 cells from 80
const WindowPixel coloursNext{inner + 212, 124};   // 3 cells from 112, the choice's right arrow cell
const WindowPixel presetField{inner + 40, 180};    // the field of the 6-cell row from 144, Load 8 cells beside it
const WindowPixel load{inner + 200, 168};
const WindowPixel recentRow0{inner + 24, 228};     // 7 cells from 200
const WindowPixel exportButton{inner + 20, 324};   // 3 cells from 312, Export and About side by side
const WindowPixel about{inner + 204, 324};
const WindowPixel ok{400, 320};                    // the dialog's second row, 10 cells high in the middle
const WindowPixel panelCaption{inner + 140, 20};   // on the panel, over none of its rows
const WindowPixel scene{20, 580};                  // over the background, clear of the mesh

class Viewer : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(viewer.waitForOutput("Heightmap\n")) << viewer.errors();
        moveTo(scene);
    }
    void TearDown() override {
        if (HasFailure()) viewer.saveScreenshot(std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png");
        EXPECT_TRUE(viewer.running()) << viewer.errors();
    }
    void click(WindowPixel at) { viewer.click(at.x, at.y); }
    void moveTo(WindowPixel at) { viewer.moveTo(at.x, at.y); }
    // A left drag through the middle of the way, and the pointer back over the scene.
    void drag(WindowPixel from, WindowPixel to) {
        moveTo(from);
        viewer.xdotool("mousedown 1");
        moveTo({(from.x + to.x) / 2, (from.y + to.y) / 2});
        moveTo(to);
        viewer.xdotool("mouseup 1");
        moveTo(scene);
    }
    // The screen once the first frame has reached it: the mesh over the background.
    Image drawnScreen() {
        return viewer.waitForScreen([](const Image& s) { return !(s.at(270, 300) == s.at(0, 0)); });
    }
    int frames() { return viewer.countInOutput(frameLine); }
    // The echo of whole frames drawn after the report was written: the pointer nudged over the scene twice, each
    // time until a frame is drawn.
    std::string framesAfter(const std::string& report) {
        EXPECT_TRUE(viewer.waitForOutput(report));
        for (int x : {scene.x + 1, scene.x}) {
            const int before = frames();
            viewer.moveTo(x, scene.y);
            EXPECT_TRUE(viewer.waitForOutput(frameLine, before + 1));
        }
        const std::string all = viewer.output();
        const std::string later = all.substr(all.rfind(report));
        const std::size_t first = later.find(frameLine), last = later.rfind(frameLine);
        return first == last ? std::string() : later.substr(first + 1, last - first);
    }
    // The frames drawn over a second of idling, after a moment for those under way.
    int framesInASecond() {
        std::this_thread::sleep_for(300ms);
        const int before = frames();
        std::this_thread::sleep_for(1s);
        return frames() - before;
    }

    DemoDriver viewer{800, 600, {}, viewerProgram};
};

TEST_F(Viewer, ANameTypedAndLoadedIsReportedListedAndLoggedAndEnablesExport) {
    click(exportButton);  // disabled before a load: reported below if it had fired
    click(presetField);
    viewer.type("canyon");
    click(load);
    ASSERT_TRUE(viewer.waitForOutput("Load: canyon\n"));
    const std::string loaded = framesAfter("Loaded: canyon\n");
    EXPECT_NE(loaded.find("Recent\ncanyon\n"), std::string::npos) << loaded;
    EXPECT_NE(loaded.find("loading canyon\ncanyon loaded\n"), std::string::npos) << "the log's last lines";
    click(exportButton);
    ASSERT_TRUE(viewer.waitForOutput("Exported: canyon\n"));
    EXPECT_EQ(viewer.countInOutput("Exported"), 1) << "the click before the load did nothing";
    click(recentRow0);  // a recent preset loads again, and stays listed once
    ASSERT_TRUE(viewer.waitForOutput("Loaded: canyon\n", 2));
    const std::string again = framesAfter("Loaded: canyon\n");
    EXPECT_NE(again.find("Recent\ncanyon\nLoading\n"), std::string::npos) << again;
}

TEST_F(Viewer, TheAboutDialogIsModalAndItsOkButtonClosesIt) {
    click(about);
    ASSERT_TRUE(viewer.waitForOutput("About opened\n"));
    click(wireframe);  // on the panel behind the dialog
    click(load);
    drag({200, 300}, {260, 330});  // nor does the scene take a drag through the dialog
    click(ok);
    const std::string closed = framesAfter("About closed\n");
    EXPECT_EQ(closed.find("ZVK viewer: heightmaps on demand"), std::string::npos) << "the dialog is hidden";
    click(wireframe);
    ASSERT_TRUE(viewer.waitForOutput("Wireframe: on\n")) << "the panel takes input again";
    EXPECT_EQ(viewer.countInOutput("Wireframe:"), 1) << "the click under the dialog did nothing";
    EXPECT_EQ(viewer.countInOutput("Load: "), 0);
    EXPECT_EQ(viewer.countInOutput("Orbit: "), 0);
}

TEST_F(Viewer, TheSceneSettingsReportEachChange) {
    const struct {
        WindowPixel at;
        const char* report;
    } cases[] = {
        {slider(0.75f), "Height: 0.75\n"},
        {wireframe, "Wireframe: on\n"},
        {coloursNext, "Colours: Heat\n"},
        {coloursNext, "Colours: Grey\n"},
        {wireframe, "Wireframe: off\n"},
    };
    for (const auto& c : cases) {
        click(c.at);
        EXPECT_TRUE(viewer.waitForOutput(c.report)) << c.report;
    }
}

// The pixels of the scene's part of the window, left of the panel, within a few levels of the background's colour
// (the lines of a wireframe have smoothed edges).
int backgroundPixels(const Image& image, Rgb background) {
    const auto near = [](int a, int b) { return a - b < 8 && b - a < 8; };
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < inner - 16; ++x) {
            const Rgb p = image.at(x, y);
            count += near(p.r, background.r) && near(p.g, background.g) && near(p.b, background.b);
        }
    return count;
}

// The mesh is lit: many shades over its area; in wireframe the background shows between its lines.
TEST_F(Viewer, TheMeshIsDrawnLitAndWireframeOpensIt) {
    const Image filled = drawnScreen();
    const Rgb background = filled.at(0, 0);
    std::set<int> shades;
    for (int y = 100; y < 500; y += 5)
        for (int x = 40; x < 540; x += 5) {
            const Rgb p = filled.at(x, y);
            if (!(p == background)) shades.insert(p.r << 16 | p.g << 8 | p.b);
        }
    EXPECT_GE(shades.size(), 100u) << "a lit, coloured mesh";
    // In wireframe a fifth of the mesh's pixels at least show the background.
    const int clear = backgroundPixels(filled, background), mesh = (inner - 16) * filled.height - clear;
    const int opened = clear + mesh / 5;
    click(wireframe);
    ASSERT_TRUE(viewer.waitForOutput("Wireframe: on\n"));
    const Image open = viewer.waitForScreen([&](const Image& s) { return backgroundPixels(s, background) > opened; });
    EXPECT_GT(backgroundPixels(open, background), opened) << "the mesh filled covered " << mesh;
}

TEST_F(Viewer, ADragOverTheSceneOrbitsTheCameraAndOneFromThePanelDoesNot) {
    const Image before = drawnScreen();
    drag(panelCaption, {300, 300});
    drag({200, 300}, {260, 330});  // half a degree a pixel, from yaw 30 and pitch 35
    ASSERT_TRUE(viewer.waitForOutput("Orbit: yaw 60 pitch 50\n"));
    EXPECT_EQ(viewer.countInOutput("Orbit: "), 1) << "the drag that began on the panel";
    const auto changed = [&before](const Image& s) {
        int count = 0;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < inner - 16; ++x) count += !(s.at(x, y) == before.at(x, y));
        return count;
    };
    const Image after = viewer.waitForScreen([&](const Image& s) { return changed(s) > 10000; });
    EXPECT_GT(changed(after), 10000) << "the mesh seen from elsewhere";
}

TEST_F(Viewer, IdleWithNoFocusedFieldItDrawsNoFrames) {
    EXPECT_EQ(framesInASecond(), 0);
    click(presetField);
    EXPECT_GE(framesInASecond(), 1) << "the focused field's caret blinks";
    viewer.type("dunes");
    viewer.key("Return");
    ASSERT_TRUE(viewer.waitForOutput("Loaded: dunes\n"));
    click(scene);  // the field loses the keys; the load's timer has stopped
    EXPECT_EQ(framesInASecond(), 0);
}

}  // namespace
