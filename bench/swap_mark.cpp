// Preloaded into the demo by the bench: once the first buffer swap has returned, writes a mark line to standard output.
#include <dlfcn.h>

#include <cstdio>

#include "startup.h"

extern "C" void glutSwapBuffers() {
    static const auto real = reinterpret_cast<void (*)()>(dlsym(RTLD_NEXT, "glutSwapBuffers"));
    static bool marked = false;
    real();
    if (marked) return;
    marked = true;
    std::fputs(swapMark, stdout);  // unbuffered in the demo: it follows the first frame's echo at once
}
