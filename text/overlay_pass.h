// What the frame's display pass and the toolkit's drawing calls use of the overlay batch and the echo; internal to
// the library, not installed.
#pragma once

// Inside the overlay pass the batch waits for flushOverlay; outside it each drawing call flushes its own.
void holdOverlay(bool hold);
void flushUnlessHeld();

// Writes the text and a line feed to standard output, or appends them to the pass's echo while it is held.
void echoText(const char* text);

// Inside the display pass the echo is collected; releasing it writes the pass's strings in one write.
void holdEcho();
void releaseEcho();
