// A scope that leaves the current OpenGL colour as it found it.
#pragma once

#include <GL/gl.h>

class ColourGuard {
public:
    ColourGuard() { glGetFloatv(GL_CURRENT_COLOR, saved); }
    ~ColourGuard() { glColor4fv(saved); }
    ColourGuard(const ColourGuard&) = delete;
    ColourGuard& operator=(const ColourGuard&) = delete;

    const GLfloat* colour() const { return saved; }

private:
    GLfloat saved[4];
};
