// Registration, focus, highlight, placement and the routing of input to controls, without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/frame.h"
#include "frame/registry.h"
#include "widgets/widget.h"

namespace {

std::vector<std::string> events;  // what the probes and hooks received, in order

// A control that records every input it receives.
class Probe : public Widget {
public:
    Probe(const char* name, float x, float y, float w, float h) : Widget(x, y, w, h), name(name) {}
    ~Probe() = default;
    void onMouse(int button, int state, float, float) override { record("mouse " + std::to_string(button) + std::to_string(state)); }
    void onSpecialKey(int key, int, int) override { record("special " + std::to_string(key)); }
    void onKey(unsigned char key, int, int) override { record("key " + std::to_string(key)); }
    void record(const std::string& what) { events.push_back(name + " " + what); }
    std::string name;
};

class Routing : public testing::Test {
protected:
    void SetUp() override {
        events.clear();
        windowWidth = 800;
        windowHeight = 600;
        keyboardHook = [](unsigned char key, int, int) { events.push_back("hook key " + std::to_string(key)); };
        specialHook = [](int key, int, int) { events.push_back("hook special " + std::to_string(key)); };
    }
    void TearDown() override {
        keyboardHook = nullptr;
        specialHook = nullptr;
        ASSERT_EQ(widgetRegistry.count, 0u) << "a test left a control registered";
    }
    static Widget* focused() { return *widgetRegistry.focus; }
};

TEST_F(Routing, PixelsMapToViewUnitsAroundTheCentre) {
    struct Case { int px, py; float x, y; } cases[] = {{400, 300, 0, 0}, {700, 300, 1, 0}, {400, 0, 0, 1}, {0, 600, -4.0f / 3, -1}};
    for (const Case& c : cases) {
        const ViewPoint p = pixelToView(c.px, c.py);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.px << "," << c.py;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.px << "," << c.py;
    }
}

TEST_F(Routing, HitRectIncludesEdgesAndRejectsNonFinite) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
    struct Case { float x, y; bool inside; } cases[] = {
        {0, 0, true}, {-0.5f, 0.5f, true}, {0.5f, -0.5f, true}, {-0.5f, 0, true}, {0.50001f, 0, false},
        {0, 0.50001f, false}, {nan, 0, false}, {0, nan, false}, {inf, 0, false}, {0, -inf, false}};
    for (const Case& c : cases) EXPECT_EQ(hitRect(c.x, c.y, -0.5f, 0.5f, 1, 1), c.inside) << c.x << "," << c.y;
}

TEST_F(Routing, TabCyclesInRegistrationOrderAndHighlights) {
    Probe a("A", 0, 0, 0.1f, 0.1f), b("B", 0.2f, 0, 0.1f, 0.1f), c("C", 0.4f, 0, 0.1f, 0.1f);
    EXPECT_EQ(focused(), &a);
    EXPECT_EQ(widgetRegistry.hovered, nullptr);
    for (Widget* expected : {static_cast<Widget*>(&b), static_cast<Widget*>(&c), static_cast<Widget*>(&a)}) {
        routeKeyboard('\t', 0, 0);
        EXPECT_EQ(focused(), expected);
        EXPECT_EQ(widgetRegistry.hovered, expected);
    }
    routeKeyboard('\t', 0, 0);
    routeKeyboard('\t', 0, 0);
    Probe d("D", 0.6f, 0, 0.1f, 0.1f);
    EXPECT_EQ(focused(), &a) << "a registration puts the focus back on the first control";
    EXPECT_TRUE(events.empty()) << "Tab reaches neither a control nor the hook";
}

TEST_F(Routing, TabWithOneControlKeepsItFocusedAndHighlightsIt) {
    Probe a("A", 0, 0, 0.1f, 0.1f);
    routeKeyboard('\t', 0, 0);
    EXPECT_EQ(focused(), &a);
    EXPECT_EQ(widgetRegistry.hovered, &a);
}

TEST_F(Routing, KeysReachTheFocusedControlThenTheHook) {
    Probe a("A", 0, 0, 0.1f, 0.1f), b("B", 0.2f, 0, 0.1f, 0.1f);
    routeKeyboard('\t', 0, 0);
    routeKeyboard('x', 0, 0);
    routeSpecial(100, 0, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"B key 120", "hook key 120", "B special 100", "hook special 100"}));
}

TEST_F(Routing, KeysWithoutControlsReachOnlyTheHooks) {
    routeKeyboard('\t', 0, 0);
    routeKeyboard(13, 0, 0);
    routeSpecial(1, 0, 0);
    routeMouse(0, 0, 400, 300);
    routePassiveMotion(400, 300);
    EXPECT_EQ(events, (std::vector<std::string>{"hook key 13", "hook special 1"}));
    EXPECT_EQ(widgetRegistry.hovered, nullptr);
}

