// Saves, sets and restores the GL state of the overlay pass.
//
// Covered: every fixed-function state that changes what the overlay's quads, lines, pixel rectangles and textured
// quads produce, and the current colour: the capabilities in the tables below, texturing and coordinate generation
// on every unit, the texture binding, environment mode and matrix of unit 0, the projection, modelview and viewport, polygon mode,
// culled face and front face, colour mask, blend factors and equations, line width, the pixel-store, pixel-transfer
// and zoom state that glDrawPixels reads, bound buffer objects, client arrays and their pointers, the draw buffer
// and the current shader program. Nothing is pushed on an attribute or matrix stack, so a stack that the
// application has filled does no harm. Not covered: framebuffer objects (the overlay draws into whatever
// framebuffer is bound), sRGB writes, colour clamping, the imaging subset's tables and filters, ARB assembly
// programs, the current raster position, and the selection and feedback render modes.
#include "overlay_state.h"

#include <GL/glext.h>

#include <algorithm>
#include <iterator>

#include "gl_procs.h"

namespace {

// A capability and the value the overlay draws with.
struct Capability {
    GLenum cap;
    bool on;
};

constexpr Capability capabilities[] = {
    {GL_BLEND, true},           {GL_CULL_FACE, true},         {GL_MULTISAMPLE, true},   {GL_DITHER, true},
    {GL_LIGHTING, false},       {GL_DEPTH_TEST, false},       {GL_FOG, false},          {GL_ALPHA_TEST, false},
    {GL_STENCIL_TEST, false},   {GL_SCISSOR_TEST, false},     {GL_COLOR_LOGIC_OP, false}, {GL_POLYGON_STIPPLE, false},
    {GL_LINE_STIPPLE, false},   {GL_POLYGON_SMOOTH, false},   {GL_LINE_SMOOTH, false},  {GL_COLOR_SUM, false},
    {GL_SAMPLE_ALPHA_TO_COVERAGE, false}, {GL_SAMPLE_ALPHA_TO_ONE, false}, {GL_SAMPLE_COVERAGE, false},
};
static_assert(std::size(capabilities) == OverlayState::capabilityCount);

// Per texture unit, all off in the overlay.
constexpr GLenum unitCapabilities[] = {GL_TEXTURE_1D,        GL_TEXTURE_2D,    GL_TEXTURE_3D,
                                       GL_TEXTURE_CUBE_MAP,  GL_TEXTURE_RECTANGLE, GL_TEXTURE_GEN_S,
                                       GL_TEXTURE_GEN_T,     GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q};

// Client arrays besides the texture coordinates, all off in the overlay.
constexpr GLenum clientArrayNames[] = {GL_VERTEX_ARRAY,    GL_NORMAL_ARRAY,    GL_COLOR_ARRAY,
                                       GL_INDEX_ARRAY,     GL_EDGE_FLAG_ARRAY, GL_FOG_COORD_ARRAY,
                                       GL_SECONDARY_COLOR_ARRAY};

// Pixel store for unpacking, with OpenGL's initial values.
constexpr GLenum unpackNames[] = {GL_UNPACK_SWAP_BYTES, GL_UNPACK_LSB_FIRST,  GL_UNPACK_ROW_LENGTH, GL_UNPACK_IMAGE_HEIGHT,
                                  GL_UNPACK_SKIP_ROWS,  GL_UNPACK_SKIP_PIXELS, GL_UNPACK_SKIP_IMAGES, GL_UNPACK_ALIGNMENT};
constexpr GLint unpackDefaults[] = {0, 0, 0, 0, 0, 0, 0, 4};

// Pixel transfer scales (1) and biases (0).
constexpr GLenum transferNames[] = {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE, GL_ALPHA_SCALE,
                                    GL_RED_BIAS,  GL_GREEN_BIAS,  GL_BLUE_BIAS,  GL_ALPHA_BIAS};
constexpr GLfloat transferDefaults[] = {1, 1, 1, 1, 0, 0, 0, 0};

constexpr GLenum blendNames[] = {GL_BLEND_SRC_RGB,   GL_BLEND_DST_RGB,       GL_BLEND_SRC_ALPHA,
                                 GL_BLEND_DST_ALPHA, GL_BLEND_EQUATION_RGB, GL_BLEND_EQUATION_ALPHA};

void setClientArray(GLenum array, bool on) {
    if (on)
        glEnableClientState(array);
    else
        glDisableClientState(array);
}

GLint integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

void activeUnit(int unit) {
    if (glProcs.activeTexture) glProcs.activeTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
}

void clientUnit(int unit) {
    if (glProcs.clientActiveTexture) glProcs.clientActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
}

void bindBuffer(GLenum target, GLint buffer) {
    if (glProcs.bindBuffer) glProcs.bindBuffer(target, static_cast<GLuint>(buffer));
}

OverlayState::ClientArray saveArray(GLenum size, GLenum type, GLenum stride, GLenum buffer, GLenum pointer) {
    OverlayState::ClientArray array{integer(size), integer(type), integer(stride), integer(buffer), nullptr};
    glGetPointerv(pointer, &array.pointer);
    return array;
}

void loadMatrix(GLenum mode, const GLfloat* matrix) {
    glMatrixMode(mode);
    glLoadMatrixf(matrix);
}

}  // namespace

