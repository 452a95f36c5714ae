// The clock of what changes in time rather than in frames: the caret's blink.
#pragma once

#include "../zvk_internal.h"

// Milliseconds since a fixed moment, from a steady clock, or from the clock a test put in.
ZVK_INTERNAL long long clockMilliseconds();
// Puts a clock in; null gives the steady clock back.
ZVK_INTERNAL void setClock(long long (*clock)());
