// The system clipboard: on X11 the CLIPBOARD selection, held and asked for on a display connection of its own; on
// Windows the clipboard's CF_UNICODETEXT.
#include "clipboard.h"

#include <optional>

#ifdef _WIN32

#include <windows.h>

#include <cstring>
#include <cwchar>

namespace {

// The GLUT window, which the clipboard's data is put under: SetClipboardData fails for a clipboard opened without one.
HWND glutWindow() { return WindowFromDC(wglGetCurrentDC()); }

std::wstring utf16Of(const std::string& utf8) {
    const int length = static_cast<int>(utf8.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring utf16(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, utf16.data(), size);
    return utf16;
}

std::string utf8Of(const wchar_t* utf16, int length) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, utf16, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16, length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

// The text of a CF_UNICODETEXT block, read no further than the block's end even if another program left out the
// terminating zero.
std::string utf8OfBlock(HANDLE block) {
    const auto* utf16 = static_cast<const wchar_t*>(GlobalLock(block));
    if (!utf16) return "";
    const std::size_t room = GlobalSize(block) / sizeof(wchar_t);
    const std::string utf8 = utf8Of(utf16, static_cast<int>(wcsnlen(utf16, room)));
    GlobalUnlock(block);
    return utf8;
}

// Windows ends the lines of clipboard text with CR LF, where X11 and this module's texts have LF alone.
std::string withCrLf(const std::string& text) {
    std::string crLf;
    for (const char c : text) {
        if (c == '\n') crLf += '\r';
        crLf += c;
    }
    return crLf;
}

std::string withLf(const std::string& text) {
    std::string lf;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n') lf += text[i];
    return lf;
}

// A movable block with the text and its terminating zero, the form SetClipboardData takes.
HGLOBAL blockOf(const std::wstring& utf16) {
    const std::size_t bytes = (utf16.size() + 1) * sizeof(wchar_t);
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!block) return nullptr;
    std::memcpy(GlobalLock(block), utf16.c_str(), bytes);  // a block that cannot be discarded always locks
    GlobalUnlock(block);
    return block;
}

// The system clipboard's text ("" when it holds none or cannot be opened).
std::string systemText() {
    if (!OpenClipboard(glutWindow())) return "";
    const HANDLE block = GetClipboardData(CF_UNICODETEXT);
    const std::string text = block ? withLf(utf8OfBlock(block)) : "";
    CloseClipboard();
    return text;
}

// Puts the text on the system clipboard; false when there is no window yet to put it under.
bool setSystemText(const std::string& utf8) {
    const HWND window = glutWindow();
    if (!window) return false;
    if (!OpenClipboard(window)) return true;  // held open by another program: this copy is lost, as any other
    EmptyClipboard();
    const HGLOBAL block = blockOf(utf16Of(withCrLf(utf8)));
    if (block && !SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);  // the clipboard owns it once set
    CloseClipboard();
    return true;
}

}  // namespace

// Windows answers other programs itself, from the data put on the clipboard.
void serviceClipboard() {}

#else

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

// freeglut reads every event of its own connection and drops the selection events of windows it does not know, so
// the clipboard talks to the same server through a connection and an unmapped window of its own.
struct Connection {
    Display* display = nullptr;  // null until opened
    Window window = None;        // owns CLIPBOARD and receives the answers to this program's requests
    Atom clipboard, targets, utf8, text, answer;  // answer: the property of this window that owners write into
};

Connection x;               // the clipboard's connection, opened on first use
bool triedOpening = false;  // a display that refused the connection is not asked again
bool owning = false;        // whether this program holds CLIPBOARD, offering ownText
std::string ownText;        // UTF-8

// How long a paste waits for the owner's answers, in all.
constexpr std::chrono::milliseconds pasteWait{300};

// The name of the display GLUT opened; before any GL context, DISPLAY's; null when there is neither.
const char* displayName() {
    if (Display* glut = glXGetCurrentDisplay()) return DisplayString(glut);
    const char* name = std::getenv("DISPLAY");
    return name && *name ? name : nullptr;
}

// The connection, opened on the first call that finds a display name; null when there is none.
Display* connection() {
    if (x.display || triedOpening) return x.display;
    const char* name = displayName();
    if (!name) return nullptr;
    triedOpening = true;
    Display* display = XOpenDisplay(name);
    if (!display) return nullptr;
    const Window window =
        XCreateWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, InputOnly, CopyFromParent, 0, nullptr);
    const auto atom = [display](const char* atomName) { return XInternAtom(display, atomName, False); };
    x = {display, window, atom("CLIPBOARD"), atom("TARGETS"), atom("UTF8_STRING"), atom("TEXT"), atom("ZVK_CLIPBOARD")};
    return display;
}

// ICCCM's STRING is ISO-8859-1: a byte is the code point of its value.
std::string utf8OfLatin1(const std::string& latin1) {
    std::string utf8;
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) utf8 += c;
        else utf8 += {static_cast<char>(0xC0 | byte >> 6), static_cast<char>(0x80 | (byte & 0x3F))};
    }
    return utf8;
}

// A character past U+00FF, or a malformed sequence, becomes one '?'.
std::string latin1OfUtf8(const std::string& utf8) {
    std::string latin1;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i++]);
        if (lead < 0x80) {
            latin1 += static_cast<char>(lead);
            continue;
        }
        std::size_t tail = 0;
        while (i + tail < utf8.size() && (static_cast<unsigned char>(utf8[i + tail]) & 0xC0) == 0x80) ++tail;
        const bool inLatin1 = (lead == 0xC2 || lead == 0xC3) && tail == 1;
        latin1 += inLatin1 ? static_cast<char>((lead & 0x03) << 6 | (utf8[i] & 0x3F)) : '?';
        i += tail;
    }
    return latin1;
}

