// An example tool that embeds the toolkit under the modern input rules and draws on demand: a generated heightmap as
// a lit mesh that a left drag over the scene orbits, and a settings panel on the window's right edge with the height
// scale, wireframe, a colour map, a preset's name with Load beside it, the presets loaded, the load's progress,
// Export (once a preset is loaded), About (a modal dialog) and a log of lines. What the user does is reported on
// standard output.
#include <GL/glut.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <zvk/zvk.h>

#include "terrain.h"
#include "viewer.h"

namespace {

const std::vector<std::string> colourMaps = {"Terrain", "Heat", "Grey"};  // in terrain.h's order
const float startScale = 0.5f;       // the height scale at start-up
const float loadStep = 0.25f;        // a load's progress at each timer tick
const float degreesPerPixel = 0.5f;  // the camera's turn for the pointer's motion
const int logLines = 50;             // the log keeps its last lines

// The viewer's state. The controls' callbacks capture what they use; GLUT's hooks reach it through `viewer`.
struct Viewer {
    TextInput* preset = nullptr;   // the name of the preset to load
    ListBox* recent = nullptr;     // the presets loaded, each once
    ProgressBar* progress = nullptr;
    Button* exporter = nullptr;    // disabled until a preset is loaded
    TextView* log = nullptr;       // what happened, a line for each event
    Panel* about = nullptr;        // the modal dialog, hidden until About
    std::string loading;           // the preset being loaded
    std::string loaded;            // the last one loaded, which Export writes
    bool orbiting = false;         // a left drag that began over the scene is under way
    bool orbited = false;          // and it has turned the camera
    int lastX = 0, lastY = 0;      // where the pointer was at its last motion
} viewer;

// The load's end: the heights made, the name among the recent ones and in the log, Export enabled.
void finishLoad(Viewer& v) {
    generateTerrain(v.loading);
    if (std::find(v.recent->items.begin(), v.recent->items.end(), v.loading) == v.recent->items.end())
        v.recent->addItem(v.loading);
    v.loaded = v.loading;
    setEnabled(v.exporter, true);
    std::printf("Loaded: %s\n", v.loaded.c_str());
    v.log->appendLine(v.loaded + " loaded");
}

// A timer tick while a load is under way: the timer runs for the load alone, as on-demand drawing allows.
void loadTick(int) {
    viewer.progress->setValue(viewer.progress->value + loadStep);
    if (viewer.progress->value < 1) return;
    timerHook = nullptr;
    finishLoad(viewer);
}

void startLoad(Viewer& v, const std::string& name) {
    if (name.empty()) {
        v.log->appendLine("no preset named");
        return;
    }
    std::printf("Load: %s\n", name.c_str());
    v.log->appendLine("loading " + name);
    v.loading = name;
    v.progress->setValue(0);
    timerHook = loadTick;
}

void exportLoaded(Viewer& v) {
    std::printf("Exported: %s\n", v.loaded.c_str());
    v.log->appendLine(v.loaded + " exported");
}

// A left drag that begins over the scene, not over the panel, orbits the camera until its release.
void mouse(int button, int state, int x, int y) {
    if (button != GLUT_LEFT_BUTTON) return;
    if (state == GLUT_DOWN) {
        viewer.orbiting = !overlayTookEvent();
        viewer.orbited = false;
        viewer.lastX = x, viewer.lastY = y;
    } else if (viewer.orbiting) {
        viewer.orbiting = false;
        if (viewer.orbited)
            std::printf("Orbit: yaw %.0f pitch %.0f\n", static_cast<double>(cameraYaw()), static_cast<double>(cameraPitch()));
    }
}

void motion(int x, int y) {
    if (!viewer.orbiting) return;
    orbit(degreesPerPixel * static_cast<float>(x - viewer.lastX), degreesPerPixel * static_cast<float>(y - viewer.lastY));
    viewer.lastX = x, viewer.lastY = y;
    viewer.orbited = true;
}

// The scene's settings: the height scale, wireframe and the colour map.
void addSceneRows(Panel* panel) {
    auto* scale = new Slider(0, 0, 0, 0, "Height scale", [](float value) {
        std::printf("Height: %.2f\n", static_cast<double>(value));
        setHeightScale(value);
    });
    scale->setValue(startScale);
    setHeightScale(startScale);
    panel->addRow(scale);
    panel->addRow(new Checkbox(0, 0, 0, 0, "Wireframe", [](bool on) {
        std::printf("Wireframe: %s\n", on ? "on" : "off");
        setWireframe(on);
    }));
    panel->addRow(new Choice(0, 0, 0, 0, "Colours", colourMaps, [](int index) {
        std::printf("Colours: %s\n", colourMaps[static_cast<std::size_t>(index)].c_str());
        setColourMap(index);
    }));
}

// The presets: the name and Load in one row, the recent ones, the progress, Export and About, the log.
void addPresetRows(Viewer& v, Panel* panel) {
    v.preset = new TextInput(0, 0, 0, 0, "Preset:", 20, [&v](const std::string& name) { startLoad(v, name); });
    auto* load = new Button(0, 0, 0, 0, "Load", [&v] { startLoad(v, v.preset->textString()); });
    panel->addRow({{v.preset, 0}, {load, 8}});
    v.recent = new ListBox(0, 0, 0, 0, "Recent", [&v](const std::string& name) {
        v.preset->setText(name);
        startLoad(v, name);
    });
    panel->addRow(v.recent, 7);
    v.progress = new ProgressBar(0, 0, 0, 0, "Loading");
    panel->addRow(v.progress);
    v.exporter = new Button(0, 0, 0, 0, "Export", [&v] { exportLoaded(v); });
    setEnabled(v.exporter, false);
    auto* about = new Button(0, 0, 0, 0, "About", [&v] {
        std::puts("About opened");
        setShown(v.about, true);
    });
    panel->addRow({{v.exporter, 0}, {about, 0}});
    v.log = new TextView(0, 0, 0, 0, "");
    v.log->follow = true;
    v.log->setMaxLines(logLines);
    panel->addRow(v.log, 6);
}

// The About dialog, made once and shown by About: while it is shown nothing else takes input; OK hides it.
void createAbout(Viewer& v) {
    v.about = new Panel(0, 0, 0, 0, "About");
    v.about->addRow(new Label(0, 0, 0, 0, "ZVK viewer: heightmaps on demand"));
    v.about->addRow(new Button(0, 0, 0, 0, "OK", [&v] {
        std::puts("About closed");
        setShown(v.about, false);
    }));
    anchorTo(v.about, Anchor::centre, 0, 0, 36, v.about->naturalHeight());
    setShown(v.about, false);
    setModal(v.about, true);
}

void createControls(Viewer& v) {
    auto* panel = new Panel(0, 0, 0, 0, "Heightmap");
    addSceneRows(panel);
    addPresetRows(v, panel);
    anchorTo(panel, Anchor::topRight, 1, 1, 30, panel->naturalHeight());
    createAbout(v);
    setFocus(nullptr);  // no control has the keys until a click gives them one
}

}  // namespace

void startViewer() {
    setInputRules(InputRules::modern);
    setRedrawMode(RedrawMode::onDemand);  // a tool: a frame only when something has changed
    initTerrain();
    displayHook = drawTerrain;
    reshapeHook = reshapeTerrain;
    mouseHook = mouse;
    motionHook = motion;
    createControls(viewer);
}
