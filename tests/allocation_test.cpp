// Counts heap allocations across steady-state frames of the demo's full menu, with input in between: there are none.
#include <GL/glut.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/overlay/cell_path.h>
#include <zvk/widgets/anchor.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/drop_down.h>
#include <zvk/widgets/key_binder.h>
#include <zvk/widgets/list_box.h>
#include <zvk/widgets/number_field.h>
#include <zvk/widgets/panel.h>
#include <zvk/widgets/radio_group.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/slider.h>
#include <zvk/widgets/tabs.h>
#include <zvk/widgets/text_input.h>
#include <zvk/widgets/tooltip.h>

#include "find_control.h"
#include "gl_window.h"
#include "stdout_redirect.h"
#include "demo/menu.h"
#include "demo/scene.h"
#include "frame/callbacks.h"
#include "widgets/clock.h"
#include "widgets/tooltip.h"
#include "widgets/widget_registry.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* allocate(std::size_t size) {
    if (counting) ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}

// Out of line, so that GCC, inlining a delete, does not take the free for a mismatch with the caller's new.
[[gnu::noinline]] void release(void* block) noexcept { std::free(block); }

}  // namespace

// Every unaligned form of new and delete is replaced, so that none of them pairs with a sanitizer's own.
void* operator new(std::size_t size) {
    if (void* block = allocate(size)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t) noexcept { release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { release(block); }

namespace {

long allocationsDuring(int times, const std::function<void()>& step) {
    allocations = 0;
    counting = true;
    for (int i = 0; i < times; ++i) step();
    counting = false;
    return allocations;
}

// The middle of the demo's slider, in window pixels of the 800x600 window.
int sliderX = 0, sliderY = 0;

// One frame of the running demo after input that must not allocate: as the focus goes round the controls, the key
// is typed into the name field (after Shift+Left, which under the modern rules selects what the key replaces) and the down
// arrow scrolls the list box (and the text view); the slider is pressed, dragged and released.
void frameAfterInput() {
    routeKeyboard('\t', 0, 0);
    routeSpecial(GLUT_KEY_LEFT, 0, 0, {true});
    routeKeyboard('x', 0, 0);
    routeSpecial(GLUT_KEY_DOWN, 0, 0);
    routeMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, sliderX, sliderY);
    routeMotion(sliderX + 5, sliderY);
    routeMouse(GLUT_LEFT_BUTTON, GLUT_UP, sliderX + 5, sliderY);
    sceneTick(0);
    displayFrame();
}

// The allocations of `frames` steady frames after `warmUp` of them (the texts' and the driver's first frames).
long steadyAllocations(int warmUp, int frames, const std::function<void()>& frame) {
    const StdoutRedirect quiet(StdoutRedirect::discard);  // the echo of every text costs nothing
    allocationsDuring(warmUp, frame);
    return allocationsDuring(frames, frame);
}

// Runs the check under both input rules on both cell paths, told where it runs for its messages.
void underEveryRuleAndPath(const std::function<void(const char* where)>& check) {
    for (InputRules rules : {InputRules::classic, InputRules::modern}) {
        setInputRules(rules);
        for (CellPath path : {perCharacterCells, batchedCells}) {
            cellPath = path;
            const bool modern = rules == InputRules::modern;
            check(path == batchedCells ? (modern ? "batched, modern rules" : "batched, classic rules")
                                       : (modern ? "per character, modern rules" : "per character, classic rules"));
        }
    }
}

TEST(Allocation, SteadyStateFramesOfTheMenuAllocateNothingOnEitherPathUnderEitherRules) {
    displayHook = drawScene;
    specialHook = sceneKey;
    timerHook = sceneTick;
    createMenu();
    const auto* input = findControl<TextInput>();
    const auto* list = findControl<ListBox>();
    const auto* slider = findControl<Slider>();
    ASSERT_TRUE(input && list && slider);
    sliderX = 400 + static_cast<int>(300 * (slider->left + slider->width / 2));
    sliderY = 300 - static_cast<int>(300 * (slider->top - slider->height / 2));
    for (InputRules rules : {InputRules::classic, InputRules::modern}) {
        setInputRules(rules);
        for (CellPath path : {perCharacterCells, batchedCells}) {
            cellPath = path;
            // warm-up: the focus twice round, the driver's first frames
            EXPECT_EQ(steadyAllocations(12, 100, frameAfterInput), 0) << (path == batchedCells ? "batched" : "per character")
                                                << (rules == InputRules::modern ? ", modern rules" : ", classic rules");
        }
        if (rules == InputRules::classic) {
            EXPECT_GT(input->length, 0) << "the key reached the name field";
            EXPECT_GT(list->firstVisible, 0u) << "the down arrow reached the list box";
        }
    }
    EXPECT_NE(slider->value, 1.0f) << "the presses reached the slider";
}

// A pixel of the 800x600 window: `column` cells right of the window's left edge and `row` cells below its top, in
// the middle of the cell.
int pixelX(float column) { return static_cast<int>(8 * column + 4); }
int pixelY(float row) { return static_cast<int>(8 * row + 4); }

// One frame after the panel (2, 2, 40 by 30 cells) is scrolled by the wheel and its thumb, moved by its caption's
// row and back, resized by its corner and back, and folded and unfolded by two clicks on its caption's row.
void frameAfterPanelInput() {
    routeMouse(wheelDownButton, GLUT_DOWN, pixelX(10), pixelY(8));  // a notch down, and one up
    routeMouse(wheelDownButton, GLUT_UP, pixelX(10), pixelY(8));
    routeMouse(wheelUpButton, GLUT_DOWN, pixelX(10), pixelY(8));
    routeMouse(wheelUpButton, GLUT_UP, pixelX(10), pixelY(8));
    for (const float to : {3.0f, 0.0f}) {
        routeMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, pixelX(41), pixelY(6));  // the thumb at the track's top
        routeMotion(pixelX(41), pixelY(6 + to));
        routeMouse(GLUT_LEFT_BUTTON, GLUT_UP, pixelX(41), pixelY(6 + to));
    }
    for (const float by : {2.0f, -2.0f}) {
        routeMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, pixelX(10 + (by < 0 ? 2 : 0)), pixelY(3));
        routeMotion(pixelX(10 + (by < 0 ? 0 : 2)), pixelY(3));
        routeMouse(GLUT_LEFT_BUTTON, GLUT_UP, pixelX(10 + (by < 0 ? 0 : 2)), pixelY(3));
    }
    for (const float by : {1.0f, -1.0f}) {
        const float from = by < 0 ? 42 : 41;
        routeMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, pixelX(from), pixelY(from - 10));  // the bottom-right corner cell
        routeMotion(pixelX(from + by), pixelY(from - 10 + by));
        routeMouse(GLUT_LEFT_BUTTON, GLUT_UP, pixelX(from + by), pixelY(from - 10 + by));
    }
    for (int click = 0; click < 2; ++click) {
        routeMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, pixelX(10), pixelY(3));
        routeMouse(GLUT_LEFT_BUTTON, GLUT_UP, pixelX(10), pixelY(3));
    }
    displayFrame();
}

