// The overlay over a scene that leaves GL state of every kind behind: the same pixels as over a clean scene, and
// the scene's state given back; vertex-array drawing and GLUT's solids under the toolkit's start-up state.
#define GL_GLEXT_PROTOTYPES
#include <GL/freeglut.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/widgets/label.h>
#include <zvk/widgets/list_box.h>
#include <zvk/widgets/registry.h>

#include "find_control.h"
#include "gl_window.h"
#include "demo/menu.h"
#include "frame/callbacks.h"
#include "widgets/input.h"
#include "widgets/widget_registry.h"

namespace {

// Every state that could change what the overlay draws, read with glGet: the scene's state must read the same
// after the frame as it did when the scene left it.
std::vector<double> stateSnapshot() {
    // These are read once, with glIsEnabled, because they do not depend on the texture unit. The
    // client arrays belong here too, except the texture coordinate array, which each unit has for
    // itself.
    static const GLenum capabilities[] = {
        GL_BLEND, GL_CULL_FACE, GL_MULTISAMPLE, GL_DITHER, GL_LIGHTING, GL_LIGHT0, GL_COLOR_MATERIAL, GL_DEPTH_TEST,
        GL_FOG, GL_ALPHA_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_COLOR_LOGIC_OP, GL_POLYGON_STIPPLE, GL_LINE_STIPPLE,
        GL_POLYGON_SMOOTH, GL_LINE_SMOOTH, GL_COLOR_SUM, GL_SAMPLE_ALPHA_TO_COVERAGE, GL_CLIP_PLANE0,
        GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_COLOR_ARRAY, GL_SECONDARY_COLOR_ARRAY, GL_FOG_COORD_ARRAY};
    // Each unit keeps its own copy of these. glIsEnabled answers for the active unit, or for the
    // client-active unit in the case of GL_TEXTURE_COORD_ARRAY, so the loop below has to switch
    // both selectors before it asks.
    static const GLenum unitCapabilities[] = {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP,
                                              GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_COORD_ARRAY};
    // Each with the number of values it has.
    static const std::pair<GLenum, int> values[] = {
        {GL_MATRIX_MODE, 1}, {GL_PROJECTION_MATRIX, 16}, {GL_MODELVIEW_MATRIX, 16}, {GL_VIEWPORT, 4},
        {GL_ACTIVE_TEXTURE, 1}, {GL_CLIENT_ACTIVE_TEXTURE, 1}, {GL_POLYGON_MODE, 2}, {GL_CULL_FACE_MODE, 1},
        {GL_FRONT_FACE, 1}, {GL_COLOR_WRITEMASK, 4}, {GL_DEPTH_WRITEMASK, 1}, {GL_DEPTH_FUNC, 1},
        {GL_BLEND_SRC_RGB, 1}, {GL_BLEND_DST_RGB, 1}, {GL_BLEND_SRC_ALPHA, 1}, {GL_BLEND_DST_ALPHA, 1},
        {GL_BLEND_EQUATION_RGB, 1}, {GL_BLEND_EQUATION_ALPHA, 1}, {GL_LOGIC_OP_MODE, 1}, {GL_ALPHA_TEST_FUNC, 1},
        {GL_ALPHA_TEST_REF, 1}, {GL_STENCIL_FUNC, 1}, {GL_SCISSOR_BOX, 4}, {GL_FOG_MODE, 1}, {GL_FOG_COLOR, 4},
        {GL_LINE_WIDTH, 1}, {GL_LINE_STIPPLE_PATTERN, 1}, {GL_DRAW_BUFFER, 1}, {GL_READ_BUFFER, 1},
        {GL_CURRENT_COLOR, 4}, {GL_CURRENT_PROGRAM, 1}, {GL_ZOOM_X, 1}, {GL_ZOOM_Y, 1}, {GL_MAP_COLOR, 1},
        {GL_RED_SCALE, 1}, {GL_GREEN_SCALE, 1}, {GL_RED_BIAS, 1}, {GL_UNPACK_ALIGNMENT, 1}, {GL_UNPACK_ROW_LENGTH, 1},
        {GL_UNPACK_SKIP_PIXELS, 1}, {GL_UNPACK_SKIP_ROWS, 1}, {GL_UNPACK_LSB_FIRST, 1}, {GL_UNPACK_SWAP_BYTES, 1},
        {GL_PACK_ALIGNMENT, 1}, {GL_ARRAY_BUFFER_BINDING, 1}, {GL_ELEMENT_ARRAY_BUFFER_BINDING, 1},
        {GL_PIXEL_UNPACK_BUFFER_BINDING, 1}, {GL_VERTEX_ARRAY_SIZE, 1}, {GL_VERTEX_ARRAY_STRIDE, 1},
        {GL_VERTEX_ARRAY_BUFFER_BINDING, 1}, {GL_COLOR_ARRAY_SIZE, 1}, {GL_COLOR_ARRAY_BUFFER_BINDING, 1},
        {GL_ATTRIB_STACK_DEPTH, 1}, {GL_CLIENT_ATTRIB_STACK_DEPTH, 1}, {GL_PROJECTION_STACK_DEPTH, 1}};
    // The result is positional: two snapshots are compared as whole vectors, so every call must
    // push the same items in the same order. Flags, enums and integers are all widened to double,
    // which holds them exactly.
    std::vector<double> state;
    for (GLenum cap : capabilities) state.push_back(glIsEnabled(cap));
    for (const auto& [name, count] : values) {
        // Sixteen doubles are room for the largest entry, a 4x4 matrix. The count in the table
        // must match what GL writes for that name: with a smaller one a changed component would go
        // unnoticed, with a larger one uninitialised values would enter the snapshot.
        GLdouble v[16];
        glGetDoublev(name, v);
        state.insert(state.end(), v, v + count);
    }
    // Taking a snapshot must not itself change the state, because the scene hook takes one just
    // before the overlay draws. The loop below moves both unit selectors, so they are saved here
    // and put back after it. Their own values are already in the snapshot from the table above.
    GLint active, clientActive;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    glGetIntegerv(GL_CLIENT_ACTIVE_TEXTURE, &clientActive);
    for (GLenum unit : {GL_TEXTURE0, GL_TEXTURE1}) {
        glActiveTexture(unit);
        glClientActiveTexture(unit);
        for (GLenum cap : unitCapabilities) state.push_back(glIsEnabled(cap));
        GLdouble v[16];
        glGetDoublev(GL_TEXTURE_MATRIX, v);
        state.insert(state.end(), v, v + 16);
        GLint binding, mode;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &binding);
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
        state.insert(state.end(), {static_cast<double>(binding), static_cast<double>(mode)});
    }
    glActiveTexture(static_cast<GLenum>(active));
    glClientActiveTexture(static_cast<GLenum>(clientActive));
    // The texture coordinate pointer is the one of the client-active unit, so this has to come
    // after the selectors are restored.
    for (GLenum pointer : {GL_VERTEX_ARRAY_POINTER, GL_COLOR_ARRAY_POINTER, GL_TEXTURE_COORD_ARRAY_POINTER}) {
        GLvoid* p;
        glGetPointerv(pointer, &p);
        // An address becomes a double so that it fits the same vector; the conversion is exact for
        // addresses below 2^53.
        state.push_back(static_cast<double>(reinterpret_cast<std::uintptr_t>(p)));
    }
    return state;
}

