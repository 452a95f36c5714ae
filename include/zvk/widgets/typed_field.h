// The base of the controls typed into, a text input and a number field: a fixed buffer of typed bytes with its
// caret, selection, sideways scroll and blink, edited as the input rules in force say.
//
// Under the classic rules typing appends, and Backspace and Left delete the last byte. Under the modern rules the
// field is an editor at a blinking caret (text_input.h tells its keys). Enter is the concrete control's own.
#pragma once

#include <memory>
#include <string>

#include "label.h"

class ZVK_API TypedField : public Label {
public:
    void onMouse(int button, int state, float x, float y) override;
    void onDrag(float x, float y) override;
    void onSpecialKey(int key, int x, int y) override;
    void onKey(unsigned char key, int x, int y) override;
    void update() override;  // under the modern rules: the caret's blink and the sideways scroll
    int nextChangeIn() const override;  // while focused under the modern rules: the caret's next blink
    bool takesKeys() const override;
    bool takesTyping() const override;

protected:
    // Throws "Invalid argument", before registering, for a maxLength below 1.
    TypedField(float x, float y, float width, float height, const std::string& caption, int maxLength);

    // The black one-line field the bytes are typed into, where a press places the caret.
    virtual Rect fieldArea() const = 0;
    // What Enter does with the typed bytes; it may delete the control, and nothing follows it.
    virtual void onEnter() = 0;

    // Sets the bytes, up to the first zero and cut to maxLength - 1; the caret goes to their end.
    void setText(const std::string& newText);
    // Where typing goes, from 0 to length, and the other end of the selection, which runs between the two; equal to
    // the caret when nothing is selected.
    int caret() const;
    int selectionAnchor() const;
    // The typed bytes in the area, in the text colour, as the rules in force show them.
    void drawTyping(const Rect& area) const;

    const int maxLength;              // size of the buffer, the terminating zero included; fixed
    int length;                       // bytes in text; text[length] is 0
    std::unique_ptr<char[]> text;     // maxLength bytes, owned

private:
    // How the field edits, chosen as a whole by the input rules in force: typing at the end of the bytes
    // (text_appending.cpp) or an editor at a caret (text_editing.cpp).
    struct Editing;
    struct AppendEditing;
    struct CaretEditing;
    const Editing& editing() const;

    // The characters the field shows side by side (one at least).
    int fieldColumns() const;
    // Moves the caret to `at`, kept within the bytes; the selection then runs from the anchor, or (not extending)
    // is gone. The caret shows at once.
    void moveCaret(int at, bool extend);
    // Puts as many of the bytes as fit in the selection's place, or at the caret; the caret goes after them.
    void replaceSelection(const char* bytes, int count);
    // The selection's ends, left to right.
    int selectionBegin() const;
    int selectionEnd() const;
    // The character boundary nearest to x in the field; the caret for an x that is no number.
    int boundaryAt(float x) const;

    int caretAt = 0;                 // the caret, and the selection's other end; read through caret() and
    int anchorAt = 0;                // selectionAnchor(), which keep them inside the bytes a program may change
    int firstShown = 0;              // the first character in the field, which scrolls to keep the caret in view
    long long caretSince = 0;        // when the caret last moved: it is lit from then on, half of each period
    bool caretLit = false;           // whether the caret shows in this pass
    bool selecting = false;          // a press in the field is held: motion selects
};