TEST(Allocation, SteadyStateFramesOfAPanelThatScrollsMovesResizesAndFoldsAllocateNothing) {
    const std::vector<Widget*> before(drawingOrder().begin(), drawingOrder().end());  // the menu, when it runs first
    for (Widget* widget : before) setShown(widget, false);
    auto* panel = new Panel(0, 0, 0, 0, "Options");
    anchorTo(panel, Anchor::topLeft, 2, 2, 40, 30);
    panel->setScrolling(true);
    panel->movable = panel->resizable = true;
    panel->setCollapsible(true);
    auto* nested = new Panel(0, 0, 0, 0, "Nested");
    panel->addRow(nested, 12);
    nested->setScrolling(true);
    for (int row = 0; row < 30; ++row) {
        panel->addRow(new Button(0, 0, 0, 0, "Row", nullptr));
        nested->addRow(new Button(0, 0, 0, 0, "Row", nullptr));
    }
    routeMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, pixelX(10), pixelY(3));
    routeMotion(pixelX(12), pixelY(3));
    EXPECT_FLOAT_EQ(panel->left, -4.0f / 3 + 4 * cellSize) << "the steps' caption's row is where they press";
    routeMotion(pixelX(10), pixelY(3));
    routeMouse(GLUT_LEFT_BUTTON, GLUT_UP, pixelX(10), pixelY(3));
    underEveryRuleAndPath([](const char* where) { EXPECT_EQ(steadyAllocations(4, 50, frameAfterPanelInput), 0) << where; });
    EXPECT_FLOAT_EQ(panel->left, -4.0f / 3 + 2 * cellSize) << "moved and back";
    EXPECT_FALSE(panel->collapsed) << "folded and unfolded";
    delete panel;
    for (Widget* widget : before) setShown(widget, true);
}

// A number field stepped, typed into and set, and a key binder made to wait and bound, frame after frame.
TEST(Allocation, SteadyStateFramesOfANumberFieldAndAKeyBinderAllocateNothing) {
    NumberField volume(0.1f, 0.1f, 0.8f, 0.0625f, "Volume", 0, 10, 0.5, [](double) {});
    KeyBinder jump(0.1f, 0.2f, 0.8f, 0.0625f, "Jump", [](int, bool) {});
    const auto frame = [&volume, &jump] {
        setFocus(&volume);
        routeSpecial(GLUT_KEY_RIGHT, 0, 0);
        routeKeyboard('7', 0, 0);
        routeKeyboard('\r', 0, 0);
        routeMouse(wheelUpButton, GLUT_DOWN, 400, 300 - static_cast<int>(300 * (volume.top - volume.height / 2)));
        setFocus(&jump);
        routeKeyboard('\r', 0, 0);
        displayFrame();
        routeKeyboard('k', 0, 0);
        displayFrame();
    };
    underEveryRuleAndPath([&frame](const char* where) { EXPECT_EQ(steadyAllocations(12, 40, frame), 0) << where; });
    EXPECT_EQ(volume.value, 7.5) << "the keys and the wheel reached the field";
    EXPECT_EQ(jump.key, 'k');
}

