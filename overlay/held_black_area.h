// A black area whose drawing waits for the opaque quads drawn over it, so that it is drawn around them, not under.
#pragma once

#include <zvk/view/view.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>

#include "commands.h"

// Opaque black over an area, then opaque quads over it, leave every sample the same as the quads first and then
// the black around them, which fills each sample once. The quads' edges lie on pixel edges, where no sample lies,
// so the pieces around them cover exactly the samples that the area covers and they do not.
class HeldBlackArea {
public:
    static constexpr std::size_t capacity = 64;  // quads left out; one a line of a text view, whose runs join

    // Holds the area, drawn by `release`; false, holding nothing, for an area that is empty or not finite, which
    // draws nothing.
    bool hold(const Rect& area);
    bool holding() const { return held; }

    // Leaves out of the area what the opaque quad from (left, bottom) to (right, top), about to be drawn, covers
    // of it (true also when that is nothing). False when the area holds as many quads as it can: it must then be
    // released before the quad is drawn.
    bool leaveOut(float left, float bottom, float right, float top);

    // Ends holding: `emit(fill)` for each black rectangle of the area around the quads left out, top to bottom.
    template <typename Emit>
    void release(Emit emit);

private:
    struct Hole {
        float left, bottom, right, top;
    };

    using Active = std::array<std::size_t, capacity>;  // the holes that cover a band

    // Emits the rectangles of the band from `bottom` to `top` that none of the count active holes covers, from the
    // left.
    template <typename Emit>
    void emitBand(float bottom, float top, Active& active, std::size_t count, Emit& emit);

    bool held = false;
    Rect area{};
    std::array<Hole, capacity> holes{};
    std::size_t holeCount = 0;
};

template <typename Emit>
void HeldBlackArea::release(Emit emit) {
    if (!held) return;
    held = false;
    // The bands run between every hole's top and bottom edge; the holes sorted by their tops, from the top down.
    std::sort(holes.begin(), holes.begin() + static_cast<std::ptrdiff_t>(holeCount),
              [](const Hole& a, const Hole& b) { return a.top > b.top; });
    std::array<float, 2 * capacity + 2> edges{};
    std::size_t edgeCount = 0;
    edges[edgeCount++] = area.top;
    edges[edgeCount++] = area.bottom();
    for (std::size_t i = 0; i < holeCount; ++i) edges[edgeCount++] = holes[i].top, edges[edgeCount++] = holes[i].bottom;
    const auto edgesEnd = edges.begin() + static_cast<std::ptrdiff_t>(edgeCount);
    std::sort(edges.begin(), edgesEnd, std::greater<float>());
    edgeCount = static_cast<std::size_t>(std::unique(edges.begin(), edgesEnd) - edges.begin());
    Active active{};
    std::size_t activeCount = 0;
    std::size_t next = 0;  // the first hole not yet active
    for (std::size_t e = 0; e + 1 < edgeCount; ++e) {
        const float top = edges[e], bottom = edges[e + 1];
        std::size_t kept = 0;  // the active holes still reaching down into this band
        for (std::size_t i = 0; i < activeCount; ++i)
            if (holes[active[i]].bottom < top) active[kept++] = active[i];
        activeCount = kept;
        for (; next < holeCount && holes[next].top >= top; ++next)
            if (holes[next].bottom < top) active[activeCount++] = next;
        emitBand(bottom, top, active, activeCount, emit);
    }
}

template <typename Emit>
void HeldBlackArea::emitBand(float bottom, float top, Active& active, std::size_t count, Emit& emit) {
    std::sort(active.begin(), active.begin() + static_cast<std::ptrdiff_t>(count),
              [this](std::size_t a, std::size_t b) { return holes[a].left < holes[b].left; });
    constexpr Colour black = {0, 0, 0, 1};
    float x = area.left;
    for (std::size_t i = 0; i < count; ++i) {
        const Hole& hole = holes[active[i]];
        if (x < hole.left) emit(Fill{x, bottom, hole.left, top, black});
        x = std::max(x, hole.right);
    }
    if (x < area.right()) emit(Fill{x, bottom, area.right(), top, black});
}
