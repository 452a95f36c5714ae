// The benchmark program: medians for the demo menu's display pass and cold start on both cell paths, against the peer
// (the menu in Dear ImGui) and the floor (the menu's boxes alone), on all cores and on two, drawText and the list box.
// With the argument "two-cores" it is the run on two cores that the full run starts; with "growth" it prints instead
// how the registry's costs grow with the number of controls, with "idle" what programs left idle cost, and with
// "grid" how the toolkit and the peer draw a grid of more and more controls, and with "log" a text view following
// a long log ("grid two-cores" and "log two-cores": pinned to cores 0 and 1, on an Xvfb of its own).
#include <GL/freeglut.h>
#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/overlay/cell_path.h>
#include <zvk/overlay/draw_text.h>
#include <zvk/widgets/list_box.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/slider.h>

#include "display_frames.h"
#include "fixed.h"
#include "grid.h"
#include "grid_layout.h"
#include "floor_box.h"
#include "growth.h"
#include "growth_cases.h"
#include "idle.h"
#include "interpose.h"
#include "log.h"
#include "pass_sample.h"
#include "peer_process.h"
#include "row.h"
#include "sample_stats.h"
#include "startup.h"
#include "stdout_redirect.h"
#include "test_window.h"
#include "two_cores.h"
#include "xvfb.h"
#include "demo/menu.h"
#include "frame/callbacks.h"
#include "overlay/pass.h"
#include "widgets/widget_registry.h"

