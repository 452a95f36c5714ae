// The example game, started in the toolkit's window: its world, its hooks and its controls.
#pragma once

// Sets the modern input rules and the game's hooks and builds its screen; needs initFrame's window.
void startGame();
