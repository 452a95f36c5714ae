// Start-ups timed from spawning a program (the starter or the peer) to marks in its standard output, and its peak memory.
#pragma once

// The line that the preloaded swap mark library writes after the first buffer swap.
inline constexpr char swapMark[] = "zvk-bench: first swap done\n";

struct StartupSample {
    double firstSwap;  // ms to the swap mark: the first frame has been swapped
    double peakRss;    // MiB, the program's peak resident set (VmHWM) just after its first swap
};

// Spawns the program with its first argument (the starter's "scene", "batched" or "per-character", the peer's
// "start") at 800x600+0+0 on the current display, with Mesa's shader cache off, the swap mark library preloaded and
// its standard output into a pipe, and ends it again.
StartupSample timeStartup(const char* program, const char* start);
