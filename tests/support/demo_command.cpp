// Picks the program the driver starts: scripts/windows.sh points DEMO_UNDER_WINE or GAME_UNDER_WINE at the
// cross-built one.
#include "demo_command.h"

#include <cstdlib>

std::vector<std::string> programCommand(const std::string& linuxProgram, const char* windowsVariable) {
    const char* windowsProgram = std::getenv(windowsVariable);
    if (!windowsProgram || !*windowsProgram) return {linuxProgram};
    // freeglut on Windows would take X's DISPLAY for a display device and warn on stderr; GLUT's -display names the screen's.
    return {"/usr/lib/wine/wine64", windowsProgram, "-display", "DISPLAY"};
}