GLuint redTexture;        // 2x2 opaque red, nearest filtering
GLuint buffers[3];        // a vertex, an index and a pixel buffer, filled with zeros
GLuint redProgram;        // a shader program that paints every fragment red
const GLfloat junk[64] = {};  // what the scene's client arrays point at

// Needs a current GL context and the default unpacking state. The same 16 bytes serve both
// targets: 2x2 RGBA texels use all of them, the 1D texture of two texels only the first 8. The
// target is left with nothing bound.
GLuint makeRedTexture(GLenum target) {
    static const GLubyte red[16] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    GLuint texture;
    glGenTextures(1, &texture);
    glBindTexture(target, texture);
    // Only level 0 is uploaded. The default minifying filter wants mipmaps, and without them the
    // texture would be incomplete and GL would draw as if texturing were off, so the leftover
    // would test nothing.
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (target == GL_TEXTURE_2D) glTexImage2D(target, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, red);
    else glTexImage1D(target, 0, GL_RGBA, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, red);
    glBindTexture(target, 0);
    return texture;
}

// Only a fragment shader is attached, so vertices still go through the fixed-function pipeline:
// geometry drawn with this program bound keeps its place and only its colour changes.
GLuint makeRedProgram() {
    const char* source = "void main() { gl_FragColor = vec4(1.0, 0.0, 0.0, 1.0); }";
    const GLuint shader = glCreateShader(GL_FRAGMENT_SHADER);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    const GLuint program = glCreateProgram();
    glAttachShader(program, shader);
    glLinkProgram(program);
    return program;
}

