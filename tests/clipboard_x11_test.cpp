// The X11 clipboard against another client of the test's own that floods it and owns the clipboard without
// answering: the frame's service call and a paste stay bounded.
#include <X11/Xatom.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "toolkit_test.h"
#include "x_peer.h"
#include "platform/clipboard.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int mostAnswersPerService = 4;  // requests answered by one service call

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

}  // namespace
