// Opens the fuzz targets' window on a private X server, as the GL tests' main does.
#include "fuzz_window.h"

#include <GL/gl.h>

#include <cstdlib>

#include "stdout_redirect.h"
#include "test_window.h"
#include "frame/callbacks.h"

// Stands in for GLUT's swap: the driver still renders each frame, but no image goes to the X server, which would
// take half of an input's time.
extern "C" void glutSwapBuffers() { glFlush(); }

void openFuzzWindow(const char* title) {
    setenv("LP_NUM_THREADS", "0", 0);  // the driver renders on this thread: frames this small gain nothing from workers
    openTestWindow(title, "64x48+0+0");  // the controls see only reshapeFrame's sizes; a small window spares pixels
    std::atexit(closeTestWindow);
    static const StdoutRedirect silence(StdoutRedirect::discard);  // for the rest of the process
}
