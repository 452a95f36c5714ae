// The command line that starts the demo: the Linux program as built, or the Windows one under Wine.
#pragma once

#include <string>
#include <vector>

// With DEMO_UNDER_WINE naming a zvk-demo.exe, that program through wine64; otherwise the given Linux program.
std::vector<std::string> demoCommand(const std::string& linuxProgram);
