// A private X server for one test process: started on a free display, stopped by its process id.
#pragma once

#include <string>
#include <sys/types.h>

class Xvfb {
public:
    // Starts Xvfb, waits until it is ready and points DISPLAY at it.
    Xvfb();
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    const std::string& display() const { return name; }

private:
    pid_t pid = -1;
    std::string name;
};
