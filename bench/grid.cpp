// The grid at each size: the toolkit's frames and the peer's in alternating blocks, then a Markdown table.
#include "grid.h"

#include <zvk/frame/frame.h>
#include <zvk/widgets/anchor.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/checkbox.h>
#include <zvk/widgets/label.h>
#include <zvk/widgets/slider.h>
#include <zvk/widgets/text_input.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "display_frames.h"
#include "fixed.h"
#include "grid_layout.h"
#include "line_fit.h"
#include "peer_process.h"
#include "sample_stats.h"

namespace {

constexpr int sizes[] = {10, 100, 300, 1000};
constexpr int gridBlocks = 4;
constexpr int gridFrames = 40;

// A control of the grid, made with a placeholder place that its anchoring then replaces.
std::unique_ptr<Widget> makeControl(const GridControl& c) {
    std::unique_ptr<Widget> control;
    switch (c.kind) {
    case GridKind::button: control = std::make_unique<Button>(0, 0, 1, 1, c.text.c_str(), nullptr); break;
    case GridKind::label: control = std::make_unique<Label>(0, 0, 1, 1, c.text); break;
    case GridKind::slider: control = std::make_unique<Slider>(0, 0, 1, 1, c.text, nullptr); break;
    case GridKind::checkbox: control = std::make_unique<Checkbox>(0, 0, 1, 1, c.text, nullptr); break;
    case GridKind::textInput: {
        auto input = std::make_unique<TextInput>(0, 0, 1, 1, "", 20, nullptr);
        input->setText(c.text);
        control = std::move(input);
        break;
    }
    }
    anchorTo(control.get(), Anchor::topLeft, static_cast<float>(c.x), static_cast<float>(c.y),
             static_cast<float>(c.width), static_cast<float>(c.height));
    return control;
}

// One size's frames: the toolkit's on the batched path, the peer's, and one frame on the per-character path, whose
// glDrawPixels cells count the toolkit's glyphs.
struct GridSamples {
    std::vector<PassSample> toolkit, peer, perCharacter;
};

GridSamples measureGrid(int count) {
    std::vector<std::unique_ptr<Widget>> controls;
    for (const GridControl& c : gridControls(count)) controls.push_back(makeControl(c));
    PeerProcess peer(gridBlocks, gridFrames, count);
    GridSamples samples;
    for (int block = 0; block < gridBlocks; ++block) {
        const std::vector<PassSample> frames = measureFrames(batchedCells, gridFrames);
        samples.toolkit.insert(samples.toolkit.end(), frames.begin(), frames.end());
        const std::vector<PassSample> peerFrames = peer.block();
        samples.peer.insert(samples.peer.end(), peerFrames.begin(), peerFrames.end());
    }
    samples.perCharacter = measureFrames(perCharacterCells, 1);
    return samples;
}

double overlayOf(const std::vector<PassSample>& samples) { return medianOf(samples, &PassSample::overlay); }

// A size's line of the table.
void printSize(int count, const GridSamples& s) {
    std::printf("| %d | %s | %s | %s | %s | %s | %s / %s |\n", count, fixed(overlayOf(s.toolkit), 3).c_str(),
                fixed(overlayOf(s.peer), 3).c_str(), fixed(overlayOf(s.toolkit) / overlayOf(s.peer), 2).c_str(),
                rangeOf(s.toolkit, &PassSample::draws).c_str(), rangeOf(s.peer, &PassSample::draws).c_str(),
                rangeOf(s.perCharacter, &PassSample::cells).c_str(), rangeOf(s.peer, &PassSample::cells).c_str());
}

}  // namespace

void printGrid() {
    displayHook = timedScene;
    std::printf("The grid at %dx%d, the demo's scene behind it; %d alternating blocks of %d frames; overlay medians, "
                "each ended by glFinish.\n\n",
                gridWidth, gridHeight, gridBlocks, gridFrames);
    std::printf("| N | overlay, toolkit, ms | overlay, peer, ms | ratio | draw calls a pass, toolkit | peer | glyphs, "
                "toolkit / peer |\n|---:|---:|---:|---:|---:|---:|---:|\n");
    std::vector<double> counts, toolkit, peer;
    for (const int count : sizes) {
        const GridSamples samples = measureGrid(count);
        printSize(count, samples);
        counts.push_back(count);
        toolkit.push_back(overlayOf(samples.toolkit));
        peer.push_back(overlayOf(samples.peer));
    }
    std::printf("\nA control, least squares over N: toolkit %s us, peer %s us.\n",
                fixed(1000 * leastSquaresSlope(counts, toolkit), 2).c_str(),
                fixed(1000 * leastSquaresSlope(counts, peer), 2).c_str());
    displayHook = nullptr;
}
