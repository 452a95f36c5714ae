// Redirects file descriptor 1, which stdout and std::cout write through, and reads a capture back.
#include "stdout_redirect.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A file with no name, removed when its last descriptor closes.
int openScratchFile() {
    char path[] = "/tmp/zvk-stdout-XXXXXX";
    const int fd = mkstemp(path);
    if (fd >= 0) unlink(path);
    return fd;
}

}  // namespace

StdoutRedirect::StdoutRedirect(Target target)
    : saved(fcntl(1, F_DUPFD_CLOEXEC, 0)), target(target == discard ? open("/dev/null", O_WRONLY) : openScratchFile()) {
    std::fflush(stdout);
    if (saved < 0 || this->target < 0 || dup2(this->target, 1) < 0) std::abort();
}

StdoutRedirect::~StdoutRedirect() {
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    close(target);
}

std::string StdoutRedirect::text() const {
    std::fflush(stdout);
    std::string text;
    char buffer[4096];
    ssize_t n;
    for (off_t at = 0; (n = pread(target, buffer, sizeof buffer, at)) > 0; at += n) text.append(buffer, static_cast<std::size_t>(n));
    return text;
}
