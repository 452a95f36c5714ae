// The fixture of the test kit's own tests: the toolkit put back as for every test, the kit's window at 640x480 and
// the echo off.
#pragma once

#include <zvk/overlay/echo.h>
#include <zvk/testing.h>

#include "toolkit_test.h"

class KitTest : public ToolkitTest {
protected:
    KitTest() {
        zvk::testing::start(640, 480);
        echoEnabled = false;
    }
};
