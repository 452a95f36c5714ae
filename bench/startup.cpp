// Spawning the starter or the peer with the swap mark library preloaded, reading its output for the mark, reaping it.
#include "startup.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "interpose.h"
#include "process.h"

namespace {

// The process's peak resident set so far in MiB, from its VmHWM. Not the rusage of its end: a child that
// posix_spawn starts shares the bench's memory until its exec, and Linux counts that memory's peak in its ru_maxrss.
double peakRssOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;  // in kB
    throw std::runtime_error("no VmHWM for the started program");
}

// The spawned program: ended, reaped and its output closed when the measurement is over, however it ends.
struct Child {
    pid_t pid;
    int output, errors;
    ~Child() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        close(output);
        close(errors);
    }
};

// Reads the demo's output until the swap mark, stamping the first byte and the mark.
StartupSample readUntilSwapMark(int fd, Clock::time_point start) {
    StartupSample sample{};
    std::string seen;
    char buffer[4096];
    while (seen.find(swapMark) == std::string::npos) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 10000) <= 0) throw std::runtime_error("the started program swapped no frame within 10 s");
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) throw std::runtime_error("the started program closed its output before its first swap");
        sample.firstSwap = milliseconds(Clock::now() - start);
        seen.append(buffer, static_cast<std::size_t>(got));
    }
    return sample;
}

// The swap mark library as the only preloaded one and no shader cache: a cold start.
const std::vector<std::string> coldEnvironment{"LD_PRELOAD=" SWAP_MARK_LIBRARY, "MESA_SHADER_CACHE_DISABLE=true"};

}  // namespace

StartupSample timeStartup(const char* program, const char* start) {
    const auto begin = Clock::now();
    const Spawned spawned = spawnWithPipes({program, start, "-geometry", "800x600+0+0"}, coldEnvironment);
    Child child{spawned.pid, spawned.out, spawned.err};
    StartupSample sample = readUntilSwapMark(child.output, begin);
    sample.peakRss = peakRssOf(child.pid);
    return sample;
}