// A state the scene leaves, and how the test takes it back before the next case.
struct Leftover {
    // The name is printed when a case fails. Both actions are plain function pointers, so their
    // lambdas can capture nothing and reach textures, buffers and the program through the
    // variables above. What leave() changes and could affect a later frame, undo() must take back,
    // or the cases after it start from a dirty state.
    const char* name;
    void (*leave)();
    void (*undo)();
};

// Pushes until the stack is the given number of entries deep. The depth is asked from GL before
// each push, so entries already there count: a projection stack at depth 1 with a limit of 4 gets
// three pushes. The target must not exceed the stack's limit, since a push that overflows leaves
// the depth as it was and the loop would not end.
void fill(GLenum name, int times, void (*push)(), GLenum depth) {
    for (GLint d = 0; glGetIntegerv(depth, &d), d < times;) push();
    (void)name;
}

// Each case is applied inside the scene hook and undone by the test after the frame. The lambdas
// read redTexture, buffers and redProgram when they run, not when the table is built, so the
// suite's set-up may fill those in later. Values are chosen to make a leak show: linear fog from 0
// to 0.001, for example, gives everything farther away than 0.001 the full fog colour. A new case
// should add the state it touches to stateSnapshot() if it is not there yet.
const Leftover leftovers[] = {
    {"a 2D texture bound and enabled, replacing the colour",
     [] { glBindTexture(GL_TEXTURE_2D, redTexture), glEnable(GL_TEXTURE_2D), glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE); },
     [] { glDisable(GL_TEXTURE_2D), glBindTexture(GL_TEXTURE_2D, 0), glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE); }},
    {"a texture on unit 1, which is left active",
     [] { glActiveTexture(GL_TEXTURE1), glClientActiveTexture(GL_TEXTURE1), glBindTexture(GL_TEXTURE_2D, redTexture),
          glEnable(GL_TEXTURE_2D), glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE); },
     [] { glDisable(GL_TEXTURE_2D), glBindTexture(GL_TEXTURE_2D, 0), glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE),
          glActiveTexture(GL_TEXTURE0), glClientActiveTexture(GL_TEXTURE0); }},
    {"a 1D texture with coordinate generation and a texture matrix",
     [] { static const GLuint t = makeRedTexture(GL_TEXTURE_1D); glBindTexture(GL_TEXTURE_1D, t), glEnable(GL_TEXTURE_1D),
          glEnable(GL_TEXTURE_GEN_S), glEnable(GL_TEXTURE_GEN_T), glMatrixMode(GL_TEXTURE), glScalef(3, 2, 1), glMatrixMode(GL_MODELVIEW); },
     [] { glDisable(GL_TEXTURE_1D), glBindTexture(GL_TEXTURE_1D, 0), glDisable(GL_TEXTURE_GEN_S), glDisable(GL_TEXTURE_GEN_T),
          glMatrixMode(GL_TEXTURE), glLoadIdentity(), glMatrixMode(GL_MODELVIEW); }},
    {"the scene's own orthographic projection, left current",
     [] { glMatrixMode(GL_PROJECTION), glLoadIdentity(), glOrtho(0, 800, 0, 600, -1, 1); },
     [] { reshapeFrame(800, 600); }},
    {"the scene's own perspective projection and a moved camera",
     [] { glMatrixMode(GL_PROJECTION), glLoadIdentity(), glFrustum(-0.1, 0.1, -0.1, 0.1, 0.1, 100), glMatrixMode(GL_MODELVIEW),
          glTranslatef(0.3f, 0.2f, -2), glRotatef(30, 1, 1, 0); },
     [] { reshapeFrame(800, 600); }},
    {"fog that turns everything red",
     [] { static const GLfloat red[4] = {1, 0, 0, 1}; glEnable(GL_FOG), glFogi(GL_FOG_MODE, GL_LINEAR), glFogf(GL_FOG_START, 0),
          glFogf(GL_FOG_END, 0.001f), glFogfv(GL_FOG_COLOR, red); },
     [] { static const GLfloat none[4] = {0, 0, 0, 0}; glDisable(GL_FOG), glFogi(GL_FOG_MODE, GL_EXP), glFogf(GL_FOG_START, 0),
          glFogf(GL_FOG_END, 1), glFogfv(GL_FOG_COLOR, none); }},
    {"a wireframe pass", [] { glPolygonMode(GL_FRONT_AND_BACK, GL_LINE); }, [] { glPolygonMode(GL_FRONT_AND_BACK, GL_FILL); }},
    {"front faces culled, clockwise fronts", [] { glCullFace(GL_FRONT), glFrontFace(GL_CW); }, [] { glCullFace(GL_BACK), glFrontFace(GL_CCW); }},
    {"culling off", [] { glDisable(GL_CULL_FACE); }, [] { glEnable(GL_CULL_FACE); }},
    {"a colour mask", [] { glColorMask(GL_FALSE, GL_TRUE, GL_FALSE, GL_TRUE); }, [] { glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE); }},
    {"a stencil test that passes nothing", [] { glEnable(GL_STENCIL_TEST), glStencilFunc(GL_NEVER, 1, 0xFF); },
     [] { glDisable(GL_STENCIL_TEST), glStencilFunc(GL_ALWAYS, 0, 0xFF); }},
    {"a scissor box", [] { glEnable(GL_SCISSOR_TEST), glScissor(0, 0, 10, 10); }, [] { glDisable(GL_SCISSOR_TEST), glScissor(0, 0, 800, 600); }},
    {"an alpha test", [] { glEnable(GL_ALPHA_TEST), glAlphaFunc(GL_GREATER, 0.9f); }, [] { glDisable(GL_ALPHA_TEST), glAlphaFunc(GL_ALWAYS, 0); }},
    {"additive blending with a reversed equation, blending off",
     [] { glBlendFunc(GL_ONE, GL_ONE), glBlendEquation(GL_FUNC_REVERSE_SUBTRACT); },
     [] { glBlendFunc(GL_ONE, GL_ZERO), glBlendEquation(GL_FUNC_ADD); }},
    {"a colour logic op", [] { glEnable(GL_COLOR_LOGIC_OP), glLogicOp(GL_XOR); }, [] { glDisable(GL_COLOR_LOGIC_OP), glLogicOp(GL_COPY); }},
    {"wide, stippled, smooth lines", [] { glLineWidth(7), glEnable(GL_LINE_STIPPLE), glLineStipple(1, 0x0F0F), glEnable(GL_LINE_SMOOTH); },
     [] { glLineWidth(1), glDisable(GL_LINE_STIPPLE), glLineStipple(1, 0xFFFF), glDisable(GL_LINE_SMOOTH); }},
    {"stippled, smooth polygons", [] { static GLubyte half[128]; for (int i = 0; i < 128; ++i) half[i] = 0x55;
          // The pattern is 32x32 bits, hence 128 bytes, and 0x55 is 01010101, so every second
          // column is dropped. The undo only disables stippling; the pattern stays set but has no
          // effect while that is off.
          glEnable(GL_POLYGON_STIPPLE), glPolygonStipple(half), glEnable(GL_POLYGON_SMOOTH); },
     [] { glDisable(GL_POLYGON_STIPPLE), glDisable(GL_POLYGON_SMOOTH); }},
    {"a split-screen viewport", [] { glViewport(0, 0, 400, 600); }, [] { glViewport(0, 0, 800, 600); }},
    {"unpacking with row length, skips, alignment and swapped bytes",
     [] { glPixelStorei(GL_UNPACK_ROW_LENGTH, 3), glPixelStorei(GL_UNPACK_SKIP_PIXELS, 1), glPixelStorei(GL_UNPACK_SKIP_ROWS, 2),
          glPixelStorei(GL_UNPACK_ALIGNMENT, 8), glPixelStorei(GL_UNPACK_LSB_FIRST, 1), glPixelStorei(GL_UNPACK_SWAP_BYTES, 1); },
     [] { glPixelStorei(GL_UNPACK_ROW_LENGTH, 0), glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0), glPixelStorei(GL_UNPACK_SKIP_ROWS, 0),
          glPixelStorei(GL_UNPACK_ALIGNMENT, 4), glPixelStorei(GL_UNPACK_LSB_FIRST, 0), glPixelStorei(GL_UNPACK_SWAP_BYTES, 0); }},
    {"pixel zoom, scale, bias and colour maps",
     [] { glPixelZoom(2, -1), glPixelTransferf(GL_GREEN_SCALE, 0.5f), glPixelTransferf(GL_RED_BIAS, 0.5f), glPixelTransferi(GL_MAP_COLOR, 1); },
     [] { glPixelZoom(1, 1), glPixelTransferf(GL_GREEN_SCALE, 1), glPixelTransferf(GL_RED_BIAS, 0), glPixelTransferi(GL_MAP_COLOR, 0); }},
    {"vertex, index and pixel buffers bound",
     [] { glBindBuffer(GL_ARRAY_BUFFER, buffers[0]), glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]),
          glBindBuffer(GL_PIXEL_UNPACK_BUFFER, buffers[2]); },
     [] { glBindBuffer(GL_ARRAY_BUFFER, 0), glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0), glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0); }},
    {"client arrays enabled, one from a bound buffer",
     [] { glVertexPointer(2, GL_FLOAT, 8, junk), glColorPointer(3, GL_FLOAT, 0, junk + 4), glTexCoordPointer(2, GL_FLOAT, 0, junk),
          glBindBuffer(GL_ARRAY_BUFFER, buffers[0]), glNormalPointer(GL_FLOAT, 0, nullptr), glBindBuffer(GL_ARRAY_BUFFER, 0);
          // The normal pointer was set while buffers[0] was bound, and GL records that binding per
          // array, so it still reads from the buffer after the unbind, with the null pointer
          // meaning offset 0. The secondary colour and fog coordinate arrays are enabled without a
          // pointer being set here: an array draw that left them enabled would read them as well.
          for (GLenum a : {GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_COLOR_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_SECONDARY_COLOR_ARRAY, GL_FOG_COORD_ARRAY})
              glEnableClientState(a); },
     [] { for (GLenum a : {GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_COLOR_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_SECONDARY_COLOR_ARRAY, GL_FOG_COORD_ARRAY})
              glDisableClientState(a);
          // Size 4, stride 0 and a null pointer are GL's initial values. No array buffer may be
          // bound at this point, since each of these calls also records the current binding; with
          // none bound, the normal array lets go of buffers[0].
          glVertexPointer(4, GL_FLOAT, 0, nullptr), glColorPointer(4, GL_FLOAT, 0, nullptr), glTexCoordPointer(4, GL_FLOAT, 0, nullptr),
          glNormalPointer(GL_FLOAT, 0, nullptr); }},
    {"depth test that passes nothing, depth writes off",
     [] { glDepthFunc(GL_NEVER), glDepthMask(GL_FALSE); }, [] { glDepthFunc(GL_LESS), glDepthMask(GL_TRUE); }},
    {"a clip plane that clips everything",
     [] { static const GLdouble none[4] = {0, 0, 0, -1}; glClipPlane(GL_CLIP_PLANE0, none), glEnable(GL_CLIP_PLANE0); },
     [] { glDisable(GL_CLIP_PLANE0); }},
    {"a shader program bound", [] { glUseProgram(redProgram); }, [] { glUseProgram(0); }},
    {"a secondary colour summed in", [] { glEnable(GL_COLOR_SUM), glSecondaryColor3f(1, 0, 1); },
     [] { glDisable(GL_COLOR_SUM), glSecondaryColor3f(0, 0, 0); }},
    {"drawing into the front buffer", [] { glDrawBuffer(GL_FRONT); }, [] { glDrawBuffer(GL_BACK); }},
    {"multisampling off, alpha to coverage on", [] { glDisable(GL_MULTISAMPLE), glEnable(GL_SAMPLE_ALPHA_TO_COVERAGE); },
     [] { glEnable(GL_MULTISAMPLE), glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE); }},
    {"every attribute and matrix stack full",
     [] { GLint server, client, projection;
          // The limits differ between GL implementations, so they are asked for rather than
          // assumed.
          glGetIntegerv(GL_MAX_ATTRIB_STACK_DEPTH, &server), glGetIntegerv(GL_MAX_CLIENT_ATTRIB_STACK_DEPTH, &client),
          glGetIntegerv(GL_MAX_PROJECTION_STACK_DEPTH, &projection);
          // On a full stack a further push saves nothing and raises GL_STACK_OVERFLOW, which the
          // test looks for with glGetError. So this case fails if the overlay relies on there
          // being a free entry.
          fill(GL_ATTRIB_STACK_DEPTH, server, [] { glPushAttrib(GL_ALL_ATTRIB_BITS); }, GL_ATTRIB_STACK_DEPTH);
          fill(GL_CLIENT_ATTRIB_STACK_DEPTH, client, [] { glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS); }, GL_CLIENT_ATTRIB_STACK_DEPTH);
          // glPushMatrix works on the stack of the current matrix mode, so the projection mode has
          // to be set before the pushes and the modelview mode given back after them.
          glMatrixMode(GL_PROJECTION);
          fill(GL_PROJECTION_STACK_DEPTH, projection, [] { glPushMatrix(); }, GL_PROJECTION_STACK_DEPTH);
          glMatrixMode(GL_MODELVIEW); },
     [] { for (GLint d; glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &d), d > 0;) glPopAttrib();
          for (GLint d; glGetIntegerv(GL_CLIENT_ATTRIB_STACK_DEPTH, &d), d > 0;) glPopClientAttrib();
          glMatrixMode(GL_PROJECTION);
          // The depth of a matrix stack counts the current matrix, so an empty-looking stack reads
          // 1 and the loop stops there; one more pop would raise GL_STACK_UNDERFLOW. The attribute
          // stacks count from 0, hence the different bound above.
          for (GLint d; glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &d), d > 1;) glPopMatrix();
          glMatrixMode(GL_MODELVIEW); }},
};

