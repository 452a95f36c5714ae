// Opens and closes the toolkit's window for test and fuzz programs.
#include "test_window.h"

#include <GL/freeglut.h>

#include <string>

#include <zvk/frame/frame.h>

#include "xvfb.h"
#include "platform/platform.h"

#ifdef ZVK_SANITIZE
#include <sanitizer/lsan_interface.h>
#endif

void openTestWindow(const char* title, const char* geometry) {
    setEnvironment("LIBGL_ALWAYS_SOFTWARE", "1");  // under Wine the script sets it: Mesa reads the Unix one
    static const Xvfb server;  // constructed before the window, so stopped only after it has closed
    std::string name = title, option = "-geometry", size = geometry;
    char* args[] = {name.data(), option.data(), size.data(), nullptr};
    int count = 3;
    initFrame(title, &count, args);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
    waitForFirstReshape();
}

void waitForFirstReshape() {
    static bool reshaped;
    reshaped = false;
    void (*const hook)(int, int) = reshapeHook;
    reshapeHook = [](int, int) { reshaped = true; };
    while (!reshaped) glutMainLoopEvent();
    reshapeHook = hook;
}

void closeTestWindow() {
#ifdef ZVK_SANITIZE
    __lsan_do_leak_check();
#endif
    glutExit();
}
