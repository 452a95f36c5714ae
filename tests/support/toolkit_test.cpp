// The controls tests' fixture: the hook slots and the registry put back to their start state.
#include "toolkit_test.h"
#include "widgets/widget_registry.h"

#include <zvk/frame/frame.h>
#include <zvk/widgets/registry.h>

namespace {

void expectEmptyRegistry(const char* when) {
    EXPECT_EQ(widgetRegistry.count, 0u) << when << ": a control is still registered";
    EXPECT_EQ(widgetRegistry.widgets.size(), 0u) << when << ": a slot is left in the registry";
    EXPECT_TRUE(widgetRegistry.hidden.empty()) << when << ": a removed control left its hidden mark";
}

}  // namespace

void clearHooks() {
    displayHook = nullptr;
    timerHook = nullptr;
    reshapeHook = nullptr;
    keyboardHook = nullptr;
    specialHook = nullptr;
    mouseHook = nullptr;
    passiveMotionHook = nullptr;
}

ToolkitTest::ToolkitTest() {
    expectEmptyRegistry("before the test");
    clearHooks();
    widgetRegistry.hovered = nullptr;
}

ToolkitTest::~ToolkitTest() {
    clearHooks();
    expectEmptyRegistry("after the test");
}
