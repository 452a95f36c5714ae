// Tests of the sphere mesh: its rounding helpers, the 10-subdivision mesh number by number, and other sizes.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include <zvk/geometry/sphere_mesh.h>

#include "../geometry/rounding.h"

using Triangle = std::array<int, 3>;

static Triangle triangleAt(const SphereMesh& mesh, int t) {
    return {mesh.indices[3 * t], mesh.indices[3 * t + 1], mesh.indices[3 * t + 2]};
}

// The first vertex of each run of vertices with the same y: the poles and the rings.
static std::vector<int> ringStarts(const SphereMesh& mesh) {
    std::vector<int> starts{0};
    for (int v = 1; v < mesh.vertexCount; ++v) {
        if (mesh.vertices[v].y != mesh.vertices[v - 1].y) starts.push_back(v);
    }
    return starts;
}

static bool indicesInRange(const SphereMesh& mesh) {
    for (int i = 0; i < mesh.indexCount; ++i) {
        if (mesh.indices[i] < 0 || mesh.indices[i] >= mesh.vertexCount) return false;
    }
    return true;
}

// Closed: no triangle repeats a vertex and every edge belongs to exactly two triangles.
static bool isClosed(const SphereMesh& mesh) {
    std::map<std::pair<int, int>, int> edgeUses;
    for (int t = 0; t < mesh.indexCount / 3; ++t) {
        const Triangle tri = triangleAt(mesh, t);
        for (int side = 0; side < 3; ++side) {
            const int from = tri[side];
            const int to = tri[(side + 1) % 3];
            if (from == to) return false;
            ++edgeUses[{std::min(from, to), std::max(from, to)}];
        }
    }
    for (const auto& edge : edgeUses) {
        if (edge.second != 2) return false;
    }
    return true;
}

// Seen from outside a triangle is counter-clockwise when its face normal points away from the centre.
static bool isCounterClockwise(const SphereMesh& mesh, int t) {
    const Triangle tri = triangleAt(mesh, t);
    const SphereVertex& a = mesh.vertices[tri[0]];
    const SphereVertex& b = mesh.vertices[tri[1]];
    const SphereVertex& c = mesh.vertices[tri[2]];
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double wx = c.x - a.x, wy = c.y - a.y, wz = c.z - a.z;
    const double nx = uy * wz - uz * wy, ny = uz * wx - ux * wz, nz = ux * wy - uy * wx;
    return nx * (a.x + b.x + c.x) + ny * (a.y + b.y + c.y) + nz * (a.z + b.z + c.z) > 0;
}

static bool allCounterClockwise(const SphereMesh& mesh) {
    for (int t = 0; t < mesh.indexCount / 3; ++t) {
        if (!isCounterClockwise(mesh, t)) return false;
    }
    return true;
}

