// Starts a program with posix_spawn, its standard output and standard error on pipes.
#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <unistd.h>

extern char** environ;

namespace {

// Whether the variable of the NAME=value entry is set in the list.
bool namedIn(const std::vector<std::string>& list, const std::string& entry) {
    const std::string name = entry.substr(0, entry.find('=') + 1);
    for (const std::string& e : list)
        if (e.rfind(name, 0) == 0) return true;
    return false;
}

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Spawned spawnWithPipes(std::vector<std::string> arguments, const std::vector<std::string>& environment) {
    // Closed on exec: the program keeps only the copies made for its 1 and 2, so the pipes close once it and the
    // programs it leaves running in the background have closed those.
    int outPipe[2], errPipe[2];
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    std::vector<std::string> env = environment;
    for (char** e = environ; *e; ++e)
        if (!namedIn(environment, *e)) env.emplace_back(*e);
    std::vector<char*> argv = pointersTo(arguments), envp = pointersTo(env);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errPipe[1]);
    if (spawned != 0) throw std::runtime_error("cannot start " + arguments[0]);
    return {pid, outPipe[0], errPipe[0]};
}
