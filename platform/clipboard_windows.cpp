// The system clipboard on Windows: the clipboard's CF_UNICODETEXT, put under the GLUT window.
#include "clipboard.h"
#include "system_clipboard.h"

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

}  // namespace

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

// Windows answers other programs itself, from the data put on the clipboard.
void serviceClipboard() {}

bool clipboardAwaitsRequests() { return false; }  // Windows keeps the copy itself
