// The steps of the kit's frame that its other files take: the list boxes' blink under the fixed time, and the
// recording of the strings the pass draws.
#pragma once

namespace zvk::testing {

// Before the pass, where setTime fixed the time: each shown list box's blink phase as that time says.
void fixListBlinks();
// From the pass's start (true) to its end (false): the strings it draws, kept for drawnText.
void recordTexts(bool on);

}  // namespace zvk::testing
