// The steady clock, which a test may replace.
#include "clock.h"

#include <chrono>

namespace {

long long (*testClock)() = nullptr;

}  // namespace

long long clockMilliseconds() {
    if (testClock) return testClock();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

void setClock(long long (*clock)()) { testClock = clock; }
