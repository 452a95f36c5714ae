// The toolkit's display pass timed phase by phase with the demo's scene inside it: the frames the bench measures.
#pragma once

#include <vector>

#include <zvk/overlay/cell_path.h>

#include "pass_sample.h"

constexpr int warmUpFrames = 5;  // frames drawn before the measured ones, as in the peer's blocks

// The demo's scene hook between two glFinish calls, so that its rendering, and only its, falls inside its time.
void timedScene();

// The shown controls' scene and overlay, drawn frame after frame on one path with the echo going into a pipe read at
// once, the bench's window raised first over the peer's; timedScene must be the display hook.
std::vector<PassSample> measureFrames(CellPath path, int frames);
