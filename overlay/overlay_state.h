// The GL state of the overlay pass: the application's state is saved, every state the overlay's drawing depends on
// is set to a known value, and everything is given back when the scope ends.
#pragma once

#include <GL/gl.h>

#include <array>

// Turns the capability on or off.
void setCapability(GLenum cap, bool on);

class OverlayState {
public:
    // Saves the application's state and sets the overlay's, with the given projection (16 floats, column by column)
    // and viewport (x, y, width, height; the overlay pass's is the whole window).
    OverlayState(const GLfloat* projection, const GLint* drawViewport);
    // Gives the application's state back, as it was on entry.
    ~OverlayState();
    OverlayState(const OverlayState&) = delete;
    OverlayState& operator=(const OverlayState&) = delete;

    static constexpr int maxUnits = 8;          // texture units covered (fixed-function contexts have at most 8)
    static constexpr int maxClipPlanes = 8;     // user clip planes covered
    static constexpr int capabilityCount = 19;  // global on/off capabilities the overlay sets

    // A client array the overlay may point at its own data, as the application had it.
    struct ClientArray {
        GLint size, type, stride, buffer;
        GLvoid* pointer;
    };

private:
    void saveEnables();
    void restoreEnables();
    void saveClientArrays();
    void restoreClientArrays();
    void saveServerState();
    void restoreServerState();

    int units;                           // texture units in use, at most maxUnits
    int clipPlanes;                      // clip planes in use, at most maxClipPlanes
    std::array<GLboolean, capabilityCount> enables;  // the application's global capabilities, in table order
    std::array<std::array<GLboolean, 9>, maxUnits> unitEnables;  // texture targets and coordinate generation per unit
    std::array<GLboolean, maxClipPlanes> clipEnables;
    std::array<GLboolean, 7> clientArrays;  // the client arrays other than texture coordinates
    std::array<GLboolean, maxUnits> texCoordArrays;
    ClientArray vertexArray, colourArray, texCoordArray;  // texture coordinates of unit 0
    GLint activeTexture, clientActiveTexture, matrixMode;
    GLint arrayBuffer, elementBuffer, unpackBuffer, program;
    GLint texture2D, textureEnvMode, drawBuffer, cullFace, frontFace;
    GLint polygonMode[2], viewport[4], blend[6];
    GLint unpack[8];
    GLboolean colourMask[4], mapColour;
    GLfloat colour[4], lineWidth, zoom[2], transfer[8];
    GLfloat projectionMatrix[16], modelviewMatrix[16], textureMatrix[16];
};
