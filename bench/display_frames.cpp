// Display passes of the toolkit, split by the scene hook's clock readings and the swap's stand-in.
#include "display_frames.h"

#include <GL/freeglut.h>

#include "draw_count.h"
#include "interpose.h"
#include "stdout_sink.h"
#include "demo/scene.h"
#include "frame/callbacks.h"
#include "overlay/pass.h"

namespace {

Clock::time_point sceneStart;  // the scene hook's clock readings in the current pass
Clock::time_point sceneEnd;
long sceneDraws = 0;           // the draw calls the scene made in the current pass

PassSample timedPass() {
    sceneTick(0);  // the sphere moves on between frames, as the demo's timer makes it
    pass = PassRecord{};
    const long drawsBefore = drawCalls();
    const auto start = Clock::now();
    displayFrame();
    const double draws = static_cast<double>(drawCalls() - drawsBefore - sceneDraws);
    return {milliseconds(sceneStart - start), milliseconds(sceneEnd - sceneStart),
            milliseconds(pass.swapStart - sceneEnd), milliseconds(pass.swapEnd - pass.swapStart),
            milliseconds(pass.swapEnd - start), static_cast<double>(pass.drawPixelsCalls),
            static_cast<double>(pass.glyphCells), static_cast<double>(pass.icons), draws,
            static_cast<double>(pass.allocations.inside), static_cast<double>(pass.allocations.outside)};
}

}  // namespace

void timedScene() {
    const long drawsBefore = drawCalls();
    glFinish();
    sceneStart = Clock::now();
    drawScene();
    glFinish();
    sceneEnd = Clock::now();
    sceneDraws = drawCalls() - drawsBefore;
    startCountingAllocations();
}

std::vector<PassSample> measureFrames(CellPath path, int frames) {
    const StdoutSink sink;
    glutPopWindow();
    glutMainLoopEvent();
    cellPath = path;
    std::vector<PassSample> samples;
    for (int i = 0; i < warmUpFrames + frames; ++i) {
        const PassSample sample = timedPass();
        if (i >= warmUpFrames) samples.push_back(sample);
    }
    cellPath = batchedCells;
    return samples;
}
