// Registration, focus, highlight, placement and the routing of input to controls, without a window.
#include <gtest/gtest.h>

#include <GL/glut.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/text_input.h>
#include <zvk/widgets/widget.h>

#include "toolkit_test.h"
#include "frame/callbacks.h"
#include "view/view_setup.h"
#include "widgets/input.h"
#include "widgets/widget_registry.h"

namespace {

// Shared by the whole file: input is sent through the route functions, probes and hooks append one
// line each, and a test compares the complete list, so a missing, extra or misordered delivery
// fails it. SetUp of the Routing fixture empties it, and tests that loop over cases clear it again
// before each case.
std::vector<std::string> events;  // what the probes and hooks received, in order

// A control that records every input it receives.
class Probe : public Widget {
public:
    // Position and size are fractions of the square drawing area, not pixels or view units. The
    // Widget constructor also registers the control, so declaring probes in a test sets their
    // order for Tab and for overlaps.
    Probe(const char* name, float x, float y, float w, float h) : Widget(x, y, w, h), name(name) {}
    ~Probe() = default;
    // Button and state are joined without a separator: "mouse 20" is button 2 with state 0, a
    // press. The coordinates are left out, so these lines show who was reached but not where.
    void onMouse(int button, int state, float, float) override { record("mouse " + std::to_string(button) + std::to_string(state)); }
    void onSpecialKey(int key, int, int) override { record("special " + std::to_string(key)); }
    // The key is written as its decimal code, so 'x' appears as "key 120".
    void onKey(unsigned char key, int, int) override { record("key " + std::to_string(key)); }
    void onWheel(int lines) override { record("wheel " + std::to_string(lines)); }
    void record(const std::string& what) { events.push_back(name + " " + what); }
    std::string name;
};

// Gives each routing test an 800 by 600 view, an empty event list and recording keyboard hooks. At
// that size the square in which controls are placed spans x 100 to 700 and y 0 to 600 in window
// pixels, and the pixel positions in the tests rely on this.
class Routing : public ToolkitTest {
protected:
    void SetUp() override {
        events.clear();
        resizeView(800, 600);
        keyboardHook = [](unsigned char key, int, int) { events.push_back("hook key " + std::to_string(key)); };
        specialHook = [](int key, int, int) { events.push_back("hook special " + std::to_string(key)); };
    }
    // Not part of SetUp: a test that doesn't call it gets no "hook mouse" or "hook motion" lines,
    // so its expected list holds control deliveries and keyboard hooks alone.
    static void recordMouseHooks() {
        mouseHook = [](int button, int state, int x, int y) {
            events.push_back("hook mouse " + std::to_string(button) + std::to_string(state) + " " + std::to_string(x) + "," + std::to_string(y));
        };
        passiveMotionHook = [](int x, int y) { events.push_back("hook motion " + std::to_string(x) + "," + std::to_string(y)); };
    }
    static Widget* focused() { return focusedControl(); }
};

// A view unit is half the shorter side, here 300 pixels, with the origin in the centre and y
// pointing up. Pixel (0, 600) gives x = (0 - 400) / 300 = -4/3 and y = (300 - 600) / 300 = -1, so
// the longer axis runs past the range -1 to 1.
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

TEST_F(Routing, ADisabledControlGetsNoMouseKeysHoverOrTabAndPassesTheFocusOn) {
    for (InputRules rules : {InputRules::classic, InputRules::modern}) {
        setInputRules(rules);
        events.clear();
        Probe a("A", 0, 0, 0.5f, 1), b("B", 0.5f, 0, 0.5f, 1);  // A left of the centre, B right of it
        setFocus(&a);
        setEnabled(&a, false);
        EXPECT_FALSE(isEnabled(&a));
        EXPECT_EQ(focusedControl(), &b) << "the focus passes on";
        // Pixel (300, 300) is view (-1/3, 0), inside A alone. With A disabled, the press must
        // leave no event at all, and the motion must not highlight A.
        routeMouse(0, 0, 300, 300);
        routePassiveMotion(300, 300);
        routeKeyboard('\t', 0, 0);
        routeKeyboard('x', 0, 0);
        EXPECT_NE(hoveredControl(), &a);
        EXPECT_EQ(focusedControl(), &b) << "Tab passes it by";
        EXPECT_EQ(events, (std::vector<std::string>{"B key 120", "hook key 120"}));
        // A is hidden while still disabled, then enabled while still hidden. Neither call may undo
        // the other's state, and A takes part in the Tab order again only once it is both enabled
        // and shown.
        setShown(&a, false);
        setEnabled(&a, true);
        EXPECT_TRUE(isEnabled(&a)) << "hidden and disabled are independent";
        setShown(&a, true);
        routeKeyboard('\t', 0, 0);
        EXPECT_EQ(focusedControl(), &a);
    }
}

TEST_F(Routing, TabCyclesInRegistrationOrderAndHighlights) {
    Probe a("A", 0, 0, 0.1f, 0.1f), b("B", 0.2f, 0, 0.1f, 0.1f), c("C", 0.4f, 0, 0.1f, 0.1f);
    EXPECT_EQ(focused(), &a);
    EXPECT_EQ(hoveredControl(), nullptr);
    for (Widget* expected : {static_cast<Widget*>(&b), static_cast<Widget*>(&c), static_cast<Widget*>(&a)}) {
        routeKeyboard('\t', 0, 0);
        EXPECT_EQ(focused(), expected);
        EXPECT_EQ(hoveredControl(), expected);
    }
    // Two Tabs move the focus from A to C, so that the reset to A caused by registering D can be
    // told apart from the focus simply staying where it was.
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
    EXPECT_EQ(hoveredControl(), &a);
}

TEST_F(Routing, KeysReachTheFocusedControlThenTheHook) {
    Probe a("A", 0, 0, 0.1f, 0.1f), b("B", 0.2f, 0, 0.1f, 0.1f);
    routeKeyboard('\t', 0, 0);
    routeKeyboard('x', 0, 0);
    routeSpecial(100, 0, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"B key 120", "hook key 120", "B special 100", "hook special 100"}));
}

