// Looks the newer OpenGL entry points up through GLUT, the same way on every platform.
#include "gl_procs.h"

#include <GL/freeglut.h>

GlProcs glProcs = {};

namespace {

template <typename Procedure>
void load(Procedure& procedure, const char* name) {
    procedure = reinterpret_cast<Procedure>(glutGetProcAddress(name));
}

}  // namespace

void loadGlProcs() {
    load(glProcs.activeTexture, "glActiveTexture");
    load(glProcs.clientActiveTexture, "glClientActiveTexture");
    load(glProcs.blendFuncSeparate, "glBlendFuncSeparate");
    load(glProcs.blendEquationSeparate, "glBlendEquationSeparate");
    load(glProcs.bindBuffer, "glBindBuffer");
    load(glProcs.useProgram, "glUseProgram");
    load(glProcs.stencilMaskSeparate, "glStencilMaskSeparate");
}
