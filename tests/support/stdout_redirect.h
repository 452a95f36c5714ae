// Standard output, where drawText echoes every string, sent elsewhere for an object's lifetime.
#pragma once

#include <cstdio>
#include <string>

class StdoutRedirect {
public:
    enum Target {
        discard,  // to /dev/null
        capture,  // to a scratch file that text() reads back
    };
    explicit StdoutRedirect(Target target);
    // Flushes stdout and gives file descriptor 1 back.
    ~StdoutRedirect();
    StdoutRedirect(const StdoutRedirect&) = delete;
    StdoutRedirect& operator=(const StdoutRedirect&) = delete;

    // Everything written since the redirect began; empty when discarding.
    std::string text() const;

private:
    int saved;           // file descriptor 1 as it was
    std::FILE* scratch;  // the capture's file, removed when it closes; null when discarding
    int target;          // the null device or the scratch file
};
