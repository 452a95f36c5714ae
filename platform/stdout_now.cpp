// Writing standard output without waiting: on POSIX, poll() before each write of at most PIPE_BUF bytes, which leaves
// the descriptor's flags (shared with the parent process) as they are; on Windows a plain write.
#include "stdout_now.h"

#include <cstdio>

#ifdef _WIN32

bool writeStdoutNow(const std::string& message) {
    std::fwrite(message.data(), 1, message.size(), stdout);
    std::fflush(stdout);
    return true;
}

#else

#include <limits.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

std::string rest;  // the end of a message that standard output took only part of

// Whether standard output takes a write now: a pipe that reports room has room for PIPE_BUF bytes at least.
bool takesNow() {
    pollfd out{STDOUT_FILENO, POLLOUT, 0};
    return poll(&out, 1, 0) == 1 && (out.revents & POLLOUT);
}

// Writes the bytes as far as standard output takes them without waiting; the count written.
std::size_t writeWhileTaken(const char* bytes, std::size_t size) {
    std::size_t written = 0;
    while (written < size && takesNow()) {
        const ssize_t n = write(STDOUT_FILENO, bytes + written, std::min<std::size_t>(size - written, PIPE_BUF));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    return written;
}

// Writes what waits of a message cut short; true when nothing waits any more.
bool finishRest() {
    rest.erase(0, writeWhileTaken(rest.data(), rest.size()));
    return rest.empty();
}

}  // namespace

bool writeStdoutNow(const std::string& message) {
    if (!finishRest() || !takesNow()) return false;
    // stdio's buffer for a pipe is one PIPE_BUF, which a pipe with room takes at once.
    std::fflush(stdout);
    const std::size_t written = writeWhileTaken(message.data(), message.size());
    if (written == 0) return false;
    rest.assign(message, written, std::string::npos);
    return true;
}

#endif
