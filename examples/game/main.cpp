// The example game's program: the toolkit's window, the game in it, and the frame loop.
#include <zvk/frame/frame.h>

#include "game.h"

int main(int argc, char** argv) {
    initFrame("ZVK game", &argc, argv);
    startGame();
    runFrame();
}