// Tab is consumed even when there is no control to move to: the expected list starts with key 13,
// with no line for key 9. The other events pass straight to their hooks.
TEST_F(Routing, KeysWithoutControlsReachOnlyTheHooks) {
    recordMouseHooks();
    routeKeyboard('\t', 0, 0);
    routeKeyboard(13, 0, 0);
    routeSpecial(1, 0, 0);
    routeMouse(0, 0, 400, 300);
    routePassiveMotion(400, 300);
    EXPECT_EQ(events, (std::vector<std::string>{"hook key 13", "hook special 1", "hook mouse 00 400,300", "hook motion 400,300"}));
    EXPECT_EQ(hoveredControl(), nullptr);
}

TEST_F(Routing, MouseReachesEveryControlUnderThePointerInOrder) {
    // A covers the left half of the square, B the top half: they overlap in the top-left quarter.
    Probe a("A", 0, 0, 0.5f, 1), b("B", 0, 0, 1, 0.5f), c("C", 0.9f, 0.9f, 0.1f, 0.1f);
    // Tab moves both focus and highlight to B, a state different from the initial one, so the
    // checks at the end would notice a press that changed either.
    routeKeyboard('\t', 0, 0);
    const Widget* focus = focused();
    const Widget* hovered = hoveredControl();
    // View (-1/3, 1/3). Unlike the wheel, a press isn't stopped by the control on top: each
    // control under the pointer gets it, in registration order.
    routeMouse(2, 0, 300, 200);  // inside both A and B
    routeMouse(2, 1, 300, 200);
    routeMouse(0, 0, 400, 300);  // the centre: on both A's right edge and B's bottom edge
    routeMouse(1, 0, 50, 50);    // left of the square: nothing
    EXPECT_EQ(events, (std::vector<std::string>{"A mouse 20", "B mouse 20", "A mouse 21", "B mouse 21", "A mouse 00", "B mouse 00"}));
    EXPECT_EQ(focused(), focus);
    EXPECT_EQ(hoveredControl(), hovered);
}

TEST_F(Routing, PassiveMotionHighlightsTheLastControlUnderThePointerAndKeepsIt) {
    Probe a("A", 0, 0, 0.5f, 1), b("B", 0, 0, 1, 0.5f);
    routePassiveMotion(200, 500);  // A only
    EXPECT_EQ(hoveredControl(), &a);
    routePassiveMotion(300, 200);  // the overlap: the later control wins
    EXPECT_EQ(hoveredControl(), &b);
    routePassiveMotion(50, 50);  // empty space keeps the highlight
    EXPECT_EQ(hoveredControl(), &b);
    EXPECT_EQ(focused(), &a);
}

