// A one-line text field: a prompt, a black field with the typed text, and a callback on Enter.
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

    void onSpecialKey(int key, int x, int y) override;
    void onKey(unsigned char key, int x, int y) override;
    void draw() override;
    bool drawsThroughBatch() const override;
    bool takesKeys() const override;
    bool takesTyping() const override;

    const int maxLength;                              // size of the text buffer, the terminating zero included; fixed
    int length;                                       // characters in text; text[length] is 0
    std::function<void(const std::string&)> completionCallback;  // empty: Enter does nothing
    std::unique_ptr<char[]> text;                     // maxLength bytes
};
