// Redirects file descriptor 1, which the unbuffered stdout writes to directly.
#include "stdout_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace {

// The write end of a pipe whose read end a new thread empties until every write end is closed.
int openDrainedPipe(std::thread& drain) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const int readEnd = ends[0];
    drain = std::thread([readEnd] {
        char buffer[65536];
        while (read(readEnd, buffer, sizeof buffer) > 0) {
        }
        close(readEnd);
    });
    return ends[1];
}

}  // namespace

StdoutSink::StdoutSink() : saved(fcntl(1, F_DUPFD_CLOEXEC, 0)) {
    const int target = openDrainedPipe(drain);
    if (saved < 0 || target < 0 || dup2(target, 1) < 0) throw std::runtime_error("cannot redirect standard output");
    close(target);
}

StdoutSink::~StdoutSink() {
    std::fflush(stdout);
    dup2(saved, 1);  // closes the pipe's last write end, so the thread sees its end
    close(saved);
    drain.join();
}
