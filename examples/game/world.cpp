// The example game's world: a checkered ground texture, fog, the perspective projection and the walking camera with
// its keys.
#include "world.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>

namespace {

GLuint groundTexture = 0;     // 8x8 checkers, repeated over the ground
float cameraX = 0;            // the camera's place on the ground
float cameraZ = 0;
const float stride = 0.5f;    // one key's step
const float groundSide = 50;  // the ground reaches this far from the origin on each axis
const float tile = 2;         // side of one tile of the ground, one texture repeat
double fieldOfView = 90;      // the projection's vertical angle, in degrees
int viewWidth = 1;            // the window's size at its last reshape
int viewHeight = 1;

// A way's key: a byte, or GLUT's code of a special key.
struct WalkingKey {
    int key;
    bool special;
};
WalkingKey walkingKeys[] = {{'w', false}, {'a', false}, {'s', false}, {'d', false}};  // by Way

}  // namespace

void initWorld() {
    GLubyte texels[8 * 8 * 3];
    for (int i = 0; i < 64; ++i) {
        const bool light = ((i / 8) + (i % 8)) % 2 == 0;
        texels[3 * i] = light ? 200 : 40, texels[3 * i + 1] = light ? 160 : 90, texels[3 * i + 2] = light ? 90 : 40;
    }
    glGenTextures(1, &groundTexture);
    glBindTexture(GL_TEXTURE_2D, groundTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 8, 8, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
    glClearColor(0.55f, 0.7f, 0.9f, 1);
}

void drawWorld() {
    static const GLfloat fogColour[4] = {0.55f, 0.7f, 0.9f, 1};
    glDisable(GL_LIGHTING);  // the ground takes its colours from the texture alone
    glEnable(GL_FOG);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, 5);
    glFogf(GL_FOG_END, 40);
    glFogfv(GL_FOG_COLOR, fogColour);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, groundTexture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glTranslatef(-cameraX, -1, -cameraZ);
    // Tiles of one texture each, small enough that fog, which GL works out at the vertices, stays right near the camera.
    glBegin(GL_QUADS);  // counter-clockwise seen from above
    for (float x = -groundSide; x < groundSide; x += tile)
        for (float z = -groundSide; z < groundSide; z += tile) {
            glTexCoord2f(0, 0), glVertex3f(x, 0, z + tile);
            glTexCoord2f(1, 0), glVertex3f(x + tile, 0, z + tile);
            glTexCoord2f(1, 1), glVertex3f(x + tile, 0, z);
            glTexCoord2f(0, 1), glVertex3f(x, 0, z);
        }
    glEnd();
}

void reshapeWorld(int width, int height) {
    viewWidth = width, viewHeight = height;
    const double pi = 3.14159265358979323846, nearPlane = 0.1;
    const double top = nearPlane * std::tan(fieldOfView * pi / 360), right = top * width / height;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-right, right, -top, top, nearPlane, 100);
    glMatrixMode(GL_MODELVIEW);
}

void setFieldOfView(double degrees) {
    fieldOfView = degrees;
    reshapeWorld(viewWidth, viewHeight);
}

void bindWalkingKey(Way way, int key, bool special) { walkingKeys[static_cast<int>(way)] = {key, special}; }

bool moveCamera(int key, bool special) {
    static const float steps[][2] = {{0, -stride}, {-stride, 0}, {0, stride}, {stride, 0}};  // x and z, by Way
    int way = 0;
    while (way < 4 && (walkingKeys[way].key != key || walkingKeys[way].special != special)) ++way;
    if (way == 4) return false;
    cameraX += steps[way][0], cameraZ += steps[way][1];
    std::printf("Camera at %.1f %.1f\n", static_cast<double>(cameraX), static_cast<double>(cameraZ));
    return true;
}
