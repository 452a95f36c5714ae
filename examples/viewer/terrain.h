// The example viewer's scene: a grid of heights made from a preset's name, drawn as a lit mesh, and the camera that
// orbits it. Every change asks for a frame, as on-demand drawing needs.
#pragma once

#include <string>

// The background colour and the first heights; needs the GL context.
void initTerrain();
// Makes the grid of heights anew, the same for the same name.
void generateTerrain(const std::string& preset);
// The heights' scale, from 0 (flat) to 1.
void setHeightScale(float scale);
void setWireframe(bool on);
// 0 terrain, 1 heat, 2 grey; the names the viewer offers, in that order.
void setColourMap(int index);
// Turns the camera about the mesh by degrees, around the vertical and up or down; it stays above the mesh.
void orbit(float yaw, float pitch);
float cameraYaw();
float cameraPitch();
// The display hook: the light, the camera and the mesh.
void drawTerrain();
// The reshape hook: the viewer's own perspective projection.
void reshapeTerrain(int width, int height);
