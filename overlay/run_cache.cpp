// The run strips: the bytes each one shows, found through a hash table, and the strip unused longest, the tail of a
// list in order of use, given to a new run.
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
    int sameBucket;                     // the next strip whose hash falls in its bucket, or -1
    int older, newer;                   // its neighbours in the order of use, or -1
};

constexpr std::uint32_t bucketCount = 4096;  // a power of two, twice the strips or more
static_assert(bucketCount >= 2 * runStrips && (bucketCount & (bucketCount - 1)) == 0, "a sparse table");

std::array<Strip, runStrips> strips{};
std::array<int, bucketCount> buckets{};  // the first strip of each bucket, or -1
int newest = -1, oldest = -1;            // the ends of the order of use
unsigned pass = 1;    // strips of earlier passes may be given to new runs
int pending = 0;      // strips waiting for their texels
int glyphsShown = 0;  // the glyph generation the strips' texels show

Strip& at(int i) { return strips[static_cast<std::size_t>(i)]; }
int& bucketOf(std::uint32_t hash) { return buckets[hash & (bucketCount - 1)]; }

// FNV-1a.
std::uint32_t hashOf(const char* bytes, int count) {
    std::uint32_t hash = 2166136261u;
    for (int i = 0; i < count; ++i) hash = (hash ^ static_cast<unsigned char>(bytes[i])) * 16777619u;
    return hash;
}

// Every strip unused, in the order of use from the first to the last, every bucket empty.
void resetStrips() {
    for (int i = 0; i < runStrips; ++i) at(i) = {0, 0, {}, 0, false, -1, i - 1, i + 1 < runStrips ? i + 1 : -1};
    oldest = 0, newest = runStrips - 1;
    buckets.fill(-1);
    pending = 0;
}

// The strip that shows the run, or -1.
int find(std::uint32_t hash, const char* bytes, int count) {
    for (int i = bucketOf(hash); i >= 0; i = at(i).sameBucket) {
        const Strip& strip = at(i);
        if (strip.hash == hash && strip.count == count && std::memcmp(strip.bytes.data(), bytes, static_cast<std::size_t>(count)) == 0)
            return i;
    }
    return -1;
}

// Takes the strip out of its hash's bucket.
void unlinkBucket(int i) {
    int* link = &bucketOf(at(i).hash);
    while (*link != i) link = &at(*link).sameBucket;
    *link = at(i).sameBucket;
}

// Makes the strip the newest in the order of use.
void touch(int i) {
    if (i == newest) return;
    Strip& strip = at(i);
    (strip.older >= 0 ? at(strip.older).newer : oldest) = strip.newer;
    at(strip.newer).older = strip.older;
    strip.older = newest, strip.newer = -1;
    at(newest).newer = i;
    newest = i;
}

// The strip unused longest, given to the run, or -1 when every strip holds a run of this pass.
int giveOut(std::uint32_t hash, const char* bytes, int count) {
    const int i = oldest;
    Strip& strip = at(i);
    if (strip.lastPass == pass) return -1;
    if (strip.count > 0) unlinkBucket(i);
    strip.hash = hash;
    strip.count = count;
    std::memcpy(strip.bytes.data(), bytes, static_cast<std::size_t>(count));
    strip.sameBucket = bucketOf(hash);
    bucketOf(hash) = i;
    pending += !strip.waiting;
    strip.waiting = true;
    return i;
}

}  // namespace

void startRunPass() {
    ++pass;
    if (glyphsShown == glyphGeneration() && newest >= 0) return;
    glyphsShown = glyphGeneration();
    resetStrips();  // every run shows the glyphs as they were: each is written afresh when next used
}

bool runStripOf(const char* bytes, int count, AtlasCell& cell) {
    const std::uint32_t hash = hashOf(bytes, count);
    int i = find(hash, bytes, count);
    if (i < 0) i = giveOut(hash, bytes, count);
    if (i < 0) return false;
    at(i).lastPass = pass;
    touch(i);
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
