// The echo of every drawn string to standard output: at once, or collected through the display pass.
#pragma once

#include "../frame/api.h"

// Every string drawText draws is echoed, with a line feed, unless a program that embeds the toolkit switches it off.
ZVK_API extern bool& echoEnabled;

// Writes the text and a line feed to standard output, or appends them to the pass's echo while it is held.
void echoText(const char* text);

// Inside the display pass the echo is collected; releasing it writes the pass's strings in one write.
void holdEcho();
void releaseEcho();
