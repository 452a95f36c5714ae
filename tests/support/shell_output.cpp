// Runs a shell command through spawnWithPipes and collects its standard output without blocking on it.
#include "shell_output.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "process.h"

std::string shellOutput(const std::string& command, const std::function<void()>& idle) {
    const Spawned shell = spawnWithPipes({"/bin/sh", "-c", "exec 2>&1; " + command}, {});
    close(shell.err);  // nothing writes there after the shell's first step
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string output;
    for (;;) {
        pollfd readable{shell.out, POLLIN, 0};
        if (poll(&readable, 1, 10) > 0) {
            char buffer[4096];
            const ssize_t got = read(shell.out, buffer, sizeof buffer);
            if (got <= 0) break;
            output.append(buffer, static_cast<std::size_t>(got));
        }
        if (std::chrono::steady_clock::now() > end) {
            kill(shell.pid, SIGKILL);
            output += "[no end after 10 s]";
            break;
        }
        idle();
    }
    close(shell.out);
    waitpid(shell.pid, nullptr, 0);
    return output;
}
