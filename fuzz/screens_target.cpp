// Fuzz target: a game's options screen, made afresh for each input: a panel that scrolls, folds, moves and resizes,
// holding tabs whose pages hold a drop-down, radio buttons, a number field, a key binder and buttons, with tooltips,
// under any sequence of keys, presses, drags, wheel notches, reshapes, frames, time passing, the rules switched, and
// the controls hidden, disabled, deleted, focused and set; with callbacks that hide, delete or move a control, show
// another page, fold or scroll the panel while an event is routed. The registry's and the controls' invariants are
// checked after every event.
#include <GL/glut.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <zvk/frame/frame.h>
#include <zvk/zvk.h>

#include "fuzz_window.h"
#include "input_reader.h"
#include "registry_checks.h"
#include "routed_events.h"
#include "frame/callbacks.h"
#include "widgets/clock.h"
#include "widgets/widget_registry.h"

namespace {

constexpr int maxEvents = 400;  // bounds on one input, so that executions stay fast
constexpr int maxFrames = 20;

// The screen's controls by slot; null once deleted (a slot is emptied when its control leaves the registry).
enum Slot : std::size_t { options, tabs, dropDown, radio, number, binder, apply, back, extra, slotCount };
std::array<Widget*, slotCount> screen{};

long long now = 0;  // the toolkit's clock, in milliseconds, which the input moves on

// What a control's callback does when it runs.
enum class Reaction : std::uint8_t { none, hide, remove, intoOptions, nextPage, fold, scroll, disable };
struct Plan {
    Reaction reaction;
    std::size_t victim;
};
std::array<Plan, slotCount> plans{};

template <typename T>
T* control(std::size_t slot) { return dynamic_cast<T*>(screen[slot]); }

bool registered(const Widget* widget) {
    const DrawingOrder& order = drawingOrder();
    return std::find(order.begin(), order.end(), widget) != order.end();
}

// Empties the slots of controls that are gone (deleted themselves, or with their panel or tabs). Nothing makes a
// control after the screen is built, so an address never comes back as another control.
void forgetDeleted() {
    for (Widget*& widget : screen)
        if (widget && !registered(widget)) widget = nullptr;
}

// The callback of the control in `slot` has run: it must be registered, shown and enabled; it carries out its plan.
void react(std::size_t slot) {
    require(screen[slot] != nullptr && registered(screen[slot]), "a deleted control's callback never runs");
    require(isShown(screen[slot]), "a hidden control's callback never runs");
    require(isEnabled(screen[slot]), "a disabled control's callback never runs");
    const Plan plan = plans[slot];
    Widget* victim = screen[plan.victim];
    if (!victim) return;
    switch (plan.reaction) {
        case Reaction::none: break;
        case Reaction::hide: setShown(victim, !isShown(victim)); break;
        case Reaction::remove: delete victim; break;
        case Reaction::intoOptions:
            if (Panel* panel = control<Panel>(options); panel && victim != panel) {
                try {
                    panel->addRow(victim, 3);
                } catch (const char*) {  // the panel lies inside the victim
                }
            }
            break;
        case Reaction::nextPage:
            if (Tabs* pages = control<Tabs>(tabs)) pages->setSelected(pages->selected + 1);
            break;
        case Reaction::fold:
            if (Panel* panel = control<Panel>(options)) panel->setCollapsed(!panel->collapsed);
            break;
        case Reaction::scroll:
            if (Panel* panel = control<Panel>(options)) panel->setScrollOffset(panel->scrollOffset + 5);
            break;
        case Reaction::disable: setEnabled(victim, !isEnabled(victim)); break;
    }
    forgetDeleted();
}

template <std::size_t slot>
void pressed() { react(slot); }
template <std::size_t slot>
void chose(int) { react(slot); }
template <std::size_t slot>
void changed(double) { react(slot); }
template <std::size_t slot>
void bound(int, bool) { react(slot); }

// The options screen: a panel of rows, the tabs first, then buttons enough to scroll; the window 800x600.
void startScreen() {
    setInputRules(InputRules::classic);
    now = 0;
    reshapeFrame(800, 600);
    auto* panel = new Panel(0.1f, 0.1f, 0.6f, 0.6f, "Options");
    auto* pages = new Tabs(0, 0, 0, 0, {"Video", "Audio", "Keys"}, chose<tabs>);
    panel->addRow(pages, 16);
    auto* quality = new DropDown(0, 0, 0, 0, "Quality", {"Low", "Medium", "High", "Ultra", "A", "B", "C", "D", "E", "F"},
                                 chose<dropDown>);
    pages->page(0)->addRow(quality);
    auto* display = new RadioGroup(0, 0, 0, 0, "Display", {"Window", "Full screen", "Borderless"}, chose<radio>);
    pages->page(0)->addRow(display);
    auto* field = new NumberField(0, 0, 0, 0, "Volume", 0, 10, 0.5, changed<number>);
    pages->page(1)->addRow(field);
    auto* key = new KeyBinder(0, 0, 0, 0, "Forward", bound<binder>);
    pages->page(2)->addRow(key);
    auto* applyButton = new Button(0, 0, 0, 0, "Apply", pressed<apply>);
    auto* backButton = new Button(0, 0, 0, 0, "Back", pressed<back>);
    panel->addRow({{applyButton, 0}, {backButton, 0}});
    for (int i = 0; i < 8; ++i) panel->addRow(new Button(0, 0, 0, 0, ("Row " + std::to_string(i)).c_str(), nullptr));
    auto* outside = new DropDown(0.75f, 0.8f, 0.2f, 0.05f, "Mode", {"One", "Two"}, chose<extra>);
    screen = {panel, pages, quality, display, field, key, applyButton, backButton, outside};
    setTooltip(quality, "How fine the world is drawn");
    setTooltip(applyButton, "Keeps the changes");
    plans.fill({Reaction::none, 0});
}

void deleteScreen() {
    while (!drawingOrder().empty()) delete drawingOrder().front();
    screen.fill(nullptr);
}

void checkControls() {
    checkRegistry();
    if (const DropDown* list = control<DropDown>(dropDown))
        require(0 <= list->index && list->index < static_cast<int>(list->options.size()), "drop-down index within its options");
    if (const RadioGroup* group = control<RadioGroup>(radio))
        require(0 <= group->index && group->index < static_cast<int>(group->options.size()), "radio index within its options");
    if (const NumberField* field = control<NumberField>(number))
        require(0 <= field->value && field->value <= 10, "number field value within [min, max]");
    if (Tabs* pages = control<Tabs>(tabs)) {
        require(0 <= pages->selected && pages->selected < 3, "the tabs' page within its pages");
        for (int i = 0; i < 3; ++i)
            require(!isShown(pages->page(i)) || i == pages->selected, "only the chosen page is shown");
    }
    if (const Panel* panel = control<Panel>(options)) {
        require(panel->scrollOffset >= 0, "the scroll offset is not negative");
        if (panel->collapsed)
            for (Widget* child : recordOf(panel)->children) require(!isShown(child), "a folded panel shows no child");
    }
}

std::size_t nextSlot(InputReader& in) { return in.next<std::uint8_t>() % slotCount; }

// 13: a byte whose low bits set the panel's modes: scrolling, foldable, movable, resizable.
void setModes(InputReader& in) {
    const std::uint8_t bits = in.next<std::uint8_t>();
    Panel* panel = control<Panel>(options);
    if (!panel) return;
    panel->setScrolling(bits & 1);
    panel->setCollapsible(bits & 2);
    panel->movable = bits & 4;
    panel->resizable = bits & 8;
}

// 14: a slot and a value byte: the control's chosen option, page, value or key set as a program sets it.
void setState(InputReader& in) {
    const std::size_t slot = nextSlot(in);
    const std::int8_t value = in.next<std::int8_t>();
    if (auto* list = control<DropDown>(slot)) {
        if (value & 1) list->setOpen(value & 2);
        else list->setIndex(value / 4);
    }
    if (auto* group = control<RadioGroup>(slot)) group->setIndex(value);
    if (auto* pages = control<Tabs>(slot)) pages->setSelected(value);
    if (auto* field = control<NumberField>(slot)) field->setValue(value == -128 ? std::nan("") : value / 4.0);
    if (auto* key = control<KeyBinder>(slot)) key->bind(static_cast<std::uint8_t>(value), value < 0);
    if (auto* panel = control<Panel>(slot)) {
        if (value & 1) panel->setScrollOffset(static_cast<float>(value / 2));
        else panel->setCollapsed(value & 2);
    }
}

// The opcode's events: 0 key byte, 1 special key (int32), 2 press and 3 release (button byte, x, y), 4 passive
// motion and 5 motion with a button held (x, y), 6 reshape (two sides), 7 a frame, 8 time passing (uint16 ms),
// 9 the rules switched (a byte's low bit), 10 hide or show, 11 delete, 12 disable or enable (slot byte), 13 the
// panel's modes (bits), 14 a control's state set (slot, value), 15 a callback's plan (slot, reaction byte, victim
// byte), 16 the focus given (slot), 17 a tooltip set or removed (slot, a byte: odd removes), 18 a special key with
// Shift (int32); false once frames run over the bound.
bool deliver(InputReader& in, int& frames) {
    const int op = in.next<std::uint8_t>() % 19;
    switch (op) {
        case 0: routeKeyboard(in.next<std::uint8_t>(), 0, 0); break;
        case 1: routeSpecial(in.next<std::int32_t>(), 0, 0); break;
        case 2: routeButtonFrom(in, GLUT_DOWN); break;
        case 3: routeButtonFrom(in, GLUT_UP); break;
        case 4: routePassiveMotionFrom(in); break;
        case 5: routeMotionFrom(in); break;
        case 6: reshapeFrom(in); break;
        case 7:
            if (++frames > maxFrames) return false;
            displayFrame();
            break;
        case 8: now += in.next<std::uint16_t>(); break;
        case 9: setInputRules(in.next<std::uint8_t>() & 1 ? InputRules::modern : InputRules::classic); break;
        case 10:
            if (Widget* target = screen[nextSlot(in)]) setShown(target, !isShown(target));
            break;
        case 11:
            if (Widget* target = screen[nextSlot(in)]) delete target;
            break;
        case 12:
            if (Widget* target = screen[nextSlot(in)]) setEnabled(target, !isEnabled(target));
            break;
        case 13: setModes(in); break;
        case 14: setState(in); break;
        case 15: {
            const std::size_t slot = nextSlot(in);
            const auto reaction = static_cast<Reaction>(in.next<std::uint8_t>() % 8);
            plans[slot] = {reaction, nextSlot(in)};
            break;
        }
        case 16: setFocus(screen[nextSlot(in)]); break;
        case 17: {
            const std::size_t slot = nextSlot(in);
            const std::uint8_t text = in.next<std::uint8_t>();
            if (screen[slot]) setTooltip(screen[slot], text & 1 ? "" : std::string(text % 40, 'x'));
            break;
        }
        default: routeSpecial(in.next<std::int32_t>(), 0, 0, {true}); break;
    }
    forgetDeleted();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    openFuzzWindow("screens fuzz");
    setClock([] { return now; });
    return 0;
}

// Input: events one after another, each an opcode byte and its arguments; the screen is drawn once more at the end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputReader in(data, size);
    startScreen();
    int frames = 0;
    for (int events = 0; events < maxEvents && !in.empty() && deliver(in, frames); ++events) checkControls();
    displayFrame();
    checkControls();
    deleteScreen();
    return 0;
}