// Covers a height, a width and both sides of one pixel, with A filling the whole square. Neither a
// press nor a motion at pixel (0, 0) may reach it.
TEST_F(Routing, AOnePixelShortSideReachesNoControl) {
    Probe a("A", 0, 0, 1, 1);
    for (auto [w, h] : {std::pair{800, 1}, std::pair{1, 600}, std::pair{1, 1}}) {
        resizeView(w, h);
        routeMouse(0, 0, 0, 0);
        routePassiveMotion(0, 0);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(hoveredControl(), nullptr);
}

// GLUT reports a wheel notch as a press and a release of a numbered button. The press becomes a
// single onWheel call, with 1 for down and -1 for up, and no onMouse; ignoring the release keeps
// one notch from scrolling twice.
TEST_F(Routing, AWheelNotchScrollsTheTopControlOnItsPressAndNeverClicks) {
    recordMouseHooks();
    Probe a("A", 0, 0, 0.5f, 1), b("B", 0, 0, 1, 0.5f);
    struct Case { int button, state, px, py; const char* reached; } cases[] = {
        {wheelDownButton, GLUT_DOWN, 300, 200, "B wheel 1"},  // the overlap: the control drawn on top
        {wheelUpButton, GLUT_DOWN, 200, 500, "A wheel -1"},
        {wheelDownButton, GLUT_UP, 300, 200, nullptr},      // the release does nothing
        {wheelUpButton, GLUT_DOWN, 700, 500, nullptr},      // over no control
    };
    for (const Case& c : cases) {
        events.clear();
        routeMouse(c.button, c.state, c.px, c.py);
        std::vector<std::string> expected;
        if (c.reached) expected.emplace_back(c.reached);
        // The hook line is expected in all four cases, including the release and the press over no
        // control: turning a button into a scroll doesn't hide it from the mouse hook.
        expected.push_back("hook mouse " + std::to_string(c.button) + std::to_string(c.state) + " " + std::to_string(c.px) + "," + std::to_string(c.py));
        EXPECT_EQ(events, expected) << c.button << " " << c.state << " at " << c.px << "," << c.py;
    }
}

// C is registered after B, so Tab has to step over B in the middle of the order. Pixel (600, 300)
// is view (2/3, 0), which lies in B alone; with B hidden nothing else can answer there.
TEST_F(Routing, AHiddenControlIsNotHitHoveredTabbedToOrGivenKeys) {
    Probe a("A", 0, 0, 0.5f, 1), b("B", 0.5f, 0, 0.5f, 1), c("C", 0.9f, 0.9f, 0.1f, 0.1f);
    setShown(&b, false);
    EXPECT_FALSE(isShown(&b));
    routeMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 600, 300);
    routePassiveMotion(600, 300);
    EXPECT_EQ(hoveredControl(), nullptr);
    EXPECT_EQ(controlAt(600, 300), nullptr);
    routeKeyboard('\t', 0, 0);
    EXPECT_EQ(focused(), &c) << "Tab skips the hidden control";
    routeKeyboard('\t', 0, 0);
    EXPECT_EQ(focused(), &a);
    setShown(&b, true);
    routeKeyboard('\t', 0, 0);
    EXPECT_EQ(focused(), &b);
    EXPECT_EQ(controlAt(600, 300), &b);
    EXPECT_EQ(events, (std::vector<std::string>{})) << "the hidden control received nothing";
}

TEST_F(Routing, HidingTheFocusedOrHoveredControlPassesTheFocusOnAndDropsTheHighlight) {
    Probe a("A", 0, 0, 0.5f, 1), b("B", 0.5f, 0, 0.5f, 1);
    routePassiveMotion(200, 300);
    setShown(&a, false);
    EXPECT_EQ(focused(), &b);
    EXPECT_EQ(hoveredControl(), nullptr);
    // With both controls hidden, keys go to the hooks alone and Tab is swallowed. Showing A again
    // is enough for it to take the next key, 'y', without a Tab or a click.
    setShown(&b, false);  // nothing left to take the keys
    routeKeyboard('x', 0, 0);
    routeSpecial(GLUT_KEY_UP, 0, 0);
    routeKeyboard('\t', 0, 0);
    setShown(&a, true);
    routeKeyboard('y', 0, 0);
    setShown(&b, true);
    Probe c("C", 0.9f, 0.9f, 0.1f, 0.1f);
    EXPECT_EQ(focused(), &a) << "a registration puts the focus on the first shown control";
    EXPECT_EQ(events, (std::vector<std::string>{"hook key 120", "hook special 101", "A key 121", "hook key 121"}));
}

