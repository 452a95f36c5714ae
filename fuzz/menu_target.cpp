// Fuzz target: the demo's menu, made afresh for each input, under any sequence of keys, pointer events, reshapes
// and frames, its controls' invariants checked after every event.
#include <GL/glut.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "demo/menu.h"
#include "demo/scene.h"
#include "frame/frame.h"
#include "frame/registry.h"
#include "fuzz_window.h"
#include "input_reader.h"
#include "widgets/list_box.h"
#include "widgets/slider.h"
#include "widgets/text_input.h"
#include "widgets/text_view.h"

namespace {

constexpr int maxEvents = 200;  // bounds on one input, so that executions stay fast
constexpr int maxFrames = 20;

// The scene's state when the window opened, put back before every input so that each runs alone.
struct SceneStart {
    float angle;
    float red;
    GLfloat clear[4];
};
SceneStart sceneStart;

void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// The menu's controls that have invariants, found once per input.
struct Controls {
    TextInput* input;
    ListBox* list;
    Slider* slider;
    TextView* view;
};

template <typename T>
T* findControl() {
    for (Widget* widget : widgetRegistry.widgets)
        if (auto* control = dynamic_cast<T*>(widget)) return control;
    require(false, "the menu has a control of each kind");
    return nullptr;
}

// A fresh menu and scene, the toolkit reshaped to 800x600.
Controls startMenu() {
    sphereAngle = sceneStart.angle;
    clearRed = sceneStart.red;
    glClearColor(sceneStart.clear[0], sceneStart.clear[1], sceneStart.clear[2], sceneStart.clear[3]);
    reshapeFrame(800, 600);
    createMenu();
    return {findControl<TextInput>(), findControl<ListBox>(), findControl<Slider>(), findControl<TextView>()};
}

void deleteMenu() {
    while (!widgetRegistry.widgets.empty()) delete dynamic_cast<Label*>(widgetRegistry.widgets.front());
}

// Within its items: an index below their count, or 0 while there are none.
bool withinItems(unsigned index, const ListBox& list) {
    return list.items.empty() ? index == 0 : index < list.items.size();
}

void checkControls(const Controls& menu) {
    const TextInput& input = *menu.input;
    require(0 <= input.length && input.length <= input.maxLength - 1, "text input length within its buffer");
    require(input.text[static_cast<std::size_t>(input.length)] == 0, "text input text ends at its length");
    require(withinItems(menu.list->firstVisible, *menu.list), "list box firstVisible within the items");
    require(withinItems(menu.list->selected, *menu.list), "list box selected within the items");
    require(0 <= menu.slider->value && menu.slider->value <= 1, "slider value in [0, 1]");
    require(menu.view->scrollLines >= 0, "text view scrollLines >= 0");
}

// Pointer positions as X delivers them, 16-bit and signed; window sides from 0 to 4096 pixels.
int nextPixel(InputReader& in) { return in.next<std::int16_t>(); }
int nextSide(InputReader& in) { return in.next<std::uint16_t>() % 4097; }

// Decodes and delivers one event: 0 key byte, 1 special key (int32), 2 press and 3 release (button byte, x, y),
// 4 passive motion (x, y), 5 reshape (width, height), 6 a frame; false once frames run over the bound.
bool deliver(InputReader& in, int& frames) {
    const int op = in.next<std::uint8_t>() % 7;
    switch (op) {
        case 0: routeKeyboard(in.next<std::uint8_t>(), 0, 0); break;
        case 1: routeSpecial(in.next<std::int32_t>(), 0, 0); break;
        case 2:
        case 3: {
            const int button = in.next<std::uint8_t>(), x = nextPixel(in), y = nextPixel(in);
            routeMouse(button, op == 2 ? GLUT_DOWN : GLUT_UP, x, y);
            break;
        }
        case 4: {
            const int x = nextPixel(in), y = nextPixel(in);
            routePassiveMotion(x, y);
            break;
        }
        case 5: {
            const int width = nextSide(in), height = nextSide(in);
            reshapeFrame(width, height);
            break;
        }
        default:
            if (++frames > maxFrames) return false;
            sceneTick(0);
            displayFrame();
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    openFuzzWindow("menu fuzz");
    displayHook = drawScene;
    specialHook = sceneKey;
    timerHook = sceneTick;
    sceneStart.angle = sphereAngle;
    sceneStart.red = clearRed;
    glGetFloatv(GL_COLOR_CLEAR_VALUE, sceneStart.clear);
    return 0;
}

// Input: events one after another, each an opcode byte and its arguments; the menu is drawn once more at the end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputReader in(data, size);
    const Controls menu = startMenu();
    int frames = 0;
    for (int events = 0; events < maxEvents && !in.empty() && deliver(in, frames); ++events) checkControls(menu);
    displayFrame();
    checkControls(menu);
    deleteMenu();
    return 0;
}
