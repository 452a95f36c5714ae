// The benchmark program: medians for the demo menu's display pass and cold start on both cell paths, drawText and the list box.
#include <GL/freeglut.h>
#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "demo/menu.h"
#include "demo/scene.h"
#include "frame/frame.h"
#include "frame/registry.h"
#include "interpose.h"
#include "startup.h"
#include "stdout_redirect.h"
#include "stdout_sink.h"
#include "text/overlay_batch.h"
#include "text/draw_text.h"
#include "widgets/list_box.h"
#include "xvfb.h"

namespace {

constexpr int warmUpFrames = 5;
constexpr int menuFrames = 200;
constexpr int probeDraws = 40;
constexpr int startupRuns = 10;

// The middle value, or the mean of the two middle ones.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The lowest and highest value, as "7" or "5 to 7".
template <typename Sample>
std::string rangeOf(const std::vector<Sample>& samples, double Sample::*field) {
    const auto less = [field](const Sample& a, const Sample& b) { return a.*field < b.*field; };
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end(), less);
    const long lowest = std::lround((*low).*field), highest = std::lround((*high).*field);
    return lowest == highest ? std::to_string(lowest) : std::to_string(lowest) + " to " + std::to_string(highest);
}

// The median of one field over the samples.
template <typename Sample>
double medianOf(const std::vector<Sample>& samples, double Sample::*field) {
    std::vector<double> values;
    for (const Sample& sample : samples) values.push_back(sample.*field);
    return median(values);
}

// The value with the given number of decimals.
std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

const char* pathName(CellPath path) { return path == batchedCells ? "batched" : "per character"; }

struct Row {
    std::string figure;
    std::string value;  // a median time, or the range of a count over the frames
    std::string detail;
};

// One display pass of the menu: its phases in milliseconds and what it drew with glDrawPixels.
struct PassSample {
    double clear, scene, overlay, swap, whole;
    double calls, cells, icons;
};

Clock::time_point sceneStart;
Clock::time_point sceneEnd;

// The demo's scene hook between two glFinish calls, so that its rendering, and only its, falls inside its time.
void timedScene() {
    glFinish();
    sceneStart = Clock::now();
    drawScene();
    glFinish();
    sceneEnd = Clock::now();
}

PassSample menuPass() {
    sceneTick(0);  // the sphere moves on between frames, as the demo's timer makes it
    pass = PassRecord{};
    const auto start = Clock::now();
    displayFrame();
    return {milliseconds(sceneStart - start), milliseconds(sceneEnd - sceneStart),
            milliseconds(pass.swapStart - sceneEnd), milliseconds(pass.swapEnd - pass.swapStart),
            milliseconds(pass.swapEnd - start), static_cast<double>(pass.drawPixelsCalls),
            static_cast<double>(pass.glyphCells), static_cast<double>(pass.icons)};
}

// The demo's scene and menu, drawn frame after frame on one path with the echo going into a pipe read at once.
std::vector<PassSample> measureMenu(CellPath path) {
    const StdoutSink sink;
    cellPath = path;
    std::vector<PassSample> samples;
    for (int i = 0; i < warmUpFrames + menuFrames; ++i) {
        const PassSample sample = menuPass();
        if (i >= warmUpFrames) samples.push_back(sample);
    }
    cellPath = batchedCells;
    return samples;
}

