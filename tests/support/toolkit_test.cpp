// The tests' one fixture: the hook slots, the registry, the drawing settings and the window put back to their
// start state.
#include <zvk/frame/frame.h>
#include <zvk/overlay/cell_path.h>
#include <zvk/overlay/echo.h>
#include <zvk/text/font_glyphs.h>
#include <zvk/widgets/registry.h>

#include "toolkit_test.h"
#include "widgets/clock.h"
#include "widgets/input.h"
#include "widgets/widget_registry.h"

// Stays null in a program without a window, and the reset then skips it.
void (*restoreTestWindow)() = nullptr;

namespace {

// Both checks are non-fatal expectations: gtest's fatal ones return from the function and cannot
// be used in a constructor or destructor, where this is called. A leftover control fails the test,
// and the reset still runs.
void expectEmptyRegistry(const char* when) {
    EXPECT_EQ(controlCount(), 0u) << when << ": a control is still registered";
    EXPECT_EQ(drawingOrder().size(), 0u) << when << ": a slot is left in the registry";
}

void resetToolkit() {
    clearHooks();
    setHovered(nullptr);
    cellPath = batchedCells;
    setTextScale(1);
    echoEnabled = true;
    setInputRules(InputRules::classic);
    setRedrawMode(RedrawMode::continuous);
    setFontGlyphs(FontGlyphs::classic);
    setClock(nullptr);
    if (restoreTestWindow) restoreTestWindow();
}

}  // namespace

void clearHooks() {
    displayHook = nullptr;
    timerHook = nullptr;
    reshapeHook = nullptr;
    keyboardHook = nullptr;
    specialHook = nullptr;
    keyboardUpHook = nullptr;
    specialUpHook = nullptr;
    mouseHook = nullptr;
    motionHook = nullptr;
    passiveMotionHook = nullptr;
}

ToolkitTest::ToolkitTest() {
    expectEmptyRegistry("before the test");
    resetToolkit();
}

// Runs after the derived fixture's fields are destroyed, so controls held in them have left the
// registry by the count. The hooks are emptied first, so none set by the test stays behind for the
// next.
ToolkitTest::~ToolkitTest() {
    resetToolkit();
    expectEmptyRegistry("after the test");
}