// A control that runs an action after recording its input: it removes or hides controls in mid-routing.
class Actor final : public Probe {
public:
    using Probe::Probe;
    // The base records first because the action may delete this control. Nothing may use a member
    // after act() returns; the same holds for the two key handlers below.
    void onMouse(int button, int state, float x, float y) override {
        Probe::onMouse(button, state, x, y);
        act();
    }
    void onKey(unsigned char key, int x, int y) override {
        Probe::onKey(key, x, y);
        act();
    }
    void onSpecialKey(int key, int x, int y) override {
        Probe::onSpecialKey(key, x, y);
        act();
    }
    // Runs a copy, since the action may delete this control and its own copy with it.
    void act() {
        // An empty action converts to false, so an Actor without one behaves like a plain Probe.
        if (const std::function<void()> run = action) run();
    }
    std::function<void()> action;
};

// The press must finish its walk although B changes the set of controls halfway. A has already
// been reached when B acts, so removing A changes nothing in the list; removing or hiding C takes
// its line away; and when B deletes itself, C still gets the press.
TEST_F(Routing, AControlRemovedOrHiddenByACallbackIsNeverReachedAgain) {
    enum Who { self, earlier, later };
    struct Case { const char* name; Who who; bool remove; std::vector<std::string> mouse; } cases[] = {
        {"removes itself", self, true, {"A mouse 00", "B mouse 00", "C mouse 00"}},
        {"removes a later control", later, true, {"A mouse 00", "B mouse 00"}},
        {"removes an earlier control", earlier, true, {"A mouse 00", "B mouse 00", "C mouse 00"}},
        {"hides a later control", later, false, {"A mouse 00", "B mouse 00"}},
    };
    for (const Case& k : cases) {
        // Three overlapping controls; B acts while the press walks over them.
        auto* a = new Actor("A", 0, 0, 1, 1);
        auto* b = new Actor("B", 0, 0, 1, 1);
        auto* c = new Actor("C", 0, 0, 1, 1);
        Actor* target = k.who == self ? b : k.who == earlier ? a : c;
        routeKeyboard('\t', 0, 0);  // B has the focus and the highlight
        // Capturing by reference works because target and k outlive the routing call that runs the
        // action, even when the deleted control is B itself.
        b->action = [&] {
            if (k.remove) delete target;
            else setShown(target, false);
        };
        events.clear();
        routeMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 400, 300);
        EXPECT_EQ(events, k.mouse) << k.name;
        // Hiding keeps a control registered, so the count stays 3, while deleting brings it down
        // to 2.
        EXPECT_EQ(controlCount(), k.remove ? 2u : 3u) << k.name;
        EXPECT_EQ(drawingOrder().size(), controlCount()) << k.name << ": nothing left behind after the walk";
        ASSERT_NE(focusedControl(), nullptr) << k.name;
        EXPECT_NE(focused(), nullptr) << k.name;
        if (k.who == self) {
            EXPECT_EQ(focused(), c) << k.name << ": the focus passes on";
            EXPECT_EQ(hoveredControl(), nullptr) << k.name;
        }
        // In the remove cases the target is already gone, and deleting it again would be a double
        // delete. A hidden target still exists and has to be freed here.
        for (Actor* left : {a, b, c})
            if (left != target || !k.remove) delete left;
    }
}

TEST_F(Routing, AControlRemovingItselfOnAKeyLeavesTheFocusOnALiveControl) {
    auto* a = new Actor("A", 0, 0, 0.5f, 1);
    Probe b("B", 0.5f, 0, 0.5f, 1);
    // The pointer is captured by value. Act() runs a copy of this function, so the captured value
    // survives the deletion of the control that owns the original.
    a->action = [a] { delete a; };
    routeKeyboard('x', 0, 0);
    EXPECT_EQ(focused(), &b);
    routeSpecial(GLUT_KEY_DOWN, 0, 0);
    // The key hook still runs after the control that took the key has deleted itself, and the next
    // key goes to B.
    EXPECT_EQ(events, (std::vector<std::string>{"A key 120", "hook key 120", "B special 103", "hook special 103"}));
}

// Hooks receive the window pixels unchanged, while controls receive converted coordinates. Pixel
// (10, 20) lies left of the square, so its release produces a hook line alone.
TEST_F(Routing, HooksSeeEveryMouseEventAfterTheControlsInWindowPixels) {
    recordMouseHooks();
    Probe a("A", 0, 0, 1, 1);
    routeMouse(GLUT_RIGHT_BUTTON, GLUT_DOWN, 400, 300);
    routeMouse(GLUT_RIGHT_BUTTON, GLUT_UP, 10, 20);  // outside every control
    routePassiveMotion(401, 301);
    EXPECT_EQ(events, (std::vector<std::string>{"A mouse 20", "hook mouse 20 400,300", "hook mouse 21 10,20", "hook motion 401,301"}));
    EXPECT_EQ(hoveredControl(), &a) << "the controls saw the motion first";
}