// The menu's pass on each path, the two paths' frames interleaved in blocks so that both meet the same machine.
void addMenuRows(std::vector<Row>& rows) {
    displayHook = timedScene;
    createMenu();
    std::vector<PassSample> batched, perCharacter;
    for (int block = 0; block < 4; ++block) {
        for (const PassSample& s : measureMenu(perCharacterCells)) perCharacter.push_back(s);
        for (const PassSample& s : measureMenu(batchedCells)) batched.push_back(s);
    }
    if (medianOf(perCharacter, &PassSample::calls) == 0) throw std::runtime_error("glDrawPixels was not interposed");
    const auto ms = [](const std::vector<PassSample>& samples, double PassSample::*field) {
        return fixed(medianOf(samples, field), 3) + " ms";
    };
    for (const auto& [path, samples] : {std::pair{batchedCells, &batched}, std::pair{perCharacterCells, &perCharacter}}) {
        const std::string name = pathName(path);
        rows.push_back({"menu display pass at 800x600, " + name, ms(*samples, &PassSample::whole),
                        std::to_string(samples->size()) + " frames; echo into a pipe read by a thread"});
        rows.push_back({"- clear", ms(*samples, &PassSample::clear), "start of the pass to the scene hook"});
        rows.push_back({"- scene (displayHook)", ms(*samples, &PassSample::scene), "lit sphere"});
        rows.push_back({"- overlay", ms(*samples, &PassSample::overlay), "the controls' draws and the echo's one write"});
        rows.push_back({"- swap", ms(*samples, &PassSample::swap), "glutSwapBuffers"});
        rows.push_back({"glDrawPixels calls a frame, " + name, rangeOf(*samples, &PassSample::calls),
                        rangeOf(*samples, &PassSample::cells) + " glyph cells (GL_FLOAT) + " +
                            rangeOf(*samples, &PassSample::icons) + " icons (GL_UNSIGNED_BYTE)"});
    }
    const auto ratio = [&](double PassSample::*field) {
        return fixed(medianOf(perCharacter, field) / medianOf(batched, field), 2) + "x";
    };
    rows.push_back({"overlay: per character / batched", ratio(&PassSample::overlay), "target: at least 5x (3x on 2 cores)"});
    rows.push_back({"whole pass: per character / batched", ratio(&PassSample::whole), ""});
}

// One timed action in the overlay: its time and the glDrawPixels calls and glyph cells of its frame.
struct ProbeSample {
    double milliseconds, calls, cells;
};

// A control that, in place of drawing itself, times an action in the overlay's drawing state, its batch included.
class Probe : public Widget {
public:
    explicit Probe(std::function<void()> action) : Widget(0, 0, 1, 1), action(std::move(action)) {}

    void draw() override {
        glFinish();
        const auto start = Clock::now();
        action();
        flushOverlay();
        glFinish();
        lastMilliseconds = milliseconds(Clock::now() - start);
    }

    double lastMilliseconds = 0;

private:
    std::function<void()> action;
};

// Display passes with the probe as the only control and no scene.
std::vector<ProbeSample> timeInOverlay(std::function<void()> action) {
    Probe probe(std::move(action));
    std::vector<ProbeSample> samples;
    for (int i = 0; i < warmUpFrames + probeDraws; ++i) {
        pass = PassRecord{};
        displayFrame();
        if (i >= warmUpFrames)
            samples.push_back({probe.lastMilliseconds, static_cast<double>(pass.drawPixelsCalls),
                               static_cast<double>(pass.glyphCells)});
    }
    return samples;
}

// Words and spaces, cut to the length.
std::string wrappingText(std::size_t length) {
    std::string text;
    while (text.size() < length) text += "Words wrap at spaces in a box ";
    text.resize(length);
    return text;
}

// drawText of a text that wraps in a 1.8 x 1.8 box (67 cells a line at 800x600) on each path, the echo into /dev/null.
void addTextRows(std::vector<Row>& rows) {
    const StdoutRedirect quiet(StdoutRedirect::discard);
    for (const CellPath path : {batchedCells, perCharacterCells})
        for (const int length : {10, 100, 1000}) {
            const std::string text = wrappingText(static_cast<std::size_t>(length));
            const int size = static_cast<int>(text.size());
            cellPath = path;
            const auto samples = timeInOverlay([&text, size] { drawText(-0.9f, 0.9f, 1.8f, 1.8f, text.c_str(), size); });
            cellPath = batchedCells;
            const double call = medianOf(samples, &ProbeSample::milliseconds);
            rows.push_back({"drawText, " + std::to_string(length) + " characters, " + pathName(path),
                            fixed(1000 * call / length, 2) + " us/char",
                            fixed(call, 3) + " ms a call, " + rangeOf(samples, &ProbeSample::cells) +
                                " glDrawPixels cells; echo into /dev/null"});
        }
}

