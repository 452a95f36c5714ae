// The X11 clipboard as CLIPBOARD's owner: the text this program offers, and what the events of its connection ask of
// it (other programs' requests, the deletions that ask for the next piece, the loss of CLIPBOARD).
#pragma once

#include <X11/Xlib.h>

#include <string>

// Takes CLIPBOARD for the text; the text is dropped when the server gives CLIPBOARD to another program meanwhile.
void offerText(const std::string& utf8);

// The text offered; "" while this program does not hold CLIPBOARD.
const std::string& offeredText();

// Acts on an event of the clipboard's connection; true when it wrote to another program (an answer or a piece).
bool handleEvent(const XEvent& event);
