// main of the GL test programs (the X server, the toolkit's window, the tests) and their frame capture.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <zvk/frame/frame.h>
#include <zvk/widgets/widget.h>

#include "gl_window.h"
#include "test_window.h"
#include "toolkit_test.h"
#include "frame/callbacks.h"
#include "frame/window_pixels.h"
#include "view/view_setup.h"

namespace {

Image captured;     // the back buffer at the last swap
int swaps = 0;      // swaps so far

// Reads into the given image, reusing its storage, so that capturing a frame allocates nothing once sized.
void readBackBufferInto(Image& image) {
    image.width = windowWidth;
    image.height = windowHeight;
    image.rgb.resize(3 * static_cast<std::size_t>(windowWidth) * static_cast<std::size_t>(windowHeight));
    readWindowPixels(image.rgb.data());
}

}  // namespace

Image readBackBuffer() {
    Image image;
    readBackBufferInto(image);
    return image;
}

// The frame's last step before its swap: tests read the back buffer a display pass has just drawn.
void captureFrame() {
    readBackBufferInto(captured);
    ++swaps;
}

Image displayAndCapture() {
    displayFrame();
    return captured;
}

int swapCount() { return swaps; }

testing::AssertionResult drawKeepsColour(Widget& control, std::initializer_list<int> shorterSides) {
    const GLfloat given[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    const int width = windowWidth, height = windowHeight;
    for (int side : shorterSides) {
        resizeView(side, side);
        glColor4fv(given);
        control.draw();
        GLfloat after[4];
        glGetFloatv(GL_CURRENT_COLOR, after);
        if (!std::equal(given, given + 4, after)) {
            resizeView(width, height);
            return testing::AssertionFailure() << "with a cell of " << cellSize;
        }
    }
    resizeView(width, height);
    return testing::AssertionSuccess();
}

bool pumpUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        glutMainLoopEvent();
    }
    return true;
}

bool resizeTestWindow(int width, int height) {
    glutReshapeWindow(width, height);
    pumpUntil([width, height] { return windowWidth == width && windowHeight == height; });
    return windowWidth == width && windowHeight == height;
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    openTestWindow("test", "800x600+0+0");
    swapHook = captureFrame;
    restoreTestWindow = [] {
        reshapeFrame(800, 600);
        glClearColor(0, 0, 0, 0);
    };
    const int result = RUN_ALL_TESTS();
    closeTestWindow();
    return result;
}
