// The fixture of the tests that drive controls: no application hook set, no control left over from another test.
#pragma once

#include <gtest/gtest.h>

// Empties every application hook slot but swapHook, through which the GL test programs capture their frames.
void clearHooks();

// Checks the registry is empty and clears the hooks and the highlight before the test's own fields are made, and
// checks again and clears the hooks after they are gone, so that a control kept in a fixture field is covered too.
class ToolkitTest : public testing::Test {
protected:
    ToolkitTest();
    ~ToolkitTest() override;
};
