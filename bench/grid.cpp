// The grid at each size: the toolkit's frames and the peer's in alternating blocks, then a Markdown table.
#include "grid.h"

#include <zvk/frame/frame.h>
#include <zvk/widgets/anchor.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/checkbox.h>
#include <zvk/widgets/label.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/slider.h>
#include <zvk/widgets/text_input.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "allocation_count.h"
#include "alternate_blocks.h"
#include "display_frames.h"
#include "fixed.h"
#include "grid_layout.h"
#include "line_fit.h"
#include "peer_process.h"
#include "sample_stats.h"

namespace {

// Every size takes the same path: measureGrid builds the controls and collects the frames,
// printSize prints the row, and Targets and the slope fit gather what the closing lines need. The
// sizes must stay ascending, since Targets keeps the draw calls of the last one added and
// printGrid labels them with the last entry here.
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
        // setText is called while the pointer still has the concrete type, before the move into
        // the Widget pointer that is returned.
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
    // The peer is started with the same numbers that alternateBlocks gets, which asks it for one
    // block a turn, gridBlocks times.
    PeerProcess peer(gridBlocks, gridFrames, {"grid", std::to_string(count)});
    BlockSamples blocks = alternateBlocks(peer, gridBlocks, gridFrames);
    // Braced initializers run left to right and the controls are destroyed only after the last, so
    // the per-character frame still has them. measureFrames draws five warm-up frames first, keeps
    // one sample and sets the batched path again.
    return {std::move(blocks.toolkit), std::move(blocks.peer), measureFrames(perCharacterCells, 1)};
}

// For the toolkit this is the time from the scene's end to the swap's start, over 4 x 40 = 160
// samples with the warm-up frames left out.
double overlayOf(const std::vector<PassSample>& samples) { return medianOf(samples, &PassSample::overlay); }

// The median of a count over the frames, as a whole number.
long countOf(const std::vector<PassSample>& samples, double PassSample::*field) {
    // lround takes halves away from zero, so a median of 7.5 would count as 8.
    return std::lround(medianOf(samples, field));
}

// A size's line of the table.
void printSize(int count, const GridSamples& s) {
    // Draw calls and glyphs are given as ranges, allocations as medians. The strings are
    // temporaries that live until printf returns, which keeps their c_str() pointers valid.
    std::printf("| %d | %s | %s | %s | %s / %s | %ld / %ld | %ld / %ld | %s / %s |\n", count,
                fixed(overlayOf(s.toolkit), 3).c_str(), fixed(overlayOf(s.peer), 3).c_str(),
                fixed(overlayOf(s.toolkit) / overlayOf(s.peer), 2).c_str(), rangeOf(s.toolkit, &PassSample::draws).c_str(),
                rangeOf(s.peer, &PassSample::draws).c_str(), countOf(s.toolkit, &PassSample::allocationsInside),
                countOf(s.toolkit, &PassSample::allocationsOutside), countOf(s.peer, &PassSample::allocationsInside),
                countOf(s.peer, &PassSample::allocationsOutside), rangeOf(s.perCharacter, &PassSample::cells).c_str(),
                rangeOf(s.peer, &PassSample::cells).c_str());
}

// What the sizes met of the targets: the ratio at each size, the cost of a control, the draws at the largest size
// and the allocations, the driver's included, at each.
struct Targets {
    double worstRatio = 0;
    long drawsAtLargest = 0;
    bool allocationsWithinPeers = true;

    // Ratios of 0.70, 0.85 and 0.80 leave worstRatio at 0.85, while drawsAtLargest is overwritten
    // by each size. Once one size exceeds the peer's allocations, the flag stays false.
    void add(const GridSamples& s) {
        worstRatio = std::max(worstRatio, overlayOf(s.toolkit) / overlayOf(s.peer));
        drawsAtLargest = countOf(s.toolkit, &PassSample::draws);
        // Inside and outside are summed before comparing, so 2 + 5 against the peer's 4 + 3 still
        // passes.
        const long toolkit = countOf(s.toolkit, &PassSample::allocationsInside) + countOf(s.toolkit, &PassSample::allocationsOutside);
        const long peer = countOf(s.peer, &PassSample::allocationsInside) + countOf(s.peer, &PassSample::allocationsOutside);
        allocationsWithinPeers = allocationsWithinPeers && toolkit <= peer;
    }
};

}  // namespace

void printGrid(bool twoCores) {
    // Must be set before the first measureGrid: the hook takes the clock readings that split a
    // pass and opens the region in which allocations are counted.
    displayHook = timedScene;
    // The address of a toolkit function picks the object whose allocations count as inside. It
    // comes before the heading, which prints that object's name.
    countAllocationsOf(reinterpret_cast<const void*>(&drawControls));
    std::printf("The grid at %dx%d, the demo's scene behind it; %d alternating blocks of %d frames; overlay medians, "
                "each ended by glFinish; allocations a frame by the toolkit's code (%s) or ImGui's and by any other.\n\n",
                gridWidth, gridHeight, gridBlocks, gridFrames, insideObjectName());
    std::printf("| N | overlay, toolkit, ms | overlay, peer, ms | ratio | draw calls a pass, toolkit / peer | allocations, "
                "toolkit inside / outside | peer inside / outside | glyphs, toolkit / peer |\n"
                "|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    // Parallel vectors, one entry a size, for the fits over N.
    std::vector<double> counts, toolkit, peer;
    Targets targets;
    for (const int count : sizes) {
        const GridSamples samples = measureGrid(count);
        printSize(count, samples);
        targets.add(samples);
        counts.push_back(count);
        toolkit.push_back(overlayOf(samples.toolkit));
        peer.push_back(overlayOf(samples.peer));
    }
    // The slope is in milliseconds a control, hence the 1000 for microseconds: 0.5 ms at N = 100
    // and 2.3 ms at N = 1000 alone would give 1.8 / 900 = 0.002 ms, or 2 us. A cost that is the
    // same at every N does not enter it.
    const double perControl = 1000 * leastSquaresSlope(counts, toolkit);
    std::printf("\nA control, least squares over N: toolkit %s us, peer %s us.\n", fixed(perControl, 2).c_str(),
                fixed(1000 * leastSquaresSlope(counts, peer), 2).c_str());
    // A worst ratio of 0.95 is met on two cores and missed otherwise.
    const double ratioLimit = twoCores ? 1.0 : 0.9;
    // The targets are tested on unrounded values, so a worst ratio of 0.903 prints as 0.90 and
    // still misses 0.9.
    std::printf("Targets: the ratio at most %s at every N (worst %s): %s; at most 8 draw calls a pass at N = %d (%ld): %s; "
                "allocations a frame at most the peer's at every N: %s",
                fixed(ratioLimit, 1).c_str(), fixed(targets.worstRatio, 2).c_str(), met(targets.worstRatio <= ratioLimit),
                sizes[std::size(sizes) - 1], targets.drawsAtLargest, met(targets.drawsAtLargest <= 8),
                met(targets.allocationsWithinPeers));
    // The cost of a control is printed in both cases but held to a target only when the run is not
    // on two cores.
    if (twoCores)
        std::printf(".\n");
    else
        std::printf("; at most 6 us a control: %s.\n", met(perControl <= 6));
    displayHook = nullptr;
}
