// The scene's directional light.
#include <zvk/frame/light.h>

void setLight(GLenum light, const float* position, const float* colour) {
    const GLfloat direction[4] = {position[0], position[1], position[2], 0};
    glLightfv(light, GL_DIFFUSE, colour);
    glLightfv(light, GL_SPECULAR, colour);
    glLightfv(light, GL_POSITION, direction);
    glLightf(light, GL_SPOT_CUTOFF, 180);
    glEnable(light);
}