void setCapability(GLenum cap, bool on) {
    if (on)
        glEnable(cap);
    else
        glDisable(cap);
}

OverlayState::OverlayState(const GLfloat* projection, const GLint* drawViewport)
    : units(std::clamp(integer(GL_MAX_TEXTURE_UNITS), 1, maxUnits)),
      clipPlanes(std::min(integer(GL_MAX_CLIP_PLANES), maxClipPlanes)) {
    saveEnables();
    saveClientArrays();
    saveServerState();
    glViewport(drawViewport[0], drawViewport[1], drawViewport[2], drawViewport[3]);
    loadMatrix(GL_PROJECTION, projection);
    glMatrixMode(GL_TEXTURE);  // of unit 0, active since saveEnables
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

OverlayState::~OverlayState() {
    restoreServerState();
    restoreClientArrays();
    restoreEnables();
}

void OverlayState::saveEnables() {
    for (std::size_t i = 0; i < enables.size(); ++i) {
        enables[i] = glIsEnabled(capabilities[i].cap);
        setCapability(capabilities[i].cap, capabilities[i].on);
    }
    for (int p = 0; p < clipPlanes; ++p) {
        clipEnables[static_cast<std::size_t>(p)] = glIsEnabled(static_cast<GLenum>(GL_CLIP_PLANE0 + p));
        glDisable(static_cast<GLenum>(GL_CLIP_PLANE0 + p));
    }
    activeTexture = integer(GL_ACTIVE_TEXTURE);
    for (int unit = units - 1; unit >= 0; --unit) {  // ends on unit 0, the overlay's
        activeUnit(unit);
        auto& saved = unitEnables[static_cast<std::size_t>(unit)];
        for (std::size_t i = 0; i < saved.size(); ++i) {
            saved[i] = glIsEnabled(unitCapabilities[i]);
            glDisable(unitCapabilities[i]);
        }
    }
}

void OverlayState::restoreEnables() {
    for (int unit = 0; unit < units; ++unit) {
        activeUnit(unit);
        const auto& saved = unitEnables[static_cast<std::size_t>(unit)];
        for (std::size_t i = 0; i < saved.size(); ++i) setCapability(unitCapabilities[i], saved[i]);
    }
    activeUnit(activeTexture - GL_TEXTURE0);
    for (int p = 0; p < clipPlanes; ++p)
        setCapability(static_cast<GLenum>(GL_CLIP_PLANE0 + p), clipEnables[static_cast<std::size_t>(p)]);
    for (std::size_t i = 0; i < enables.size(); ++i) setCapability(capabilities[i].cap, enables[i]);
}

void OverlayState::saveClientArrays() {
    for (std::size_t i = 0; i < clientArrays.size(); ++i) {
        clientArrays[i] = glIsEnabled(clientArrayNames[i]);
        glDisableClientState(clientArrayNames[i]);
    }
    clientActiveTexture = integer(GL_CLIENT_ACTIVE_TEXTURE);
    for (int unit = units - 1; unit >= 0; --unit) {  // ends on unit 0, the overlay's
        clientUnit(unit);
        texCoordArrays[static_cast<std::size_t>(unit)] = glIsEnabled(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    vertexArray = saveArray(GL_VERTEX_ARRAY_SIZE, GL_VERTEX_ARRAY_TYPE, GL_VERTEX_ARRAY_STRIDE,
                            GL_VERTEX_ARRAY_BUFFER_BINDING, GL_VERTEX_ARRAY_POINTER);
    colourArray = saveArray(GL_COLOR_ARRAY_SIZE, GL_COLOR_ARRAY_TYPE, GL_COLOR_ARRAY_STRIDE,
                            GL_COLOR_ARRAY_BUFFER_BINDING, GL_COLOR_ARRAY_POINTER);
    texCoordArray = saveArray(GL_TEXTURE_COORD_ARRAY_SIZE, GL_TEXTURE_COORD_ARRAY_TYPE, GL_TEXTURE_COORD_ARRAY_STRIDE,
                              GL_TEXTURE_COORD_ARRAY_BUFFER_BINDING, GL_TEXTURE_COORD_ARRAY_POINTER);
    arrayBuffer = integer(GL_ARRAY_BUFFER_BINDING);
    elementBuffer = integer(GL_ELEMENT_ARRAY_BUFFER_BINDING);
    unpackBuffer = integer(GL_PIXEL_UNPACK_BUFFER_BINDING);
    bindBuffer(GL_ARRAY_BUFFER, 0);
    bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    bindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    for (std::size_t i = 0; i < std::size(unpackNames); ++i) {
        unpack[i] = integer(unpackNames[i]);
        glPixelStorei(unpackNames[i], unpackDefaults[i]);
    }
}

void OverlayState::restoreClientArrays() {
    for (std::size_t i = 0; i < std::size(unpackNames); ++i) glPixelStorei(unpackNames[i], unpack[i]);
    // Each pointer is given back with the buffer it was set with; unit 0's texture coordinates are current.
    clientUnit(0);
    bindBuffer(GL_ARRAY_BUFFER, vertexArray.buffer);
    glVertexPointer(vertexArray.size, static_cast<GLenum>(vertexArray.type), vertexArray.stride, vertexArray.pointer);
    bindBuffer(GL_ARRAY_BUFFER, colourArray.buffer);
    glColorPointer(colourArray.size, static_cast<GLenum>(colourArray.type), colourArray.stride, colourArray.pointer);
    bindBuffer(GL_ARRAY_BUFFER, texCoordArray.buffer);
    glTexCoordPointer(texCoordArray.size, static_cast<GLenum>(texCoordArray.type), texCoordArray.stride,
                      texCoordArray.pointer);
    bindBuffer(GL_ARRAY_BUFFER, arrayBuffer);
    bindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementBuffer);
    bindBuffer(GL_PIXEL_UNPACK_BUFFER, unpackBuffer);
    for (int unit = 0; unit < units; ++unit) {
        clientUnit(unit);
        setClientArray(GL_TEXTURE_COORD_ARRAY, texCoordArrays[static_cast<std::size_t>(unit)]);
    }
    clientUnit(clientActiveTexture - GL_TEXTURE0);
    for (std::size_t i = 0; i < clientArrays.size(); ++i) setClientArray(clientArrayNames[i], clientArrays[i]);
}

void OverlayState::saveServerState() {
    glGetFloatv(GL_CURRENT_COLOR, colour);
    matrixMode = integer(GL_MATRIX_MODE);
    glGetFloatv(GL_PROJECTION_MATRIX, projectionMatrix);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelviewMatrix);
    glGetFloatv(GL_TEXTURE_MATRIX, textureMatrix);  // unit 0's
    glGetIntegerv(GL_VIEWPORT, viewport);
    texture2D = integer(GL_TEXTURE_BINDING_2D);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &textureEnvMode);
    program = integer(GL_CURRENT_PROGRAM);
    if (glProcs.useProgram) glProcs.useProgram(0);
    drawBuffer = integer(GL_DRAW_BUFFER);
    glDrawBuffer(GL_BACK);
    glGetIntegerv(GL_POLYGON_MODE, polygonMode);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    cullFace = integer(GL_CULL_FACE_MODE);
    glCullFace(GL_BACK);
    frontFace = integer(GL_FRONT_FACE);
    glFrontFace(GL_CCW);
    glGetBooleanv(GL_COLOR_WRITEMASK, colourMask);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (std::size_t i = 0; i < std::size(blendNames); ++i) blend[i] = integer(blendNames[i]);
    if (glProcs.blendFuncSeparate) glProcs.blendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (glProcs.blendEquationSeparate) glProcs.blendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
    glGetFloatv(GL_LINE_WIDTH, &lineWidth);
    glLineWidth(1);
    glGetFloatv(GL_ZOOM_X, &zoom[0]);
    glGetFloatv(GL_ZOOM_Y, &zoom[1]);
    glPixelZoom(1, 1);
    glGetBooleanv(GL_MAP_COLOR, &mapColour);
    glPixelTransferi(GL_MAP_COLOR, GL_FALSE);
    for (std::size_t i = 0; i < std::size(transferNames); ++i) {
        glGetFloatv(transferNames[i], &transfer[i]);
        glPixelTransferf(transferNames[i], transferDefaults[i]);
    }
}

