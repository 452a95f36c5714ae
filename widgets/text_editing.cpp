// The typed field's editor at a caret (the modern input rules): keys at the caret, the selection, presses and drags,
// and the clipboard, whose Unicode text is converted to and from the field's Windows-1251 bytes at the boundary.
#include <GL/glut.h>
#include <zvk/overlay/colour.h>
#include <zvk/overlay/text_line.h>
#include <zvk/text/cp1251.h>
#include <zvk/widgets/input.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "../platform/clipboard.h"
#include "text_editing.h"

namespace {

// The bytes GLUT delivers for the keys the editor reads (Ctrl with a letter gives the letter's control byte).
constexpr unsigned char selectAllKey = 1, copyKey = 3, backspaceKey = 8, enterKey = 13, pasteKey = 22, cutKey = 24,
                        deleteKey = 127;
constexpr int keypadDeleteKey = 0x6F;  // freeglut's special key for the keypad's Delete on X11 (the main one is 127)

// A byte that is never stored: a control byte, Delete among them.
bool isControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// Whether Shift is held in the key being routed.
bool shiftHeld() {
    const InputEvent* event = routedEvent();
    return event && event->modifiers.shift;
}

}  // namespace

void TypedField::CaretEditing::onMouse(TypedField& field, int button, int state, float x, float y) const {
    if (button != GLUT_LEFT_BUTTON) return;
    field.selecting = state == GLUT_DOWN && field.fieldArea().contains(x, y);
    if (field.selecting) field.moveCaret(field.boundaryAt(x), false);
}

void TypedField::CaretEditing::onDrag(TypedField& field, float x) const {
    if (field.selecting) field.moveCaret(field.boundaryAt(x), true);
}

void TypedField::CaretEditing::onKey(TypedField& field, unsigned char key, int, int) const {
    switch (key) {
    case enterKey: return field.onEnter();
    case selectAllKey:
        field.anchorAt = 0;
        return field.moveCaret(field.length, true);
    case copyKey: return copySelection(field);
    case cutKey:
        copySelection(field);
        return field.replaceSelection(nullptr, 0);
    case pasteKey: return paste(field);
    case backspaceKey:
    case deleteKey:
        // With nothing selected, the character before the caret, or after it, is the selection to delete.
        if (field.caret() == field.selectionAnchor()) field.anchorAt = field.caret() + (key == deleteKey ? 1 : -1);
        return field.replaceSelection(nullptr, 0);
    default:
        if (isControlByte(key)) return;  // Esc and the rest are the application's, through keyboardHook
        const char byte = static_cast<char>(key);
        return field.replaceSelection(&byte, 1);
    }
}

void TypedField::CaretEditing::onSpecialKey(TypedField& field, int key, int x, int y) const {
    const bool extend = shiftHeld();
    const int begin = field.selectionBegin(), end = field.selectionEnd(), caret = field.caret();
    switch (key) {
    // Without Shift an arrow first collapses a selection to its side.
    case GLUT_KEY_LEFT: return field.moveCaret(extend || begin == end ? caret - 1 : begin, extend);
    case GLUT_KEY_RIGHT: return field.moveCaret(extend || begin == end ? caret + 1 : end, extend);
    case GLUT_KEY_HOME: return field.moveCaret(0, extend);
    case GLUT_KEY_END: return field.moveCaret(field.length, extend);
    case keypadDeleteKey: return onKey(field, deleteKey, x, y);
    default: return;
    }
}

bool TypedField::CaretEditing::showsCaret() const { return true; }

// The characters in view, the selected ones inverted, and the caret on the left column of its cell.
void TypedField::CaretEditing::drawText(const TypedField& field, const Rect& area) const {
    const int first = std::clamp(field.firstShown, 0, field.length);
    const int shown = std::min(field.length - first, field.fieldColumns());
    const int begin = field.selectionBegin(), end = field.selectionEnd(), caret = field.caret();
    drawTextLine(area.left, area.bottom(), field.text.get(), first, shown, begin, end);
    if (!field.caretLit) return;
    static const float black[4] = {0, 0, 0, 1};
    const bool onSelection = begin <= caret && caret < end;
    drawCaretBar(textLineCellX(area.left, caret - first), area.bottom(), onSelection ? black : textColour());
}

void TypedField::replaceSelection(const char* bytes, int count) {
    const int begin = selectionBegin(), end = selectionEnd();
    const int kept = length - (end - begin), fit = std::min(count, maxLength - 1 - kept);
    char* buffer = text.get();
    std::memmove(buffer + begin + fit, buffer + end, static_cast<std::size_t>(length - end + 1));  // the zero too
    if (fit > 0) std::memcpy(buffer + begin, bytes, static_cast<std::size_t>(fit));
    length = kept + fit;
    moveCaret(begin + fit, false);
}

void TypedField::CaretEditing::copySelection(const TypedField& field) {
    const int begin = field.selectionBegin(), end = field.selectionEnd();
    if (begin < end) setClipboardText(toUtf8(std::string(field.text.get() + begin, static_cast<std::size_t>(end - begin))));
}

// Characters with no Windows-1251 byte arrive as '?'; line breaks and other control characters are dropped.
void TypedField::CaretEditing::paste(TypedField& field) {
    std::string bytes = toWindows1251(clipboardText());
    bytes.erase(std::remove_if(bytes.begin(), bytes.end(), [](char b) { return isControlByte(static_cast<unsigned char>(b)); }), bytes.end());
    field.replaceSelection(bytes.data(), static_cast<int>(bytes.size()));
}
