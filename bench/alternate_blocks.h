// The toolkit's frames and the peer's taken in turn, block after block, so that both meet the same machine.
#pragma once

#include <vector>

#include "pass_sample.h"
#include "peer_process.h"

struct BlockSamples {
    std::vector<PassSample> toolkit, peer;
};

// The shown controls' frames on the batched path and the peer's, a block of each in turn; the peer started for as
// many blocks of as many frames, and timedScene the display hook.
BlockSamples alternateBlocks(PeerProcess& peer, int blocks, int frames);
