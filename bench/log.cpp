// The log at each size: a text view in follow mode under the modern rules, its frames and the peer's in alternating
// blocks, then a Markdown table and the targets.
#include "log.h"

#include <zvk/frame/frame.h>
#include <zvk/widgets/anchor.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/text_view.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "alternate_blocks.h"
#include "display_frames.h"
#include "fixed.h"
#include "grid_layout.h"
#include "log_lines.h"
#include "sample_stats.h"

namespace {

constexpr int sizes[] = {5000, 50000};
constexpr int logBlocks = 4;
constexpr int logFrames = 100;

// One size's frames on each side, and one frame on the per-character path, whose cells count the toolkit's glyphs.
struct LogSamples {
    std::vector<PassSample> toolkit, peer, perCharacter;
    std::size_t lines;  // in the log
};

// A view of the log's size holding the lines, appended one by one as a program logs them, showing its last ones.
LogSamples measureLog(int characters) {
    const std::vector<std::string> lines = logLines(characters);
    TextView view(0, 0, 1, 1, "");
    anchorTo(&view, Anchor::topLeft, logLeft, logTop, logColumns + 2, logRows + 2);
    view.follow = true;
    for (const std::string& line : lines) view.appendLine(line);
    if (view.scrollLines != static_cast<int>(lines.size()) - logRows)
        throw std::runtime_error("the log's view did not follow its end");
    PeerProcess peer(logBlocks, logFrames, {"log", std::to_string(characters)});
    BlockSamples blocks = alternateBlocks(peer, logBlocks, logFrames);
    return {std::move(blocks.toolkit), std::move(blocks.peer), measureFrames(perCharacterCells, 1), lines.size()};
}

double overlayOf(const std::vector<PassSample>& samples) { return medianOf(samples, &PassSample::overlay); }

}  // namespace

void printLog(bool twoCores) {
    displayHook = timedScene;
    setInputRules(InputRules::modern);
    std::printf("The log: a text view of %d columns by %d rows at %dx%d, the demo's scene behind it, following the end of "
                "lines of 52 to 60 characters; %d alternating blocks of %d frames; overlay medians, each ended by "
                "glFinish.\n\n",
                logColumns, logRows, gridWidth, gridHeight, logBlocks, logFrames);
    std::printf("| characters | lines | overlay, toolkit, ms | overlay, peer, ms | ratio | glyphs, toolkit / peer |\n"
                "|---:|---:|---:|---:|---:|---:|\n");
    std::vector<double> toolkit;
    double worstRatio = 0;
    for (const int characters : sizes) {
        const LogSamples s = measureLog(characters);
        const double ratio = overlayOf(s.toolkit) / overlayOf(s.peer);
        std::printf("| %d | %zu | %s | %s | %s | %s / %s |\n", characters, s.lines, fixed(overlayOf(s.toolkit), 3).c_str(),
                    fixed(overlayOf(s.peer), 3).c_str(), fixed(ratio, 2).c_str(),
                    rangeOf(s.perCharacter, &PassSample::cells).c_str(), rangeOf(s.peer, &PassSample::cells).c_str());
        toolkit.push_back(overlayOf(s.toolkit));
        worstRatio = std::max(worstRatio, ratio);
    }
    const double growth = toolkit.back() / toolkit.front();
    std::printf("\nTargets%s: the toolkit's overlay at %d characters within 10%% of its overlay at %d (%sx): %s; the ratio at "
                "most 0.5 at each size (worst %s): %s.\n",
                twoCores ? " on 2 cores" : "", sizes[1], sizes[0], fixed(growth, 2).c_str(),
                met(std::abs(growth - 1) <= 0.1), fixed(worstRatio, 2).c_str(), met(worstRatio <= 0.5));
    setInputRules(InputRules::classic);
    displayHook = nullptr;
}
