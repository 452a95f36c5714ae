// The program's own clipboard, as its text fields copy to it and paste from it.
#include <zvk/testing.h>

#include "platform/clipboard.h"

namespace zvk::testing {

void setClipboardText(const std::string& utf8) { ::setClipboardText(utf8); }

std::string clipboardText() { return ::clipboardText(); }

}  // namespace zvk::testing
