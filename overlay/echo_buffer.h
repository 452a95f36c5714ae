// The echo's buffer: strings drawn inside the overlay pass wait there and are written in one write when it ends.
#pragma once

#include <cstddef>

#include "../zvk_internal.h"

// Writes the text and a line feed to standard output, or appends them to the pass's echo while it is collected.
void echoText(const char* text);

// Starts collecting the pass's strings, with room for a menu's kept from pass to pass, or stops.
void collectEcho(bool on);
// Writes the pass's strings at once and empties the buffer; where standard output cannot take them now, they
// are dropped and counted.
void writeEcho();
// The passes whose echo was dropped so far.
ZVK_INTERNAL std::size_t droppedEchoFrames();
