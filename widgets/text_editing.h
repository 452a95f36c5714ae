// The two ways a typed field edits, each a whole: the input rules in force choose one for every event and pass.
#pragma once

#include <zvk/view/view.h>
#include <zvk/widgets/typed_field.h>

struct TypedField::Editing {
    virtual void onMouse(TypedField& field, int button, int state, float x, float y) const = 0;
    virtual void onDrag(TypedField& field, float x) const = 0;
    virtual void onSpecialKey(TypedField& field, int key, int x, int y) const = 0;
    virtual void onKey(TypedField& field, unsigned char key, int x, int y) const = 0;
    // Whether a caret blinks while the field has the focus.
    virtual bool showsCaret() const = 0;
    // The text in the black field, in the text colour.
    virtual void drawText(const TypedField& field, const Rect& area) const = 0;

protected:
    ~Editing() = default;
};

// Typing appends, Backspace and Left delete the last character, Enter is the field's.
struct TypedField::AppendEditing final : TypedField::Editing {
    void onMouse(TypedField& field, int button, int state, float x, float y) const override;
    void onDrag(TypedField& field, float x) const override;
    void onSpecialKey(TypedField& field, int key, int x, int y) const override;
    void onKey(TypedField& field, unsigned char key, int x, int y) const override;
    bool showsCaret() const override;
    void drawText(const TypedField& field, const Rect& area) const override;
};

// Keys at the caret, the selection, presses and drags that place the caret and select, and the clipboard, whose
// Unicode text is converted to and from the field's Windows-1251 bytes at the boundary.
struct TypedField::CaretEditing final : TypedField::Editing {
    void onMouse(TypedField& field, int button, int state, float x, float y) const override;
    void onDrag(TypedField& field, float x) const override;
    void onSpecialKey(TypedField& field, int key, int x, int y) const override;
    void onKey(TypedField& field, unsigned char key, int x, int y) const override;
    bool showsCaret() const override;
    void drawText(const TypedField& field, const Rect& area) const override;

private:
    static void copySelection(const TypedField& field);
    static void paste(TypedField& field);
};
