// The base of every control: its rectangle in view units, its update, input and drawing operations, and its box.
#pragma once

#include "../view/view.h"

#include <typeinfo>

struct ControlRecord;

// Who owns a control: the program, which makes it with new (or holds it in a field or a unique_ptr of its own). It
// registers itself when it is constructed, and the registry holds a plain pointer to it, which it never deletes. It
// lives until it is destroyed (deleted through any pointer to it, or gone with its owner), at any moment, from inside
// any callback too, its own included: a control calls back through a copy of its callback and touches nothing of
// itself after it. A panel owns the children added to it and deletes them with itself. A control keeps its own copy
// of every text it is given.
//
// How a program reads and sets a control: its state is a public field named for what it holds (Label::caption,
// Slider::value, ProgressBar::value, Checkbox::checked, Choice::index, RadioGroup::index, DropDown::index and open,
// NumberField::value, KeyBinder::key and special, Tabs::selected, Panel::scrollOffset and collapsed, ListBox::items
// and selected, TextView::scrollLines and follow, TextInput::text and length), which it reads at any time. A field
// the control keeps within bounds, or whose change has effects, is set through setX, which keeps it there (setValue,
// setIndex, setOpen, setSelected, setDecimals, setScrollOffset, setCollapsed, setScrolling, setCollapsible, setItems,
// setText; KeyBinder::bind); any other field is assigned. Where nothing is chosen, the field holds a named constant
// of its own type (ListBox::noSelection, KeyBinder::noKey). A control holds its texts as std::strings;
// TextInput::textString() reads the field's buffer as one. A bad argument throws the C string "Invalid argument".

// The rectangle (left, top, width, height) is the control's own: input and drawing read it. A control anchored
// (anchor.h) or placed in a panel (panel.h) has it set by its placement whenever the placement, its panel or the
// window changes; a program that writes it directly keeps its values until then.
class ZVK_API Widget : public Rect {
public:
    // Placement as fractions of the overlay square; throws "Invalid argument" for a value outside [0, 1].
    Widget(float x, float y, float width, float height);
    // Takes the control out of the registry, its panel and its placement, at any moment, from inside any callback too.
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    // Input reaches a shown control whose rectangle holds the pointer, at (x, y) in view units.
    virtual void onMouse(int button, int state, float x, float y);
    virtual void onSpecialKey(int key, int x, int y);
    virtual void onKey(unsigned char key, int x, int y);
    // A wheel notch over the control: 1 a line down (the next line comes first), -1 a line up.
    virtual void onWheel(int lines);
    // Under the modern input rules, motion with the button held that pressed the control, wherever the pointer is.
    virtual void onDrag(float x, float y);
    // After the program switched the input rules (registry.h): a control whose starting state differs between them
    // and that the player has not changed yet takes the new rules' one.
    virtual void onInputRules();
    // Once each display pass, before the controls draw: what changes with time (a blink) or with the window's size.
    virtual void update();
    // The least height, in cells, in which all of the control's parts show with a cell of margin around what lies in
    // its box: what Panel::addRow gives it when no height is given.
    virtual float naturalHeight() const;
    // Milliseconds until the control changes by itself (a caret's blink), or -1 if it will not; -1 by default.
    virtual int nextChangeIn() const;
    // Draws the control; changes nothing, so drawing twice draws the same pixels.
    virtual void draw();
    // Whether draw() uses the toolkit's drawing calls alone, which then wait in the overlay's batch; false (the
    // default) for a control that makes GL calls of its own: it draws unbatched, in its turn.
    virtual bool drawsThroughBatch() const;
    // Whether the control takes keys (true unless it only shows something): under the modern input rules only such
    // a control takes the focus.
    virtual bool takesKeys() const;
    // Whether the control scrolls by the wheel itself: a wheel notch over one that does not goes to the nearest
    // scrolling panel it lies in. False by default.
    virtual bool takesWheel() const;
    // What the focus outline goes round under the modern input rules: the control's rectangle, by default.
    virtual Rect focusArea() const;
    // Whether the keys typed while the control has the focus are its text (a text input).
    virtual bool takesTyping() const;
    // Whether every key goes to the control while it has the focus, Tab included (a key binder waiting for a key).
    virtual bool takesEveryKey() const;
    // The focus left the control, or a press landed away from it while it had the focus (under the classic rules a
    // press moves no focus): what it began with the keys (a typed number, a binder's wait) ends.
    virtual void onFocusLost();

    // The translucent box with bevelled walls, in the control's colour.
    void drawFrame() const;

protected:
    // The box, then opaque black over the area (drawBlackArea): the same pixels as the two calls, drawn faster.
    void drawBoxWithBlackArea(const Rect& area) const;

    // Whether the control is exactly of the class Control: a class derived from one of the toolkit's controls may
    // draw with GL calls of its own, so only the toolkit's own classes say that they draw through the batch.
    template <typename Control>
    static bool isExactly(const Control& control) {
        return typeid(control) == typeid(Control);
    }

private:
    friend struct ControlRecord;
    ControlRecord* record = nullptr;  // its state in the registry: shown, enabled, panel, style and placement
};
