// Whole text cells in a length of view units: the characters a line holds, the rows an area holds.
#pragma once

#include "../zvk_internal.h"

// The whole cells of cellSize that the length holds, at most limit; none for a negative or NaN length. A length
// worked out in floats as k cells holds k cells, though its rounding may leave it a hair short of them.
ZVK_INTERNAL int cellsIn(float length, int limit);
