// The X11 clipboard's own connection to the X server: its window, the atoms it names, the largest property it may
// write at once, and a scope in which the errors of its requests are ignored.
#pragma once

#include <X11/Xlib.h>

#include <cstddef>

// freeglut reads every event of its own connection and drops the selection events of windows it does not know, so
// the clipboard talks to the same server through a connection and an unmapped window of its own.
struct X11Clipboard {
    Display* display = nullptr;  // null until opened
    Window window = None;        // owns CLIPBOARD and receives the answers to this program's requests
    Atom clipboard = None, targets = None, utf8 = None, text = None, incr = None;
    Atom answer = None;  // the property of the window that owners write into
};

extern X11Clipboard x11;

// Opens the connection on the first call that finds a display name; null while there is none.
Display* openX11Clipboard();

// The most bytes one property write takes: the server's largest request less the request's own header.
std::size_t largestPropertyWrite();

// While it lives, the errors of the clipboard's requests (to a window its program closed meanwhile) are ignored; it
// waits for the server to handle the requests sent meanwhile, so that their errors too arrive while ignored.
class ErrorsIgnored {
public:
    ErrorsIgnored();
    ~ErrorsIgnored();
    ErrorsIgnored(const ErrorsIgnored&) = delete;
    ErrorsIgnored& operator=(const ErrorsIgnored&) = delete;

private:
    XErrorHandler previous;
    unsigned long firstRequest;  // the serial of the first request sent in the scope
};
