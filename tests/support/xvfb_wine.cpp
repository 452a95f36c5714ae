// Under Wine the X server is the one the test script started: the class only checks that DISPLAY names it.
#include "xvfb.h"

#include <cstdlib>
#include <stdexcept>

Xvfb::Xvfb() {
    const char* given = std::getenv("DISPLAY");
    if (!given || !*given) throw std::runtime_error("DISPLAY names no X server (scripts/windows.sh starts one)");
    name = given;
}

Xvfb::~Xvfb() = default;
