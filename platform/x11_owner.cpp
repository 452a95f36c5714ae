// The owner's side of CLIPBOARD: the offered text in the forms it is asked for, each request answered, a text too
// large for one write sent in pieces.
#include "x11_owner.h"

#include <X11/Xatom.h>

#include <memory>

#include "latin1.h"
#include "x11_connection.h"
#include "x11_pieces.h"

namespace {

// The offered text in the forms asked for; a transfer in pieces keeps the form it sends after a new copy too.
struct Offer {
    std::shared_ptr<const std::string> utf8;    // null while this program does not hold CLIPBOARD
    std::shared_ptr<const std::string> latin1;  // the STRING form, made on the first request for it
} offer;

// The offered text in the form the target names, and that form's type; null for a target that is no text.
std::shared_ptr<const std::string> textFor(Atom target, Atom& type) {
    if (target == x11.utf8 || target == x11.text) {
        type = x11.utf8;
        return offer.utf8;
    }
    if (target != XA_STRING) return nullptr;
    type = XA_STRING;
    if (!offer.latin1) offer.latin1 = std::make_shared<const std::string>(latin1OfUtf8(*offer.utf8));
    return offer.latin1;
}

// Writes the offered text in the form the target names, in pieces when too large for one write; false for a target
// not offered.
bool store(Window requestor, Atom property, Atom target) {
    if (target == x11.targets) {
        const Atom offered[] = {x11.targets, x11.utf8, XA_STRING, x11.text};
        XChangeProperty(x11.display, requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered), 4);
        return true;
    }
    Atom type = None;
    std::shared_ptr<const std::string> bytes = textFor(target, type);
    if (!bytes) return false;
    if (bytes->size() > largestPropertyWrite()) {
        startPieces(requestor, property, type, std::move(bytes));
        return true;
    }
    XChangeProperty(x11.display, requestor, property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(bytes->data()), static_cast<int>(bytes->size()));
    return true;
}

// Stores what the request asks for and tells the requestor, with property None if it is refused.
void answer(const XSelectionRequestEvent& request) {
    // A requestor of before ICCCM 2.0 names no property: the target then serves as one.
    const Atom property = request.property == None ? request.target : request.property;
    const bool stored = offer.utf8 && request.selection == x11.clipboard && store(request.requestor, property, request.target);
    XEvent reply{};
    reply.xselection = {SelectionNotify, 0, False, x11.display, request.requestor, request.selection, request.target,
                        stored ? property : None, request.time};
    XSendEvent(x11.display, request.requestor, False, NoEventMask, &reply);
}

// A clear may be late, from before this program took CLIPBOARD again: the server says who holds it now.
void noteClear(const XSelectionClearEvent& clear) {
    if (clear.selection == x11.clipboard && XGetSelectionOwner(x11.display, x11.clipboard) != x11.window) offer = {};
}

}  // namespace

void offerText(const std::string& utf8) {
    offer = {std::make_shared<const std::string>(utf8), nullptr};
    XSetSelectionOwner(x11.display, x11.clipboard, x11.window, CurrentTime);
    if (XGetSelectionOwner(x11.display, x11.clipboard) != x11.window) offer = {};
}

const std::string& offeredText() {
    static const std::string none;
    return offer.utf8 ? *offer.utf8 : none;
}

bool handleEvent(const XEvent& event) {
    switch (event.type) {
    case SelectionRequest:
        answer(event.xselectionrequest);
        return true;
    case SelectionClear:
        noteClear(event.xselectionclear);
        return false;
    case PropertyNotify:
        return feedPieces(event.xproperty);
    default:
        return false;
    }
}
