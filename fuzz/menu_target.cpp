// Fuzz target: the demo's menu, made afresh for each input, under any sequence of keys and their releases (with
// Shift too), pointer events, drags, texts set and pasted, reshapes, frames, hiding, showing, disabling, deleting
// and focusing, anchoring, panels that take the menu's controls, hold each other, turn modal and go, under both sets of input rules switched at any moment, with
// callbacks that hide or delete controls, move a control (their own too) or the panel it lies in into a panel, made
// then if need be, and make panels modal while an event is routed; the registry's and the controls' invariants are
// checked after every event.
#include <GL/glut.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/anchor.h>
#include <zvk/widgets/list_box.h>
#include <zvk/widgets/panel.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/slider.h>
#include <zvk/widgets/text_input.h>
#include <zvk/widgets/text_view.h>

#include "find_control.h"
#include "fuzz_window.h"
#include "input_reader.h"
#include "registry_checks.h"
#include "routed_events.h"
#include "demo/menu.h"
#include "demo/scene.h"
#include "frame/callbacks.h"
#include "platform/clipboard.h"
#include "widgets/input.h"
#include "widgets/widget_registry.h"

namespace {

constexpr int maxEvents = 200;  // bounds on one input, so that executions stay fast
constexpr int maxFrames = 20;
constexpr std::size_t menuSize = 6;  // the menu's controls, in registration order

// The scene's state when the window opened, put back before every input so that each runs alone.
struct SceneStart {
    float angle;
    float red;
    GLfloat clear[4];
};
SceneStart sceneStart;

// What a control's callback does to a control (itself or another) when it runs: one of the first four (op 7), or
// puts the control, or the panel it lies in, into a panel, or makes a panel or the control's own panel modal (op 23).
enum class Reaction : std::uint8_t {
    none, hide, remove, addButton, intoPanel, ownPanelIntoPanel, panelModal, ownPanelModal
};
struct Plan {
    Reaction reaction;
    std::size_t victim;  // index into menu
    int panel;           // the panel it moves into or makes modal
    int rowHeight;       // 0: Panel::add, else addRow with that many cells
};

std::array<Label*, menuSize> menu{};    // the menu's controls by registration order; null once deleted
std::array<Plan, menuSize> plans{};     // what each control's callback does, set by the input

// Two panels the input may make: the panel each of the menu's controls and each panel lies in (-1: in none).
constexpr int panelCount = 2;
std::array<Panel*, panelCount> panels{};
std::array<int, menuSize> owner{};
std::array<int, panelCount> panelOwner{};

void deleteControl(std::size_t i) {
    delete menu[i];  // takes itself out of the registry
    menu[i] = nullptr;
}

// Whether panel q is panel p or lies inside it.
bool panelWithin(int q, int p) {
    for (int at = q; at != -1; at = panelOwner[static_cast<std::size_t>(at)])
        if (at == p) return true;
    return false;
}

// Deletes a panel, which deletes what it holds: the menu's controls in it, and the panels inside it with theirs.
void deletePanel(int p) {
    delete panels[static_cast<std::size_t>(p)];
    std::array<bool, panelCount> gone{};
    for (int q = 0; q < panelCount; ++q) gone[static_cast<std::size_t>(q)] = panelWithin(q, p);
    for (int q = 0; q < panelCount; ++q) {
        if (!gone[static_cast<std::size_t>(q)]) continue;
        panels[static_cast<std::size_t>(q)] = nullptr;
        panelOwner[static_cast<std::size_t>(q)] = -1;
        for (std::size_t i = 0; i < menuSize; ++i)
            if (owner[i] == q) menu[i] = nullptr, owner[i] = -1;
    }
}

// Panel p, made now if there is none.
Panel* panelMade(int p) {
    Panel*& panel = panels[static_cast<std::size_t>(p)];
    if (!panel) panel = new Panel(0.1f, 0.1f, 0.8f, 0.8f, "Panel");
    return panel;
}

// Adds to the panel, or as its next row `rowHeight` cells high.
void addTo(Panel* panel, Widget* child, int rowHeight) {
    if (rowHeight == 0) panel->add(child);
    else panel->addRow(child, static_cast<float>(rowHeight));
}

// Puts menu control i in panel p, made if need be.
void putControl(std::size_t i, int p, int rowHeight) {
    Panel* panel = panelMade(p);
    if (!menu[i]) return;
    addTo(panel, menu[i], rowHeight);
    owner[i] = p;
}

// Puts panel q in panel p, made if need be; a panel refuses only one it lies in, itself included.
void putPanel(int q, int p, int rowHeight) {
    Panel* panel = panelMade(p);
    try {
        addTo(panel, panels[static_cast<std::size_t>(q)], rowHeight);
        panelOwner[static_cast<std::size_t>(q)] = p;
    } catch (const char*) {
        require(panelWithin(p, q), "a panel refuses only a panel it lies in");
    }
}

// Makes the panel modal, if there is one.
void makeModal(int p) {
    if (p >= 0 && panels[static_cast<std::size_t>(p)]) setModal(panels[static_cast<std::size_t>(p)], true);
}

// The callback of control i has run: it must be registered and shown, and it carries out its plan.
void react(std::size_t i) {
    require(menu[i] != nullptr, "a deleted control's callback never runs");
    require(isShown(menu[i]), "a hidden control's callback never runs");
    require(isEnabled(menu[i]), "a disabled control's callback never runs");
    const Plan plan = plans[i];
    if (!menu[plan.victim]) return;
    const int own = owner[plan.victim];
    switch (plan.reaction) {
        case Reaction::none: break;
        case Reaction::hide: setShown(menu[plan.victim], false); break;
        case Reaction::remove: deleteControl(plan.victim); break;
        case Reaction::addButton: new Button(0, 0, 1, 1, "added", nullptr); break;  // over everything, registered last
        case Reaction::intoPanel: putControl(plan.victim, plan.panel, plan.rowHeight); break;
        case Reaction::ownPanelIntoPanel:
            if (own >= 0) putPanel(own, plan.panel, plan.rowHeight);
            break;
        case Reaction::panelModal: makeModal(plan.panel); break;
        case Reaction::ownPanelModal: makeModal(own); break;
    }
}

// One callback per control, so that each knows which control it belongs to.
template <std::size_t i>
void pressed() { react(i); }
template <std::size_t i>
void changed(float) { react(i); }
template <std::size_t i>
void gave(const std::string&) { react(i); }

// The menu's controls by kind, or null once deleted.
template <typename T>
T* control(std::size_t i) { return dynamic_cast<T*>(menu[i]); }

// A fresh menu and scene, the toolkit reshaped to 800x600, each callback reporting to react.
void startMenu() {
    setInputRules(InputRules::classic);
    owner.fill(-1);
    panelOwner.fill(-1);
    sphereAngle = sceneStart.angle;
    clearRed = sceneStart.red;
    glClearColor(sceneStart.clear[0], sceneStart.clear[1], sceneStart.clear[2], sceneStart.clear[3]);
    reshapeFrame(800, 600);
    createMenu();
    std::size_t i = 0;
    for (Widget* widget : drawingOrder()) menu[i++] = dynamic_cast<Label*>(widget);
    require(i == menuSize && findControl<TextView>() == menu[3], "the menu's controls in their order");
    control<Button>(0)->pressCallback = pressed<0>;
    control<Button>(1)->pressCallback = pressed<1>;
    control<Slider>(2)->changeCallback = changed<2>;
    control<TextInput>(4)->completionCallback = gave<4>;
    control<ListBox>(5)->selectionCallback = gave<5>;
    plans.fill({Reaction::none, 0, 0, 0});
}

void deleteMenu() {
    while (!drawingOrder().empty()) delete drawingOrder().front();
    menu.fill(nullptr);
    panels.fill(nullptr);
    owner.fill(-1);
    panelOwner.fill(-1);
}

// Within its items: an index below their count, or 0 while there are none.
bool withinItems(unsigned index, const ListBox& list) {
    return list.items.empty() ? index == 0 : index < list.items.size();
}

void checkControls() {
    checkRegistry();
    if (const TextInput* input = control<TextInput>(4)) {
        require(0 <= input->length && input->length <= input->maxLength - 1, "text input length within its buffer");
        require(input->text[static_cast<std::size_t>(input->length)] == 0, "text input text ends at its length");
        require(0 <= input->caret() && input->caret() <= input->length, "the caret within the text");
        require(0 <= input->selectionAnchor() && input->selectionAnchor() <= input->length, "the selection within the text");
    }
    if (const ListBox* list = control<ListBox>(5)) {
        require(withinItems(list->firstVisible, *list), "list box firstVisible within the items");
        require(list->selected == ListBox::noSelection || withinItems(list->selected, *list),
                "list box selected within the items, or nothing chosen");
    }
    if (const Slider* slider = control<Slider>(2)) require(0 <= slider->value && slider->value <= 1, "slider value in [0, 1]");
    if (const TextView* view = control<TextView>(3)) require(view->scrollLines >= 0, "text view scrollLines >= 0");
}

// A control of the menu, by a byte.
std::size_t nextControl(InputReader& in) { return in.next<std::uint8_t>() % menuSize; }

// 22: a byte whose low bit chooses the name field or the clipboard and whose rest is the length, then the bytes.
void setTextOrClipboard(InputReader& in) {
    const std::uint8_t choice = in.next<std::uint8_t>();
    std::string bytes;
    for (int i = 0; i < choice / 2 && !in.empty(); ++i) bytes += static_cast<char>(in.next<std::uint8_t>());
    if (choice & 1) return setClipboardText(bytes);  // not always UTF-8: a paste must cope
    if (TextInput* input = control<TextInput>(4)) input->setText(bytes);
}

// 7: control byte, then a byte whose low two bits choose the reaction and whose rest the victim.
void setPlan(InputReader& in) {
    const std::size_t i = nextControl(in);
    const std::uint8_t plan = in.next<std::uint8_t>();
    plans[i] = {static_cast<Reaction>(plan % 4), static_cast<std::size_t>(plan / 4) % menuSize, 0, 0};
}

// 23: control byte, then a byte whose low two bits choose the reaction (the victim into a panel, the victim's panel
// into a panel, a panel made modal, the victim's panel made modal), bit 2 the panel, bit 3 a row two cells high in
// place of Panel::add, and whose rest the victim.
void setPanelPlan(InputReader& in) {
    const std::size_t i = nextControl(in);
    const std::uint8_t plan = in.next<std::uint8_t>();
    const auto reaction = static_cast<Reaction>(static_cast<int>(Reaction::intoPanel) + plan % 4);
    plans[i] = {reaction, static_cast<std::size_t>(plan / 16) % menuSize, (plan >> 2) & 1, plan & 8 ? 2 : 0};
}

// The opcode: the byte modulo 23, but 253 and 254, which would be ops 0 and 1 once more, are ops 23 and 24; no seed
// found before them holds either where an opcode is read, so every one of them keeps its meaning.
int opcode(std::uint8_t byte) { return byte == 253 ? 23 : byte == 254 ? 24 : byte % 23; }

// Two of the menu's controls put side by side as a row of panel p, made if need be, the second `width` cells wide
// (its low four bits) and the row as high as its controls need (bit 4) or two cells; or a line appended to the
// text view, which keeps its last lines (a selector byte: its low bit chooses, the rest is the lines kept).
void rowOrLogLine(InputReader& in) {
    const std::uint8_t selector = in.next<std::uint8_t>();
    if (selector & 1) {
        if (TextView* view = control<TextView>(3)) {
            view->setMaxLines((selector >> 1) % 8);
            view->appendLine("line " + std::to_string(selector));
        }
        return;
    }
    const int p = in.next<std::uint8_t>() % panelCount;
    const std::size_t a = nextControl(in), b = nextControl(in);
    const std::uint8_t width = in.next<std::uint8_t>();
    if (!menu[a] || !menu[b]) return;
    Panel* panel = panelMade(p);
    const std::vector<Panel::RowCell> cells{{menu[a], 0}, {menu[b], static_cast<float>(width % 16)}};
    if (width & 16) panel->addRow(cells);
    else panel->addRow(cells, 2);
    owner[a] = owner[b] = p;
}

// Decodes and delivers one event: 0 key byte, 1 special key (int32), 2 press and 3 release (button byte, x, y),
// 4 passive motion (x, y), 5 reshape (width, height), 6 a frame, 7 a callback's plan, 8 hide or show and 9 delete
// (control byte), 10 motion with a button held (x, y), 11 a key release (byte),
// 12 a switch of the input rules (a byte's low bit), 13 the focus given (control byte, 255 for none), 14 a control
// put in a panel, made if need be (panel byte, control byte, row height byte: 0 for add), 15 a panel made modal or
// not, or hidden or shown (panel byte, a byte: bit 1 hides or shows, else bit 0 sets modal), 16 a panel deleted (panel byte), 17 the second panel put in the first, 18 a control anchored
// (control byte, anchor byte, four floats), 19 the list's items changed (a byte: its low two bits remove the item
// the rest names, clear, set that many items, or add one), 20 a control disabled or enabled (control byte), 21 a
// special key with Shift held (int32), 22 the name field's text or the clipboard's set (a byte: its low bit chooses,
// the rest is the length, then that many bytes), 23 a callback's plan that moves a control or its panel into a
// panel or makes a panel modal (control byte, plan byte), 24 a row of two controls or a log line (rowOrLogLine);
// false once frames run over the bound.
bool deliver(InputReader& in, int& frames) {
    const int op = opcode(in.next<std::uint8_t>());
    switch (op) {
        case 0: routeKeyboard(in.next<std::uint8_t>(), 0, 0); break;
        case 1: routeSpecial(in.next<std::int32_t>(), 0, 0); break;
        case 2: routeButtonFrom(in, GLUT_DOWN); break;
        case 3: routeButtonFrom(in, GLUT_UP); break;
        case 4: routePassiveMotionFrom(in); break;
        case 5: reshapeFrom(in); break;
        case 6:
            if (++frames > maxFrames) return false;
            sceneTick(0);
            displayFrame();
            break;
        case 7: setPlan(in); break;
        case 8:
            if (Label* target = menu[nextControl(in)]) setShown(target, !isShown(target));
            break;
        case 9:
            if (const std::size_t i = nextControl(in); menu[i]) deleteControl(i);
            break;
        case 10: routeMotionFrom(in); break;
        case 11: routeKeyboardUp(in.next<std::uint8_t>(), 0, 0); break;
        case 12: setInputRules(in.next<std::uint8_t>() & 1 ? InputRules::modern : InputRules::classic); break;
        case 13: {
            const std::uint8_t which = in.next<std::uint8_t>();
            setFocus(which == 255 ? nullptr : menu[which % menuSize]);
            break;
        }
        case 14: {
            const int p = in.next<std::uint8_t>() % panelCount;
            const std::size_t i = nextControl(in);
            putControl(i, p, in.next<std::uint8_t>() % 8);
            break;
        }
        case 15: {
            const std::size_t p = in.next<std::uint8_t>() % panelCount;
            const std::uint8_t bits = in.next<std::uint8_t>();
            if (!panels[p]) break;
            if (bits & 2) setShown(panels[p], !isShown(panels[p]));
            else setModal(panels[p], (bits & 1) != 0);
            break;
        }
        case 16:
            if (const int p = in.next<std::uint8_t>() % panelCount; panels[static_cast<std::size_t>(p)]) deletePanel(p);
            break;
        case 17:
            if (panels[0] && panels[1]) putPanel(1, 0, 0);
            break;
        case 20:
            if (Label* target = menu[nextControl(in)]) setEnabled(target, !isEnabled(target));
            break;
        case 19: {
            const std::uint8_t change = in.next<std::uint8_t>();
            ListBox* list = control<ListBox>(5);
            if (!list) break;
            const std::size_t n = change >> 2;
            if ((change & 3) == 0) list->removeItem(n);
            if ((change & 3) == 1) list->clearItems();
            if ((change & 3) == 2) list->setItems(std::vector<std::string>(n % 16, "item"));
            if ((change & 3) == 3) list->addItem("added");
            break;
        }
        case 21: routeSpecial(in.next<std::int32_t>(), 0, 0, {true}); break;
        case 22: setTextOrClipboard(in); break;
        case 23: setPanelPlan(in); break;
        case 24: rowOrLogLine(in); break;
        default: {
            const std::size_t i = nextControl(in);
            const auto anchor = static_cast<Anchor>(in.next<std::uint8_t>() % 9);
            const float x = in.next<float>(), y = in.next<float>(), w = in.next<float>(), h = in.next<float>();
            if (!menu[i]) break;
            try {
                anchorTo(menu[i], anchor, x, y, w, h);
            } catch (const char*) {  // not finite, or a negative size: the control stays where it was
            }
        }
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
    startMenu();
    int frames = 0;
    for (int events = 0; events < maxEvents && !in.empty() && deliver(in, frames); ++events) checkControls();
    displayFrame();
    checkControls();
    deleteMenu();
    return 0;
}
