// The echo's buffer: strings drawn inside the overlay pass wait there and are written in one write when it ends.
#pragma once

#include <cstddef>

#include "../zvk_internal.h"

// Writes the text and a line feed to standard output, or appends them to the pass's echo inside a pass.
void echoText(const char* text);

// Room for a menu's strings, kept from pass to pass.
void reserveEcho();
// Writes the pass's strings at once and empties the buffer; where standard output cannot take them now, they
// are dropped and counted.
void writeEcho();
// The passes whose echo was dropped so far.
ZVK_INTERNAL std::size_t droppedEchoFrames();
