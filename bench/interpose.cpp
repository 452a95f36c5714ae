// Stand-ins for glDrawPixels and glutSwapBuffers: defined in the executable, they come before the
// libraries' own for every caller, libzvk.so included; each counts or times, then calls the real one.
#include "interpose.h"

#include <GL/glut.h>
#include <dlfcn.h>

PassRecord pass;

namespace {

// The definition that this executable's own hides: the library's.
template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void glDrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type, const GLvoid* pixels) {
    static const auto real = next<void (*)(GLsizei, GLsizei, GLenum, GLenum, const GLvoid*)>("glDrawPixels");
    ++pass.drawPixelsCalls;
    if (type == GL_FLOAT) ++pass.glyphCells;
    if (type == GL_UNSIGNED_BYTE) ++pass.icons;
    real(width, height, format, type, pixels);
}

extern "C" void glutSwapBuffers() {
    static const auto real = next<void (*)()>("glutSwapBuffers");
    glFinish();  // the overlay's deferred rendering belongs to the overlay, not to the swap
    pass.swapStart = Clock::now();
    pass.allocations = stopCountingAllocations();
    real();
    glFinish();
    pass.swapEnd = Clock::now();
}
