// The text field's editor under the modern input rules: keys at the caret, the selection, and the clipboard, whose
// Unicode text is converted to and from the field's Windows-1251 bytes at the boundary.
#include <zvk/widgets/text_input.h>

#include <GL/glut.h>
#include <zvk/text/cp1251.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "../platform/clipboard.h"
#include "callback.h"
#include "widget_registry.h"

namespace {

// The bytes GLUT delivers for the keys the editor reads (Ctrl with a letter gives the letter's control byte).
constexpr unsigned char selectAllKey = 1, copyKey = 3, backspaceKey = 8, enterKey = 13, pasteKey = 22, cutKey = 24,
                        deleteKey = 127;
constexpr int keypadDeleteKey = 0x6F;  // freeglut's special key for the keypad's Delete on X11 (the main one is 127)

// A byte that is never stored: a control byte, Delete among them.
bool isControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

}  // namespace

void TextInput::editKey(unsigned char key) {
    switch (key) {
    case enterKey: return callBack(completionCallback, textString());
    case selectAllKey:
        anchorAt = 0;
        return moveCaret(length, true);
    case copyKey: return copySelection();
    case cutKey:
        copySelection();
        return replaceSelection(nullptr, 0);
    case pasteKey: return paste();
    case backspaceKey:
    case deleteKey:
        // With nothing selected, the character before the caret, or after it, is the selection to delete.
        if (caret() == selectionAnchor()) anchorAt = caret() + (key == deleteKey ? 1 : -1);
        return replaceSelection(nullptr, 0);
    default:
        if (isControlByte(key)) return;  // Esc and the rest are the application's, through keyboardHook
        const char byte = static_cast<char>(key);
        return replaceSelection(&byte, 1);
    }
}

void TextInput::editSpecialKey(int key) {
    const bool extend = widgetRegistry.shiftHeld;
    const int begin = selectionBegin(), end = selectionEnd();
    switch (key) {
    // Without Shift an arrow first collapses a selection to its side.
    case GLUT_KEY_LEFT: return moveCaret(extend || begin == end ? caret() - 1 : begin, extend);
    case GLUT_KEY_RIGHT: return moveCaret(extend || begin == end ? caret() + 1 : end, extend);
    case GLUT_KEY_HOME: return moveCaret(0, extend);
    case GLUT_KEY_END: return moveCaret(length, extend);
    case keypadDeleteKey: return editKey(deleteKey);
    default: return;
    }
}

void TextInput::replaceSelection(const char* bytes, int count) {
    const int begin = selectionBegin(), end = selectionEnd();
    const int kept = length - (end - begin), fit = std::min(count, maxLength - 1 - kept);
    char* buffer = text.get();
    std::memmove(buffer + begin + fit, buffer + end, static_cast<std::size_t>(length - end + 1));  // the zero too
    if (fit > 0) std::memcpy(buffer + begin, bytes, static_cast<std::size_t>(fit));
    length = kept + fit;
    moveCaret(begin + fit, false);
}

void TextInput::copySelection() const {
    const int begin = selectionBegin(), end = selectionEnd();
    if (begin < end) setClipboardText(toUtf8(std::string(text.get() + begin, static_cast<std::size_t>(end - begin))));
}

// Characters with no Windows-1251 byte arrive as '?'; line breaks and other control characters are dropped.
void TextInput::paste() {
    std::string bytes = toWindows1251(clipboardText());
    bytes.erase(std::remove_if(bytes.begin(), bytes.end(), [](char b) { return isControlByte(static_cast<unsigned char>(b)); }), bytes.end());
    replaceSelection(bytes.data(), static_cast<int>(bytes.size()));
}
