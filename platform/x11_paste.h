// The X11 clipboard as a requestor: the text of CLIPBOARD's owner, asked for and read.
#pragma once

#include <string>

// The owner's text; "" when it refuses or does not answer within the paste's limit.
std::string pasteFromOwner();
