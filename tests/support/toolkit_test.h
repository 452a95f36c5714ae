// The fixture of every test that touches the toolkit's global state: no application hook set, no control left over
// from another test, the default cell path, text scale and echo, and the window (where the program has one) at
// 800x600 with a black clear colour.
#pragma once

#include <gtest/gtest.h>

// Empties every application hook slot but swapHook, through which the GL test programs capture their frames.
void clearHooks();

// Set by a program that has a window: puts the window's size and clear colour back.
extern void (*restoreTestWindow)();

// Checks the registry is empty and puts the toolkit's state back before the test's own fields are made, and
// checks again and puts it back after they are gone, so that a control kept in a fixture field is covered too.
class ToolkitTest : public testing::Test {
protected:
    ToolkitTest();
    ~ToolkitTest() override;
};
