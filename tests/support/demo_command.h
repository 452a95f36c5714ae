// The command line that starts the demo or the game: the Linux program as built, or the Windows one under Wine.
#pragma once

#include <string>
#include <vector>

// With the environment variable naming a Windows program, that program through wine64; otherwise the Linux one.
std::vector<std::string> programCommand(const std::string& linuxProgram, const char* windowsVariable);
