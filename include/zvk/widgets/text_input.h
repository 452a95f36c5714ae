// A one-line text field: a prompt, a black field with the typed text, and a callback on Enter.
//
// Under the classic input rules typing appends, and Backspace and Left delete the last character. Under the modern
// rules the field is an editor: a blinking caret, Left, Right, Home and End (with Shift they select), Backspace and
// Delete at the caret, Ctrl+A, a press that places the caret and a drag that selects, Ctrl+C, Ctrl+X and Ctrl+V with
// the system clipboard; control bytes (Esc among them) are never stored, and a long text scrolls sideways.
#pragma once

#include <functional>
#include <string>

#include "typed_field.h"

class ZVK_API TextInput : public TypedField {
public:
    // Throws "Invalid argument", before registering, for a maxLength below 1.
    TextInput(float x, float y, float width, float height, const std::string& caption, int maxLength,
              std::function<void(const std::string& text)> completionCallback);

    void draw() override;
    bool drawsThroughBatch() const override;
    float naturalHeight() const override;  // 6: the prompt, shown from six rows on, and the field above the bottom margin

    // The text as a string, as Enter hands it over: the bytes up to its first zero.
    std::string textString() const;
    // Sets the text, up to its first zero byte and cut to maxLength - 1 bytes; the caret goes to its end.
    using TypedField::setText;
    // Where typing goes, from 0 to length, and the other end of the selection, which runs between the two; equal to
    // the caret when nothing is selected.
    using TypedField::caret;
    using TypedField::selectionAnchor;

    using TypedField::maxLength;  // size of the text buffer, the terminating zero included; fixed
    using TypedField::length;     // characters in text; text[length] is 0
    std::function<void(const std::string&)> completionCallback;  // empty: Enter does nothing
    using TypedField::text;       // maxLength bytes, owned; textString() reads them as a string

protected:
    Rect fieldArea() const override;  // above the bottom margin
    void onEnter() override;          // calls back with the text
};
