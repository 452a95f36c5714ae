// The clipboard in a program with no X server to reach: every call is safe, and nothing is pasted.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/clipboard.h"

namespace {

TEST(ClipboardWithoutServer, DoesNothingAndPastesNothing) {
    // No display named at all, then one where no server listens.
    for (const char* display : {"", ":9999"}) {
        setenv("DISPLAY", display, 1);
        EXPECT_EQ(clipboardText(), "") << display;
        setClipboardText("copied");
        serviceClipboard();
        EXPECT_EQ(clipboardText(), "") << display;
    }
}

}  // namespace
