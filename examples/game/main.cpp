// An example game that embeds the toolkit under the modern input rules: its own world and projection, a HUD, a
// menu that Esc hides, a toast when a name is entered, a quit dialog over the menu that deletes itself, W, A, S, D
// held to walk, and a left click that the overlay did not take shoots.
#include <GL/glut.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include <zvk/zvk.h>

#include "world.h"

namespace {

const unsigned char escapeKey = 27;

// The game's state. The controls' callbacks capture what they report into; GLUT's hooks, plain functions, reach it
// through `game`.
struct Game {
    Label* hud = nullptr;            // the tick counter in the top-left corner
    std::array<Widget*, 4> menu{};   // the controls that Esc hides and shows
    bool menuShown = true;
    int ticks = 0;                   // timer ticks since start-up
    unsigned char walking = 0;       // the W, A, S or D key held down, 0 for none
    std::unique_ptr<Label> toast;    // "Saved ..." for a while after a name is entered
    int toastUntil = 0;              // the tick at which the toast goes
    std::array<std::unique_ptr<Widget>, 2> dialog;  // the quit dialog's question and its button, while it is open
} game;

const int toastTicks = 20;

void tick(int) {
    game.hud->caption = "Tick " + std::to_string(++game.ticks);
    if (game.walking) moveCamera(game.walking);
    if (game.toast && game.ticks >= game.toastUntil) game.toast.reset();
}

// A toast made while the player types: under the modern rules it leaves the keys with the name field.
void saved(Game& state, const std::string& name) {
    std::printf("Name: %s\n", name.c_str());
    state.toast = std::make_unique<Label>(0, 0.9f, 0.5f, 0.1f, "Saved " + name);
    state.toastUntil = state.ticks + toastTicks;
}

// The quit dialog, over the menu: its button lies on the Quit button, takes the keys when the dialog appears, and
// deletes the whole dialog, itself included, in its callback.
void openDialog(Game& state) {
    std::puts("Quit pressed");
    state.dialog[0] = std::make_unique<Label>(0.55f, 0.5f, 0.45f, 0.1f, "Really quit?");
    state.dialog[1] = std::make_unique<Button>(0.6f, 0.6f, 0.4f, 0.1f, "Stay", [&state] {
        std::puts("Stayed");
        for (auto& control : state.dialog) control.reset();
    });
    setFocus(state.dialog[1].get());
}

void keyDown(unsigned char key, int, int) {
    if (key == escapeKey) {
        game.menuShown = !game.menuShown;
        for (Widget* control : game.menu) setShown(control, game.menuShown);
    } else if (!keysGoToTextInput() && moveCamera(key)) {
        game.walking = key;  // W, A, S, D steer only while no text input has the keys, and walk on while held
    }
}

void keyUp(unsigned char key, int, int) {
    if (key == game.walking) game.walking = 0;
}

void mouse(int button, int state, int x, int y) {
    if (button == GLUT_LEFT_BUTTON && state == GLUT_DOWN && !overlayTookEvent()) std::printf("Shot at %d %d\n", x, y);
}

void createControls(Game& state) {
    state.hud = new Label(0, 0, 0.5f, 0.1f, "Tick 0");
    auto* name = new TextInput(0.6f, 0.05f, 0.4f, 0.12f, "Your name:", 16,
                               [&state](const std::string& text) { saved(state, text); });
    auto* levels = new ListBox(0.6f, 0.2f, 0.4f, 0.15f, "Levels", [](const std::string& level) {
        std::printf("Level: %s\n", level.c_str());
    });  // seven rows for twelve levels
    for (int i = 1; i <= 12; ++i) levels->addItem("Level " + std::to_string(i));
    auto* volume = new Slider(0.6f, 0.4f, 0.4f, 0.15f, "Volume",
                              [](float value) { std::printf("Volume: %.2f\n", static_cast<double>(value)); });
    volume->setValue(0.5f);
    auto* quit = new Button(0.6f, 0.6f, 0.4f, 0.1f, "Quit", [&state] { openDialog(state); });
    state.menu = {name, levels, volume, quit};
    setFocus(nullptr);  // the player steers until a click gives a control the keys
}

}  // namespace

int main(int argc, char** argv) {
    initFrame("ZVK game", &argc, argv);
    setInputRules(InputRules::modern);
    glutIgnoreKeyRepeat(1);  // a held key walks on with the ticks, from its press to its release
    std::setvbuf(stdout, nullptr, _IONBF, 0);  // each report reaches a pipe at once
    initWorld();
    displayHook = drawWorld;
    reshapeHook = reshapeWorld;
    timerHook = tick;
    keyboardHook = keyDown;
    keyboardUpHook = keyUp;
    mouseHook = mouse;
    createControls(game);
    runFrame();
}