TEST(SphereHelpers, RoundHalfAwayFromZero) {
    const struct {
        float x;
        int rounded;
    } cases[] = {
        {0.0f, 0},  {-0.0f, 0},  {0.4f, 0},   {0.5f, 1},        {-0.5f, -1},       {1.5f, 2},
        {-1.5f, -2}, {-2.5f, -3}, {2.4999983f, 2}, {2.5000002f, 3}, {0.49999997f, 0}, {-0.49999997f, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(roundHalfAwayFromZero(c.x), c.rounded) << c.x;
}

TEST(SphereHelpers, SignOf) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float x;
        int sign;
    } cases[] = {
        {2.0f, 1}, {std::numeric_limits<float>::denorm_min(), 1}, {inf, 1},   {-2.0f, -1}, {-inf, -1},
        {0.0f, 0}, {-0.0f, 0},                                    {nan, -1}, {-nan, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(signOf(c.x), c.sign) << c.x;
}

TEST(SphereHelpers, RingEstimatesForTenSubdivisions) {
    // m(10) is 2, not 3: the single-precision step puts sin(10 theta) just below 0.
    const int expected[] = {9, 14, 19, 22, 23, 22, 19, 14, 9, 2};
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(ringEstimate(k, 0.31415927f), expected[k - 1]) << "k = " << k;
}

TEST(SphereHelpers, VertexLayoutIsColourNormalPosition) {
    EXPECT_EQ(offsetof(SphereVertex, red), 0 * sizeof(float));
    EXPECT_EQ(offsetof(SphereVertex, alpha), 3 * sizeof(float));
    EXPECT_EQ(offsetof(SphereVertex, normalX), 4 * sizeof(float));
    EXPECT_EQ(offsetof(SphereVertex, x), 7 * sizeof(float));
    EXPECT_EQ(offsetof(SphereVertex, z), 9 * sizeof(float));
}

TEST(SphereMeshTen, CountsAndCapacities) {
    const SphereMesh mesh(10);
    EXPECT_EQ(mesh.subdivisions, 10);
    // 155 holds only with theta rounded up to single precision (m(10) = 2).
    EXPECT_EQ(mesh.vertexCapacity, 155);
    EXPECT_EQ(mesh.indexCapacity, 966);
    EXPECT_EQ(mesh.vertexCount, 134);
    EXPECT_EQ(mesh.indexCount, 792);
}

TEST(SphereMeshTen, RingsStartOnThePositiveXAxis) {
    const SphereMesh mesh(10);
    // Ring sizes 7, 12, 17, 20, 20, 20, 17, 12, 7 between the poles; the equator's limit is just below 20.
    const std::vector<int> expected{0, 1, 8, 20, 37, 57, 77, 97, 114, 126, 133};
    ASSERT_EQ(ringStarts(mesh), expected);
    for (int start : expected) {
        EXPECT_EQ(mesh.vertices[start].z, 0.0f) << "vertex " << start;
        EXPECT_GE(mesh.vertices[start].x, 0.0f) << "vertex " << start;
    }
    EXPECT_EQ(mesh.vertices[0].y, 1.0f);
    EXPECT_EQ(mesh.vertices[133].y, -1.0f);
    EXPECT_NEAR(mesh.vertices[1].x, 0.309017f, 1e-6f);
    EXPECT_NEAR(mesh.vertices[1].y, 0.951057f, 1e-6f);
}

// Exact bits: x scales the cosine already rounded to single precision, and the azimuth j * step stays
// in double precision (vertex 4 lies near azimuth pi, where that shows in z).
TEST(SphereMeshTen, VerticesKeepTheirRounding) {
    const SphereMesh mesh(10);
    const struct {
        int vertex;
        float x, y, z;
    } cases[] = {
        {2, 0x1.4d07d4p-3f, 0x1.e6f0e2p-1f, 0x1.0d13dep-2f},
        {4, -0x1.3b1ad2p-2f, 0x1.e6f0e2p-1f, 0x1.cf7894p-6f},
        {6, 0x1.caab9ap-4f, 0x1.e6f0e2p-1f, -0x1.26ed1ap-2f},
        {57, 1.0f, -0x1.777a5cp-25f, 0.0f}, // the equator sits just south of y = 0
    };
    for (const auto& c : cases) {
        const SphereVertex& v = mesh.vertices[c.vertex];
        EXPECT_EQ(v.x, c.x) << "vertex " << c.vertex;
        EXPECT_EQ(v.y, c.y) << "vertex " << c.vertex;
        EXPECT_EQ(v.z, c.z) << "vertex " << c.vertex;
    }
}

TEST(SphereMeshTen, TrianglesOfTheFirstBandsAndTheMirror) {
    const SphereMesh mesh(10);
    const struct {
        int position;
        Triangle triangle;
    } cases[] = {
        // The fan around the north pole.
        {0, {2, 1, 0}}, {1, {3, 2, 0}}, {5, {7, 6, 0}}, {6, {1, 7, 0}},
        // Band 2 starts by walking both rings ...
        {7, {9, 8, 1}}, {8, {2, 9, 1}}, {9, {10, 9, 2}}, {10, {3, 10, 2}},
        // ... and closes the lower ring, then the upper ring's seam.
        {24, {8, 19, 7}}, {25, {1, 8, 7}},
        // The first of the 132 mirrored triangles.
        {132, {131, 132, 133}},
    };
    for (const auto& c : cases) EXPECT_EQ(triangleAt(mesh, c.position), c.triangle) << "triangle " << c.position;
}

TEST(SphereMeshTen, ClosedAndFacingOutward) {
    const SphereMesh mesh(10);
    EXPECT_TRUE(indicesInRange(mesh));
    EXPECT_TRUE(isClosed(mesh));
    for (int t = 0; t < mesh.indexCount / 3; ++t) EXPECT_TRUE(isCounterClockwise(mesh, t)) << "triangle " << t;
}

TEST(SphereMeshTen, WhiteUnitNormalsEqualToPositions) {
    const SphereMesh mesh(10);
    for (int v = 0; v < mesh.vertexCount; ++v) {
        const SphereVertex& p = mesh.vertices[v];
        EXPECT_EQ(p.red, 1.0f);
        EXPECT_EQ(p.green, 1.0f);
        EXPECT_EQ(p.blue, 1.0f);
        EXPECT_EQ(p.alpha, 1.0f);
        EXPECT_EQ(p.normalX, p.x);
        EXPECT_EQ(p.normalY, p.y);
        EXPECT_EQ(p.normalZ, p.z);
        EXPECT_NEAR(std::sqrt(double(p.x) * p.x + double(p.y) * p.y + double(p.z) * p.z), 1.0, 1e-6) << v;
    }
}

TEST(SphereMeshTen, GlobalInstanceIsBuiltBeforeMain) {
    EXPECT_EQ(sphereMesh.subdivisions, 10);
    EXPECT_EQ(sphereMesh.vertexCount, 134);
    EXPECT_EQ(sphereMesh.indexCount, 792);
    EXPECT_EQ(triangleAt(sphereMesh, 0), (Triangle{2, 1, 0}));
}

TEST(SphereMeshSizes, RefusesFewerThanTwoSubdivisions) {
    for (int n : {1, 0, -1, INT_MIN}) EXPECT_THROW(SphereMesh{n}, const char*) << "N = " << n;
}

TEST(SphereMeshSizes, RefusesAMeshTooLargeForItsIndices) {
    EXPECT_THROW(SphereMesh{100000}, std::length_error);
}

// Every N from 2 to 64 builds within its capacities (AddressSanitizer watches the arrays). An odd N
// builds its middle band twice, so only even N close; only N = 6 gets a triangle facing inward, where
// the mirror skews its coarse rings against each other.
TEST(SphereMeshSizes, ClosedForEveryEvenSubdivision) {
    std::set<int> closed;
    std::set<int> facingInward;
    std::set<int> expectedClosed;
    for (int n = 2; n <= 64; ++n) {
        const SphereMesh mesh(n);
        ASSERT_TRUE(indicesInRange(mesh)) << "N = " << n;
        ASSERT_EQ(ringStarts(mesh).size(), static_cast<std::size_t>(n + 1)) << "N = " << n;
        if (isClosed(mesh)) closed.insert(n);
        if (!allCounterClockwise(mesh)) facingInward.insert(n);
        if (n % 2 == 0) expectedClosed.insert(n);
    }
    EXPECT_EQ(closed, expectedClosed);
    EXPECT_EQ(facingInward, std::set<int>{6});
}
