// Counts heap allocations across steady-state frames of the demo's full menu, with input in between: there are none.
#include <GL/glut.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>

#include <zvk/frame/frame.h>
#include <zvk/overlay/cell_path.h>
#include <zvk/widgets/anchor.h>
#include <zvk/widgets/list_box.h>
#include <zvk/widgets/radio_group.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/slider.h>
#include <zvk/widgets/tabs.h>
#include <zvk/widgets/text_input.h>

#include "find_control.h"
#include "gl_window.h"
#include "stdout_redirect.h"
#include "demo/menu.h"
#include "demo/scene.h"
#include "frame/callbacks.h"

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

long frameAllocations(int frames) {
    const StdoutRedirect quiet(StdoutRedirect::discard);  // the echo of every text costs nothing
    allocationsDuring(12, frameAfterInput);  // warm-up: the focus twice round, the driver's first frames
    return allocationsDuring(frames, frameAfterInput);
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
            EXPECT_EQ(frameAllocations(100), 0) << (path == batchedCells ? "batched" : "per character")
                                                << (rules == InputRules::modern ? ", modern rules" : ", classic rules");
        }
        if (rules == InputRules::classic) {
            EXPECT_GT(input->length, 0) << "the key reached the name field";
            EXPECT_GT(list->firstVisible, 0u) << "the down arrow reached the list box";
        }
    }
    EXPECT_NE(slider->value, 1.0f) << "the presses reached the slider";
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
    for (InputRules rules : {InputRules::classic, InputRules::modern}) {
        setInputRules(rules);
        for (CellPath path : {perCharacterCells, batchedCells}) {
            cellPath = path;
            long counted = 0;
            {
                const StdoutRedirect quiet(StdoutRedirect::discard);
                allocationsDuring(12, frameChoosing);
                choosers.changes = 0;
                counted = allocationsDuring(100, frameChoosing);
            }
            EXPECT_EQ(counted, 0) << (path == batchedCells ? "batched" : "per character")
                                                                << (rules == InputRules::modern ? ", modern rules" : ", classic rules");
            EXPECT_EQ(choosers.changes, 400) << "every press and key changed the page or the option";
        }
    }
    delete choosers.tabs;
    delete choosers.group;
}

}  // namespace
