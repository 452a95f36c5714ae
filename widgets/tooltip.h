// The tooltip's state, for checks.
#pragma once

#include "../zvk_internal.h"

class Widget;

// The control whose tooltip shows now, or null.
ZVK_INTERNAL const Widget* tooltipShown();
// How long the pointer rests over a control before its tooltip shows.
constexpr int tooltipRestMilliseconds = 500;
