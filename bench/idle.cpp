// The idle figures: each program started alone, left for a warm-up, then its CPU time and frames read at the start
// and the end of the same span.
#include "idle.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>

#include "fixed.h"
#include "idle_program.h"

namespace {

constexpr std::chrono::seconds warmUp{1};  // the start-up's frames and work fall before the span
// Both readings are differences over this span, so 0.1 s of CPU time comes to 1% of one core.
constexpr std::chrono::seconds span{10};

// The target is text for the table's last column; no code compares the sample with it.
struct IdleCase {
    const char* program;
    const char* argument;
    const char* name;
    const char* target;
};

const IdleCase idleCases[] = {
    {IDLE_SCREEN_PATH, "continuous", "settings screen, continuous", "today's cost: a frame every 50 ms tick"},
    {IDLE_SCREEN_PATH, "on-demand", "settings screen, on demand, nothing focused", "no frame, under 0.1 s"},
    {IDLE_SCREEN_PATH, "on-demand-focused", "settings screen, on demand, field focused", "about 2 frames a second"},
    {PEER_PATH, "start", "peer: demo menu in Dear ImGui, continuous", ""},
};

struct IdleSample {
    double cpuSeconds;
    long frames;
};

// The program is a local, so its object is gone before the next case creates its own. CPU time is
// read before frames at both ends, which keeps the two intervals about equally long, and the
// subtraction removes what the start-up used.
IdleSample measureIdle(const IdleCase& idle) {
    IdleProgram program(idle.program, idle.argument);
    std::this_thread::sleep_for(warmUp);
    const double cpu = program.cpuSeconds();
    const long frames = program.frames();
    std::this_thread::sleep_for(span);
    const double cpuAfter = program.cpuSeconds();
    return {cpuAfter - cpu, program.frames() - frames};
}

// The pointer far below and right of every window at 800x600+0+0, so that no motion or crossing reaches one.
void movePointerAway() {
    Display* const display = XOpenDisplay(nullptr);
    if (!display) throw std::runtime_error("cannot open the display to move the pointer");
    // With None as the source window the warp is unconditional and the four zeros are unused; with
    // the root as destination, 1500,1300 are screen coordinates. On a smaller screen the pointer
    // stops at the edge.
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, 1500, 1300);
    // Waits until the server has handled the warp, so that the pointer is away before the first
    // program starts.
    XSync(display, False);
    XCloseDisplay(display);
}

// Takes text for every column, so the heading and the samples share one set of widths.
void printRow(const std::string& name, const std::string& cpu, const std::string& core, const std::string& frames,
              const std::string& rate, const std::string& target) {
    std::printf("| %-43s | %6s | %11s | %6s | %15s | %s |\n", name.c_str(), cpu.c_str(), core.c_str(), frames.c_str(),
                rate.c_str(), target.c_str());
}

}  // namespace

void printIdle() {
    const double seconds = static_cast<double>(span.count());
    std::printf("Idle: user + system CPU time of each program (all its threads, /proc/PID/stat in clock ticks) and\n"
                "the frames it swapped over %.0f s, after %lld s of warm-up; each alone on the display, the pointer\n"
                "away from its window, the toolkit's screen under the modern rules with the echo off.\n\n",
                seconds, static_cast<long long>(warmUp.count()));
    printRow("program", "CPU", "of one core", "frames", "frames a second", "target");
    // Each run of dashes, with its colon if any, spans the column's width and its two spaces: 43 +
    // 2 = 45 for the name, 6 + 2 = 7 + 1 for the CPU time.
    std::printf("|%s|%s:|%s:|%s:|%s:|%s|\n", std::string(45, '-').c_str(), std::string(7, '-').c_str(),
                std::string(12, '-').c_str(), std::string(7, '-').c_str(), std::string(16, '-').c_str(),
                std::string(3, '-').c_str());
    movePointerAway();
    for (const IdleCase& idle : idleCases) {
        const IdleSample sample = measureIdle(idle);
        // A frame every 50 ms gives 200 frames over 10 s, printed as 20.0 a second. The CPU time
        // adds up all threads, so the share of one core can pass 100%.
        printRow(idle.name, fixed(sample.cpuSeconds, 2) + " s", fixed(100 * sample.cpuSeconds / seconds, 1) + "%",
                 std::to_string(sample.frames), fixed(static_cast<double>(sample.frames) / seconds, 1),
                 idle.target);
    }
}
