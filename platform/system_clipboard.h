// The system's own clipboard behind clipboard.h, one source for each system: X11's CLIPBOARD or Windows's clipboard.
#pragma once

#include <string>

// The system clipboard's text, in UTF-8; "" when it holds none or cannot be reached.
std::string systemText();

// Puts the UTF-8 text on the system clipboard; false when there is none to take it (no X server, no window yet).
bool setSystemText(const std::string& utf8);
