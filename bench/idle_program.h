// A program whose idle cost the bench measures, spawned with the swap counter preloaded: its CPU time and its frames
// read while it runs.
#pragma once

#include <sys/types.h>

#include <string>

class IdleProgram {
public:
    // Starts the program with its first argument at 800x600+0+0 on the current display, and waits until it has
    // swapped its first frame.
    IdleProgram(const char* program, const char* argument);
    // Ends and reaps it.
    ~IdleProgram();
    IdleProgram(const IdleProgram&) = delete;
    IdleProgram& operator=(const IdleProgram&) = delete;

    // Its user and system CPU time so far, over all its threads, in seconds (in the kernel's clock ticks).
    double cpuSeconds() const;
    // Its buffer swaps so far, asked for with SIGUSR1.
    long frames();

private:
    // The count on the counter's next line.
    long nextCount();
    // Ends and reaps the program and closes its pipes.
    void end();

    pid_t pid;
    int output, errors;
    std::string pending;  // what the program has written past the last line read
};
