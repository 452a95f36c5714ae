// An example game that embeds the toolkit: its own world and projection, a HUD, and a menu that Esc hides.
#include <GL/glut.h>

#include <array>
#include <cstdio>
#include <string>

#include <zvk/zvk.h>

#include "world.h"

namespace {

Label* hud = nullptr;                 // the tick counter in the top-left corner
std::array<Widget*, 3> menu{};        // the controls that Esc hides and shows
bool menuShown = true;
const unsigned char escapeKey = 27;
int ticks = 0;                        // timer ticks since start-up

void reportName(const std::string& name) { std::printf("Name: %s\n", name.c_str()); }
void reportLevel(const std::string& level) { std::printf("Level: %s\n", level.c_str()); }
void reportVolume(float volume) { std::printf("Volume: %.2f\n", static_cast<double>(volume)); }

void tick(int) { hud->caption = "Tick " + std::to_string(++ticks); }

void key(unsigned char key, int, int) {
    if (key == escapeKey) {
        menuShown = !menuShown;
        for (Widget* control : menu) setShown(control, menuShown);
    } else if (!keysGoToTextInput()) {
        moveCamera(key);  // W, A, S, D steer only while no text input has the keys
    }
}

// A left click that the overlay did not take shoots.
void mouse(int button, int state, int x, int y) {
    if (button == GLUT_LEFT_BUTTON && state == GLUT_DOWN && !controlAt(x, y)) std::printf("Shot at %d %d\n", x, y);
}

void createControls() {
    hud = new Label(0, 0, 0.5f, 0.1f, "Tick 0");
    auto* name = new TextInput(0.6f, 0.05f, 0.4f, 0.12f, "Your name:", 16, reportName);
    auto* levels = new ListBox(0.6f, 0.2f, 0.4f, 0.15f, "Levels", reportLevel);  // seven rows for twelve levels
    for (int i = 1; i <= 12; ++i) levels->addItem("Level " + std::to_string(i));
    auto* volume = new Slider(0.6f, 0.4f, 0.4f, 0.15f, "Volume", reportVolume);
    volume->setValue(0.5f);
    menu = {name, levels, volume};
}

}  // namespace

int main(int argc, char** argv) {
    initFrame("ZVK game", &argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);  // each report reaches a pipe at once
    initWorld();
    displayHook = drawWorld;
    reshapeHook = reshapeWorld;
    timerHook = tick;
    keyboardHook = key;
    mouseHook = mouse;
    createControls();
    runFrame();
}
