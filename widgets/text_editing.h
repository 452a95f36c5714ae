// The two ways a text field edits, each a whole: the input rules in force choose one for every event and pass.
#pragma once

#include <zvk/view/view.h>
#include <zvk/widgets/text_input.h>

struct TextInput::Editing {
    virtual void onMouse(TextInput& field, int button, int state, float x, float y) const = 0;
    virtual void onDrag(TextInput& field, float x) const = 0;
    virtual void onSpecialKey(TextInput& field, int key, int x, int y) const = 0;
    virtual void onKey(TextInput& field, unsigned char key, int x, int y) const = 0;
    // Whether a caret blinks while the field has the focus.
    virtual bool showsCaret() const = 0;
    // The text in the black field, in the text colour.
    virtual void drawText(const TextInput& field, const Rect& area) const = 0;

protected:
    ~Editing() = default;
};

// Typing appends, Backspace and Left delete the last character, Enter calls back.
struct TextInput::AppendEditing final : TextInput::Editing {
    void onMouse(TextInput& field, int button, int state, float x, float y) const override;
    void onDrag(TextInput& field, float x) const override;
    void onSpecialKey(TextInput& field, int key, int x, int y) const override;
    void onKey(TextInput& field, unsigned char key, int x, int y) const override;
    bool showsCaret() const override;
    void drawText(const TextInput& field, const Rect& area) const override;
};

// Keys at the caret, the selection, presses and drags that place the caret and select, and the clipboard, whose
// Unicode text is converted to and from the field's Windows-1251 bytes at the boundary.
struct TextInput::CaretEditing final : TextInput::Editing {
    void onMouse(TextInput& field, int button, int state, float x, float y) const override;
    void onDrag(TextInput& field, float x) const override;
    void onSpecialKey(TextInput& field, int key, int x, int y) const override;
    void onKey(TextInput& field, unsigned char key, int x, int y) const override;
    bool showsCaret() const override;
    void drawText(const TextInput& field, const Rect& area) const override;

private:
    static void copySelection(const TextInput& field);
    static void paste(TextInput& field);
};
