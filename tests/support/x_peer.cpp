// The test's own X client beside the program: a connection, an unmapped window and a few selection requests.
#include "x_peer.h"

#include <stdexcept>

namespace {

// Null makes Xlib read DISPLAY. A throw here leaves the constructor before there is a connection
// to close.
Display* openDisplay() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) throw std::runtime_error("no X server at DISPLAY");
    return display;
}

// An InputOnly window must have depth 0 and border width 0. PropertyChangeMask is what makes the
// server send PropertyNotify to this client.
Window propertyWindow(Display* display) {
    const Window window =
        XCreateWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, InputOnly, CopyFromParent, 0, nullptr);
    XSelectInput(display, window, PropertyChangeMask);
    return window;
}

}  // namespace

// The initialisers depend on the declaration order in the class: the window and both atoms need
// the open display.
XPeer::XPeer()
    : display(openDisplay()), window(propertyWindow(display)), clipboard(atom("CLIPBOARD")), utf8(atom("UTF8_STRING")) {}

XPeer::~XPeer() {
    XDestroyWindow(display, window);
    XCloseDisplay(display);
}

Atom XPeer::atom(const char* name) const { return XInternAtom(display, name, False); }

Window XPeer::clipboardOwner() const { return XGetSelectionOwner(display, clipboard); }

void XPeer::takeClipboard() const {
    XSetSelectionOwner(display, clipboard, window, CurrentTime);
    // Xlib buffers requests, so without the round trip another client could still see the old
    // owner.
    XSync(display, False);
}

// The request is only queued here. events() sends it and collects the SelectionNotify, after which
// take() can read the property.
void XPeer::ask(const char* target, Atom property) const {
    XConvertSelection(display, clipboard, atom(target), property, window, CurrentTime);
}

std::vector<XEvent> XPeer::events() const {
    // False keeps the events already queued; True would discard them.
    XSync(display, False);
    std::vector<XEvent> events;
    while (XPending(display)) {
        events.emplace_back();
        XNextEvent(display, &events.back());
    }
    return events;
}

std::string XPeer::take(Atom property, Atom* type) const {
    Atom got = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so 0x1FFFFFFF covers almost 2 GiB and a property is read
    // whole, which the server requires before it deletes one.
    XGetWindowProperty(display, window, property, 0, 0x1FFFFFFF, True, AnyPropertyType, &got, &format, &count, &after,
                       &data);
    // Xlib hands over format 32 items as longs, whatever their size: three atoms take 24 bytes
    // where a long has 8. A missing property has format 0 and count 0, so 0 bytes.
    const std::size_t bytes = count * static_cast<std::size_t>(format == 32 ? sizeof(long) : format / 8);
    std::string value(data ? reinterpret_cast<const char*>(data) : "", data ? bytes : 0);
    if (data) XFree(data);
    if (type) *type = got;
    return value;
}

// The event is a copy, so the caller's own is not readdressed. With an empty mask the server
// delivers it to the client that created the window.
void XPeer::send(Window to, XEvent event) const {
    event.xany.window = to;
    XSendEvent(display, to, False, NoEventMask, &event);
}