// One frame with a drop-down's list open over the controls and a tooltip shown, after input that the list takes:
// the highlight moved by the keys and by motion over its rows, the list scrolled by the wheel.
void popupFrame() {
    routeSpecial(GLUT_KEY_DOWN, 0, 0);
    routeMouse(wheelDownButton, GLUT_DOWN, 300, 200);
    routeMouse(wheelDownButton, GLUT_UP, 300, 200);
    routePassiveMotion(300, 200);
    routeSpecial(GLUT_KEY_UP, 0, 0);
    routeMouse(wheelUpButton, GLUT_DOWN, 300, 200);
    routeMouse(wheelUpButton, GLUT_UP, 300, 200);
    displayFrame();
}

long long clockNow = 0;  // the toolkit's clock in the test below
long long testClock() { return clockNow; }

TEST(Allocation, SteadyFramesWithADropDownOpenAndATooltipShownAllocateNothing) {
    // The list from 0.6 down to 0.33 in view units, under the pixel (300, 200); the button below it.
    DropDown drop(0.1f, 0.1f, 0.6f, 0.1f, "Quality", {"o0", "o1", "o2", "o3", "o4", "o5", "o6", "o7", "o8", "o9"}, nullptr);
    Button go(0.1f, 0.8f, 0.4f, 0.15f, "Go", nullptr);
    setTooltip(&go, "Start the game");
    setClock(testClock);
    underEveryRuleAndPath([&drop, &go](const char* where) {
        drop.setOpen(false);
        clockNow = 0;
        routePassiveMotion(280, 510);  // onto the button, resting there a second
        clockNow = 1000;
        drop.setOpen(true);
        // warm-up: the list's every state, the texts' first frames
        EXPECT_EQ(steadyAllocations(12, 50, popupFrame), 0) << where;
        EXPECT_TRUE(drop.open);
        EXPECT_EQ(tooltipShown(), &go);
    });
    setClock(nullptr);
    setInputRules(InputRules::classic);
    cellPath = batchedCells;
}

// The tabs and the radio group, left of the menu: each frame shows the second page by a press on its tab and the first
// again by Left, and chooses the second option by a press on its row and the first again by Up.
struct Choosers {
    Tabs* tabs;
    RadioGroup* group;
    int changes = 0;  // the callbacks' count
} choosers{};

void pressAt(float x, float y) {
    const int px = 400 + static_cast<int>(300 * x), py = 300 - static_cast<int>(300 * y);
    routeMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, px, py);
    routeMouse(GLUT_LEFT_BUTTON, GLUT_UP, px, py);
}

void frameChoosing() {
    const float c = cellSize;
    Tabs& tabs = *choosers.tabs;
    RadioGroup& group = *choosers.group;
    pressAt(tabs.left + 4.5f * c, tabs.top - 1.5f * c);  // on " B " of " A  B "
    setFocus(&tabs);
    routeSpecial(GLUT_KEY_LEFT, 0, 0);
    pressAt(group.left + 4 * c, group.top - 3.5f * c);  // on the second option's row
    setFocus(&group);
    routeSpecial(GLUT_KEY_UP, 0, 0);
    displayFrame();
}

TEST(Allocation, SteadyStateFramesOfTabsAndARadioGroupAllocateNothingOnEitherPathUnderEitherRules) {
    const auto changed = [](int) { ++choosers.changes; };
    choosers.tabs = new Tabs(0, 0, 0, 0, {"A", "B"}, changed);
    anchorTo(choosers.tabs, Anchor::topLeft, 0, 0, 12, 20);
    choosers.tabs->page(0)->addRow(new RadioGroup(0, 0, 0, 0, "On A", {"1", "2"}, changed));
    choosers.tabs->page(1)->addRow(new RadioGroup(0, 0, 0, 0, "On B", {"3", "4"}, changed));
    choosers.group = new RadioGroup(0, 0, 0, 0, "Mode", {"Easy", "Hard"}, changed);
    anchorTo(choosers.group, Anchor::topLeft, 0, 21, 12, 5);
    underEveryRuleAndPath([](const char* where) {
        choosers.changes = 0;
        EXPECT_EQ(steadyAllocations(12, 100, frameChoosing), 0) << where;
        EXPECT_EQ(choosers.changes, 4 * 112) << "every press and key changed the page or the option";
    });
    delete choosers.tabs;
    delete choosers.group;
}

}  // namespace
