// The example viewer's scene: the heights and their colours, the lit mesh with its normals, the orbiting camera.
#include "terrain.h"

#include <GL/gl.h>
#include <zvk/view/view.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int side = 49;         // grid points along each axis
constexpr float extent = 2;      // the mesh spans -extent to extent on x and z
constexpr float tallest = 1.2f;  // a peak's height at full scale
constexpr float pi = 3.14159265f;

using Colour = std::array<float, 3>;
// Each colour map: the colours of the lowest, the middle and the highest heights.
const Colour colourMaps[][3] = {
    {{{0.2f, 0.5f, 0.2f}}, {{0.55f, 0.45f, 0.3f}}, {{0.95f, 0.95f, 0.95f}}},
    {{{0.1f, 0.2f, 0.8f}}, {{0.9f, 0.8f, 0.1f}}, {{0.9f, 0.15f, 0.1f}}},
    {{{0.2f, 0.2f, 0.2f}}, {{0.55f, 0.55f, 0.55f}}, {{0.9f, 0.9f, 0.9f}}},
};
constexpr int colourMapCount = sizeof colourMaps / sizeof colourMaps[0];

struct Scene {
    float heights[side][side] = {};  // from -1 to 1, a row for each z
    float scale = 1;                 // the heights' scale, from the viewer's slider
    bool wireframe = false;
    int colourMap = 0;               // the row of colourMaps in use
    float yaw = 30;    // degrees around the vertical
    float pitch = 35;  // degrees down onto the mesh
} scene;

Colour mix(const Colour& a, const Colour& b, float t) {
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
}

// The colour of a height from -1 to 1, between the map's three colours.
Colour colourOf(float height) {
    const Colour* map = colourMaps[scene.colourMap];
    const float t = (height + 1) / 2;
    return t < 0.5f ? mix(map[0], map[1], 2 * t) : mix(map[1], map[2], 2 * t - 1);
}

float worldAt(int i) { return -extent + 2 * extent * static_cast<float>(i) / (side - 1); }
float heightAt(int i, int j) { return scene.heights[j][i] * scene.scale * tallest; }

// A grid point with its colour and its normal, from the slopes to its neighbours (at an edge, to the point itself).
void vertexAt(int i, int j) {
    const int left = std::max(i - 1, 0), right = std::min(i + 1, side - 1);
    const int back = std::max(j - 1, 0), front = std::min(j + 1, side - 1);
    const float dx = (heightAt(right, j) - heightAt(left, j)) / (worldAt(right) - worldAt(left));
    const float dz = (heightAt(i, front) - heightAt(i, back)) / (worldAt(front) - worldAt(back));
    const float length = std::sqrt(dx * dx + 1 + dz * dz);
    glNormal3f(-dx / length, 1 / length, -dz / length);
    glColor3fv(colourOf(scene.heights[j][i]).data());
    glVertex3f(worldAt(i), heightAt(i, j), worldAt(j));
}

}  // namespace

void initTerrain() {
    glClearColor(0.12f, 0.14f, 0.18f, 1);
    generateTerrain("");
}

void generateTerrain(const std::string& preset) {
    unsigned seed = 2166136261u;  // the name's FNV-1a hash picks the waves
    for (const unsigned char c : preset) seed = (seed ^ c) * 16777619u;
    const float along = static_cast<float>(2 + seed % 4), across = static_cast<float>(1 + (seed >> 4) % 3);
    const float phase = static_cast<float>((seed >> 8) % 628) / 100;
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) {
            const float u = static_cast<float>(i) / (side - 1), v = static_cast<float>(j) / (side - 1);
            scene.heights[j][i] = 0.6f * std::sin(along * pi * u + phase) * std::cos(across * pi * v) +
                                  0.4f * std::sin(across * pi * (u + v) + 2 * phase);
        }
    requestRedraw();
}

void setHeightScale(float scale) {
    scene.scale = scale;
    requestRedraw();
}

void setWireframe(bool on) {
    scene.wireframe = on;
    requestRedraw();
}

void setColourMap(int index) {
    scene.colourMap = std::clamp(index, 0, colourMapCount - 1);
    requestRedraw();
}

void orbit(float yaw, float pitch) {
    scene.yaw = std::fmod(scene.yaw + yaw, 360.0f);
    if (scene.yaw < 0) scene.yaw += 360;
    scene.pitch = std::clamp(scene.pitch + pitch, 10.0f, 80.0f);
    requestRedraw();
}

float cameraYaw() { return scene.yaw; }
float cameraPitch() { return scene.pitch; }

void drawTerrain() {
    static const GLfloat light[4] = {0.4f, 1, 0.6f, 0};  // a direction above the mesh, turning with it
    glTranslatef(-1.2f, 0, -8.0f);                      // left of the window's middle, clear of the panel
    glRotatef(scene.pitch, 1, 0, 0);
    glRotatef(scene.yaw, 0, 1, 0);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_DEPTH_TEST);
    glLightfv(GL_LIGHT0, GL_POSITION, light);
    glPolygonMode(GL_FRONT_AND_BACK, scene.wireframe ? GL_LINE : GL_FILL);
    for (int j = 0; j + 1 < side; ++j) {
        glBegin(GL_TRIANGLE_STRIP);  // counter-clockwise seen from above
        for (int i = 0; i < side; ++i) vertexAt(i, j), vertexAt(i, j + 1);
        glEnd();
    }
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void reshapeTerrain(int width, int height) {
    const double aspect = static_cast<double>(width) / std::max(height, 1), nearPlane = 0.1, half = 0.045;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-aspect * half, aspect * half, -half, half, nearPlane, 50);  // about 48 degrees from bottom to top
    glMatrixMode(GL_MODELVIEW);
}