// Set by the test before a frame and read by the hook during it. While it is null the hook returns
// at once, which gives the clean scene.
const Leftover* current = nullptr;   // the case whose state the scene hook leaves
// Written only when a case is current, so it is meaningful only after a frame drawn with one.
std::vector<double> left;            // the state as the scene hook left it

class OverlayOverScene : public testing::Test {
protected:
    // Runs once, before the suite's first test, and needs a current GL context. The tests share
    // the menu, textures, buffers and program made here.
    static void SetUpTestSuite() {
        reshapeFrame(800, 600);
        redTexture = makeRedTexture(GL_TEXTURE_2D);
        glGenBuffers(3, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, 4096, nullptr, GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, 4096, nullptr, GL_STATIC_DRAW);
        glBindBuffer(GL_PIXEL_UNPACK_BUFFER, buffers[2]);
        glBufferData(GL_PIXEL_UNPACK_BUFFER, 4096, nullptr, GL_STATIC_DRAW);
        // A pixel unpack buffer left bound would turn the data pointer of later texture uploads
        // into an offset into that buffer, and the clean frame would not be clean.
        glBindBuffer(GL_ARRAY_BUFFER, 0), glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0), glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
        redProgram = makeRedProgram();
        // A blue of 0.25 is 63.75 of 255, stored as 64: this is the Rgb{0, 0, 64} the first test
        // takes as background when it counts painted pixels.
        glClearColor(0, 0, 0.25f, 1);
        createMenu();  // every kind of control the overlay draws: boxes, text, black areas, icons, a line
        setHovered(drawingOrder().front());
        routeKeyboard('7', 0, 0);  // the first control has the focus; a button takes no text
        displayHook = [] {
            if (!current) return;
            current->leave();
            // The snapshot is taken here, straight after leave(), because this is the last moment
            // before the overlay starts to change state.
            left = stateSnapshot();
        };
    }
    static void TearDownTestSuite() { displayHook = nullptr; }

    // One frame with the list box's blinking item in the same phase every time.
    static Image frame() {
        findControl<ListBox>()->blinkPhase = 0;
        return displayAndCapture();
    }
};