TEST_F(Routing, MouseReachesEveryControlUnderThePointerInOrder) {
    // A covers the left half of the square, B the top half: they overlap in the top-left quarter.
    Probe a("A", 0, 0, 0.5f, 1), b("B", 0, 0, 1, 0.5f), c("C", 0.9f, 0.9f, 0.1f, 0.1f);
    routeKeyboard('\t', 0, 0);
    const Widget* focus = focused();
    const Widget* hovered = widgetRegistry.hovered;
    routeMouse(2, 0, 300, 200);  // inside both A and B
    routeMouse(2, 1, 300, 200);
    routeMouse(0, 0, 400, 300);  // the centre: on both A's right edge and B's bottom edge
    routeMouse(1, 0, 50, 50);    // left of the square: nothing
    EXPECT_EQ(events, (std::vector<std::string>{"A mouse 20", "B mouse 20", "A mouse 21", "B mouse 21", "A mouse 00", "B mouse 00"}));
    EXPECT_EQ(focused(), focus);
    EXPECT_EQ(widgetRegistry.hovered, hovered);
}

TEST_F(Routing, PassiveMotionHighlightsTheLastControlUnderThePointerAndKeepsIt) {
    Probe a("A", 0, 0, 0.5f, 1), b("B", 0, 0, 1, 0.5f);
    routePassiveMotion(200, 500);  // A only
    EXPECT_EQ(widgetRegistry.hovered, &a);
    routePassiveMotion(300, 200);  // the overlap: the later control wins
    EXPECT_EQ(widgetRegistry.hovered, &b);
    routePassiveMotion(50, 50);  // empty space keeps the highlight
    EXPECT_EQ(widgetRegistry.hovered, &b);
    EXPECT_EQ(focused(), &a);
}

TEST_F(Routing, AOnePixelShortSideReachesNoControl) {
    Probe a("A", 0, 0, 1, 1);
    for (auto [w, h] : {std::pair{800, 1}, std::pair{1, 600}, std::pair{1, 1}}) {
        windowWidth = w;
        windowHeight = h;
        routeMouse(0, 0, 0, 0);
        routePassiveMotion(0, 0);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(widgetRegistry.hovered, nullptr);
}

TEST(Placement, FractionsBecomeViewUnits) {
    struct Case { float x, y, w, h, left, top, width, height; } cases[] = {
        {0, 0, 1, 1, -1, 1, 2, 2}, {0.25f, 0.5f, 0.5f, 0.2f, -0.5f, 0, 1, 0.4f}, {1, 1, 0, 0, 1, -1, 0, 0},
        {0.9f, 0, 0.5f, 0.1f, 0.8f, 1, 1, 0.2f}, {-0.0f, -0.0f, -0.0f, -0.0f, -1, 1, 0, 0}};
    for (const Case& c : cases) {
        const Probe p("P", c.x, c.y, c.w, c.h);
        EXPECT_FLOAT_EQ(p.left, c.left);
        EXPECT_FLOAT_EQ(p.top, c.top);
        EXPECT_FLOAT_EQ(p.width, c.width);
        EXPECT_FLOAT_EQ(p.height, c.height);
    }
}

TEST(Placement, ValuesOutsideTheUnitRangeAreRejectedBeforeRegistering) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
    const Probe kept("K", 0, 0, 0.1f, 0.1f);
    for (float bad : {1.0001f, -0.0001f, -1.0f, nan, inf, -inf})
        for (int slot = 0; slot < 4; ++slot) {
            float v[4] = {0.5f, 0.5f, 0.5f, 0.5f};
            v[slot] = bad;
            try {
                Probe("P", v[0], v[1], v[2], v[3]);
                ADD_FAILURE() << "accepted " << bad << " in slot " << slot;
            } catch (const char* message) {
                EXPECT_STREQ(message, "Invalid argument");
            }
            EXPECT_EQ(widgetRegistry.count, 1u);
            EXPECT_EQ(widgetRegistry.widgets.size(), 1u);
        }
}

// A control whose own constructor fails after the base has registered it.
class Failing : public Widget {
public:
    Failing() : Widget(0, 0, 1, 1) { throw std::bad_alloc(); }
};

TEST(Placement, AControlWhoseConstructionFailsLeavesTheRegistry) {
    const Probe a("A", 0, 0, 0.1f, 0.1f);
    EXPECT_THROW(Failing(), std::bad_alloc);
    EXPECT_EQ(widgetRegistry.count, 1u);
    EXPECT_EQ(widgetRegistry.widgets.size(), 1u);
    EXPECT_EQ(*widgetRegistry.focus, &a);
}

}  // namespace
