// Opens the fuzz targets' window on a private X server, as the GL tests' main does.
#include "fuzz_window.h"

#include <GL/freeglut.h>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "frame/frame.h"
#include "xvfb.h"

#ifdef ZVK_SANITIZE
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Looks for leaks while the GL driver is still loaded, so that its allocations are not taken for leaks, then lets
// go of the display before the server stops.
void closeWindow() {
#ifdef ZVK_SANITIZE
    __lsan_do_leak_check();
#endif
    glutExit();
}

void silenceStdout() {
    const int null = open("/dev/null", O_WRONLY);
    if (null < 0 || dup2(null, 1) < 0) std::abort();
    close(null);
}

}  // namespace

// Stands in for GLUT's swap: the driver still renders each frame, but no image goes to the X server, which would
// take half of an input's time.
extern "C" void glutSwapBuffers() { glFlush(); }

void openFuzzWindow(const char* title) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("LP_NUM_THREADS", "0", 0);  // the driver renders on this thread: frames this small gain nothing from workers
    static const Xvfb server;  // constructed first, so destroyed after the window closes below
    char name[] = "fuzz";
    char geometry[] = "-geometry";
    char size[] = "64x48+0+0";  // the controls see only reshapeFrame's sizes; a small window spares the driver pixels
    char* args[] = {name, geometry, size, nullptr};
    int count = 3;
    initFrame(title, &count, args);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
    while (windowWidth == 0) glutMainLoopEvent();  // until GLUT has reshaped the mapped window
    std::atexit(closeWindow);
    silenceStdout();
}