// Counts a pixel once however many of its three channels differ: (0, 0, 64) against (255, 0, 0)
// adds 1, not 2. Both images must have the same size, as the loop is bounded by the first alone.
int differingPixels(const Image& a, const Image& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.rgb.size(); i += 3)
        count += a.rgb[i] != b.rgb[i] || a.rgb[i + 1] != b.rgb[i + 1] || a.rgb[i + 2] != b.rgb[i + 2];
    return count;
}

TEST_F(OverlayOverScene, DrawsTheSamePixelsWhateverStateTheSceneLeavesAndGivesItBack) {
    current = nullptr;
    const Image clean = frame();
    // An assertion that stops the test, since two blank frames would also compare equal and every
    // case below would pass without showing anything. The bound is about 2% of the 480,000 pixels
    // of an 800x600 window.
    ASSERT_GT(paintedPixels(clean, Rgb{0, 0, 64}), 10000) << "the menu is drawn";
    for (const Leftover& leftover : leftovers) {
        current = &leftover;
        const Image image = frame();
        // Must be read before undo(), while the state is still what the overlay handed back. It is
        // compared with what the hook recorded in the same frame.
        const std::vector<double> after = stateSnapshot();
        // Cleared before the extra frame at the end of the loop, so that the hook does not leave
        // the same state again after undo() has taken it back.
        current = nullptr;
        EXPECT_EQ(differingPixels(image, clean), 0) << leftover.name;
        EXPECT_EQ(after, left) << leftover.name << ": the scene's state comes back";
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << leftover.name;
        leftover.undo();
        // glClear obeys the colour mask and the scissor box, so a frame under such a case may
        // leave buffers only partly cleared. This frame, whose image is not used, keeps that out
        // of the next case's comparison.
        frame();  // cleared with the scene's state taken back
    }
}

