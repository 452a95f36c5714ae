// The echo: one puts a string outside the overlay pass, one write of the pass's strings at its end.
#include <zvk/overlay/echo.h>

#include <cstdio>
#include <string>

#include "echo_buffer.h"

namespace {

bool enabled = true;      // what echoEnabled refers to
bool collecting = false;  // inside the overlay pass: strings wait for its one write
std::string held;         // the pass's strings and line feeds, in drawing order; its storage is kept between passes

}  // namespace

bool& echoEnabled = enabled;

void echoText(const char* text) {
    if (!echoEnabled) return;
    if (!collecting) {
        std::puts(text);
        return;
    }
    held += text;
    held += '\n';
}

void collectEcho(bool on) {
    collecting = on;
    if (on && held.capacity() < 4096) held.reserve(4096);  // room for a menu's strings from the first frame on
}

void writeEcho() {
    if (held.empty()) return;
    std::fwrite(held.data(), 1, held.size(), stdout);
    std::fflush(stdout);
    held.clear();
}
