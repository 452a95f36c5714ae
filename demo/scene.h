// The demo's 3-D scene: a white lit sphere circling a point in front of the viewer.
#pragma once

extern float sphereAngle;  // orbit angle of the sphere in degrees
extern float clearRed;     // red component that F1 gives the clear colour

void drawScene();
void sceneKey(int key, int x, int y);
void sceneTick(int value);
