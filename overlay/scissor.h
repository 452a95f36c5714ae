// A clip for the GL calls of a control's own: the window pixels of its rectangle as the scissor box.
#pragma once

#include <GL/gl.h>
#include <zvk/view/view.h>

// For its lifetime, GL draws only inside the clip's window pixels (nothing without a clip); the scissor box is
// given back after, and the scissor test's switch by the state scope the scope lies in.
class ClipScissor {
public:
    ClipScissor(const Rect* clip, int width, int height);
    ~ClipScissor();
    ClipScissor(const ClipScissor&) = delete;
    ClipScissor& operator=(const ClipScissor&) = delete;

private:
    bool on;
    GLint box[4] = {};  // the box before
};