// A control of the application's own: an opaque red square in raw GL, leaving texturing, a wide line and its own
// projection behind.
class Painter : public Label {
public:
    Painter(float x, float y, float w, float h) : Label(x, y, w, h, "") {}
    // Here left is the member inherited from Label, which hides the file's vector of the same
    // name.
    void draw() override {
        glColor3f(1, 0, 0);
        glBegin(GL_QUADS);
        // The corners run bottom right, top right, top left, bottom left, which is
        // counter-clockwise, so the square is front-facing and survives back-face culling.
        glVertex3f(left + width, top - height, -1), glVertex3f(left + width, top, -1), glVertex3f(left, top, -1),
            glVertex3f(left, top - height, -1);
        glEnd();
        // From here on nothing is drawn; the state is left on purpose. Replacing with the red
        // texture would redden whatever the next control draws with texturing on, and the identity
        // projection would move it.
        glBindTexture(GL_TEXTURE_2D, redTexture);
        glEnable(GL_TEXTURE_2D);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        glLineWidth(9);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
    }
};

TEST_F(OverlayOverScene, AControlOfTheApplicationsOwnDrawsInItsTurnAndItsStateIsTakenBack) {
    const Image clean = frame();
    {
        // Over the middle of the first button ("Новая игра", 0.25 to 0.75 across, 0.5 to 0.7 down), then a label
        // over the painter, and the rest of the menu drawn before both.
        const Painter painter(0.3f, 0.55f, 0.1f, 0.1f);
        // Constructing the two controls is all it takes to have them drawn, and the order of
        // construction is the drawing order the checks below rely on. Both go away at the end of
        // this block.
        const Label label(0.3f, 0.55f, 0.1f, 0.1f, "AB");
        const Image image = frame();
        // Turns window fractions, measured from the top left, into view units from -1 to 1 with y
        // upwards: L = -0.4 and T = -0.1. The size of 0.1 becomes 0.2, so the painter spans -0.4
        // to -0.2 across and -0.3 to -0.1 in height, and the point checked next, (-0.25, -0.25),
        // lies inside it.
        const float c = cellSize, L = 2 * 0.3f - 1, T = 1 - 2 * 0.55f;
        EXPECT_EQ(image.atView(L + 0.15f, T - 0.15f), (Rgb{255, 0, 0})) << "on top of the button drawn before it";
        EXPECT_EQ(image.cell(L, T - 2 * c), glyphRows('A')) << "under the label drawn after it";
        EXPECT_EQ(image.cell(L + c, T - 2 * c), glyphRows('B'));
    }
    // Drawn after both controls are destroyed, so any difference would come from state the painter
    // left or from a control still being drawn.
    EXPECT_EQ(differingPixels(frame(), clean), 0) << "the rest of the overlay drew as before";
}

