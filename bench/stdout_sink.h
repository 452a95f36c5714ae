// Standard output sent elsewhere for a while: into /dev/null, or into a pipe that a thread keeps emptying.
#pragma once

#include <thread>

class StdoutSink {
public:
    enum Kind { devNull, drainedPipe };
    explicit StdoutSink(Kind kind);
    // Puts the original standard output back and, for a pipe, waits until the thread has read it all.
    ~StdoutSink();
    StdoutSink(const StdoutSink&) = delete;
    StdoutSink& operator=(const StdoutSink&) = delete;

private:
    int saved;
    std::thread drain;
};
