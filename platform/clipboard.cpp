// The clipboard's text: the system clipboard's, or the program's own copy where no system clipboard could take one.
#include "clipboard.h"

#include <optional>

#include "system_clipboard.h"

namespace {

// What the program copied while no system clipboard could take it (no X server, no window yet): it pastes that.
std::optional<std::string> localCopy;
bool programsOwn = false;  // the clipboard is the program's own copy alone, never the system's

}  // namespace

std::string clipboardText() {
    if (programsOwn) return localCopy.value_or("");
    return localCopy ? *localCopy : systemText();
}

void setClipboardText(const std::string& utf8) {
    if (!programsOwn && setSystemText(utf8)) localCopy.reset();
    else localCopy = utf8;
}

void keepClipboardToProgram() { programsOwn = true; }
