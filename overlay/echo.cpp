// The echo: one puts a string outside the overlay pass, one write of the pass's strings at its end.
#include <zvk/overlay/echo.h>

#include <cstdio>
#include <string>

#include "../platform/stdout_now.h"
#include "echo_buffer.h"

namespace {

bool enabled = true;      // what echoEnabled refers to
bool collecting = false;  // inside the overlay pass: strings wait for its one write
std::string held;         // the pass's strings and line feeds, in drawing order; its storage is kept between passes
std::size_t dropped = 0;  // passes whose echo standard output could not take when they ended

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
    if (!writeStdoutNow(held)) ++dropped;  // a reader that keeps no pace loses whole frames, never stops the frames
    held.clear();
}

std::size_t droppedEchoFrames() { return dropped; }
