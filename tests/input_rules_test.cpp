// The two sets of input rules, without a window: one table of event sequences over a small screen of controls, with
// the focus, the highlight, the callbacks that ran and what overlayTookEvent() said in the hooks.
#include <gtest/gtest.h>

#include <GL/glut.h>

#include <memory>
#include <string>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/label.h>
#include <zvk/widgets/list_box.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/slider.h>
#include <zvk/widgets/text_input.h>

#include "toolkit_test.h"
#include "frame/callbacks.h"
#include "view/view_setup.h"
#include "widgets/input.h"
#include "widgets/widget_registry.h"

namespace {

// One input event in window pixels of an 800x600 window; key events use `byte`.
struct Event {
    // The last six kinds go beyond one plain event: tab, backTab and backTabWithPress stand for
    // whole key strokes as a platform delivers them, while create and deleteTop change the set of
    // controls in the middle of a sequence.
    enum Kind { press, release, drag, hover, keyDown, keyUp, special, tab, backTab, backTabWithPress, create, deleteTop } kind;
    int x = 0, y = 0;
    unsigned char byte = 0;
};

// Points of the screen below: the two buttons' overlap, each alone, the field, the slider's left end, past the
// window's right edge, the label, and the scene.
constexpr int overlapX = 340, overlapY = 210, onlyAX = 200, onlyAY = 150, onlyBX = 480, onlyBY = 280;
// In 800x600 the field covers x 80 to 720 and y 360 to 450, the slider the same x and y 480 to
// 570. The scene point (750, 590) therefore lies right of both and below everything, and x 2000 is
// outside the window itself.
constexpr int fieldX = 400, fieldY = 400, sliderLeftX = 160, sliderY = 520, farRightX = 2000, labelX = 400,
              labelY = 30, sceneX = 750, sceneY = 590;

Event press(int x, int y) { return {Event::press, x, y}; }
Event release(int x, int y) { return {Event::release, x, y}; }
Event drag(int x, int y) { return {Event::drag, x, y}; }
Event hover(int x, int y) { return {Event::hover, x, y}; }
Event key(unsigned char k) { return {Event::keyDown, 0, 0, k}; }
// The key code has to fit in the event's single byte; GLUT_KEY_LEFT, the one used here, is 100.
Event special(int k) { return {Event::special, 0, 0, static_cast<unsigned char>(k)}; }
const Event tab{Event::tab};  // its press and its release

// Each test fills the screen with makeScreen(), feeds it events and compares focus, highlight and
// log. The rules, the focus and the highlight live outside the fixture, so a test that builds
// several screens has to clear one before making the next.
class InputRulesTest : public ToolkitTest {
protected:
    void SetUp() override {
        // The controls are placed in fractions of the window and the events in pixels, so every
        // point above depends on this size.
        resizeView(800, 600);
        // The hook asks overlayTookEvent() while the event is still being handled. Callbacks log
        // before it does, which is why the expected logs read "B" and then "took press yes".
        mouseHook = [](int, int state, int, int) { log().push_back(std::string(state == GLUT_DOWN ? "took press " : "took release ") + (overlayTookEvent() ? "yes" : "no")); };
        keyboardUpHook = [](unsigned char k, int, int) { log().push_back(std::string("key up ") + static_cast<char>(k)); };
    }

    // Static, so that the hooks, lambdas without captures, can reach it. The vector outlives each
    // test, and makeScreen() empties it.
    static std::vector<std::string>& log() {
        static std::vector<std::string> entries;
        return entries;
    }

