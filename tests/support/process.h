// Starting a program with its standard output and standard error on pipes.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

struct Spawned {
    pid_t pid;
    int out;  // read ends of the program's standard output and standard error
    int err;
};

// Starts arguments[0] with the arguments, in this process's environment with the given NAME=value entries in
// place of the variables of the same names. Throws when the program cannot be started.
Spawned spawnWithPipes(std::vector<std::string> arguments, const std::vector<std::string>& environment);
