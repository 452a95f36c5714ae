// The glDrawArrays and glDrawElements calls a program has made, counted by stand-ins for both.
#pragma once

// The calls so far, in every thread; take the difference around a region.
long drawCalls();
