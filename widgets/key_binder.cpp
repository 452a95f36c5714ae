// The key binder: waiting for a key and binding it, and the caption and the key's name in a black field on its
// second cell row.
#include <zvk/widgets/key_binder.h>

#include <GL/glut.h>
#include <zvk/overlay/colour.h>
#include <zvk/overlay/draw_text.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/style.h>

#include <utility>

#include "callback.h"
#include "key_names.h"

namespace {

constexpr char waitingText[] = "Press a key";
constexpr int nameColumns = sizeof waitingText - 1;  // the field holds the longest text it shows
constexpr unsigned char escapeKey = 27;

// The areas of a binder, from its rectangle and the cell size: the field with the key's name at the right end, a
// cell in, and the caption from a cell in up to a cell before the field.
struct BinderLayout {
    Rect caption;
    Rect name;
};

BinderLayout layoutOf(const KeyBinder& binder) {
    const float c = cellSize, T = binder.top - c, R = binder.left + binder.width - c;
    const Rect name{R - nameColumns * c, T, nameColumns * c, c};
    return {{binder.left + c, T, name.left - c - (binder.left + c), c}, name};
}

int checkedKey(int key, bool special) {
    if (!special && key != KeyBinder::noKey && (key < 0 || key > 255)) throw "Invalid argument";
    return key;
}

}  // namespace

KeyBinder::KeyBinder(float x, float y, float width, float height, const std::string& caption,
                     std::function<void(int, bool)> bindCallback)
    : Label(x, y, width, height, caption), key(noKey), special(false), waiting(false), bindCallback(std::move(bindCallback)) {}

void KeyBinder::bind(int newKey, bool newSpecial) {
    key = checkedKey(newKey, newSpecial);
    special = newSpecial;
    waiting = false;
    requestRedraw();
}

// A press makes it wait, and gives it the keys, under either rules.
void KeyBinder::onMouse(int, int state, float, float) {
    if (state != GLUT_DOWN) return;
    waiting = true;
    setFocus(this);
}

void KeyBinder::onSpecialKey(int pressed, int, int) {
    if (!waiting) return;
    bind(pressed, true);
    callBack(bindCallback, key, special);
}

void KeyBinder::onKey(unsigned char pressed, int, int) {
    if (!waiting) {
        waiting = pressed == '\r' || pressed == ' ';
        return;
    }
    if (pressed == escapeKey) {
        waiting = false;
        return;
    }
    bind(pressed, false);
    callBack(bindCallback, key, special);
}

void KeyBinder::onFocusLost() { waiting = false; }

void KeyBinder::draw() {
    const BinderLayout area = layoutOf(*this);
    drawBoxWithBlackArea(area.name);
    drawText(area.caption.left, area.caption.top, area.caption.width, 0, caption.c_str(), static_cast<int>(caption.size()));
    const TextColour colour(styleOf(this).text);
    if (waiting) return drawText(area.name.left, area.name.top, area.name.width, 0, waitingText, nameColumns);
    const KeyName name = keyName(key, special);
    drawText(area.name.left, area.name.top, area.name.width, 0, name.bytes, name.length);
}

bool KeyBinder::drawsThroughBatch() const { return isExactly(*this); }

float KeyBinder::naturalHeight() const { return 3; }

bool KeyBinder::takesKeys() const { return true; }

bool KeyBinder::takesTyping() const { return waiting; }

bool KeyBinder::takesEveryKey() const { return waiting; }
