// The X11 clipboard's connection, opened on first use on the display GLUT opened, and its error scope.
#include "x11_connection.h"

#include <GL/glx.h>

#include <cstdlib>

X11Clipboard x11;

namespace {

bool triedOpening = false;  // a display that refused the connection is not asked again

// The name of the display GLUT opened; before any GL context, DISPLAY's; null when there is neither.
const char* displayName() {
    if (Display* glut = glXGetCurrentDisplay()) return DisplayString(glut);
    const char* name = std::getenv("DISPLAY");
    return name && *name ? name : nullptr;
}

int ignoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

Display* openX11Clipboard() {
    if (x11.display || triedOpening) return x11.display;
    const char* name = displayName();
    if (!name) return nullptr;
    triedOpening = true;
    Display* display = XOpenDisplay(name);
    if (!display) return nullptr;
    const Window window =
        XCreateWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, InputOnly, CopyFromParent, 0, nullptr);
    XSelectInput(display, window, PropertyChangeMask);  // a text sent in pieces comes as changes of the answer
    const auto atom = [display](const char* atomName) { return XInternAtom(display, atomName, False); };
    x11 = {display, window, atom("CLIPBOARD"), atom("TARGETS"), atom("UTF8_STRING"), atom("TEXT"), atom("INCR"),
           atom("ZVK_CLIPBOARD")};
    return display;
}

std::size_t largestPropertyWrite() {
    const long extended = XExtendedMaxRequestSize(x11.display);
    const long units = extended ? extended : XMaxRequestSize(x11.display);  // of 4 bytes, the request's header among them
    return 4 * static_cast<std::size_t>(units - 8);
}

ErrorsIgnored::ErrorsIgnored() : previous(XSetErrorHandler(ignoreError)), firstRequest(NextRequest(x11.display)) {}

ErrorsIgnored::~ErrorsIgnored() {
    if (NextRequest(x11.display) != firstRequest) XSync(x11.display, False);
    XSetErrorHandler(previous);
}
