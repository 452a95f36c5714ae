// The frame loop's pace: the timer, and when frames are drawn, on every tick or only when something can have
// changed what is drawn.
#include <zvk/frame/frame.h>
#include <zvk/widgets/registry.h>

#include <GL/glut.h>

#include "../platform/clipboard.h"
#include "../view/view_setup.h"
#include "callbacks.h"

namespace {

struct Pace {
    RedrawMode mode = RedrawMode::continuous;
    bool timerArmed = false;  // a tick is due
    int blinkTimer = 0;       // the number of the last blink timer set; an older one that fires does nothing
    bool posted = false;      // the toolkit asked GLUT for a frame that has not begun yet
    int asked = 0;            // frames drawn that the toolkit asked for (the others: the window system's exposes)
} pace;

// Asks GLUT for a frame.
void post() {
    pace.posted = true;
    glutPostRedisplay();
}

// Whether the timer must run: always for continuous drawing; under on-demand drawing for timerHook's clock and for
// the clipboard's requests.
bool timerNeeded() { return pace.mode == RedrawMode::continuous || timerHook || clipboardAwaitsRequests(); }

void blinkFrame(int timer) {
    if (timer == pace.blinkTimer && pace.mode == RedrawMode::onDemand) post();
}

}  // namespace

void setRedrawMode(RedrawMode mode) {
    if (mode == pace.mode) return;
    pace.mode = mode;
    requestRedraw();
    if (!pace.timerArmed && timerNeeded()) startTimer();
}

RedrawMode redrawMode() { return pace.mode; }

void startTimer() {
    pace.timerArmed = true;
    glutTimerFunc(static_cast<unsigned>(timerPeriod), tickFrame, 0);
}

void runTick(int value) {
    serviceClipboard();
    routeBackTabs();
    if (timerHook) timerHook(value);
}

void tickFrame(int value) {
    pace.timerArmed = false;
    runTick(value);
    if (pace.mode == RedrawMode::continuous) post();
    if (timerNeeded()) {
        pace.timerArmed = true;
        glutTimerFunc(static_cast<unsigned>(timerPeriod), tickFrame, 1);
    }
    afterCallback();
}

void afterCallback() {
    if (pace.mode != RedrawMode::onDemand) return;
    if (takeRedrawRequest()) post();
    if (!pace.timerArmed && timerNeeded()) startTimer();
}

void frameBegins() {
    takeRedrawRequest();
    pace.asked += pace.posted;
    pace.posted = false;
}

int askedFrames() { return pace.asked; }

void frameEnds() {
    if (pace.mode != RedrawMode::onDemand) return;
    // Whatever the pass itself asked for (a display hook that animates) is the next frame.
    if (takeRedrawRequest()) post();
    const int due = millisecondsToChange();
    ++pace.blinkTimer;  // a blink timer set by an earlier frame is stale now
    if (due >= 0) glutTimerFunc(static_cast<unsigned>(due), blinkFrame, pace.blinkTimer);
}
