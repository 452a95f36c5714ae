// The echo's buffer: strings drawn inside the overlay pass wait there and are written in one write when it ends.
#pragma once

// Writes the text and a line feed to standard output, or appends them to the pass's echo inside a pass.
void echoText(const char* text);

// Room for a menu's strings, kept from pass to pass.
void reserveEcho();
// Writes the pass's strings in one write and empties the buffer.
void writeEcho();
