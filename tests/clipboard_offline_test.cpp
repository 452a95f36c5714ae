// The clipboard in a program with no X server to reach: every call is safe, and what it copies it pastes itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/clipboard.h"

namespace {

TEST(ClipboardWithoutServer, KeepsItsOwnCopy) {
    // No display named at all, then one where no server listens.
    for (const char* display : {"", ":9999"}) {
        setenv("DISPLAY", display, 1);
        setClipboardText(std::string("copied to ") + display);
        serviceClipboard();
        EXPECT_EQ(clipboardText(), std::string("copied to ") + display);
    }
}

}  // namespace
