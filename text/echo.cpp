// The echo: one puts a string outside the display pass, one write of the pass's strings at its end.
#include "echo.h"
#include "overlay_pass.h"

#include <cstdio>
#include <string>

namespace {

bool enabled = true;   // what echoEnabled refers to

std::string held;      // the pass's strings and line feeds, in drawing order; its storage is kept between passes
bool holding = false;  // inside the display pass

}  // namespace

bool& echoEnabled = enabled;

void echoText(const char* text) {
    if (!echoEnabled) return;
    if (!holding) {
        std::puts(text);
        return;
    }
    held += text;
    held += '\n';
}

void holdEcho() {
    if (held.capacity() < 4096) held.reserve(4096);  // room for a menu's strings from the first frame on
    holding = true;
}

void releaseEcho() {
    holding = false;
    if (held.empty()) return;
    std::fwrite(held.data(), 1, held.size(), stdout);
    std::fflush(stdout);
    held.clear();
}
