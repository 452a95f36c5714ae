// The benchmark's peer (the menu in Dear ImGui) as a process of its own, kept stopped between the blocks of frames
// that the bench asks for in turn with its own, so that each block has the machine to itself.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "pass_sample.h"

class PeerProcess {
public:
    // Starts the peer at 800x600+0+0 on the current display for the given blocks and frames, and waits until its
    // window is up and it has stopped before its first block; with a drawing in place of the menu ("grid" and its
    // number of controls, or "log" and its characters), at the grid's 1280x1024.
    PeerProcess(int blocks, int frames, const std::vector<std::string>& drawing = {});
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