void OverlayState::restoreServerState() {
    for (std::size_t i = 0; i < std::size(transferNames); ++i) glPixelTransferf(transferNames[i], transfer[i]);
    glPixelTransferi(GL_MAP_COLOR, mapColour);
    glPixelZoom(zoom[0], zoom[1]);
    glLineWidth(lineWidth);
    if (glProcs.blendEquationSeparate)
        glProcs.blendEquationSeparate(static_cast<GLenum>(blend[4]), static_cast<GLenum>(blend[5]));
    if (glProcs.blendFuncSeparate)
        glProcs.blendFuncSeparate(static_cast<GLenum>(blend[0]), static_cast<GLenum>(blend[1]),
                                  static_cast<GLenum>(blend[2]), static_cast<GLenum>(blend[3]));
    glColorMask(colourMask[0], colourMask[1], colourMask[2], colourMask[3]);
    glFrontFace(static_cast<GLenum>(frontFace));
    glCullFace(static_cast<GLenum>(cullFace));
    glPolygonMode(GL_FRONT, static_cast<GLenum>(polygonMode[0]));
    glPolygonMode(GL_BACK, static_cast<GLenum>(polygonMode[1]));
    glDrawBuffer(static_cast<GLenum>(drawBuffer));
    if (glProcs.useProgram) glProcs.useProgram(static_cast<GLuint>(program));
    activeUnit(0);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, textureEnvMode);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture2D));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    loadMatrix(GL_TEXTURE, textureMatrix);
    loadMatrix(GL_MODELVIEW, modelviewMatrix);
    loadMatrix(GL_PROJECTION, projectionMatrix);
    glMatrixMode(static_cast<GLenum>(matrixMode));
    glColor4fv(colour);
}
