// The switch of the echo: every string drawText draws is also written to standard output.
#pragma once

#include "../api.h"

// Every string drawText draws is echoed, with a line feed, unless a program that embeds the toolkit switches it off.
ZVK_API extern bool& echoEnabled;