    // The screen, made under the given rules; every callback a lambda that captures what it reports into.
    void makeScreen(InputRules rules) {
        // The rules come before the controls because they decide who gets the focus as controls
        // are made: the label under classic, button A under modern.
        setInputRules(rules);
        log().clear();
        std::vector<std::string>* entries = &log();
        controls.push_back(std::make_unique<Label>(0, 0, 1, 0.1f, "Title"));
        controls.push_back(std::make_unique<Button>(0.1f, 0.2f, 0.4f, 0.2f, "A", [entries] { entries->push_back("A"); }));
        // B covers x 240 to 560 and y 180 to 300, A covers x 80 to 400 and y 120 to 240, so (340,
        // 210) hits both. B is made later and so lies on top.
        controls.push_back(std::make_unique<Button>(0.3f, 0.3f, 0.4f, 0.2f, "B", [this, entries] {
            entries->push_back("B");
            // The flag is read at press time, so a test may set it after makeScreen(). The reset
            // stays last because the button being destroyed may own the lambda that is running.
            if (deleteBOnPress) controls[2].reset();
        }));
        // Typing alone does not run this callback, so the rows that type expect no "typed" entry
        // and check the field's text instead.
        controls.push_back(std::make_unique<TextInput>(0.1f, 0.6f, 0.8f, 0.15f, "Name", 20,
                                                       [entries](const std::string& text) { entries->push_back("typed " + text); }));
        controls.push_back(std::make_unique<Slider>(0.1f, 0.8f, 0.8f, 0.15f, "Volume", [entries](float v) {
            // Adding 0.5 before the cast rounds to a whole percent: 0.99 gives 99.5, cut to 99.
            // Without it a float just under 0.99 would log 98.
            entries->push_back("slider " + std::to_string(static_cast<int>(v * 100 + 0.5f)));
        }));
    }

    // Everything goes through the route functions, not straight to a control, so that focus,
    // capture and hooks take part.
    void run(const std::vector<Event>& events) {
        for (const Event& e : events) {
            switch (e.kind) {
                case Event::press: routeMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, e.x, e.y); break;
                case Event::release: routeMouse(GLUT_LEFT_BUTTON, GLUT_UP, e.x, e.y); break;
                case Event::drag: routeMotion(e.x, e.y); break;
                case Event::hover: routePassiveMotion(e.x, e.y); break;
                case Event::keyDown: routeKeyboard(e.byte, 0, 0); break;
                case Event::keyUp: routeKeyboardUp(e.byte, 0, 0); break;
                case Event::special: routeSpecial(e.byte, 0, 0); break;
                case Event::tab:
                    // Both halves are needed: under the modern rules a Tab release with no press
                    // before it counts as Shift+Tab and would move the focus backwards.
                    routeKeyboard('\t', 0, 0);
                    routeKeyboardUp('\t', 0, 0);
                    break;
                case Event::backTab: routeKeyboardUp('\t', 0, 0); break;  // X11 delivers only the release
                case Event::backTabWithPress:  // as Windows delivers it
                    routeKeyboard('\t', 0, 0, {true});
                    routeKeyboardUp('\t', 0, 0);
                    break;
                // This lands in slot 5, past the five known names, so nameOf() would report it as
                // "?".
                case Event::create: controls.push_back(std::make_unique<Button>(0.8f, 0, 0.2f, 0.1f, "Toast", nullptr)); break;
                // Resetting the pointer leaves an empty slot, so the field stays at index 3 and
                // the slider at 4.
                case Event::deleteTop: controls[2].reset(); break;
            }
        }
    }

    // The name of a control of the screen, "none" for null, "?" for any other.
    std::string nameOf(const Widget* widget) const {
        // This must come before the loop: once B is deleted its slot is null too, and a null
        // widget would match it and be called "B".
        if (!widget) return "none";
        const char* names[] = {"Title", "A", "B", "Name", "Volume"};
        for (std::size_t i = 0; i < 5 && i < controls.size(); ++i)
            if (controls[i].get() == widget) return names[i];
        return "?";
    }

    // Owns the screen in fixed slots: 0 the label, 1 A, 2 B, 3 the field, 4 the slider. The tests
    // and nameOf() rely on this order, and Tab follows it.
    std::vector<std::unique_ptr<Widget>> controls;
    bool deleteBOnPress = false;
};

