// Spawning the starter or the peer with the swap mark library preloaded, reading its output for the mark, reaping it.
#include "startup.h"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "interpose.h"
#include "process.h"

namespace {

// The spawned program: ended, reaped and its output closed when the measurement is over, however it ends.
struct Child {
    pid_t pid;
    int output, errors;
    ~Child() { peakRss(); }
    // Ends and reaps the child (once) and returns its peak resident set in MiB.
    double peakRss() {
        rusage usage{};
        if (pid > 0) {
            kill(pid, SIGTERM);
            wait4(pid, nullptr, 0, &usage);
            close(output);
            close(errors);
            pid = -1;
        }
        return static_cast<double>(usage.ru_maxrss) / 1024;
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
    sample.peakRss = child.peakRss();
    return sample;
}

