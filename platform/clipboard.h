// The system clipboard's text, in UTF-8: what a text field copies to and pastes from (it converts to its own bytes).
#pragma once

#include <string>

#include "../zvk_internal.h"

// The system clipboard's text, as UTF-8; "" when it is empty, holds no text, or cannot be reached; the program's own
// copy while it keeps one.
ZVK_INTERNAL std::string clipboardText();

// Puts UTF-8 text on the system clipboard, where other programs can read it. Where no system clipboard can take it
// (no X server to reach, no window yet), the program keeps the text and pastes it itself.
ZVK_INTERNAL void setClipboardText(const std::string& utf8);

// From now on the clipboard is the program's own copy alone, which no other program reads or changes (a test's).
ZVK_INTERNAL void keepClipboardToProgram();

// Answers other programs' requests for the text this program put on the clipboard; called from the frame's timer.
ZVK_INTERNAL void serviceClipboard();
// Whether other programs may ask for what this program put on the clipboard, so that the timer must keep serving.
bool clipboardAwaitsRequests();