TEST_F(InputRulesTest, OneTableOfBothSetsOfRules) {
    using Log = std::vector<std::string>;
    struct Case {
        const char* what;
        InputRules rules;
        std::vector<Event> events;
        const char* focus;
        const char* hovered;
        Log log;
        // Rows that leave this out still check that the field stayed empty, as when classic rules
        // send 'x' to the focused label.
        const char* text = "";  // the field's text at the end
    };
    const InputRules classic = InputRules::classic, modern = InputRules::modern;
    // In the slider drag row the press at x 160 gives 0 and x 400 gives 50. The move to y 0 leaves
    // the slider but not x 400, so no second 50 is logged; x 2000 is held at 100 for both the drag
    // and the release. In the last row, deleting B hands its focus to the next control, the field,
    // and the release finds no captured control.
    const Case cases[] = {
        {"classic: a press on the overlap reaches both buttons", classic, {press(overlapX, overlapY), release(overlapX, overlapY)},
         "Title", "none", {"A", "B", "took press yes", "took release yes"}},
        {"modern: only the topmost one, which keeps the release", modern, {press(overlapX, overlapY), release(onlyAX, onlyAY)},
         "B", "none", {"B", "took press yes", "took release yes"}},
        {"classic: a press on the field does not focus it", classic, {press(fieldX, fieldY), key('x')}, "Title", "none",
         {"took press yes"}},
        {"modern: a press on the field focuses it and typing reaches it", modern,
         {press(fieldX, fieldY), release(fieldX, fieldY), key('x'), key('y')}, "Name", "none",
         {"took press yes", "took release yes"}, "xy"},
        {"modern: the first control that takes keys has the focus, the label never", modern, {}, "A", "none", {}},
        {"modern: Tab skips the label and Shift+Tab goes back", modern, {tab, tab, tab, tab},
         "A", "A", {}},
        {"modern: Shift+Tab from the first goes to the last", modern, {Event{Event::backTab}}, "Volume", "Volume", {}},
        {"modern: Shift+Tab with its press, as on Windows", modern, {Event{Event::backTabWithPress}}, "Volume", "Volume", {}},
        {"classic: Shift+Tab moves nothing", classic, {Event{Event::backTab}}, "Title", "none", {}},
        {"classic: Tab walks every control, the label too", classic, {tab}, "A", "A", {}},
        {"modern: a control created while typing leaves the focus", modern,
         {press(fieldX, fieldY), key('x'), Event{Event::create}, key('y')}, "Name", "none", {"took press yes"}, "xy"},
        {"classic: a control created moves the focus to the first", classic, {tab, Event{Event::create}}, "Title", "A", {}},
        {"modern: a press on the scene or the label takes the focus away", modern,
         {press(fieldX, fieldY), press(sceneX, sceneY), key('x')}, "none", "none", {"took press yes", "took press no"}},
        {"modern: a press on the label takes the focus away too", modern, {press(labelX, labelY)}, "none", "none",
         {"took press yes"}},
        {"modern: the slider follows a drag and its release outside it", modern,
         {press(sliderLeftX, sliderY), drag(400, sliderY), drag(400, 0), drag(farRightX, sliderY), release(farRightX, sliderY)},
         "Volume", "none", {"slider 0", "took press yes", "slider 50", "slider 100", "slider 100", "took release yes"}},
        {"classic: motion with a button held reaches no control", classic, {press(sliderLeftX, sliderY), drag(400, sliderY)},
         "Title", "none", {"slider 0", "took press yes"}},
        {"modern: hover follows the pointer off every control", modern, {hover(onlyAX, onlyAY), hover(sceneX, sceneY)},
         "A", "none", {}},
        {"classic: the highlight stays when the pointer leaves", classic, {hover(onlyAX, onlyAY), hover(sceneX, sceneY)},
         "Title", "A", {}},
        {"modern: Enter presses the focused button", modern, {key('\r')}, "A", "none", {"A"}},
        {"classic: Enter presses no button", classic, {tab, key('\r')}, "A", "A", {}},
        {"modern: the slider's arrow keys call back", modern, {Event{Event::backTab}, special(GLUT_KEY_LEFT)}, "Volume",
         "Volume", {"slider 99"}},
        {"classic: the slider's arrow keys change it quietly", classic, {tab, tab, tab, tab, special(GLUT_KEY_LEFT)},
         "Volume", "Volume", {}},
        {"modern: the pointer highlights no label", modern, {hover(onlyAX, onlyAY), hover(labelX, labelY)}, "A", "none", {}},
        {"classic: the pointer highlights the label", classic, {hover(labelX, labelY)}, "Title", "Title", {}},
        {"both: key releases reach the hook", modern, {Event{Event::keyUp, 0, 0, 'w'}}, "A", "none", {"key up w"}},
        {"modern: the capture ends when its control goes", modern,
         {press(onlyBX, onlyBY), Event{Event::deleteTop}, drag(onlyBX, onlyBY), release(onlyBX, onlyBY)}, "Name", "none",
         {"B", "took press yes", "took release no"}},
    };
    // Rows run in one test and share its state; the row's text in each failure message tells which
    // one broke.
    for (const Case& k : cases) {
        makeScreen(k.rules);
        run(k.events);
        EXPECT_EQ(nameOf(focusedControl()), k.focus) << k.what;
        EXPECT_EQ(nameOf(hoveredControl()), k.hovered) << k.what;
        EXPECT_EQ(log(), k.log) << k.what;
        const auto* field = dynamic_cast<const TextInput*>(controls[3].get());
        // Wrapping the text in std::string compares characters; two char pointers would be
        // compared by address.
        EXPECT_EQ(std::string(field->text.get()), k.text) << k.what;
        // makeScreen() only appends, so leftover controls would shift every slot. The highlight is
        // reset as well, since classic rules keep it after the pointer has left.
        controls.clear();
        setHovered(nullptr);
    }
}

