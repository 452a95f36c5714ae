// The events every fuzz target of the controls decodes alike.
#include "routed_events.h"

#include <cstdint>

#include <zvk/frame/frame.h>

#include "frame/callbacks.h"

namespace {

int nextPixel(InputReader& in) { return in.next<std::int16_t>(); }
// The remainder keeps a side within 0 to 4096: 4096 stays, 4097 becomes 0 and 65535 becomes 4080.
int nextSide(InputReader& in) { return in.next<std::uint16_t>() % 4097; }

}  // namespace

void routeButtonFrom(InputReader& in, int state) {
    // Declarators are evaluated left to right, so button, x and y leave the input in that order;
    // reads written as call arguments would have no fixed order.
    const int button = in.next<std::uint8_t>(), x = nextPixel(in), y = nextPixel(in);
    routeMouse(button, state, x, y);
}

void routePassiveMotionFrom(InputReader& in) {
    const int x = nextPixel(in), y = nextPixel(in);
    routePassiveMotion(x, y);
}

void routeMotionFrom(InputReader& in) {
    const int x = nextPixel(in), y = nextPixel(in);
    routeMotion(x, y);
}

void reshapeFrom(InputReader& in) {
    const int width = nextSide(in), height = nextSide(in);
    reshapeFrame(width, height);
}
