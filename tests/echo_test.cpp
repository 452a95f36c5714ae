// The echo: collected through the display pass and written in one piece after the overlay, at once outside it, and off on request.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "frame/frame.h"
#include "gl_window.h"
#include "text/draw_text.h"
#include "text/echo.h"
#include "widgets/widget.h"

namespace {

// Standard output into a pipe for the object's lifetime; what has reached it so far can be read at any moment.
class StdoutPipe {
public:
    StdoutPipe() : saved(dup(1)) {
        std::fflush(stdout);
        int ends[2];
        if (pipe2(ends, O_NONBLOCK) != 0) std::abort();
        reader = ends[0];
        dup2(ends[1], 1);
        close(ends[1]);
    }
    ~StdoutPipe() {
        std::fflush(stdout);
        dup2(saved, 1);
        close(saved);
        close(reader);
    }
    StdoutPipe(const StdoutPipe&) = delete;
    StdoutPipe& operator=(const StdoutPipe&) = delete;

    // What has been written since the last call, each write(2) as one read.
    std::string take() {
        std::string taken;
        char buffer[4096];
        for (ssize_t got; (got = read(reader, buffer, sizeof buffer)) > 0;) taken.append(buffer, static_cast<std::size_t>(got));
        return taken;
    }

private:
    int saved;
    int reader = -1;
};

// A control that draws two texts and records what had reached standard output by the end of its draw.
class Writer : public Widget {
public:
    Writer(StdoutPipe& out, const char* first, const char* second)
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
    StdoutPipe& out;
    const char* first;
    const char* second;
};

TEST(Echo, ThePassStringsGoOutTogetherAfterTheOverlayInDrawingOrder) {
    StdoutPipe out;
    Writer a(out, "one", "two"), b(out, "abc", "xyz");
    displayAndCapture();
    std::fflush(stdout);
    EXPECT_EQ(a.seenDuringDraw + b.seenDuringDraw, "");
    EXPECT_EQ(out.take(), "one\ntwo\nabc\nxyz\n");
    displayAndCapture();
    EXPECT_EQ(out.take(), "one\ntwo\nabc\nxyz\n") << "every pass, the same bytes";
}

TEST(Echo, OutsideThePassEachStringGoesOutAtOnce) {
    StdoutPipe out;
    drawText(0, 0, 1, 1, "alone", 5);
    std::fflush(stdout);
    EXPECT_EQ(out.take(), "alone\n");
}

TEST(Echo, AProgramCanSwitchItOffAndTheTextIsStillDrawn) {
    StdoutPipe out;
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