TEST_F(InputRulesTest, APressStillCountsAsTakenWhenItsButtonDeletesItself) {
    for (InputRules rules : {InputRules::classic, InputRules::modern}) {
        makeScreen(rules);
        deleteBOnPress = true;
        // Replaces the hook from SetUp(). By the time it runs B is gone and (480, 280) lies
        // outside A, so controlAt() finds nothing, yet the press must still be reported as taken.
        mouseHook = [](int, int state, int px, int py) {
            if (state == GLUT_DOWN) log().push_back(std::string(overlayTookEvent() ? "took" : "free") + (controlAt(px, py) ? " over B" : " over nothing"));
        };
        routeMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, onlyBX, onlyBY);
        EXPECT_EQ(log(), (std::vector<std::string>{"B", "took over nothing"}));
        controls.clear();
        deleteBOnPress = false;
    }
}

TEST_F(InputRulesTest, SwitchingTheRulesKeepsTheFocusWhereTheyAllowIt) {
    makeScreen(InputRules::classic);
    EXPECT_EQ(nameOf(focusedControl()), "Title");
    // The switch itself moves the focus, with no event in between: from the label to A, the first
    // control that takes keys.
    setInputRules(InputRules::modern);
    EXPECT_EQ(nameOf(focusedControl()), "A") << "the label cannot keep it";
    routeMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, sceneX, sceneY);
    EXPECT_EQ(nameOf(focusedControl()), "none");
    setInputRules(InputRules::classic);
    EXPECT_EQ(nameOf(focusedControl()), "Title") << "under the classic rules some control has the focus";
    // Puts the focus on a control both sets of rules accept, so the next switch has no reason to
    // move it.
    setFocus(controls[3].get());
    EXPECT_EQ(nameOf(focusedControl()), "Name");
    setInputRules(InputRules::modern);
    setFocus(controls[0].get());
    EXPECT_EQ(nameOf(focusedControl()), "Name") << "a label never takes the focus under the modern rules";
    controls.clear();
}

// Calls the controls' own handlers directly, without routing, so neither focus nor position
// decides who gets a key.
TEST_F(InputRulesTest, ALambdaWithCapturesIsTheCallbackOfEveryControl) {
    // Declared before the controls so that it is destroyed after them; their callbacks hold a
    // reference to it.
    std::vector<std::string> heard;
    Button button(0, 0, 0.5f, 0.5f, "Go", [&heard] { heard.push_back("button"); });
    TextInput input(0, 0, 0.5f, 0.5f, "Name", 5, [&heard](const std::string& text) { heard.push_back("input " + text); });
    ListBox list(0, 0, 0.5f, 0.5f, "List", [&heard](const std::string& item) { heard.push_back("list " + item); });
    Slider slider(0, 0, 0.5f, 0.5f, "Volume", [&heard](float value) { heard.push_back("slider " + std::to_string(value)); });
    // Enter reports an item of the list, so there must be one.
    list.addItem("one");
    button.onKey(' ', 0, 0);
    input.onKey('a', 0, 0);
    // The 'a' before it adds nothing to the log; Enter is what hands over the text, giving "input
    // a".
    input.onKey('\r', 0, 0);
    list.onKey('\r', 0, 0);
    // A press at the slider's own left edge gives the value 0, which std::to_string writes as
    // "0.000000".
    slider.onMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, slider.left, slider.top);
    EXPECT_EQ(heard, (std::vector<std::string>{"button", "input a", "list one", "slider 0.000000"}));
}

}  // namespace
