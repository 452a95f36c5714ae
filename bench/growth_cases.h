// The registry's costs that grow with the number of controls.
#pragma once

#include <vector>

#include "growth.h"

// A chain of nested panels built, rows added to one panel, and a Tab and a click among controls of which half are
// hidden, through the routing. Needs the toolkit's window, reshaped.
std::vector<GrowthCase> registryGrowthCases();
