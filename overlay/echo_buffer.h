// The echo's buffer: strings drawn inside the overlay pass wait there and are written in one write when it ends.
#pragma once

// Writes the text and a line feed to standard output, or appends them to the pass's echo while it is collected.
void echoText(const char* text);

// Starts collecting the pass's strings, with room for a menu's kept from pass to pass, or stops.
void collectEcho(bool on);
// Writes the pass's strings in one write and empties the buffer.
void writeEcho();
