// A text view: the caption as word-wrapped lines in a black area, scrolled by whole lines.
#pragma once

#include <string>

#include "label.h"

class ZVK_API TextView : public Label {
public:
    TextView(float x, float y, float width, float height, const std::string& text);

    void onMouse(int button, int state, float x, float y) override;
    void onSpecialKey(int key, int x, int y) override;
    void draw() override;
    bool drawsThroughBatch() const override;
    bool takesKeys() const override;
    void onWheel(int lines) override;  // scrolls like the arrow cells
    void update() override;            // keeps scrollLines to what the text can honour

    int scrollLines;  // wrapped lines skipped at the top, at most while a full line remains below them
};
