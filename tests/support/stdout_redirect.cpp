// Redirects file descriptor 1, which stdout and std::cout write through, and reads a capture back.
#include "stdout_redirect.h"

#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"

StdoutRedirect::StdoutRedirect(Target target)
    : saved(dup(1)), scratch(target == capture ? std::tmpfile() : nullptr),
      target(scratch ? fileno(scratch) : open(nullDevice, O_WRONLY)) {
    std::fflush(stdout);
    if (saved < 0 || this->target < 0 || dup2(this->target, 1) < 0) std::abort();
}

StdoutRedirect::~StdoutRedirect() {
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    if (scratch)
        std::fclose(scratch);
    else
        close(target);
}

std::string StdoutRedirect::text() const {
    std::fflush(stdout);
    std::string text;
    char buffer[4096];
    lseek(target, 0, SEEK_SET);
    for (int n; (n = static_cast<int>(read(target, buffer, sizeof buffer))) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    lseek(target, 0, SEEK_END);  // where the redirected output goes on
    return text;
}
