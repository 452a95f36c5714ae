// The demo's menu on both cell paths: the same pixels at window sizes from tiny to large, over a light background,
// with a name typed, an item chosen, the list and the text view scrolled and a control under the pointer.
#include <GL/glut.h>
#include <gtest/gtest.h>

#include <zvk/frame/frame.h>
#include <zvk/overlay/cell_path.h>
#include <zvk/widgets/registry.h>

#include "gl_window.h"
#include "stdout_redirect.h"
#include "demo/menu.h"
#include "demo/scene.h"
#include "frame/callbacks.h"

namespace {

// One frame on each path, with a frame between them, so that both show the chosen item in the same blink phase.
void expectBothPathsAlike(const char* what) {
    cellPath = perCharacterCells;
    const Image reference = displayAndCapture();
    displayFrame();
    cellPath = batchedCells;
    const Image batched = displayAndCapture();
    EXPECT_EQ(batched.rgb, reference.rgb) << what << " at " << windowWidth << "x" << windowHeight;
}

TEST(MenuPaths, BothPathsPaintTheDemoMenuAlikeAtEveryWindowSize) {
    const StdoutRedirect quiet(StdoutRedirect::discard);
    displayHook = drawScene;
    createMenu();
    sceneKey(GLUT_KEY_F1, 0, 0);  // a light background, which the black areas must hide
    for (int i = 0; i < 6; ++i) {  // the focus goes round every control: it types, scrolls and chooses
        routeKeyboard('\t', 0, 0);
        routeKeyboard('w', 0, 0);
        routeSpecial(GLUT_KEY_DOWN, 0, 0);
        routeKeyboard('\r', 0, 0);
    }
    struct Size { int width, height; } sizes[] = {{800, 600}, {1, 1}, {3, 2}, {57, 43}, {320, 240}, {1000, 130}, {130, 700}};
    for (const Size size : sizes) {
        reshapeFrame(size.width, size.height);
        routePassiveMotion(size.width * 3 / 4, size.height * 3 / 4);  // over the list box at 800x600
        expectBothPathsAlike("the menu");
    }
    reshapeFrame(800, 600);
    for (int scale : {2, 3}) {
        setTextScale(scale);
        expectBothPathsAlike("scaled text");
    }
    setTextScale(1);
    glClearColor(0, 0, 0, 0);
}

}  // namespace