// The text input is registered second, so A holds the focus at first and one Tab moves it over.
// The answer about keys depends on which control has the focus, not on where the pointer is.
TEST_F(Routing, CaptureQueriesTellWhatTheOverlayTakes) {
    Probe a("A", 0, 0, 0.5f, 1);
    TextInput name(0.5f, 0, 0.5f, 1, "Name", 8, nullptr);
    EXPECT_EQ(controlAt(200, 300), &a);
    EXPECT_EQ(controlAt(600, 300), &name);
    EXPECT_EQ(controlAt(50, 300), nullptr) << "left of the square";
    EXPECT_FALSE(keysGoToTextInput()) << "the focus is on A";
    routeKeyboard('\t', 0, 0);
    EXPECT_TRUE(keysGoToTextInput());
    setShown(&name, false);
    EXPECT_FALSE(keysGoToTextInput()) << "a hidden text input passes the focus on";
    EXPECT_EQ(controlAt(600, 300), nullptr);
    setShown(&name, true);
}

class Placement : public ToolkitTest {};

TEST_F(Placement, AControlFoundByControlAtIsDeletedThroughThePointerTheApiGives) {
    // Static, because a member function of a local struct can't use the automatic variables of the
    // enclosing function. It keeps its value between runs of the test, hence the reset below.
    static int destroyed;
    struct Counted : Button {
        Counted() : Button(0.25f, 0.25f, 0.5f, 0.5f, "Delete me", nullptr) {}
        ~Counted() override { ++destroyed; }
    };
    resizeView(800, 600);
    destroyed = 0;
    // The pointer is dropped on purpose: controlAt has to give it back. The button spans -0.5 to
    // 0.5 on both axes, so the centre pixel hits it.
    new Counted;
    Widget* found = controlAt(400, 300);
    ASSERT_NE(found, nullptr);
    // Deletes through Widget*, which reaches ~Counted because the base destructor is virtual.
    delete found;
    EXPECT_EQ(destroyed, 1) << "the control's own destructor ran";
    EXPECT_EQ(controlAt(400, 300), nullptr);
}

// Left is 2x - 1, top is 1 - 2y, and sizes double: x 0.25, y 0.5, w 0.5, h 0.2 give left -0.5, top
// 0, width 1, height 0.4. Each fraction is limited on its own, not their sum: x 0.9 with w 0.5 is
// accepted and reaches past the right edge, to 1.8.
TEST_F(Placement, FractionsBecomeViewUnits) {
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

TEST_F(Placement, ValuesOutsideTheUnitRangeAreRejectedBeforeRegistering) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
    // One valid control stays registered throughout, so the counts below show both that a rejected
    // one wasn't added and that the existing one wasn't lost.
    const Probe kept("K", 0, 0, 0.1f, 0.1f);
    for (float bad : {1.0001f, -0.0001f, -1.0f, nan, inf, -inf})
        for (int slot = 0; slot < 4; ++slot) {
            // One slot at a time is spoiled while the others hold a valid 0.5, so each of the four
            // arguments must be checked by itself.
            float v[4] = {0.5f, 0.5f, 0.5f, 0.5f};
            v[slot] = bad;
            try {
                // An accepted temporary would be destroyed at the end of this statement and leave
                // the count at 1 again, so the failure on the next line is what reports it.
                Probe("P", v[0], v[1], v[2], v[3]);
                ADD_FAILURE() << "accepted " << bad << " in slot " << slot;
            } catch (const char* message) {
                EXPECT_STREQ(message, "Invalid argument");
            }
            EXPECT_EQ(controlCount(), 1u);
            EXPECT_EQ(drawingOrder().size(), 1u);
        }
}

// A control whose own constructor fails after the base has registered it.
class Failing : public Widget {
public:
    // When this body throws, the Widget part is already complete, so C++ runs the Widget
    // destructor but not that of Failing. Leaving the registry therefore has to happen in the base
    // destructor.
    Failing() : Widget(0, 0, 1, 1) { throw std::bad_alloc(); }
};

TEST_F(Placement, AControlWhoseConstructionFailsLeavesTheRegistry) {
    const Probe a("A", 0, 0, 0.1f, 0.1f);
    EXPECT_THROW(Failing(), std::bad_alloc);
    EXPECT_EQ(controlCount(), 1u);
    EXPECT_EQ(drawingOrder().size(), 1u);
    // Registering and then losing the failed control must not leave the focus on freed memory; it
    // is on A, the first control.
    EXPECT_EQ(focusedControl(), &a);
}

}  // namespace
