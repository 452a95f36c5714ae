// Answers too large for one property write, sent in pieces (ICCCM's INCR): the requestor deletes each piece as it
// reads it, and the next one is written when the clipboard's connection sees the deletion.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>

// Answers with INCR into the requestor's property and keeps the bytes for the pieces, whatever is copied meanwhile.
void startPieces(Window requestor, Atom property, Atom type, std::shared_ptr<const std::string> bytes);

// Writes the next piece of the transfer whose property the event says was deleted, the empty last piece after the
// bytes; true when it wrote one.
bool feedPieces(const XPropertyEvent& event);

// Gives up the transfers whose requestor has taken no piece for a while: it went away or stopped reading.
void dropStalledPieces();
