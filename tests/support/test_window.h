// The toolkit's window for test and fuzz programs, on a private X server with Mesa's software renderer.
#pragma once

// Starts the server, opens the window with the given -geometry through initFrame, and waits for its first reshape.
void openTestWindow(const char* title, const char* geometry);

// Processes GLUT events until the window's first reshape has come (initFrame already knows its size).
void waitForFirstReshape();

// Looks for leaks while the GL driver is still loaded, so that its own allocations can be told apart, then lets go
// of the display before the server stops.
void closeTestWindow();
