// The OpenGL entry points beyond version 1.1 that the overlay's state scopes need, looked up once a context exists.
#pragma once

#include <GL/gl.h>
#include <GL/glext.h>

// Each is null where the context lacks it; the state it serves is then left alone.
struct GlProcs {
    void(APIENTRY* activeTexture)(GLenum unit);
    void(APIENTRY* clientActiveTexture)(GLenum unit);
    void(APIENTRY* blendFuncSeparate)(GLenum srcRgb, GLenum dstRgb, GLenum srcAlpha, GLenum dstAlpha);
    void(APIENTRY* blendEquationSeparate)(GLenum rgb, GLenum alpha);
    void(APIENTRY* bindBuffer)(GLenum target, GLuint buffer);
    void(APIENTRY* useProgram)(GLuint program);
    void(APIENTRY* stencilMaskSeparate)(GLenum face, GLuint mask);
};

extern GlProcs glProcs;

// Fills glProcs from the current context.
void loadGlProcs();
