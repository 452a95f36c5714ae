// A key binder: a caption and the name of the key bound to it ("Jump  Space"). A press on it, Enter or Space makes
// it wait ("Press a key"); the next key, Tab included, binds it and calls back; Esc, a press elsewhere or the focus
// leaving it ends the wait with the key unchanged.
#pragma once

#include <functional>
#include <string>

#include "label.h"

class ZVK_API KeyBinder : public Label {
public:
    static constexpr int noKey = -1;  // no key bound: a new binder, or bind(noKey, false)

    KeyBinder(float x, float y, float width, float height, const std::string& caption,
              std::function<void(int key, bool special)> bindCallback);

    // Binds the key (a byte, or GLUT's code of a special key) without the callback, and ends a wait; throws
    // "Invalid argument" for a byte key outside 0 to 255 other than noKey.
    void bind(int newKey, bool newSpecial);

    void onMouse(int button, int state, float x, float y) override;
    void onSpecialKey(int key, int x, int y) override;
    void onKey(unsigned char key, int x, int y) override;
    void onFocusLost() override;
    void draw() override;
    bool drawsThroughBatch() const override;
    float naturalHeight() const override;  // 3: the box around its row
    bool takesKeys() const override;
    bool takesTyping() const override;    // while it waits: a program's own keys stay out
    bool takesEveryKey() const override;  // while it waits

    int key;                                       // the byte or special key bound, noKey for none; set with bind
    bool special;                                  // whether key is GLUT's code of a special key
    bool waiting;                                  // whether the next key binds it
    std::function<void(int, bool)> bindCallback;   // with the key and whether it is special, on each binding by a key
};
