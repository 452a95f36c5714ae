// A paste from another program: UTF8_STRING asked for first, then STRING; the answer read from the clipboard's
// window, in pieces when the owner sends it by INCR; every other event handled meanwhile, the deadline kept.
#include "x11_paste.h"

#include <X11/Xatom.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "latin1.h"
#include "x11_connection.h"
#include "x11_owner.h"

namespace {

using Clock = std::chrono::steady_clock;

// How long a paste waits for the owner's answer, in all; a text the owner announces in pieces may take longer while
// each piece comes within pieceWait of the one before, up to longestPaste after the announcement.
constexpr std::chrono::milliseconds pasteWait{300};
constexpr std::chrono::milliseconds pieceWait{300};
constexpr std::chrono::seconds longestPaste{5};

// A property of the clipboard's window as read.
struct Property {
    Atom type = None;  // None when there was no such property
    std::string bytes;
};

// Waits for an event that `wanted` accepts, handling every other one as the frame's service would; false once the
// deadline has passed, which is checked at each event, however many arrive.
template <typename Wanted>
bool await(Wanted wanted, Clock::time_point deadline, XEvent& event) {
    for (Clock::time_point now; (now = Clock::now()) < deadline;) {
        if (!XPending(x11.display)) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
            pollfd readable{ConnectionNumber(x11.display), POLLIN, 0};
            poll(&readable, 1, static_cast<int>(left));
            continue;
        }
        XNextEvent(x11.display, &event);
        if (wanted(event)) return true;
        handleEvent(event);
    }
    return false;
}

// Reads and deletes the answer property; its bytes when they are of format 8.
Property takeAnswer() {
    Property answer;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(x11.display, x11.window, x11.answer, 0, 0x1FFFFFFF, True, AnyPropertyType, &answer.type,
                       &format, &count, &after, &data);
    if (data && format == 8) answer.bytes.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    return answer;
}

// The owner's notice that it has written the next piece into the answer property.
bool isNewPiece(const XEvent& event) {
    return event.type == PropertyNotify && event.xproperty.window == x11.window &&
           event.xproperty.atom == x11.answer && event.xproperty.state == PropertyNewValue;
}

// The pieces of an answer sent by INCR (whose announcement has been read and so deleted), up to the empty last one;
// nothing when a piece is late.
std::optional<Property> takePieces() {
    const Clock::time_point start = Clock::now();
    Clock::time_point deadline = start + pieceWait;
    Property whole;
    for (XEvent event; await(isNewPiece, deadline, event);) {
        const Property piece = takeAnswer();
        if (piece.type == None) continue;  // a notice of a property already read
        if (piece.bytes.empty()) return whole;
        whole.type = piece.type;
        whole.bytes += piece.bytes;
        deadline = std::min(Clock::now() + pieceWait, start + longestPaste);
    }
    return std::nullopt;
}

// The text of an answer of type UTF8_STRING or STRING; "" for any other type.
std::string textOf(const Property& answer) {
    if (answer.type == x11.utf8) return answer.bytes;
    return answer.type == XA_STRING ? utf8OfLatin1(answer.bytes) : "";
}

// The owner's text in the form the target names; nothing when it refuses or does not answer by the deadline.
std::optional<std::string> convert(Atom target, Clock::time_point deadline) {
    XConvertSelection(x11.display, x11.clipboard, target, x11.answer, x11.window, CurrentTime);
    const auto isAnswer = [target](const XEvent& e) {
        return e.type == SelectionNotify && e.xselection.requestor == x11.window &&
               e.xselection.selection == x11.clipboard && e.xselection.target == target;
    };
    XEvent reply;
    if (!await(isAnswer, deadline, reply) || reply.xselection.property == None) return std::nullopt;
    const Property answer = takeAnswer();
    if (answer.type != x11.incr) return textOf(answer);
    const std::optional<Property> whole = takePieces();
    if (!whole) return std::nullopt;
    return textOf(*whole);
}

}  // namespace

std::string pasteFromOwner() {
    const ErrorsIgnored scope;
    const Clock::time_point deadline = Clock::now() + pasteWait;
    std::optional<std::string> text = convert(x11.utf8, deadline);
    if (!text && Clock::now() < deadline) text = convert(XA_STRING, deadline);
    return text.value_or("");
}
