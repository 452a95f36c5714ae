// The demo program as a user meets it: a real window at 800x600, real keys and clicks, its standard output.
#include <gtest/gtest.h>

#include "demo_driver.h"

namespace {

int brightness(const Rgb& p) { return p.r + p.g + p.b; }

TEST(Demo, OpensItsWindowShowsTheCirclingSphereAndClosesCleanly) {
    DemoDriver demo;  // finds the window by its title "ZVK"
    // Straight ahead at first, then the sphere circles away from the centre and comes round again.
    const Image moved = demo.waitForScreen([](const Image& s) { return brightness(s.at(400, 315)) == 0; });
    EXPECT_EQ(brightness(moved.at(400, 315)), 0);
    const Image ahead = demo.waitForScreen([](const Image& s) { return brightness(s.at(400, 315)) > 300; });
    EXPECT_GT(brightness(ahead.at(400, 315)), 300);
    EXPECT_TRUE(demo.running());
    EXPECT_EQ(demo.closeWindow(), 0);
    EXPECT_EQ(demo.errors(), "");
}

TEST(Demo, F1AndTheOtherSpecialKeysChangeTheBackground) {
    DemoDriver demo;
    demo.moveTo(5, 595);  // into the window, away from every control
    demo.key("F1");
    EXPECT_EQ(demo.waitForScreen([](const Image& s) { return s.at(2, 2) == Rgb{26, 255, 255}; }).at(2, 2), (Rgb{26, 255, 255}));
    demo.key("Left Left F1");
    EXPECT_EQ(demo.waitForScreen([](const Image& s) { return s.at(2, 2) == Rgb{102, 255, 255}; }).at(2, 2), (Rgb{102, 255, 255}));
}

}  // namespace
