// The demo's scene hooks: drawing the sphere, moving it on each tick, and F1's background colour.
#include "scene.h"

#include <GL/glut.h>

#include <zvk/frame/light.h>

float sphereAngle = 90.0f;
float clearRed = 0.0f;

void drawScene() {
    static const float lightDirection[3] = {0, 2, 0};
    static const float white[4] = {1, 1, 1, 1};
    glTranslatef(0, 0, -10);
    setLight(GL_LIGHT0, lightDirection, white);
    glRotatef(-90, 0, 1, 0);
    glRotatef(sphereAngle, 0, 1, 0);
    glTranslatef(0, 0, -5);
    glutSolidSphere(1.0, 10, 10);
}

void sceneKey(int key, int, int) {
    clearRed = static_cast<float>(clearRed + 0.1);  // every special key raises it, only F1 shows it
    if (key == GLUT_KEY_F1) glClearColor(clearRed, 1, 1, 1);
}

void sceneTick(int) {
    sphereAngle = sphereAngle - 10.1f;
    if (!(sphereAngle > 0)) sphereAngle = 360;
}
