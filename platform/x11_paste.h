// The X11 clipboard as a requestor: the text of CLIPBOARD's owner, asked for and read, in pieces too.
#pragma once

#include <string>

// The owner's text; "" when it refuses, does not answer within the paste's limit, or stops sending its pieces.
std::string pasteFromOwner();
