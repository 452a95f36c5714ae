// The echo on a pipe: while nobody reads it the frames go on and the frames it cannot take are dropped whole and
// counted; a reader who comes later gets whole frames in order, and one who keeps reading gets every frame.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include <zvk/overlay/draw_text.h>
#include <zvk/widgets/widget.h>

#include "gl_window.h"
#include "toolkit_test.h"
#include "overlay/echo_buffer.h"

namespace {

constexpr int linesPerFrame = 50;  // of 100 bytes: a frame's echo of 5000 bytes, more than one atomic pipe write
constexpr int pipeSize = 32768;    // the pipe at eight pages, full after a few frames

// A control whose echo is one numbered frame: lines "frame F line L", each padded to 99 characters.
class NumberedFrames : public Widget {
public:
    NumberedFrames() : Widget(0, 0, 0.5f, 0.5f) {}
    ~NumberedFrames() override = default;
    void draw() override {
        ++frame;
        for (int line = 0; line < linesPerFrame; ++line) {
            char text[100];
            std::snprintf(text, sizeof text, "frame %06d line %02d %-78s", frame, line, "");
            drawText(left, top, width, height, text, 0);
        }
    }
    int frame = 0;  // frames drawn so far
};

// Standard output on a pipe for the object's lifetime, read only when the test asks.
class StdoutPipe {
public:
    StdoutPipe() {
        std::fflush(stdout);
        int ends[2];
        if (saved < 0 || pipe2(ends, O_CLOEXEC) != 0) std::abort();
        readEnd = ends[0];
        fcntl(ends[1], F_SETPIPE_SZ, pipeSize);
        fcntl(readEnd, F_SETFL, O_NONBLOCK);  // the test's own end: reading stops where the pipe is empty
        dup2(ends[1], 1);
        close(ends[1]);
    }
    ~StdoutPipe() {
        std::fflush(stdout);
        dup2(saved, 1);
        close(saved);
        close(readEnd);
    }
    StdoutPipe(const StdoutPipe&) = delete;
    StdoutPipe& operator=(const StdoutPipe&) = delete;

    // What waits in the pipe now.
    std::string take() const {
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = read(readEnd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
        return text;
    }

private:
    int saved = dup(1);
    int readEnd = -1;
};

// Runs the frames on the main thread; should one of them stay blocked for 20 s, another thread reads the pipe
// empty for as long as the frames still run, so that the test ends and says so.
class Watchdog {
public:
    explicit Watchdog(const StdoutPipe& out)
        : thread([this, &out] {
              std::unique_lock<std::mutex> hold(lock);
              if (stop.wait_for(hold, std::chrono::seconds(20), [this] { return done; })) return;
              fired = true;
              while (!stop.wait_for(hold, std::chrono::milliseconds(1), [this] { return done; })) out.take();
          }) {}
    ~Watchdog() {
        {
            const std::lock_guard<std::mutex> hold(lock);
            done = true;
        }
        stop.notify_one();
        thread.join();
    }
    std::atomic<bool> fired{false};  // whether a frame blocked and the pipe had to be read

private:
    std::mutex lock;
    std::condition_variable stop;
    bool done = false;
    std::thread thread;
};

// Reads the echo of NumberedFrames: whole frames in increasing order, the one read last perhaps without its end yet.
class FrameReader {
public:
    testing::AssertionResult read(const std::string& text) {
        for (std::size_t at = 0; at < text.size(); at += 100) {
            int f = -1, l = -1;
            if (std::sscanf(text.c_str() + at, "frame %d line %d", &f, &l) != 2 || text.size() < at + 100 ||
                text[at + 99] != '\n')
                return testing::AssertionFailure() << "not a line of a frame at byte " << at;
            if (line == linesPerFrame && l == 0 && f > frame) {
                frame = f;
                line = 0;
            }
            if (f != frame || l != line)
                return testing::AssertionFailure() << "frame " << f << " line " << l << " where frame " << frame
                                                   << " line " << line << " belongs";
            ++line;
        }
        return testing::AssertionSuccess();
    }
    bool frameEnded() const { return line == linesPerFrame; }
    int frame = 0;              // the last frame begun
    int line = linesPerFrame;   // the line it goes on with
};

class EchoOnAPipe : public ToolkitTest {};

// Google Test reports on standard output: what the test sees on the pipe is checked once standard output is back.
TEST_F(EchoOnAPipe, NobodyReadingDropsWholeFramesNeverTheFrameLoop) {
    NumberedFrames frames;
    const int swapsBefore = swapCount();
    const std::size_t droppedBefore = droppedEchoFrames();
    bool blocked = false;
    std::size_t droppedUnread = 0;
    FrameReader reader;
    testing::AssertionResult waited = testing::AssertionSuccess(), later = testing::AssertionSuccess();
    {
        const StdoutPipe out;
        {
            Watchdog watchdog(out);
            for (int i = 0; i < 200; ++i) displayAndCapture();
            blocked = watchdog.fired;
        }
        droppedUnread = droppedEchoFrames() - droppedBefore;
        // The reader comes: what waited is whole frames but perhaps the last, whose rest comes before the next frame.
        waited = reader.read(out.take());
        std::string read;
        for (int i = 0; i < 20; ++i) {
            displayAndCapture();
            read += out.take();
        }
        later = reader.read(read);
    }
    ASSERT_FALSE(blocked) << "a frame waited for a reader";
    EXPECT_EQ(swapCount() - swapsBefore, 220) << "every frame reached its swap";
    EXPECT_GE(droppedUnread, 190u) << "the pipe holds a few frames";
    EXPECT_TRUE(waited);
    EXPECT_TRUE(later);
    EXPECT_TRUE(reader.frameEnded());
    EXPECT_EQ(reader.frame, frames.frame) << "the last frame drawn came out";
    EXPECT_EQ(droppedEchoFrames() - droppedBefore, droppedUnread) << "a pipe that is read loses nothing";
}

}  // namespace
