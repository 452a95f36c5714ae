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
    // A log of lines, under the modern rules, where a line break ends a line: appendLine adds the text as a line of
    // its own (after a line break unless the text is empty), and in follow mode the view shows the last lines with
    // the last one in its bottom row. setMaxLines keeps at most the last n lines (0, the default, keeps all).
    void appendLine(const std::string& text);
    void setMaxLines(int n);

    void onMouse(int button, int state, float x, float y) override;
    void onSpecialKey(int key, int x, int y) override;
    void draw() override;
    bool drawsThroughBatch() const override;
    float naturalHeight() const override;  // 3: one line of text
    bool takesKeys() const override;
    void onWheel(int lines) override;  // scrolls like the arrow cells
    bool takesWheel() const override;
    void update() override;            // keeps scrollLines to what the text can honour

    // Wrapped lines skipped at the top: at most while a full line remains below them, or under the modern rules
    // while the view stays full.
    int scrollLines;
    bool follow = false;  // follow mode: an append keeps the last line in view unless the player scrolled up

private:
    // The most lines the text lets the view skip, with the wrapped lines brought up to date.
    int lastScroll();

    // Drops the first lines while more than maxLines are left.
    void keepMaxLines();

    std::unique_ptr<WrappedLines> lines;  // the caption's wrapped lines at the text area's width, owned
    int maxLines = 0;                     // the most lines a log keeps; 0 keeps all
};
