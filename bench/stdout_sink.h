// Standard output sent into a pipe that a thread keeps emptying, for a while: a reader as quick as a terminal.
#pragma once

#include <thread>

class StdoutSink {
public:
    StdoutSink();
    // Puts the original standard output back and waits until the thread has read it all.
    ~StdoutSink();
    StdoutSink(const StdoutSink&) = delete;
    StdoutSink& operator=(const StdoutSink&) = delete;

private:
    int saved;
    std::thread drain;
};