// The demo's list box, in its place, with more and more items; rows below the window still cost a call each.
void addListBoxRows(std::vector<Row>& rows) {
    const StdoutRedirect quiet(StdoutRedirect::discard);
    for (const int count : {10, 100, 1000}) {
        ListBox box(0.75f, 0.6f, 0.25f, 0.4f, "My list box", nullptr);
        unregisterWidget(&box);  // drawn by the probe alone
        for (int i = 1; i <= count; ++i) box.addItem("Item " + std::to_string(i));
        const auto samples = timeInOverlay([&box] { box.draw(); });
        const double draw = medianOf(samples, &ProbeSample::milliseconds);
        rows.push_back({"list box draw, " + std::to_string(count) + " items", fixed(draw, 3) + " ms",
                        fixed(1000 * draw / count, 2) + " us an item, " +
                            rangeOf(samples, &ProbeSample::calls) + " glDrawPixels calls; echo into /dev/null"});
    }
}

// Cold starts (no shader cache) of the scene alone and of the menu on each path, spawned in turn on the bench's
// X server, which then has no other client.
void addStartupRows(std::vector<Row>& rows) {
    const char* starts[] = {"scene", "batched", "per-character"};
    std::vector<StartupSample> samples[3];
    for (int run = 0; run < startupRuns; ++run)
        for (std::size_t k = 0; k < 3; ++k) samples[k].push_back(timeStartup(starts[k]));
    const double scene = medianOf(samples[0], &StartupSample::firstSwap);
    const double sceneRss = medianOf(samples[0], &StartupSample::peakRss);
    const std::string runs = std::to_string(startupRuns) + " runs each, MESA_SHADER_CACHE_DISABLE=true";
    for (std::size_t k = 0; k < 3; ++k) {
        const double swap = medianOf(samples[k], &StartupSample::firstSwap);
        const double rss = medianOf(samples[k], &StartupSample::peakRss);
        const std::string what = k == 0 ? "scene alone" : std::string("menu, ") + starts[k];
        rows.push_back({"cold start to the first swap, " + what, fixed(swap, 1) + " ms",
                        k == 0 ? runs : fixed(swap / scene, 2) + "x the scene alone (target: at most 1.3x)"});
        rows.push_back({"peak RSS, " + what, fixed(rss, 1) + " MiB",
                        k == 0 ? "at the first swap" : "+" + fixed(rss - sceneRss, 1) + " MiB over the scene alone (target: within 3)"});
    }
}

// The cores this process may run on, as nproc counts them.
int coreCount() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    sched_getaffinity(0, sizeof cores, &cores);
    return CPU_COUNT(&cores);
}

// The first processor's model name.
std::string cpuModel() {
    std::ifstream info("/proc/cpuinfo");
    const std::string key = "model name";
    for (std::string line; std::getline(info, line);)
        if (line.compare(0, key.size(), key) == 0) return line.substr(line.find(':') + 2);
    return "unknown";
}

// The machine, then the figures as a Markdown table.
void print(const std::string& renderer, const std::vector<Row>& rows) {
    std::printf("cores (nproc): %d\nCPU: %s\nGL_RENDERER: %s\n\n", coreCount(), cpuModel().c_str(), renderer.c_str());
    std::printf("Times are medians, each region ended by glFinish; counts are their range over the frames.\n\n");
    std::printf("| %-38s | %14s | %s |\n|%s|%s|%s|\n", "figure", "value", "detail", std::string(40, '-').c_str(),
                std::string(15, '-').append(":").c_str(), std::string(3, '-').c_str());
    for (const Row& row : rows)
        std::printf("| %-38s | %14s | %s |\n", row.figure.c_str(), row.value.c_str(), row.detail.c_str());
}

// The toolkit's window at 800x600 on the current display or a private Xvfb, then every figure in turn.
void run(char* program) {
    std::optional<Xvfb> server;
    if (!std::getenv("DISPLAY")) server.emplace();
    char geometry[] = "-geometry";
    char size[] = "800x600+0+0";
    char* args[] = {program, geometry, size, nullptr};
    int count = 3;
    initFrame("zvk-bench", &count, args);
    while (windowWidth == 0) glutMainLoopEvent();  // until GLUT has reshaped the mapped window
    const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    std::vector<Row> rows;
    addTextRows(rows);
    addListBoxRows(rows);
    addMenuRows(rows);
    glutExit();  // the demo starts on a server with no other client drawing
    addStartupRows(rows);
    print(renderer, rows);
}

}  // namespace

int main(int, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);  // the echo goes out unbuffered, as in the demo
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);   // the figures are those of Mesa's software renderer
    try {
        run(argv[0]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zvk-bench: %s\n", error.what());
        return 1;
    }
}
