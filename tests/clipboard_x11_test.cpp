// The X11 clipboard against another client of the test's own that floods it, owns the clipboard without answering,
// reads a large copy in pieces and sends one: the frame's service call and a paste stay bounded.
#include <X11/Xatom.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "numbered_lines.h"
#include "toolkit_test.h"
#include "x_peer.h"
#include "platform/clipboard.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int mostAnswersPerService = 4;  // requests answered and pieces written by one service call

// The milliseconds since the start.
long long msSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// The events of the type among the peer's events.
int countOf(const std::vector<XEvent>& events, int type) {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [type](const XEvent& e) { return e.type == type; }));
}

// The clipboard's own window, which owns CLIPBOARD once the program has copied.
Window clipboardWindow(const XPeer& peer) {
    setClipboardText("mine");
    return peer.clipboardOwner();
}

class ClipboardAgainstAPeer : public ToolkitTest {};

TEST_F(ClipboardAgainstAPeer, EachServiceAnswersABoundedNumberOfRequestsAndKeepsTheRest) {
    const XPeer peer;
    ASSERT_NE(clipboardWindow(peer), None);
    const Atom property = peer.atom("ANSWER");
    constexpr int asked = 1000;
    for (int i = 0; i < asked; ++i) peer.ask("UTF8_STRING", property);
    peer.events();
    std::this_thread::sleep_for(100ms);  // the server's requests reach the clipboard's connection
    int answered = 0, most = 0;
    for (int services = 0; answered < asked && services < 10 * asked; ++services) {
        serviceClipboard();
        const int now = countOf(peer.events(), SelectionNotify);
        most = std::max(most, now);
        answered += now;
    }
    EXPECT_LE(most, mostAnswersPerService);
    EXPECT_EQ(answered, asked) << "every request is answered in the end";
    EXPECT_EQ(peer.take(property), "mine");
}

// Keeps a thousand requests from the peer waiting at the window, with selection and property notices for nobody
// between them, until told to stop or for 20 s.
void flood(const XPeer& peer, Window target, const std::atomic<bool>& stop) {
    XEvent request{}, notice{}, change{};
    request.xselectionrequest = {SelectionRequest, 0, True, peer.display, target, peer.window, peer.clipboard,
                                 peer.utf8, peer.atom("ANSWER"), CurrentTime};
    notice.xselection = {SelectionNotify, 0, True, peer.display, target, peer.clipboard, peer.atom("TARGETS"), None,
                         CurrentTime};
    change.xproperty = {PropertyNotify, 0, True, peer.display, target, peer.atom("ZVK_CLIPBOARD"), CurrentTime,
                        PropertyNewValue};
    const auto end = Clock::now() + 20s;
    for (int waiting = 0; !stop && Clock::now() < end;) {
        for (; waiting < 1000; ++waiting)
            for (const XEvent& event : {request, notice, change}) peer.send(target, event);
        XFlush(peer.display);
        pollfd readable{ConnectionNumber(peer.display), POLLIN, 0};
        poll(&readable, 1, 1);
        waiting -= countOf(peer.events(), SelectionNotify);
    }
}

TEST_F(ClipboardAgainstAPeer, APasteKeepsItsDeadlineWhateverArrives) {
    const XPeer peer;
    const Window target = clipboardWindow(peer);
    peer.takeClipboard();  // and never answers
    std::atomic<bool> stop{false};
    std::thread flooding([&] { flood(peer, target, stop); });
    std::this_thread::sleep_for(50ms);
    const auto start = Clock::now();
    const std::string text = clipboardText();
    const long long waited = msSince(start);
    stop = true;
    flooding.join();
    EXPECT_EQ(text, "");
    EXPECT_LT(waited, 3000) << "ms: the paste waits 300 ms for an answer";
}

