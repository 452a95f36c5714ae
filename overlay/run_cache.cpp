// The run strips: the bytes each one shows, found by a hash, and the strip of the run unused longest given to a
// new run.
#include "run_cache.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "../text/font.h"

namespace {

struct Strip {
    std::uint32_t hash;                 // of the bytes
    int count;                          // bytes shown; 0 while the strip is unused
    std::array<char, runLength> bytes;  // the run
    unsigned lastPass;                  // the pass that drew it last
    bool waiting;                       // for its texels to be written
};

std::array<Strip, runStrips> strips{};
unsigned pass = 1;  // strips of earlier passes may be given to new runs
int pending = 0;    // strips waiting for their texels
int glyphsShown = 0;  // the glyph generation the strips' texels show

// FNV-1a.
std::uint32_t hashOf(const char* bytes, int count) {
    std::uint32_t hash = 2166136261u;
    for (int i = 0; i < count; ++i) hash = (hash ^ static_cast<unsigned char>(bytes[i])) * 16777619u;
    return hash;
}

// The strip that shows the run, or -1.
int find(std::uint32_t hash, const char* bytes, int count) {
    for (int i = 0; i < runStrips; ++i) {
        const Strip& strip = strips[static_cast<std::size_t>(i)];
        if (strip.hash == hash && strip.count == count && std::memcmp(strip.bytes.data(), bytes, static_cast<std::size_t>(count)) == 0)
            return i;
    }
    return -1;
}

// The strip unused longest that no run of this pass uses, or -1.
int leastRecentlyUsed() {
    int oldest = -1;
    for (int i = 0; i < runStrips; ++i) {
        const unsigned last = strips[static_cast<std::size_t>(i)].lastPass;
        if (last != pass && (oldest < 0 || last < strips[static_cast<std::size_t>(oldest)].lastPass)) oldest = i;
    }
    return oldest;
}

}  // namespace

void startRunPass() {
    ++pass;
    if (glyphsShown == glyphGeneration()) return;
    glyphsShown = glyphGeneration();
    strips.fill({});  // every run shows the glyphs as they were: each is written afresh when next used
    pending = 0;
}

bool runStripOf(const char* bytes, int count, AtlasCell& cell) {
    const std::uint32_t hash = hashOf(bytes, count);
    int i = find(hash, bytes, count);
    if (i < 0) {
        i = leastRecentlyUsed();
        if (i < 0) return false;
        Strip& strip = strips[static_cast<std::size_t>(i)];
        strip.hash = hash;
        strip.count = count;
        std::memcpy(strip.bytes.data(), bytes, static_cast<std::size_t>(count));
        pending += !strip.waiting;
        strip.waiting = true;
    }
    strips[static_cast<std::size_t>(i)].lastPass = pass;
    cell = runStrip(i);
    return true;
}

void uploadNewRuns() {
    for (std::size_t i = 0; pending > 0 && i < strips.size(); ++i) {
        Strip& strip = strips[i];
        if (!strip.waiting) continue;
        uploadRun(runStrip(static_cast<int>(i)), strip.bytes.data(), strip.count);
        strip.waiting = false;
        --pending;
    }
}
