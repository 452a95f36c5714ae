// Alternating blocks of the toolkit's frames and the peer's, each block's samples added to its side's.
#include "alternate_blocks.h"

#include "display_frames.h"

BlockSamples alternateBlocks(PeerProcess& peer, int blocks, int frames) {
    BlockSamples samples;
    for (int block = 0; block < blocks; ++block) {
        const std::vector<PassSample> toolkit = measureFrames(batchedCells, frames);
        samples.toolkit.insert(samples.toolkit.end(), toolkit.begin(), toolkit.end());
        const std::vector<PassSample> peerFrames = peer.block();
        samples.peer.insert(samples.peer.end(), peerFrames.begin(), peerFrames.end());
    }
    return samples;
}