// Six readers of a large copy, each deleting a piece as it reads it: no service call writes more than its share.
TEST_F(ClipboardAgainstAPeer, ALargeCopyGoesInPiecesABoundedNumberPerService) {
    const XPeer peer;
    const std::string large = numberedLines(840'000);  // 20 MB, past the 16 MB of the largest request
    setClipboardText(large);
    const Atom incr = peer.atom("INCR");
    struct Reader {
        Atom property;
        bool started = false, done = false;
        std::string text;
    } readers[6];
    for (Reader& reader : readers) {
        reader.property = peer.atom(("PIECES" + std::to_string(&reader - readers)).c_str());
        peer.ask("UTF8_STRING", reader.property);
    }
    int most = 0, doneReaders = 0;
    for (int services = 0; doneReaders < 6 && services < 2000; ++services) {
        serviceClipboard();
        int pieces = 0;
        for (const XEvent& event : peer.events())
            for (Reader& reader : readers) {
                Atom type = None;
                if (event.type == SelectionNotify && event.xselection.property == reader.property) {
                    peer.take(reader.property, &type);  // the deletion asks for the first piece
                    reader.started = type == incr;
                } else if (event.type == PropertyNotify && event.xproperty.atom == reader.property &&
                           event.xproperty.state == PropertyNewValue && reader.started && !reader.done) {
                    const std::string piece = peer.take(reader.property, &type);
                    if (type == None) continue;
                    pieces += !piece.empty();
                    reader.text += piece;
                    reader.done = piece.empty();
                    doneReaders += reader.done;
                }
            }
        most = std::max(most, pieces);
    }
    EXPECT_LE(most, mostAnswersPerService);
    for (const Reader& reader : readers) {
        EXPECT_TRUE(reader.started) << "answered INCR";
        EXPECT_TRUE(reader.done) << "the last piece is empty";
        EXPECT_TRUE(sameText(reader.text, large));
    }
}

// CLIPBOARD's owner on a thread of its own, answering UTF8_STRING in pieces (INCR), each `gap` after the requestor
// took the one before, and sending no more after `stopAfter` of them (the empty last piece among them).
struct PieceOwner {
    std::string text;
    int pieces;
    std::chrono::milliseconds gap;
    int stopAfter;

    void run(const XPeer& owner, const std::atomic<bool>& stop) const {
        Window requestor = None;
        Atom property = None;
        int sent = 0;
        while (!stop) {
            pollfd readable{ConnectionNumber(owner.display), POLLIN, 0};
            poll(&readable, 1, 5);
            for (const XEvent& event : owner.events()) {
                if (event.type == SelectionRequest) {
                    const XSelectionRequestEvent& request = event.xselectionrequest;
                    const bool text = request.target == owner.utf8;
                    if (text) {
                        requestor = request.requestor;
                        property = request.property;
                        XSelectInput(owner.display, requestor, PropertyChangeMask);
                        const long size = static_cast<long>(this->text.size());
                        XChangeProperty(owner.display, requestor, property, owner.atom("INCR"), 32, PropModeReplace,
                                        reinterpret_cast<const unsigned char*>(&size), 1);
                    }
                    XEvent reply{};
                    reply.xselection = {SelectionNotify, 0, True, owner.display, request.requestor, request.selection,
                                        request.target, text ? request.property : None, request.time};
                    owner.send(request.requestor, reply);
                } else if (event.type == PropertyNotify && event.xproperty.window == requestor &&
                           event.xproperty.atom == property && event.xproperty.state == PropertyDelete &&
                           sent < std::min(stopAfter, pieces + 1)) {
                    std::this_thread::sleep_for(gap);
                    const std::size_t size = text.size() / static_cast<std::size_t>(pieces);
                    const std::string piece = sent < pieces ? text.substr(static_cast<std::size_t>(sent) * size, size) : "";
                    XChangeProperty(owner.display, requestor, property, owner.utf8, 8, PropModeReplace,
                                    reinterpret_cast<const unsigned char*>(piece.data()), static_cast<int>(piece.size()));
                    ++sent;
                }
            }
        }
    }
};

struct PieceCase {
    const char* what;
    PieceOwner owner;
    bool pasted;  // whether the paste gets the text
};

TEST_F(ClipboardAgainstAPeer, APasteWaitsForPiecesThatKeepComingAndNotForAnOwnerThatStops) {
    const std::string text = numberedLines(25);  // six pieces of 100 bytes
    const PieceCase cases[] = {
        {"six pieces 100 ms apart, past the paste's first 300 ms", {text, 6, 100ms, 7}, true},
        {"an owner that stops after two pieces", {text, 6, 100ms, 2}, false},
        {"an owner that sends no piece", {text, 6, 100ms, 0}, false},
    };
    for (const PieceCase& c : cases) {
        const XPeer owner;
        owner.takeClipboard();
        std::atomic<bool> stop{false};
        std::thread owning([&] { c.owner.run(owner, stop); });
        const auto start = Clock::now();
        const std::string pasted = clipboardText();
        const long long waited = msSince(start);
        stop = true;
        owning.join();
        EXPECT_TRUE(sameText(pasted, c.pasted ? text : "")) << c.what;
        EXPECT_LT(waited, 3000) << "ms: " << c.what;
    }
}

}  // namespace
