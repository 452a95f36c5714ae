// The fixed time of a test: the caret's clock, and the list boxes' blink, which the frame loop flips each tick.
#include <zvk/testing.h>

#include <zvk/frame/frame.h>
#include <zvk/widgets/list_box.h>

#include <algorithm>

#include "widgets/clock.h"
#include "widgets/widget_registry.h"
#include "frame_steps.h"

namespace zvk::testing {

namespace {

bool fixed = false;    // setTime was called
long long now = 0;     // the time it fixed, in milliseconds

long long fixedClock() { return now; }

}  // namespace

void setTime(long long milliseconds) {
    now = milliseconds;
    fixed = true;
    setClock(fixedClock);
    requestRedraw();
}

// The pass's update flips each phase once more: an even stretch of timerPeriod shows the chosen item, an odd one hides it.
void fixListBlinks() {
    if (!fixed) return;
    const long long period = std::max(timerPeriod, 1);
    const int phase = now / period % 2 == 0 ? 0 : 1;
    forEachShownControl([phase](Widget& control) {
        if (auto* list = dynamic_cast<ListBox*>(&control)) list->blinkPhase = phase;
    });
}

}  // namespace zvk::testing
