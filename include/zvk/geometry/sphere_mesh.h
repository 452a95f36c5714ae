// The tessellated unit sphere: its vertex record, the mesh, and the global instance.
#pragma once

#include <memory>
#include <type_traits>

#include "../api.h"

// One vertex in OpenGL's interleaved GL_C4F_N3F_V3F layout: colour, normal, position.
struct SphereVertex {
    float red;
    float green;
    float blue;
    float alpha;
    float normalX;
    float normalY;
    float normalZ;
    float x;
    float y;
    float z;
};
static_assert(sizeof(SphereVertex) == 10 * sizeof(float), "SphereVertex must be 10 floats with no gaps");
static_assert(std::is_standard_layout<SphereVertex>::value, "SphereVertex must keep its declared layout");

// The unit sphere as latitude rings (y is the polar axis) and a triangle list, each triangle
// counter-clockwise seen from outside. Not copyable: it owns its arrays.
class ZVK_API SphereMesh {
public:
    // Throws "Invalid argument" below 2 subdivisions, the int 1 when an allocation fails and
    // std::length_error rather than write past the capacity estimated for either array.
    explicit SphereMesh(int subdivisions);
    virtual ~SphereMesh() = default;

    std::unique_ptr<SphereVertex[]> vertices; // north pole, the rings from north to south, south pole
    std::unique_ptr<int[]> indices;           // three vertex indices per triangle
    int vertexCount;                          // vertices generated
    int indexCount;                           // indices in the list, three per triangle
    int subdivisions;                         // N: the polar angle is cut into N steps
    int vertexCapacity;                       // size of the vertices array, worked out before building
    int indexCapacity;                        // size of the indices array, worked out before building
};

// Vertex count allowed for ring k when the polar angle is cut into steps of theta; about two more
// than the ring holds.
ZVK_API int ringEstimate(int k, float theta);

// Built with 10 subdivisions before main runs, released at exit.
ZVK_API extern SphereMesh& sphereMesh;
