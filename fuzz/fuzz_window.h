// The fuzz targets' GL context: a private X server and the toolkit's window, opened once per process.
#pragma once

// Starts Xvfb, opens the window through initFrame, waits for its first reshape and sends standard output,
// where drawText echoes every string, to /dev/null. The window is closed before the server stops at exit.
// Buffer swaps only flush: nothing is shown.
void openFuzzWindow(const char* title);
