// An example game that embeds the toolkit under the modern input rules: its own world and projection, a HUD in the
// window's top-left corner with the pilot's name under it (a Russian text kept in UTF-8, as a game's text files
// hold it, and converted when it changes), a settings panel in the top-right one (F2 or Esc hides and shows it) with
// a check box, a choice, a disabled button and a row of two buttons, an options window (F3) with tabs whose quality
// drop-down keeps in step with the settings' choice, a status panel in the bottom-right one with the health, a list
// of sectors that grows (E) and shrinks (R) and a log of lines, one for each event, a name field that edits at its
// caret with the clipboard, a toast when a name is entered, a quit dialog over the panel that deletes itself, a modal
// "Game over" dialog (G) whose OK button deletes it, W, A, S, D (or the keys the options bind) held to walk, and a
// left click that the overlay did not take shoots.
#include <GL/glut.h>

#include <cstdio>
#include <memory>
#include <string>

#include <zvk/zvk.h>

#include "game.h"
#include "options.h"
#include "world.h"

namespace {

const unsigned char escapeKey = 27;
const int toastTicks = 20;
const int logLines = 20;  // the log keeps its last lines
// The HUD's texts, in UTF-8.
const std::string pilotText = "Пилот: ";
const std::string noNameText = "без имени";

// The game's state. The controls' callbacks capture what they use; GLUT's hooks, plain functions, reach it through
// `game`.
struct Game {
    Label* hud = nullptr;              // the tick counter in the top-left corner
    Label* pilot = nullptr;            // the pilot's name under it
    Panel* settings = nullptr;         // the name, the levels, the volume, Quit and the rest, in rows
    Button* quit = nullptr;
    int ticks = 0;                     // timer ticks since start-up
    int walking = -1;                  // the walking key held down, -1 for none
    bool walkingSpecial = false;       // whether it is GLUT's code of a special key
    Choice* quality = nullptr;         // in step with the options window's drop-down
    std::unique_ptr<Label> toast;      // "Saved ..." for a while after a name is entered
    int toastUntil = 0;                // the tick at which the toast goes
    std::unique_ptr<Label> question;   // the quit dialog, while it is open: its question
    std::unique_ptr<Button> stay;      // and its button, which lies on Quit
    Panel* gameOver = nullptr;         // the modal dialog, while it is open
    ProgressBar* health = nullptr;     // lower with every shot
    ListBox* sectors = nullptr;        // explored with E, lost with R
    int explored = 0;                  // sectors explored so far
    TextView* log = nullptr;           // what happened, a line for each event, the last one in view
} game;

// A line of the log, in words of its own: the standard output's reports stay apart from the overlay's echo.
void logLine(Game& state, const std::string& line) { state.log->appendLine(line); }

void tick(int) {
    game.hud->caption = "Tick " + std::to_string(++game.ticks);
    if (game.walking >= 0) moveCamera(game.walking, game.walkingSpecial);
    if (game.toast && game.ticks >= game.toastUntil) game.toast.reset();
}

// A toast made while the player types: under the modern rules it leaves the keys with the name field.
void saved(Game& state, const std::string& name) {
    std::printf("Name: %s\n", name.c_str());
    logLine(state, "pilot " + name);
    state.pilot->caption = toWindows1251(pilotText) + name;
    state.toast = std::make_unique<Label>(0, 0, 0, 0, "Saved " + name);
    anchorTo(state.toast.get(), Anchor::bottom, 0, 1, 30, 2);
    state.toastUntil = state.ticks + toastTicks;
}

// The quit dialog: its button lies on the Quit button, takes the keys when the dialog appears, and deletes the
// whole dialog, itself included, in its callback.
void openQuitDialog(Game& state) {
    std::puts("Quit pressed");
    logLine(state, "asked to quit");
    state.question = std::make_unique<Label>(0, 0, 0, 0, "Really quit?");
    anchorTo(state.question.get(), Anchor::topRight, 32, 30, 14, 2);
    state.stay = std::make_unique<Button>(0, 0, 0, 0, "Stay", [&state] {
        std::puts("Stayed");
        logLine(state, "stayed");
        state.question.reset();
        state.stay.reset();
    });
    static_cast<Rect&>(*state.stay) = *state.quit;
    setFocus(state.stay.get());
}

// The modal dialog: nothing else takes input while it is shown, and its OK button deletes it.
void openGameOver(Game& state) {
    if (state.gameOver) return;
    std::puts("Game over");
    logLine(state, "game over");
    state.gameOver = new Panel(0, 0, 0, 0, "Game over");
    anchorTo(state.gameOver, Anchor::centre, 0, 0, 24, 9);
    state.gameOver->addRow(new Button(0, 0, 0, 0, "OK", [&state] {
        std::puts("Game restarted");
        logLine(state, "restarted");
        delete state.gameOver;  // its button, the one calling, goes with it
        state.gameOver = nullptr;
    }), 3);
    setModal(state.gameOver, true);
}

// The quality, from the settings' choice or the options' drop-down: both show it.
void chooseQuality(Game& state, int index) {
    std::printf("Quality: %d\n", index);
    logLine(state, "quality " + std::to_string(index));
    state.quality->setIndex(index);
    showQuality(index);
}

// A walking key steps at once and walks on with the ticks while held.
bool startWalking(int key, bool special) {
    if (keysGoToTextInput() || !moveCamera(key, special)) return false;
    game.walking = key, game.walkingSpecial = special;
    return true;
}

void stopWalking(int key, bool special) {
    if (key == game.walking && special == game.walkingSpecial) game.walking = -1;
}

void keyDown(unsigned char key, int, int) {
    if (key == escapeKey) {
        setShown(game.settings, !isShown(game.settings));
    } else if (keysGoToTextInput() || startWalking(key, false)) {
        return;  // the name field has the keys, or the key walks
    } else if (key == 'g') {
        openGameOver(game);
    } else if (key == 'e') {
        game.sectors->addItem("Sector " + std::to_string(++game.explored));
        logLine(game, "explored sector " + std::to_string(game.explored));
    } else if (key == 'r') {
        if (!game.sectors->items.empty()) logLine(game, "lost a sector");
        game.sectors->removeItem(0);
    }
}

void keyUp(unsigned char key, int, int) { stopWalking(key, false); }

void specialKey(int key, int, int) {
    if (key == GLUT_KEY_F2) setShown(game.settings, !isShown(game.settings));
    else if (key == GLUT_KEY_F3) toggleOptions();
    else startWalking(key, true);
}

void specialKeyUp(int key, int, int) { stopWalking(key, true); }

void mouse(int button, int state, int x, int y) {
    if (button != GLUT_LEFT_BUTTON || state != GLUT_DOWN || overlayTookEvent()) return;
    std::printf("Shot at %d %d\n", x, y);
    game.health->setValue(game.health->value - 0.1f);
    std::printf("Health: %d\n", static_cast<int>(game.health->value * 100 + 0.5f));
    logLine(game, "fired " + std::to_string(x) + " " + std::to_string(y));
}

// The status panel: the health, the sectors and the log.
void createStatus(Game& state) {
    auto* status = new Panel(0, 0, 0, 0, "Status");
    anchorTo(status, Anchor::bottomRight, 1, 1, 30, 23);
    state.health = new ProgressBar(0, 0, 0, 0, "Health");
    state.health->setValue(1);
    status->addRow(state.health, 4);
    state.sectors = new ListBox(0, 0, 0, 0, "Sectors", [&state](const std::string& sector) {
        std::printf("Sector: %s\n", sector.c_str());
        logLine(state, sector + " chosen");
    });
    status->addRow(state.sectors, 7);
    state.log = new TextView(0, 0, 0, 0, "");
    state.log->follow = true;
    state.log->setMaxLines(logLines);
    status->addRow(state.log, 6);
}

void createControls(Game& state) {
    state.hud = new Label(0, 0, 0, 0, "Tick 0");
    anchorTo(state.hud, Anchor::topLeft, 0, 0, 20, 2);
    state.pilot = new Label(0, 0, 0, 0, toWindows1251(pilotText + noNameText));
    anchorTo(state.pilot, Anchor::topLeft, 0, 2, 30, 2);
    state.settings = new Panel(0, 0, 0, 0, "Settings (F2)");
    anchorTo(state.settings, Anchor::topRight, 1, 1, 30, 49);
    state.settings->addRow(new TextInput(0, 0, 0, 0, "Your name:", 16, [&state](const std::string& text) { saved(state, text); }), 6);
    auto* levels = new ListBox(0, 0, 0, 0, "Levels", [&state](const std::string& level) {
        std::printf("Level: %s\n", level.c_str());
        logLine(state, level + " chosen");
    });
    for (int i = 1; i <= 12; ++i) levels->addItem("Level " + std::to_string(i));
    state.settings->addRow(levels, 11);  // seven rows for twelve levels
    auto* volume = new Slider(0, 0, 0, 0, "Volume", [&state](float value) {
        std::printf("Volume: %.2f\n", static_cast<double>(value));
        logLine(state, "volume " + std::to_string(static_cast<int>(value * 100 + 0.5f)));
    });
    volume->setValue(0.5f);
    state.settings->addRow(volume, 6);
    state.quit = new Button(0, 0, 0, 0, "Quit", [&state] { openQuitDialog(state); });
    state.settings->addRow(state.quit, 3);
    state.settings->addRow(new Checkbox(0, 0, 0, 0, "Sound", [&state](bool on) {
        std::printf("Sound: %s\n", on ? "on" : "off");
        logLine(state, on ? "sound on" : "sound off");
    }), 3);
    state.quality = new Choice(0, 0, 0, 0, "Quality", {"Low", "Medium", "High"}, [&state](int index) { chooseQuality(state, index); });
    state.settings->addRow(state.quality, 3);
    auto* online = new Button(0, 0, 0, 0, "Online", [] { std::puts("Online pressed"); });
    state.settings->addRow(online, 3);
    setEnabled(online, false);  // not in this version
    auto* save = new Button(0, 0, 0, 0, "Save", [&state] {
        std::puts("Save pressed");
        logLine(state, "game saved");
    });
    auto* load = new Button(0, 0, 0, 0, "Load", [&state] {
        std::puts("Load pressed");
        logLine(state, "game loaded");
    });
    state.settings->addRow({{save, 0}, {load, 0}}, 3);  // side by side, sharing the width
    createStatus(state);
    createOptions({[&state](const std::string& line) { logLine(state, line); }, [&state](int index) { chooseQuality(state, index); }});
    setFocus(nullptr);  // the player steers until a click gives a control the keys
}

}  // namespace

void startGame() {
    setInputRules(InputRules::modern);
    setFontGlyphs(FontGlyphs::fullAscii);  // "Settings (F2)", "Options (F3)" and the log's marks
    glutIgnoreKeyRepeat(1);  // a held key walks on with the ticks, from its press to its release
    std::setvbuf(stdout, nullptr, _IONBF, 0);  // each report reaches a pipe at once
    initWorld();
    displayHook = drawWorld;
    reshapeHook = reshapeWorld;
    timerHook = tick;
    keyboardHook = keyDown;
    keyboardUpHook = keyUp;
    specialHook = specialKey;
    specialUpHook = specialKeyUp;
    mouseHook = mouse;
    createControls(game);
}
