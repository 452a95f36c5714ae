// The program's own clipboard, as its text fields copy to it and paste from it.
#include <zvk/testing.h>

#include "platform/clipboard.h"

namespace zvk::testing {

// The program's own: tests running side by side, or another program, never see or change it.
void setClipboardText(const std::string& utf8) {
    keepClipboardToProgram();
    ::setClipboardText(utf8);
}

std::string clipboardText() {
    keepClipboardToProgram();
    return ::clipboardText();
}

}  // namespace zvk::testing
