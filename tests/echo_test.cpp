// The echo: collected through the display pass and written in one piece after the overlay, at once outside it, and off on request.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include <zvk/frame/frame.h>
#include <zvk/overlay/draw_text.h>
#include <zvk/overlay/echo.h>
#include <zvk/widgets/widget.h>

#include "gl_window.h"
#include "stdout_redirect.h"

namespace {

// Standard output captured for the object's lifetime; take() gives what has arrived since it last asked.
class CapturedStdout {
public:
    std::string take() {
        const std::string all = redirect.text();
        std::string taken = all.substr(seen);
        seen = all.size();
        return taken;
    }

private:
    StdoutRedirect redirect{StdoutRedirect::capture};
    std::size_t seen = 0;  // bytes taken so far
};

// A control that draws two texts and records what had reached standard output by the end of its draw.
class Writer : public Widget {
public:
    Writer(CapturedStdout& out, const char* first, const char* second)
        : Widget(0, 0, 0.5f, 0.5f), out(out), first(first), second(second) {}
    ~Writer() = default;
    void draw() override {
        drawText(left, top, width, height, first, 3);
        drawText(left, top - cellSize, width, height, second, 3);
        std::fflush(stdout);
        seenDuringDraw += out.take();
    }
    std::string seenDuringDraw;

private:
    CapturedStdout& out;
    const char* first;
    const char* second;
};

TEST(Echo, ThePassStringsGoOutTogetherAfterTheOverlayInDrawingOrder) {
    CapturedStdout out;
    Writer a(out, "one", "two"), b(out, "abc", "xyz");
    displayAndCapture();
    std::fflush(stdout);
    EXPECT_EQ(a.seenDuringDraw + b.seenDuringDraw, "");
    EXPECT_EQ(out.take(), "one\ntwo\nabc\nxyz\n");
    displayAndCapture();
    EXPECT_EQ(out.take(), "one\ntwo\nabc\nxyz\n") << "every pass, the same bytes";
}

TEST(Echo, OutsideThePassEachStringGoesOutAtOnce) {
    CapturedStdout out;
    drawText(0, 0, 1, 1, "alone", 5);
    std::fflush(stdout);
    EXPECT_EQ(out.take(), "alone\n");
}

TEST(Echo, AProgramCanSwitchItOffAndTheTextIsStillDrawn) {
    CapturedStdout out;
    echoEnabled = false;
    Writer a(out, "AAA", "BBB");
    const Image image = displayAndCapture();
    drawText(0, 0, 1, 1, "alone", 5);
    echoEnabled = true;
    std::fflush(stdout);
    EXPECT_EQ(out.take(), "");
    EXPECT_EQ(image.cell(a.left, a.top - cellSize), glyphRows('A'));
}

}  // namespace
