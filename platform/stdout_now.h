// Standard output that never waits for its reader: a message goes out whole now, or not at all.
#pragma once

#include <string>

// Writes the message to standard output, after what the program wrote through stdio, unless standard output cannot
// take any of it now: false then, and nothing of it is written. The end of a message that a full pipe cut short is
// written before anything else, as the pipe takes it; while some of it waits, no further message is written.
// On Windows a plain write, which waits for a full pipe.
bool writeStdoutNow(const std::string& message);