// Writes bytes of the given type into another program's property. A text past one request's size would need an
// INCR transfer, which is not offered: false then.
bool storeBytes(Window requestor, Atom property, Atom type, const std::string& bytes) {
    const long extended = XExtendedMaxRequestSize(x.display);
    const long units = extended ? extended : XMaxRequestSize(x.display);  // of 4 bytes, the request's header among them
    if (static_cast<long>(bytes.size()) > 4 * (units - 8)) return false;
    XChangeProperty(x.display, requestor, property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    return true;
}

// Writes the own text in the form the target names; false for a target not offered.
bool store(Window requestor, Atom property, Atom target) {
    if (target == x.targets) {
        const Atom offered[] = {x.targets, x.utf8, XA_STRING, x.text};
        XChangeProperty(x.display, requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered), 4);
        return true;
    }
    if (target == x.utf8 || target == x.text) return storeBytes(requestor, property, x.utf8, ownText);
    if (target == XA_STRING) return storeBytes(requestor, property, XA_STRING, latin1OfUtf8(ownText));
    return false;
}

// Ignores the error of a request to a window that its program closed before the answer came.
int ignoreError(Display*, XErrorEvent*) { return 0; }

// Stores the text the request asks for and tells the requestor, with property None if it is refused.
void answerRequest(const XSelectionRequestEvent& request) {
    // A requestor of before ICCCM 2.0 names no property: the target then serves as one.
    const Atom property = request.property == None ? request.target : request.property;
    const XErrorHandler previous = XSetErrorHandler(ignoreError);
    const bool stored =
        owning && request.selection == x.clipboard && store(request.requestor, property, request.target);
    XEvent reply{};
    reply.xselection = {SelectionNotify, 0, False, x.display, request.requestor, request.selection, request.target,
                        stored ? property : None, request.time};
    XSendEvent(x.display, request.requestor, False, NoEventMask, &reply);
    XSync(x.display, False);  // the errors of these requests arrive while they are still ignored
    XSetErrorHandler(previous);
}

void handle(const XEvent& event) {
    if (event.type == SelectionRequest) {
        answerRequest(event.xselectionrequest);
    } else if (event.type == SelectionClear && event.xselectionclear.selection == x.clipboard) {
        // A clear may be late, from before this program took CLIPBOARD again: the server says who holds it now.
        owning = XGetSelectionOwner(x.display, x.clipboard) == x.window;
        if (!owning) ownText.clear();
    }
}

// Waits for the owner's answer to the request for the target, handling other events meanwhile; false past the
// deadline.
bool awaitAnswer(Atom target, Clock::time_point deadline, XSelectionEvent& reply) {
    for (;;) {
        while (XPending(x.display)) {
            XEvent event;
            XNextEvent(x.display, &event);
            if (event.type == SelectionNotify && event.xselection.target == target) {
                reply = event.xselection;
                return true;
            }
            handle(event);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd readable{ConnectionNumber(x.display), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(left));
    }
}

// Reads and deletes the owner's answer. A type that is no text gives "", and so does INCR: a large text sent in
// pieces, which is not read.
std::string takeAnswer() {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(x.display, x.window, x.answer, 0, 0x1FFFFFFF, True, AnyPropertyType, &type, &format, &count,
                       &after, &data);
    std::string bytes;
    if (data && format == 8) bytes.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    if (type == x.utf8) return bytes;
    return type == XA_STRING ? utf8OfLatin1(bytes) : "";
}

// The owner's text in the form the target names; nothing when it refuses or does not answer by the deadline.
std::optional<std::string> convert(Atom target, Clock::time_point deadline) {
    XConvertSelection(x.display, x.clipboard, target, x.answer, x.window, CurrentTime);
    XSelectionEvent reply;
    if (!awaitAnswer(target, deadline, reply) || reply.property == None) return std::nullopt;
    return takeAnswer();
}

// The owner's text; "" when nobody owns CLIPBOARD, it does not answer in time, or there is no X server to reach.
std::string systemText() {
    if (!connection()) return "";
    serviceClipboard();  // also drops the late answers of an earlier paste that gave up waiting
    const Window owner = XGetSelectionOwner(x.display, x.clipboard);
    if (owner == x.window) return ownText;
    if (owner == None) return "";
    const Clock::time_point deadline = Clock::now() + pasteWait;
    std::optional<std::string> text = convert(x.utf8, deadline);
    if (!text && Clock::now() < deadline) text = convert(XA_STRING, deadline);
    return text.value_or("");
}

// Takes CLIPBOARD for the text; false when there is no X server to reach.
bool setSystemText(const std::string& utf8) {
    if (!connection()) return false;
    ownText = utf8;
    XSetSelectionOwner(x.display, x.clipboard, x.window, CurrentTime);
    owning = XGetSelectionOwner(x.display, x.clipboard) == x.window;
    if (!owning) ownText.clear();
    return true;
}

}  // namespace

void serviceClipboard() {
    if (!x.display) return;
    while (XPending(x.display)) {
        XEvent event;
        XNextEvent(x.display, &event);
        handle(event);
    }
}

#endif

namespace {

// What the program copied while no system clipboard could take it (no X server, no window yet): it pastes that.
std::optional<std::string> localCopy;

}  // namespace

std::string clipboardText() { return localCopy ? *localCopy : systemText(); }

void setClipboardText(const std::string& utf8) {
    if (setSystemText(utf8)) localCopy.reset();
    else localCopy = utf8;
}
