// A text view: the caption as word-wrapped lines in a black area, scrolled by whole lines; a log that text is
// appended to, and that can follow its end.
#pragma once

#include <memory>
#include <string>

#include "label.h"

class WrappedLines;

class ZVK_API TextView : public Label {
public:
    TextView(float x, float y, float width, float height, const std::string& text);
    ~TextView() override;

    // Adds the text at the end of the caption; it costs time for the text added, not for the whole caption. In
    // follow mode the last line stays in view, unless the player has scrolled up from it.
    void append(const std::string& text);
    // Scrolls so that the last line is in view.
    void scrollToEnd();

    void onMouse(int button, int state, float x, float y) override;
    void onSpecialKey(int key, int x, int y) override;
    void draw() override;
    bool drawsThroughBatch() const override;
    float naturalHeight() const override;  // 3: one line of text
    bool takesKeys() const override;
    void onWheel(int lines) override;  // scrolls like the arrow cells
    void update() override;            // keeps scrollLines to what the text can honour

    int scrollLines;      // wrapped lines skipped at the top, at most while a full line remains below them
    bool follow = false;  // follow mode: an append keeps the last line in view unless the player scrolled up

private:
    // The most lines the text lets the view skip, with the wrapped lines brought up to date.
    int lastScroll();

    std::unique_ptr<WrappedLines> lines;  // the caption's wrapped lines at the text area's width, owned
};
