// The demo's start-up, timed from spawning it to marks in its standard output.
#pragma once

// The line that the preloaded swap mark library writes after the demo's first buffer swap.
inline constexpr char swapMark[] = "zvk-bench: first swap done\n";

struct StartupSample {
    double firstEcho;  // ms to the first byte of the first frame's echo: the first frame is being drawn
    double firstSwap;  // ms to the swap mark: the first frame has been swapped
};

// Spawns the demo at 800x600+0+0 on the current display, with the swap mark library preloaded and its
// standard output into a pipe, and ends it again.
StartupSample timeDemoStartup();
