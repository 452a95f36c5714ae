// The system clipboard on X11: CLIPBOARD, held and asked for on a display connection of its own, whose events the
// frame's timer services a bounded share of at a time.
#include "clipboard.h"
#include "system_clipboard.h"

#include "x11_connection.h"
#include "x11_owner.h"
#include "x11_paste.h"
#include "x11_pieces.h"

namespace {

// What one service call handles at most: the answers and pieces it writes to other programs, and the events in all;
// the rest wait in the queue for the next frame.
constexpr int answersPerService = 4;
constexpr int eventsPerService = 1024;

}  // namespace

std::string systemText() {
    if (!openX11Clipboard()) return "";
    serviceClipboard();  // also drops the late answers of an earlier paste that gave up waiting
    const Window owner = XGetSelectionOwner(x11.display, x11.clipboard);
    if (owner == x11.window) return offeredText();
    return owner == None ? "" : pasteFromOwner();
}

bool setSystemText(const std::string& utf8) {
    if (!openX11Clipboard()) return false;
    offerText(utf8);
    return true;
}

void serviceClipboard() {
    if (!x11.display) return;
    const ErrorsIgnored scope;
    dropStalledPieces();
    int answers = 0;
    for (int events = 0; answers < answersPerService && events < eventsPerService && XPending(x11.display); ++events) {
        XEvent event;
        XNextEvent(x11.display, &event);
        answers += handleEvent(event);
    }
}

bool clipboardAwaitsRequests() { return x11.display && !offeredText().empty(); }
