// The peer spawned with its output on a pipe, continued with SIGCONT for each block and read up to its "end" line.
#include "peer_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "grid_layout.h"
#include "process.h"

namespace {

// Waits until the peer has stopped itself or ended; throws if it died or ended with an error.
void awaitPause(pid_t pid, int errors) {
    int status = 0;
    if (waitpid(pid, &status, WUNTRACED) != pid) throw std::runtime_error("lost the peer process");
    if (WIFSTOPPED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) return;
    char text[4096];
    const ssize_t got = read(errors, text, sizeof text - 1);
    throw std::runtime_error("the peer failed: " + std::string(text, got > 0 ? static_cast<std::size_t>(got) : 0));
}

// The peer's output up to and with its next "end" line.
std::string readBlock(int fd) {
    std::string seen;
    char buffer[4096];
    while (seen.size() < 4 || seen.compare(seen.size() - 4, 4, "end\n") != 0) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 60000) <= 0) throw std::runtime_error("the peer wrote no block within 60 s");
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) throw std::runtime_error("the peer closed its output within a block");
        seen.append(buffer, static_cast<std::size_t>(got));
    }
    return seen;
}

}  // namespace

// The grid's window: its size at the screen's top-left corner, as the bench's own.
const std::string gridGeometry = std::to_string(gridWidth) + "x" + std::to_string(gridHeight) + "+0+0";

PeerProcess::PeerProcess(int blocks, int frames, const std::vector<std::string>& drawing) {
    std::vector<std::string> arguments{PEER_PATH, "blocks", std::to_string(blocks), std::to_string(frames)};
    arguments.insert(arguments.end(), drawing.begin(), drawing.end());
    arguments.insert(arguments.end(), {"-geometry", drawing.empty() ? "800x600+0+0" : gridGeometry});
    const Spawned spawned = spawnWithPipes(arguments, {});
    pid = spawned.pid;
    output = spawned.out;
    errors = spawned.err;
    awaitPause(pid, errors);
}

PeerProcess::~PeerProcess() {
    if (waitpid(pid, nullptr, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    close(output);
    close(errors);
}

std::vector<PassSample> PeerProcess::block() {
    kill(pid, SIGCONT);
    std::istringstream lines(readBlock(output));
    awaitPause(pid, errors);
    std::vector<PassSample> samples;
    PassSample s{};
    while (lines >> s.clear >> s.scene >> s.overlay >> s.swap >> s.whole >> s.draws >> s.cells >> s.allocationsInside >>
           s.allocationsOutside)
        samples.push_back(s);
    return samples;
}
