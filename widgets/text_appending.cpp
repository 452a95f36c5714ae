// The text field's classic editing: typing appends to the fixed buffer, Backspace and Left delete the last
// character, and Enter calls back.
#include <GL/glut.h>
#include <zvk/overlay/draw_text.h>

#include <string>

#include "callback.h"
#include "text_editing.h"

void TextInput::AppendEditing::onMouse(TextInput&, int, int, float, float) const {}

void TextInput::AppendEditing::onDrag(TextInput&, float) const {}

void TextInput::AppendEditing::onSpecialKey(TextInput& field, int key, int x, int y) const {
    if (key == GLUT_KEY_LEFT) onKey(field, '\b', x, y);
}

void TextInput::AppendEditing::onKey(TextInput& field, unsigned char key, int, int) const {
    // The callback may delete the field: nothing follows it.
    if (key == '\r') return callBack(field.completionCallback, field.textString());
    if (key == '\b') {
        if (field.length > 0) field.text[--field.length] = 0;
    } else if (field.length < field.maxLength - 1) {
        field.text[field.length++] = static_cast<char>(key);
        field.text[field.length] = 0;
    }
    field.caretAt = field.anchorAt = field.length;
}

bool TextInput::AppendEditing::showsCaret() const { return false; }

void TextInput::AppendEditing::drawText(const TextInput& field, const Rect& area) const {
    ::drawText(area.left, area.top, area.width, area.height, field.text.get(), field.length);
}