namespace {

constexpr int menuFrames = 200;
constexpr int menuBlocks = 4;
constexpr int probeDraws = 40;
constexpr int startupRuns = 10;

const char* pathName(CellPath path) { return path == batchedCells ? "batched" : "per character"; }

// The frames of the menu's four ways of drawing: the toolkit on each cell path, the floor and the peer.
struct MenuSamples {
    std::vector<PassSample> batched, perCharacter, floor, peer;
};

void showAll(const std::vector<Widget*>& controls, bool shown) {
    for (Widget* control : controls) setShown(control, shown);
}

// The demo's menu on both paths, its boxes alone (the slider draws none) and the peer's menu, their frames
// interleaved in blocks so that all meet the same machine.
MenuSamples measureMenus() {
    displayHook = timedScene;
    createMenu();
    std::vector<Widget*> menu, floor;
    forEachShownControl([&menu](Widget& control) { menu.push_back(&control); });
    std::vector<std::unique_ptr<FloorBox>> boxes;
    for (const Widget* control : menu)
        if (!dynamic_cast<const Slider*>(control)) floor.push_back(boxes.emplace_back(std::make_unique<FloorBox>(*control)).get());
    const auto add = [](std::vector<PassSample>& to, const std::vector<PassSample>& from) {
        to.insert(to.end(), from.begin(), from.end());
    };
    PeerProcess peer(menuBlocks, menuFrames);
    MenuSamples samples;
    for (int block = 0; block < menuBlocks; ++block) {
        showAll(floor, false);
        showAll(menu, true);
        add(samples.perCharacter, measureFrames(perCharacterCells, menuFrames));
        add(samples.batched, measureFrames(batchedCells, menuFrames));
        showAll(menu, false);
        showAll(floor, true);
        add(samples.floor, measureFrames(batchedCells, menuFrames));
        add(samples.peer, peer.block());
    }
    showAll(menu, true);
    if (medianOf(samples.perCharacter, &PassSample::calls) == 0) throw std::runtime_error("glDrawPixels was not interposed");
    return samples;
}

std::string ms(const std::vector<PassSample>& samples, double PassSample::*field) {
    return fixed(medianOf(samples, field), 3) + " ms";
}

std::string ratio(const std::vector<PassSample>& over, const std::vector<PassSample>& under, double PassSample::*field) {
    return fixed(medianOf(over, field) / medianOf(under, field), 2) + "x";
}

// One way's display pass and its phases.
void addPassRows(std::vector<Row>& rows, const std::string& name, const std::vector<PassSample>& samples,
                 const std::string& scene, const std::string& overlay) {
    rows.push_back({"menu display pass at 800x600, " + name, ms(samples, &PassSample::whole),
                    std::to_string(samples.size()) + " frames"});
    rows.push_back({"- clear", ms(samples, &PassSample::clear), "start of the pass to the scene"});
    rows.push_back({"- scene", ms(samples, &PassSample::scene), scene});
    rows.push_back({"- overlay", ms(samples, &PassSample::overlay), overlay});
    rows.push_back({"- swap", ms(samples, &PassSample::swap), "glutSwapBuffers"});
}

// The overlays' ratios against their targets; "where" names the cores, if not all.
void addRatioRows(std::vector<Row>& rows, const MenuSamples& s, const std::string& where, const std::string& perCharacterTarget) {
    rows.push_back({"overlay: per character / batched" + where, ratio(s.perCharacter, s.batched, &PassSample::overlay),
                    "target: at least " + perCharacterTarget});
    rows.push_back({"overlay: batched / peer" + where, ratio(s.batched, s.peer, &PassSample::overlay), "target: at most 0.8x"});
    rows.push_back({"overlay: batched / floor" + where, ratio(s.batched, s.floor, &PassSample::overlay), "target: at most 1.2x"});
}

// Every phase of the four ways, the toolkit's glDrawPixels calls, and the ratios.
void addMenuRows(std::vector<Row>& rows, const MenuSamples& s) {
    const std::string toolkitOverlay = "the controls' draws and the echo's one write; echo into a pipe read by a thread";
    for (const auto& [path, samples] : {std::pair{batchedCells, &s.batched}, std::pair{perCharacterCells, &s.perCharacter}}) {
        const std::string name = pathName(path);
        addPassRows(rows, name, *samples, "displayHook, the lit sphere", toolkitOverlay);
        rows.push_back({"glDrawPixels calls a frame, " + name, rangeOf(*samples, &PassSample::calls),
                        rangeOf(*samples, &PassSample::cells) + " glyph cells (GL_FLOAT) + " +
                            rangeOf(*samples, &PassSample::icons) + " icons (GL_UNSIGNED_BYTE)"});
    }
    addPassRows(rows, "floor", s.floor, "displayHook, the lit sphere", "the boxes of the menu's controls (the slider has none), no text, no icons");
    addPassRows(rows, "peer", s.peer, "the same sphere, its own process",
                "Dear ImGui 1.86: back ends' NewFrame to RenderDrawData, the same controls and texts");
    addRatioRows(rows, s, "", "5x");
    rows.push_back({"whole pass: per character / batched", ratio(s.perCharacter, s.batched, &PassSample::whole), ""});
    rows.push_back({"whole pass: batched / peer", ratio(s.batched, s.peer, &PassSample::whole), ""});
}

// The overlays of the four ways and their ratios, from the run on two cores.
std::vector<Row> twoCoreMenuRows(const MenuSamples& s) {
    std::vector<Row> rows;
    const std::string where = ", 2 cores";
    for (const auto& [name, samples] : {std::pair{"batched", &s.batched}, std::pair{"per character", &s.perCharacter},
                                        std::pair{"floor", &s.floor}, std::pair{"peer", &s.peer}})
        rows.push_back({std::string("overlay, ") + name + where, ms(*samples, &PassSample::overlay),
                        std::to_string(samples->size()) + " frames; taskset -c 0,1 and its own Xvfb"});
    addRatioRows(rows, s, where, "3x");
    return rows;
}

// One timed action in the overlay: its time and the glDrawPixels calls and glyph cells of its frame.
struct ProbeSample {
    double milliseconds, calls, cells;
};

// A control that, in place of drawing itself, times an action in the overlay's drawing state, its batch included:
// it draws with the toolkit's calls alone (glFinish changes no state), so on the batched path the action's cells
// wait in the batch, which it draws inside the timed region.
class Probe : public Widget {
public:
    explicit Probe(std::function<void()> action) : Widget(0, 0, 1, 1), action(std::move(action)) {}
    bool drawsThroughBatch() const override { return true; }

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

// Cold starts (no shader cache) of the scene alone, of the menu on each path and of the peer, spawned in turn on the
// bench's X server, which then has no other client.
void addStartupRows(std::vector<Row>& rows) {
    struct Start {
        const char* program;
        const char* argument;
        std::string name;
    };
    const Start starts[] = {{STARTER_PATH, "scene", "scene alone"},
                            {STARTER_PATH, "batched", "menu, batched"},
                            {STARTER_PATH, "per-character", "menu, per-character"},
                            {PEER_PATH, "start", "peer"}};
    constexpr std::size_t count = std::size(starts);
    std::vector<StartupSample> samples[count];
    for (int run = 0; run < startupRuns; ++run)
        for (std::size_t k = 0; k < count; ++k) samples[k].push_back(timeStartup(starts[k].program, starts[k].argument));
    const auto swapOf = [&samples](std::size_t k) { return medianOf(samples[k], &StartupSample::firstSwap); };
    const auto rssOf = [&samples](std::size_t k) { return medianOf(samples[k], &StartupSample::peakRss); };
    const double scene = swapOf(0), peer = swapOf(count - 1), sceneRss = rssOf(0);
    for (std::size_t k = 0; k < count; ++k) {
        const double swap = swapOf(k), rss = rssOf(k);
        std::string swapDetail = std::to_string(startupRuns) + " runs each, MESA_SHADER_CACHE_DISABLE=true";
        std::string rssDetail = "at the first swap";
        if (k > 0) {
            swapDetail = fixed(swap / scene, 2) + "x the scene alone";
            rssDetail = "+" + fixed(rss - sceneRss, 1) + " MiB over the scene alone";
        }
        if (k > 0 && k < count - 1) {
            swapDetail += " (target: at most 1.3x), " + fixed(swap / peer, 2) + "x the peer's (target: at most 1x)";
            rssDetail += " (target: within 3)";
        }
        rows.push_back({"cold start to the first swap, " + starts[k].name, fixed(swap, 1) + " ms", swapDetail});
        rows.push_back({"peak RSS, " + starts[k].name, fixed(rss, 1) + " MiB", rssDetail});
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

// The toolkit's window, at 800x600 unless told, on the current display or a private Xvfb; returns the renderer's name.
std::string openWindow(char* program, std::string size = "800x600+0+0") {
    char geometry[] = "-geometry";
    char* args[] = {program, geometry, size.data(), nullptr};
    int count = 3;
    initFrame("zvk-bench", &count, args);
    waitForFirstReshape();
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

// Every figure in turn, the run on two cores among them.
void run(char* program) {
    std::optional<Xvfb> server;
    if (!std::getenv("DISPLAY")) server.emplace();
    const std::string renderer = openWindow(program);
    std::vector<Row> rows;
    addTextRows(rows);
    addListBoxRows(rows);
    addMenuRows(rows, measureMenus());
    for (const Row& row : twoCoreRows()) rows.push_back(row);
    glutExit();  // the demo starts on a server with no other client drawing
    addStartupRows(rows);
    print(renderer, rows);
}

// The run on two cores: the menu's four ways on an Xvfb of its own, the figures sent to the full run.
void runOnTwoCores(char* program) {
    pinToTwoCores();
    const Xvfb server;
    openWindow(program);
    const std::vector<Row> rows = twoCoreMenuRows(measureMenus());
    glutExit();  // before its X server goes
    sendRows(rows);
}

// The growth figures, in the toolkit's window with no other control.
void runGrowth(char* program) {
    std::optional<Xvfb> server;
    if (!std::getenv("DISPLAY")) server.emplace();
    openWindow(program);
    printGrowth(registryGrowthCases());
    glutExit();  // before its X server goes
}

// The grid's or the log's figures, in the toolkit's window at the grid's size with no other control; on two cores,
// the peer and an Xvfb of its own pinned with it.
void runAtGridSize(char* program, bool twoCores, void (*printFigures)(bool twoCores)) {
    if (twoCores) pinToTwoCores();
    std::optional<Xvfb> server;
    if (twoCores || !std::getenv("DISPLAY")) server.emplace();
    openWindow(program, std::to_string(gridWidth) + "x" + std::to_string(gridHeight) + "+0+0");
    std::printf("cores (nproc): %d\n", coreCount());
    printFigures(twoCores);
    glutExit();  // before its X server goes
}

// The idle figures, on an Xvfb of its own: no other client draws, and the pointer may be moved.
void runIdle() {
    const Xvfb server;
    printIdle();
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);  // the echo goes out unbuffered, as in the demo
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);   // the figures are those of Mesa's software renderer
    try {
        if (argc > 1 && std::strcmp(argv[1], "two-cores") == 0)
            runOnTwoCores(argv[0]);
        else if (argc > 1 && std::strcmp(argv[1], "growth") == 0)
            runGrowth(argv[0]);
        else if (argc > 1 && std::strcmp(argv[1], "grid") == 0)
            runAtGridSize(argv[0], argc > 2 && std::strcmp(argv[2], "two-cores") == 0, printGrid);
        else if (argc > 1 && std::strcmp(argv[1], "log") == 0)
            runAtGridSize(argv[0], argc > 2 && std::strcmp(argv[2], "two-cores") == 0, printLog);
        else if (argc > 1 && std::strcmp(argv[1], "idle") == 0)
            runIdle();
        else
            run(argv[0]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zvk-bench: %s\n", error.what());
        return 1;
    }
}
