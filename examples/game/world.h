// The example game's world: a textured ground under fog, seen from a camera that walks over it.
#pragma once

// Builds the ground's texture; needs the GL context.
void initWorld();
// The display hook: the ground, leaving its texture enabled and the fog on.
void drawWorld();
// The reshape hook: the game's own perspective projection.
void reshapeWorld(int width, int height);
// Moves the camera for W, A, S or D and reports where it stands; false for any other key.
bool moveCamera(unsigned char key);
