// Stand-ins for glDrawArrays and glDrawElements: defined in the executable, they come before the library's own for
// every caller (the toolkit's library, Dear ImGui's static back end, freeglut), count, then call the real one.
#include "draw_count.h"

#include <GL/gl.h>
#include <dlfcn.h>

#include <atomic>

namespace {

std::atomic<long> calls{0};     // both functions' calls since the start
std::atomic<long> vertices{0};  // the vertices they were given
std::atomic<long> unblended{0};  // of those, the ones drawn with blending off

void count(GLsizei drawn) {
    ++calls;
    vertices += drawn;
    if (!glIsEnabled(GL_BLEND)) unblended += drawn;
}

template <typename Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

long drawCalls() { return calls; }

long drawnVertices() { return vertices; }

long drawnVerticesUnblended() { return unblended; }

extern "C" void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    static const auto next = real<void (*)(GLenum, GLint, GLsizei)>("glDrawArrays");
    ::count(count);
    next(mode, first, count);
}

extern "C" void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    static const auto next = real<void (*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    ::count(count);
    next(mode, count, type, indices);
}
