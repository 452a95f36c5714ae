// Spawning the starter with the swap mark library preloaded, reading its output for the mark, reaping it.
#include "startup.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "interpose.h"

extern char** environ;

namespace {

// The spawned starter: ended, reaped and its output closed when the measurement is over, however it ends.
struct Child {
    pid_t pid;
    int output;
    ~Child() { peakRss(); }
    // Ends and reaps the child (once) and returns its peak resident set in MiB.
    double peakRss() {
        rusage usage{};
        if (pid > 0) {
            kill(pid, SIGTERM);
            wait4(pid, nullptr, 0, &usage);
            close(output);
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
        if (poll(&ready, 1, 10000) <= 0) throw std::runtime_error("the starter swapped no frame within 10 s");
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) throw std::runtime_error("the starter closed its output before its first swap");
        sample.firstSwap = milliseconds(Clock::now() - start);
        seen.append(buffer, static_cast<std::size_t>(got));
    }
    return sample;
}

// The bench's environment with the swap mark library as the only preloaded one and no shader cache: a cold start.
std::vector<std::string> starterEnvironment() {
    std::vector<std::string> environment{"LD_PRELOAD=" SWAP_MARK_LIBRARY, "MESA_SHADER_CACHE_DISABLE=true"};
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, "LD_PRELOAD=", 11) != 0 && std::strncmp(*entry, "MESA_SHADER_CACHE", 17) != 0)
            environment.emplace_back(*entry);
    return environment;
}

// Starts the starter with its standard output into `output` and its errors into /dev/null; -1 if it cannot.
pid_t spawnStarter(const char* start, int output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char program[] = STARTER_PATH;
    std::string which = start;
    char geometry[] = "-geometry";
    char size[] = "800x600+0+0";
    char* args[] = {program, which.data(), geometry, size, nullptr};
    std::vector<std::string> environment = starterEnvironment();
    std::vector<char*> entries;
    for (std::string& entry : environment) entries.push_back(entry.data());
    entries.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, program, &actions, nullptr, args, entries.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

}  // namespace

StartupSample timeStartup(const char* start) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const auto begin = Clock::now();
    const pid_t pid = spawnStarter(start, ends[1]);
    close(ends[1]);
    if (pid < 0) {
        close(ends[0]);
        throw std::runtime_error("cannot start " STARTER_PATH);
    }
    Child starter{pid, ends[0]};
    StartupSample sample = readUntilSwapMark(starter.output, begin);
    sample.peakRss = starter.peakRss();
    return sample;
}

