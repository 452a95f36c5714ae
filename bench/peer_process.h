// The benchmark's peer (the menu in Dear ImGui) as a process of its own, kept stopped between the blocks of frames
// that the bench asks for in turn with its own, so that each block has the machine to itself.
#pragma once

#include <sys/types.h>

#include <vector>

#include "pass_sample.h"

class PeerProcess {
public:
    // Starts the peer at 800x600+0+0 on the current display for the given blocks and frames, and waits until its
    // window is up and it has stopped before its first block; with a number of grid controls, the grid at 1280x1024.
    PeerProcess(int blocks, int frames, int gridControls = 0);
    // Ends it, if it is still running, and reaps it.
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    // Continues the peer for its next block and returns that block's frames, once it has stopped or ended again.
    std::vector<PassSample> block();

private:
    pid_t pid;
    int output, errors;
};
