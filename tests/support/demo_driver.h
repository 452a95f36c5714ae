// Drives the demo or the example game as a user meets it: its own X server, a real window, xdotool input, its output.
#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

#include "pixels.h"
#include "xvfb.h"

using namespace std::chrono_literals;

// A program the driver runs, and the title its window is found by.
struct Program {
    std::string path;
    std::string title;
};
extern const Program demoProgram;
extern const Program gameProgram;  // the example game, where it is built

class DemoDriver {
public:
    // Starts the program with -geometry WIDTHxHEIGHT+0+0 and waits until its window is mapped.
    explicit DemoDriver(int width = 800, int height = 600, std::vector<std::string> environment = {},
                        const Program& program = demoProgram);
    ~DemoDriver();
    DemoDriver(const DemoDriver&) = delete;
    DemoDriver& operator=(const DemoDriver&) = delete;

    // Standard output and standard error so far.
    std::string output();
    std::string errors();
    // Waits until standard output holds the text `count` times; false at the deadline.
    bool waitForOutput(const std::string& text, int count = 1, std::chrono::milliseconds deadline = 10s);
    // Waits until the number of frames echoed so far (lines equal to `line`) grows by `frames`.
    bool waitForFrames(const std::string& line, int frames, std::chrono::milliseconds deadline = 10s);
    int countInOutput(const std::string& text);

    // xdotool with the given arguments, in a UTF-8 locale; true when it succeeded.
    bool xdotool(const std::string& arguments);
    void moveTo(int x, int y);
    void click(int x, int y, int button = 1);
    void key(const std::string& keys);
    void type(const std::string& utf8);

    // The window's pixels now, read from the X server.
    Image screen();
    // Polls the screen until the test holds; returns the last image read.
    Image waitForScreen(const std::function<bool(const Image&)>& test, std::chrono::milliseconds deadline = 10s);
    // Saves the screen as a PNG (for looking at a failure).
    void saveScreenshot(const std::string& path);

    void resize(int width, int height);
    // Closes the window the way a window manager does and waits for the exit; the status, or -1 on timeout.
    int closeWindow(std::chrono::milliseconds deadline = 10s);
    bool running();

    int width;
    int height;
    std::string window;  // X window id, as xdotool prints it

private:
    void readInto(int fd, std::string& sink);
    // Finds a child window of the client size (Wine's client area inside its own frame) and notes where it lies.
    void findClientArea();

    Xvfb server;
    WindowPixel pointer{-1, -1};  // where the last move put the pointer
    WindowPixel client{0, 0};     // the client area's corner in the X window (Wine's frame: +4+23)
    bool underWine = false;       // the Windows demo, in Wine's frame
    // The game writes its output in Windows's text mode under Wine (the demo in binary mode): each CR LF is read as
    // a line feed.
    bool textModeOutput = false;
    pid_t pid = -1;
    int exitStatus = -1;
    std::mutex lock;
    std::string out;
    std::string err;
    std::thread outReader;
    std::thread errReader;
};
