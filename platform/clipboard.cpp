// The clipboard's text: the system clipboard's, or the program's own copy where no system clipboard could take one.
#include "clipboard.h"

#include <optional>

#include "system_clipboard.h"

namespace {

// What the program copied while no system clipboard could take it (no X server, no window yet): it pastes that.
std::optional<std::string> localCopy;

}  // namespace

std::string clipboardText() { return localCopy ? *localCopy : systemText(); }

void setClipboardText(const std::string& utf8) {
    if (setSystemText(utf8)) localCopy.reset();
    else localCopy = utf8;
}
