// Builds the sphere mesh: latitude rings, bands of triangles between them, the southern half mirrored.
#include <zvk/geometry/sphere_mesh.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <stdexcept>

#include "rounding.h"

constexpr double pi = 3.141592653589793;
constexpr double ringTurn = 6.28318530717958; // slightly below 2π; sets the ring lengths
constexpr double twoPi = 6.283185307179586;    // the full turn of the azimuth test

namespace {

SphereMesh mesh(10);  // built before main runs, released at exit

}  // namespace

SphereMesh& sphereMesh = mesh;

int ringEstimate(int k, float theta) {
    const double estimate = ringTurn / ((1 / std::sin(k * static_cast<double>(theta))) * theta) + 2.5;
    return roundHalfAwayFromZero(static_cast<float>(estimate));
}

template <typename T>
static std::unique_ptr<T[]> allocate(int count) {
    T* array = new (std::nothrow) T[count];
    if (array == nullptr) throw 1;
    return std::unique_ptr<T[]>(array);
}

// Sizes both arrays from the ring estimates before anything is built; the index total, always the
// larger, must stay within int range.
static void estimateCapacity(SphereMesh& mesh, float theta) {
    long long vertexTotal = 2;
    long long indexTotal = 6LL * ringEstimate(1, theta);
    int previous = 0;
    for (int k = 1; k <= mesh.subdivisions; ++k) {
        const int m = ringEstimate(k, theta);
        vertexTotal += m;
        indexTotal += 3LL * (m + previous);
        previous = m;
        if (indexTotal > INT_MAX) throw std::length_error("sphere mesh too large for 32-bit indices");
    }
    mesh.vertexCapacity = static_cast<int>(vertexTotal);
    mesh.indexCapacity = static_cast<int>(indexTotal);
}

// A white vertex on the unit sphere, whose normal is its position.
static void appendVertex(SphereMesh& mesh, float x, float y, float z) {
    if (mesh.vertexCount == mesh.vertexCapacity) throw std::length_error("sphere mesh outgrew its vertex array");
    mesh.vertices[mesh.vertexCount++] = SphereVertex{1, 1, 1, 1, x, y, z, x, y, z};
}

static void appendTriangle(SphereMesh& mesh, int a, int b, int c) {
    if (mesh.indexCapacity - mesh.indexCount < 3) throw std::length_error("sphere mesh outgrew its index array");
    mesh.indices[mesh.indexCount++] = a;
    mesh.indices[mesh.indexCount++] = b;
    mesh.indices[mesh.indexCount++] = c;
}

// Ring i: vertices about theta apart from azimuth 0 toward +z; the last stops short of a full turn.
static void appendRing(SphereMesh& mesh, int i, float theta) {
    const double t = i * static_cast<double>(theta);
    const float y = static_cast<float>(std::cos(t));
    const double s = std::sin(t);
    const float step = static_cast<float>((1 / s) * theta);
    const double limit = ringTurn / step;
    for (int j = 0; j <= limit; ++j) {
        const double phi = j * static_cast<double>(step);
        const float x = static_cast<float>(s * static_cast<float>(std::cos(phi)));
        appendVertex(mesh, x, y, static_cast<float>(s * std::sin(phi)));
    }
}

static float ringRadius(const SphereVertex& vertex) {
    return std::sqrt(vertex.x * vertex.x + vertex.z * vertex.z);
}

// Azimuth in [0, 2π) from +x toward +z; not a number at a pole, whose radius is 0.
static double azimuth(const SphereVertex& vertex, float radius) {
    const float angle = std::acos(vertex.x / radius);
    return signOf(vertex.z) == -1 ? twoPi - angle : angle;
}

// Band r between ring r - 1 (the north pole for r = 1) and ring r, from the ring starts a, b and e:
// walks the lower ring and moves u along the upper ring whenever the lower ring gets ahead in azimuth.
static void appendBand(SphereMesh& mesh, const int* ringStart, int r) {
    const int a = ringStart[r - 1];
    const int b = ringStart[r];
    const int e = ringStart[r + 1];
    const float upperRadius = ringRadius(mesh.vertices[a]);
    const float lowerRadius = ringRadius(mesh.vertices[b]);
    int u = a;
    for (int k = b + 1; k < e; ++k) {
        const float lower = static_cast<float>(azimuth(mesh.vertices[k - 1], lowerRadius));
        const double upper = azimuth(mesh.vertices[u], upperRadius);
        // u stops at the upper ring's last vertex rather than run on into the lower ring: the seam
        // triangles below then close the band, where wrapping u round to a would leave the seam open.
        if (lower > upper && u + 1 < b) {
            appendTriangle(mesh, u + 1, k - 1, u);
            ++u;
        }
        appendTriangle(mesh, k, k - 1, u);
    }
    appendTriangle(mesh, b, e - 1, u);
    if (r >= 2) {
        appendTriangle(mesh, a, b, b - 1);
        if (u != b - 1) appendTriangle(mesh, u + 1, b, u);
    }
}

// The southern half: v -> vertexCount - 1 - v swaps the poles and takes ring i onto ring N - i, reversed.
static void appendMirror(SphereMesh& mesh) {
    const int last = mesh.vertexCount - 1;
    const int northern = mesh.indexCount;
    for (int p = 0; p < northern; p += 3) {
        const int* triangle = &mesh.indices[p];
        appendTriangle(mesh, last - triangle[0], last - triangle[1], last - triangle[2]);
    }
}

SphereMesh::SphereMesh(int subdivisions)
    : vertexCount(0), indexCount(0), subdivisions(subdivisions), vertexCapacity(0), indexCapacity(0) {
    if (subdivisions < 2) throw "Invalid argument";  // a sphere needs 2 subdivisions at least
    const float theta = static_cast<float>(pi / subdivisions);
    estimateCapacity(*this, theta);

    vertices = allocate<SphereVertex>(vertexCapacity);
    std::fill_n(vertices.get(), vertexCapacity, SphereVertex{1, 1, 1, 1, 0, 0, 0, 0, 0, 0});
    const std::unique_ptr<int[]> ringStart = allocate<int>(subdivisions + 1);
    ringStart[0] = 0;
    appendVertex(*this, 0, 1, 0);
    for (int i = 1; i < subdivisions; ++i) {
        ringStart[i] = vertexCount;
        appendRing(*this, i, theta);
    }
    ringStart[subdivisions] = vertexCount;
    appendVertex(*this, 0, -1, 0);

    // The northern half, N rounded up to even and halved: an odd N builds its middle band here and
    // again in the mirror.
    indices = allocate<int>(indexCapacity);
    const int half = subdivisions / 2 + subdivisions % 2;
    for (int r = 1; r <= half; ++r) appendBand(*this, ringStart.get(), r);
    appendMirror(*this);
}