TEST_F(OverlayOverScene, VertexArraysAndGlutSolidsDrawRightUnderTheToolkit) {
    // Both stand above the menu, at (0, 0.5) in view units, where no control lies.
    static const GLfloat triangle[] = {-0.2f, 0.3f, -1, 0.2f, 0.3f, -1, 0, 0.7f, -1};
    // Replaces the suite's hook for this test. Lighting goes off so that the current colour
    // reaches the pixels unchanged, and only the vertex array is enabled, so the triangle has to
    // take its colour from glColor3f.
    displayHook = [] {
        glDisable(GL_LIGHTING);
        glColor3f(0, 0, 1);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, triangle);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDisableClientState(GL_VERTEX_ARRAY);
        glColor3f(1, 0, 0);
        // Dividing by the distance 3 puts the cube's centre at (0.2, 0.5) in view units. Its front
        // face, at distance 2.85, spans about 0.16 to 0.26 across, which covers the point checked
        // below and stays clear of the triangle, only 0.1 wide to either side at that height.
        glTranslatef(0.6f, 1.5f, -3);
        glutSolidCube(0.3);
        glEnable(GL_LIGHTING);
    };
    const Image image = frame();
    // Removed before the checks, so it is gone whatever they find. The hook from SetUpTestSuite is
    // not put back, so a test that depends on it has to run before this one.
    displayHook = nullptr;
    EXPECT_EQ(image.atView(0, 0.5f), (Rgb{0, 0, 255})) << "a triangle from a vertex array alone";
    EXPECT_EQ(image.atView(0.2f, 0.5f), (Rgb{255, 0, 0})) << "GLUT's solid cube in the current colour";
}

}  // namespace
