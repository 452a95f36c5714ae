// 8-bit RGB PNG files: written with one filter-free row after another, read for RGB and RGBA without interlacing.
#include <zvk/testing.h>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace zvk::testing {

namespace {

constexpr std::array<unsigned char, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// readPng compares the pixel count with a quarter of this, so even four channels fit: 8192x8192 is
// the largest square accepted.
constexpr std::size_t largestImage = std::size_t{1} << 28;  // bytes of pixels a golden may hold

using Bytes = std::vector<unsigned char>;

void putBigEndian(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

// Each byte is widened before its shift; as a plain int, a first byte of 128 or more would be
// shifted into the sign bit.
std::uint32_t bigEndian(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | std::uint32_t{p[3]};
}

// A chunk: its length, type, data and the CRC of the type and data.
void putChunk(Bytes& out, const char* type, const Bytes& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is appended, so the CRC leaves the length out.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBigEndian(out, static_cast<std::uint32_t>(crc32(0, &out[start], static_cast<uInt>(out.size() - start))));
}

// Every failure here ends in this exception; matchesImage catches those of readPng and puts their
// text in its reason.
[[noreturn]] void fail(const std::string& path, const std::string& what) {
    throw std::runtime_error("PNG " + path + ": " + what);
}

// Picks whichever of left, above and above-left is nearest to a + b - c. For 10, 20 and 15 the
// estimate is 15, so c wins. Ties go to a, then b; another order would decode other pixels than
// were encoded.
int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes each row's filter in place; rows are 1 + stride bytes, the first the filter type.
void unfilter(Bytes& rows, std::size_t stride, int height, int channels, const std::string& path) {
    const std::size_t n = static_cast<std::size_t>(channels);
    // Rows go from the top and bytes from the left, because each prediction reads neighbours that
    // must already be restored.
    for (int y = 0; y < height; ++y) {
        unsigned char* row = &rows[static_cast<std::size_t>(y) * (stride + 1)];
        // Points past the filter byte of the row before: with a stride of 6, row 1 starts at 7 and
        // above at 1.
        const unsigned char* above = y > 0 ? row - (stride + 1) + 1 : nullptr;
        const int type = row[0];
        if (type > 4) fail(path, "unknown row filter " + std::to_string(type));
        unsigned char* px = row + 1;
        for (std::size_t i = 0; i < stride; ++i) {
            // Neighbours are the same channel one pixel away, hence n bytes back; those outside
            // the image count as 0.
            const int a = i >= n ? px[i - n] : 0, b = above ? above[i] : 0, c = above && i >= n ? above[i - n] : 0;
            const int predicted = type == 0 ? 0 : type == 1 ? a : type == 2 ? b : type == 3 ? (a + b) / 2 : paeth(a, b, c);
            // The sum wraps modulo 256, as the filters require: 250 plus a predicted 10 gives 4.
            px[i] = static_cast<unsigned char>(px[i] + predicted);
        }
    }
}

}  // namespace

// The folder must exist, which writeInFolder sees to, and rgb must hold three bytes for each
// pixel, rows from the top.
void writePng(const Image& image, const std::string& path) {
    const std::size_t stride = 3 * static_cast<std::size_t>(image.width);
    Bytes rows;
    rows.reserve((stride + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        rows.push_back(0);  // no filter
        const auto* row = &image.rgb[static_cast<std::size_t>(y) * stride];
        rows.insert(rows.end(), row, row + stride);
    }
    // Holds the buffer's capacity going into compress2 and the bytes really written coming out, to
    // which packed is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    Bytes packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), 6) != Z_OK) fail(path, "cannot compress");
    packed.resize(packedSize);
    Bytes header;
    putBigEndian(header, static_cast<std::uint32_t>(image.width));
    putBigEndian(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, not interlaced
    Bytes file(signature.begin(), signature.end());
    putChunk(file, "IHDR", header);
    putChunk(file, "IDAT", packed);
    putChunk(file, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // One check is enough: a stream that failed to open or write stays failed, and flush reports
    // it.
    if (!out.flush()) fail(path, "cannot write");
}

Image readPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(path, "cannot open");
    const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < 8 || !std::equal(signature.begin(), signature.end(), file.begin())) fail(path, "not a PNG file");
    Image image;
    int channels = 0;
    Bytes packed;
    bool ended = false;
    // Only IEND ends the loop, so a file without one runs into "cut short". The position never
    // passes the file's end, which keeps the subtractions below from wrapping.
    for (std::size_t at = 8; !ended;) {
        // A chunk takes 12 bytes besides its data: length, type and CRC, four each.
        if (file.size() - at < 12) fail(path, "cut short");
        const std::uint32_t length = bigEndian(&file[at]);
        if (file.size() - at - 12 < length) fail(path, "cut short");
        const unsigned char* type = &file[at + 4];
        const unsigned char* data = type + 4;
        if (crc32(0, type, length + 4) != bigEndian(data + length)) fail(path, "a chunk's CRC is wrong");
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (length != 13) fail(path, "a bad header");
            image.width = static_cast<int>(bigEndian(data));
            image.height = static_cast<int>(bigEndian(data + 4));
            channels = data[9] == 2 ? 3 : data[9] == 6 ? 4 : 0;
            if (data[8] != 8 || channels == 0 || data[12] != 0)
                fail(path, "only 8-bit RGB or RGBA PNGs without interlacing are read");
            // A dimension too big for int turns negative and is refused here, before any buffer is
            // sized from it.
            if (image.width <= 0 || image.height <= 0 ||
                static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) > largestImage / 4)
                fail(path, "a size out of range");
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // The compressed stream may be split over several IDAT chunks anywhere, so it is
            // joined before inflating. Chunks of other types are skipped once their CRC holds.
            packed.insert(packed.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        }
        at += 12 + length;
    }
    if (channels == 0) fail(path, "no header");
    const std::size_t stride = static_cast<std::size_t>(channels) * static_cast<std::size_t>(image.width);
    Bytes rows((stride + 1) * static_cast<std::size_t>(image.height));
    uLongf size = static_cast<uLongf>(rows.size());
    // Data that is too long fails in uncompress, and data that is too short leaves size below the
    // buffer's.
    if (uncompress(rows.data(), &size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK || size != rows.size())
        fail(path, "its pixel data does not inflate to its size");
    unfilter(rows, stride, image.height, channels, path);
    image.rgb.reserve(3 * static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* px = &rows[static_cast<std::size_t>(y) * (stride + 1) + 1 + static_cast<std::size_t>(x * channels)];
            // Three bytes are copied whatever the channels, so the alpha of an RGBA file is
            // dropped.
            image.rgb.insert(image.rgb.end(), px, px + 3);
        }
    return image;
}

}  // namespace zvk::testing
