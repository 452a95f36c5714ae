// A one-line text field: a prompt, a black field with the typed text, and a callback on Enter.
//
// Under the classic input rules typing appends, and Backspace and Left delete the last character. Under the modern
// rules the field is an editor: a blinking caret, Left, Right, Home and End (with Shift they select), Backspace and
// Delete at the caret, Ctrl+A, a press that places the caret and a drag that selects, Ctrl+C, Ctrl+X and Ctrl+V with
// the system clipboard; control bytes (Esc among them) are never stored, and a long text scrolls sideways.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "label.h"

class ZVK_API TextInput : public Label {
public:
    // Throws "Invalid argument", before registering, for a maxLength below 1.
    TextInput(float x, float y, float width, float height, const std::string& caption, int maxLength,
              std::function<void(const std::string& text)> completionCallback);

    void onMouse(int button, int state, float x, float y) override;
    void onDrag(float x, float y) override;
    void onSpecialKey(int key, int x, int y) override;
    void onKey(unsigned char key, int x, int y) override;
    void update() override;  // under the modern rules: the caret's blink and the sideways scroll
    int nextChangeIn() const override;  // while focused under the modern rules: the caret's next blink
    void draw() override;
    bool drawsThroughBatch() const override;
    float naturalHeight() const override;  // 6: the prompt, shown from six rows on, and the field above the bottom margin
    bool takesKeys() const override;
    bool takesTyping() const override;

    // The text as a string, as Enter hands it over: the bytes up to its first zero.
    std::string textString() const;
    // Sets the text, up to its first zero byte and cut to maxLength - 1 bytes; the caret goes to its end.
    void setText(const std::string& newText);
    // Where typing goes, from 0 to length, and the other end of the selection, which runs between the two; equal to
    // the caret when nothing is selected.
    int caret() const;
    int selectionAnchor() const;

    const int maxLength;                              // size of the text buffer, the terminating zero included; fixed
    int length;                                       // characters in text; text[length] is 0
    std::function<void(const std::string&)> completionCallback;  // empty: Enter does nothing
    std::unique_ptr<char[]> text;                     // maxLength bytes, owned; textString() reads them as a string

protected:
    // How the field edits, chosen as a whole by the input rules in force: typing at the end of the text
    // (text_appending.cpp) or an editor at a caret (text_editing.cpp); a number field edits its typing the same way.
    struct Editing;
    struct AppendEditing;
    struct CaretEditing;
    const Editing& editing() const;
    // The black one-line field the text is typed into: above the bottom margin.
    virtual Rect fieldArea() const;

private:
    // The characters the field shows side by side (one at least).
    int fieldColumns() const;

    // Moves the caret to `at`, kept within the text; the selection then runs from the anchor, or (not extending)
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
    int anchorAt = 0;                // selectionAnchor(), which keep them inside the text a program may change
    int firstShown = 0;              // the first character in the field, which scrolls to keep the caret in view
    long long caretSince = 0;        // when the caret last moved: it is lit from then on, half of each period
    bool caretLit = false;           // whether the caret shows in this pass
    bool selecting = false;          // a press in the field is held: motion selects
};
