// The typed field's classic editing: typing appends to the fixed buffer, Backspace and Left delete the last
// character, and Enter is the field's own.
#include <GL/glut.h>
#include <zvk/overlay/draw_text.h>

#include "text_editing.h"

void TypedField::AppendEditing::onMouse(TypedField&, int, int, float, float) const {}

void TypedField::AppendEditing::onDrag(TypedField&, float) const {}

void TypedField::AppendEditing::onSpecialKey(TypedField& field, int key, int x, int y) const {
    if (key == GLUT_KEY_LEFT) onKey(field, '\b', x, y);
}

void TypedField::AppendEditing::onKey(TypedField& field, unsigned char key, int, int) const {
    // Enter may delete the field: nothing follows it.
    if (key == '\r') return field.onEnter();
    if (key == '\b') {
        if (field.length > 0) field.text[--field.length] = 0;
    } else if (field.length < field.maxLength - 1) {
        field.text[field.length++] = static_cast<char>(key);
        field.text[field.length] = 0;
    }
    field.caretAt = field.anchorAt = field.length;
}

bool TypedField::AppendEditing::showsCaret() const { return false; }

void TypedField::AppendEditing::drawText(const TypedField& field, const Rect& area) const {
    ::drawText(area.left, area.top, area.width, area.height, field.text.get(), field.length);
}
