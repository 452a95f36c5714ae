// The example game's world: a textured ground under fog, seen from a camera that walks over it.
#pragma once

// Builds the ground's texture; needs the GL context.
void initWorld();
// The display hook: the ground, leaving its texture enabled and the fog on.
void drawWorld();
// The reshape hook: the game's own perspective projection.
void reshapeWorld(int width, int height);
// Sets the projection's vertical field of view in degrees (90 to begin with) and loads it again.
void setFieldOfView(double degrees);

// The four ways the camera walks, each on a key of its own.
enum class Way { forward, left, back, right };
// Puts the way on a byte key or on GLUT's special key: W, A, S and D to begin with.
void bindWalkingKey(Way way, int key, bool special);
// Moves the camera for a key a way is on and reports where it stands; false for any other key.
bool moveCamera(int key, bool special);
