// A layout in cells made at start-up, after initFrame and before the window's first reshape, in a program of its
// own: the view already has the window's size, so it places as the same layout made after that reshape.
#include <gtest/gtest.h>

#include <string>

#include <zvk/frame/frame.h>
#include <zvk/widgets/anchor.h>
#include <zvk/widgets/label.h>
#include <zvk/widgets/panel.h>

#include "test_window.h"
#include "xvfb.h"
#include "platform/platform.h"

namespace {

// A panel anchored by cells, a row in it, and a label two cells high placed by fractions of the panel's inner area.
struct Layout {
    Panel* panel = new Panel(0, 0, 0, 0, "Settings");
    Label* row = new Label(0, 0, 0, 0, "Row");
    Label* fitted = nullptr;

    Layout() {
        anchorTo(panel, Anchor::topRight, 1, 1, 20, 12);
        panel->addRow(row, 2);
        fitted = new Label(0, 0.5f, 1, 2 * cellSize / panel->innerArea().height, "Two cells high");
        panel->add(fitted);
    }
    ~Layout() { delete panel; }
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;
};

struct Places {
    Rect panel, row, fitted;
};

Places placesOf(const Layout& layout) { return {*layout.panel, *layout.row, *layout.fitted}; }

void expectSame(const Rect& a, const Rect& b, const char* what) {
    EXPECT_EQ(a.left, b.left) << what;
    EXPECT_EQ(a.top, b.top) << what;
    EXPECT_EQ(a.width, b.width) << what;
    EXPECT_EQ(a.height, b.height) << what;
}

TEST(StartUp, ALayoutInCellsMadeBeforeTheFirstReshapePlacesAsOneMadeAfterIt) {
    setEnvironment("LIBGL_ALWAYS_SOFTWARE", "1");
    const Xvfb server;
    std::string name = "startup", option = "-geometry", size = "640x480+0+0";
    char* args[] = {name.data(), option.data(), size.data(), nullptr};
    int count = 3;
    initFrame("startup", &count, args);
    EXPECT_EQ(windowWidth, 640);
    EXPECT_EQ(windowHeight, 480);
    EXPECT_FLOAT_EQ(cellSize, 16.0f / 480);
    {
        const Layout early;
        const Places before = placesOf(early);
        waitForFirstReshape();
        const Layout late;
        const Places after = placesOf(late);
        for (const Places& made : {before, placesOf(early)}) {
            expectSame(made.panel, after.panel, "the anchored panel");
            expectSame(made.row, after.row, "its row");
            expectSame(made.fitted, after.fitted, "the label two cells high");
        }
    }
    closeTestWindow();
}

}  // namespace
