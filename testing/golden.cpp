// Images compared with golden PNG files: where they differ said in words, and shown in files beside the golden.
#include <zvk/testing.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <sstream>

namespace zvk::testing {

namespace {

// How two images of one size differ beyond the tolerance.
struct Difference {
    long pixels = 0;                // pixels with a channel off by more than the tolerance
    int largest = 0;                // the largest difference of a channel
    int left = 0, top = 0, right = -1, bottom = -1;  // the box around them
    int firstX = -1, firstY = -1;   // the first of them, row by row from the top
};

int channelDifference(const std::uint8_t* a, const std::uint8_t* b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

Difference compare(const Image& image, const Image& golden, int tolerance) {
    Difference d;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const int off = channelDifference(image.at(x, y), golden.at(x, y));
            if (off <= tolerance) continue;
            if (d.pixels++ == 0) {
                d = {1, off, x, y, x, y, x, y};
                continue;
            }
            d.largest = std::max(d.largest, off);
            d.left = std::min(d.left, x);
            d.right = std::max(d.right, x);
            d.bottom = y;
        }
    return d;
}

// The difference drawn: red where the images differ, the golden at a quarter of its brightness elsewhere.
Image differenceImage(const Image& image, const Image& golden, int tolerance) {
    Image shown{image.width, image.height, {}};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* g = golden.at(x, y);
            if (channelDifference(image.at(x, y), g) > tolerance) shown.rgb.insert(shown.rgb.end(), {255, 0, 0});
            else shown.rgb.insert(shown.rgb.end(), {static_cast<std::uint8_t>(g[0] / 4), static_cast<std::uint8_t>(g[1] / 4),
                                                    static_cast<std::uint8_t>(g[2] / 4)});
        }
    return shown;
}

// The file beside the golden: NAME<suffix> for NAME.png.
std::string beside(const std::string& pngPath, const char* suffix) {
    const std::size_t n = pngPath.size();
    const bool png = n >= 4 && pngPath.compare(n - 4, 4, ".png") == 0;
    return (png ? pngPath.substr(0, n - 4) : pngPath) + suffix;
}

// Writes the PNG, making its folder first if need be.
void writeInFolder(const Image& image, const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    writePng(image, path);
}

void say(std::string* why, const std::string& what) {
    if (why) *why = what;
}

std::string pixelText(const Image& image, int x, int y) {
    const std::uint8_t* p = image.at(x, y);
    return "(" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " + std::to_string(p[2]) + ")";
}

}  // namespace

bool matchesImage(const Image& image, const std::string& pngPath, int tolerance, std::string* why) {
    const std::string actualPath = beside(pngPath, ".actual.png"), diffPath = beside(pngPath, ".diff.png");
    const char* update = std::getenv("ZVK_UPDATE_GOLDEN");
    if (update && std::strcmp(update, "1") == 0) {
        writeInFolder(image, pngPath);
        say(why, "wrote the golden " + pngPath);
        return true;
    }
    std::remove(actualPath.c_str());  // files of an earlier mismatch
    std::remove(diffPath.c_str());
    Image golden;
    try {
        golden = readPng(pngPath);
    } catch (const std::exception& e) {
        writeInFolder(image, actualPath);
        say(why, std::string(e.what()) + " (ZVK_UPDATE_GOLDEN=1 writes it); the image is in " + actualPath);
        return false;
    }
    if (golden.width != image.width || golden.height != image.height) {
        writeInFolder(image, actualPath);
        say(why, "the image is " + std::to_string(image.width) + "x" + std::to_string(image.height) + ", the golden " +
                     std::to_string(golden.width) + "x" + std::to_string(golden.height) + "; the image is in " + actualPath);
        return false;
    }
    const Difference d = compare(image, golden, tolerance);
    if (d.pixels == 0) return true;
    writeInFolder(image, actualPath);
    writePng(differenceImage(image, golden, tolerance), diffPath);
    std::ostringstream text;
    text << d.pixels << (d.pixels == 1 ? " pixel differs" : " pixels differ") << " from " << pngPath << " by more than "
         << tolerance << " (by up to " << d.largest
         << "), from (" << d.left << ", " << d.top << ") to (" << d.right << ", " << d.bottom << "); the first at ("
         << d.firstX << ", " << d.firstY << ") is " << pixelText(image, d.firstX, d.firstY) << ", the golden's "
         << pixelText(golden, d.firstX, d.firstY) << "; the image is in " << actualPath << ", the difference in red in "
         << diffPath;
    say(why, text.str());
    return false;
}

}  // namespace zvk::testing
