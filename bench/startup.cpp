// Spawning the demo with the swap mark library preloaded, and reading its standard output for the marks.
#include "startup.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "interpose.h"

extern char** environ;

namespace {

// The spawned demo: ended, reaped and its output closed when the measurement is over, however it ends.
struct Child {
    pid_t pid;
    int output;
    ~Child() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        close(output);
    }
};

// Reads the demo's output until the swap mark, stamping the first byte and the mark.
StartupSample readUntilSwapMark(int fd, Clock::time_point start) {
    StartupSample sample{};
    std::string seen;
    char buffer[4096];
    while (seen.find(swapMark) == std::string::npos) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 10000) <= 0) throw std::runtime_error("the demo swapped no frame within 10 s");
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) throw std::runtime_error("the demo closed its output before its first swap");
        sample.firstSwap = milliseconds(Clock::now() - start);
        if (seen.empty()) sample.firstEcho = sample.firstSwap;
        seen.append(buffer, static_cast<std::size_t>(got));
    }
    return sample;
}

// The bench's environment with the swap mark library as the only preloaded one.
std::vector<std::string> demoEnvironment() {
    std::vector<std::string> environment{"LD_PRELOAD=" SWAP_MARK_LIBRARY};
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, "LD_PRELOAD=", 11) != 0) environment.emplace_back(*entry);
    return environment;
}

// Starts the demo with its standard output into `output` and its errors into /dev/null; -1 if it cannot.
pid_t spawnDemo(int output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char program[] = DEMO_PATH;
    char geometry[] = "-geometry";
    char size[] = "800x600+0+0";
    char* args[] = {program, geometry, size, nullptr};
    std::vector<std::string> environment = demoEnvironment();
    std::vector<char*> entries;
    for (std::string& entry : environment) entries.push_back(entry.data());
    entries.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, program, &actions, nullptr, args, entries.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

}  // namespace

StartupSample timeDemoStartup() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const auto start = Clock::now();
    const pid_t pid = spawnDemo(ends[1]);
    close(ends[1]);
    if (pid < 0) {
        close(ends[0]);
        throw std::runtime_error("cannot start " DEMO_PATH);
    }
    const Child demo{pid, ends[0]};
    return readUntilSwapMark(demo.output, start);
}

