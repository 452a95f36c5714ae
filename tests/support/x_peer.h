// Another X client of the test's own, on a connection and a window of its own: it asks for the clipboard, owns it,
// and sends the clipboard's window events that nobody asked for.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

class XPeer {
public:
    // Connects to DISPLAY's server; its window reports the changes of its properties.
    XPeer();
    ~XPeer();
    XPeer(const XPeer&) = delete;
    XPeer& operator=(const XPeer&) = delete;

    Atom atom(const char* name) const;
    Window clipboardOwner() const;
    // Takes CLIPBOARD, and the server knows it when this returns.
    void takeClipboard() const;
    // Asks CLIPBOARD's owner for the target, to be written into the property of the peer's window.
    void ask(const char* target, Atom property) const;
    // Waits until the server has handled every request sent so far, then takes the events that have arrived.
    std::vector<XEvent> events() const;
    // Reads and deletes the property of the peer's window: its bytes, and its type (None when there is none).
    std::string take(Atom property, Atom* type = nullptr) const;
    // Sends an event to the window as another client would, with XSendEvent.
    void send(Window to, XEvent event) const;

    Display* const display;
    const Window window;
    const Atom clipboard, utf8;
};
