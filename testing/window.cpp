// The kit's window: opened or resized through the toolkit's frame, one frame drawn on request, its pixels kept.
#include <zvk/testing.h>

#include <GL/freeglut.h>
#include <zvk/frame/frame.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/callbacks.h"
#include "frame/window_pixels.h"
#include "platform/platform.h"
#include "frame_steps.h"

#ifndef _WIN32
// LeakSanitizer's check, when the test program is built with it.
extern "C" __attribute__((weak)) void __lsan_do_leak_check();
#endif

namespace zvk::testing {

namespace {

bool opened = false;                             // the window exists
bool reshaped = false;                           // a reshape came while the kit waited for one
void (*programReshapeHook)(int, int) = nullptr;  // the program's, called from the kit's while it waits
void (*programSwapHook)() = nullptr;             // the program's, called from the kit's while a frame is drawn
std::vector<std::uint8_t> lastFrame;             // the last frame's back buffer, rows from the bottom
int frameWidth = 0, frameHeight = 0;             // its size

// Processes GLUT events until a reshape to the size has come, the program's reshapeHook called as usual.
void awaitReshape(int width, int height) {
    reshaped = false;
    programReshapeHook = reshapeHook;
    reshapeHook = [](int w, int h) {
        reshaped = true;
        if (programReshapeHook) programReshapeHook(w, h);
    };
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(reshaped && windowWidth == width && windowHeight == height) && std::chrono::steady_clock::now() < end)
        glutMainLoopEvent();
    reshapeHook = programReshapeHook;
    if (windowWidth != width || windowHeight != height)
        throw std::runtime_error("zvk::testing::start: the window did not take the size " + std::to_string(width) + "x" +
                                 std::to_string(height));
}

void open(int width, int height) {
#ifndef _WIN32
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        throw std::runtime_error("zvk::testing::start: DISPLAY names no X server (run the test under zvk-xvfb-run)");
#endif
    // The same pixels on every machine: Mesa's software renderer, unless the caller chose.
    if (!std::getenv("LIBGL_ALWAYS_SOFTWARE")) setEnvironment("LIBGL_ALWAYS_SOFTWARE", "1");
    std::string name = "zvk-test", option = "-geometry";
    std::string geometry = std::to_string(width) + "x" + std::to_string(height) + "+0+0";
    char* args[] = {name.data(), option.data(), geometry.data(), nullptr};
    int count = 3;
    initFrame(name.c_str(), &count, args);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
    // At exit, leaks are looked for before GLUT lets go of the GL driver, so that its own allocations, unreachable
    // once it is unloaded, are not taken for the program's.
#ifndef _WIN32
    std::atexit([] {
        if (__lsan_do_leak_check) __lsan_do_leak_check();
    });
#endif
    opened = true;
}

// The frame's last step before its swap: the program's swapHook, then the back buffer kept.
void captureAtSwap() {
    if (programSwapHook) programSwapHook();
    frameWidth = windowWidth;
    frameHeight = windowHeight;
    lastFrame.resize(3 * static_cast<std::size_t>(frameWidth) * static_cast<std::size_t>(frameHeight));
    readWindowPixels(lastFrame.data());
}

}  // namespace

void start(int width, int height) {
    if (width < 1 || height < 1) throw std::invalid_argument("zvk::testing::start: a size of at least 1x1");
    if (!opened) {
        open(width, height);
    } else {
        if (windowWidth == width && windowHeight == height) return;
        glutReshapeWindow(width, height);
    }
    awaitReshape(width, height);
}

void frame() {
    runTick(1);
    fixListBlinks();
    programSwapHook = swapHook;
    swapHook = captureAtSwap;
    recordTexts(true);
    displayFrame();
    recordTexts(false);
    swapHook = programSwapHook;
}

Image screenshot() {
    Image image;
    image.width = frameWidth;
    image.height = frameHeight;
    image.rgb.resize(lastFrame.size());
    const std::size_t row = 3 * static_cast<std::size_t>(frameWidth);
    for (int y = 0; y < frameHeight; ++y)
        std::copy_n(&lastFrame[static_cast<std::size_t>(frameHeight - 1 - y) * row], row,
                    &image.rgb[static_cast<std::size_t>(y) * row]);
    return image;
}

}  // namespace zvk::testing
