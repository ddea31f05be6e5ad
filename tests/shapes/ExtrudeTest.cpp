// The extrusion kind: rings, counts, ring steps, axes, normals and texture
// coordinates, read back from the engine buffers.

#include "ShapeTestSupport.h"

#include "shapes/sdvExtrude.h"

#include <cmath>
#include <memory>
#include <ostream>

namespace {

// One row of the count table. With n points, whole height h and step count d there are h * d + 1
// rings, and a fractional part adds d more: height 2.5 with delta 4 gives 8 + 4 + 1 = 13. Each
// band between two rings holds n quads, and each quad counts two triangles in total, four mesh
// vertices and six indices, so 12 bands of 4 points give 96, 192 and 288.
struct CountCase {
    int points;
    double height; // whole values go through setHeight(int)
    int delta;
    std::size_t rings;
    unsigned total;
    std::size_t meshVertices;
    std::size_t indices;
};

// Test names show the case, not its bytes.
void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << c.points << " points height " << c.height << " delta " << c.delta;
}

class ExtrudeTest : public ShapeTest {
protected:
    // Sets height, delta and base again through the setters after construction, so each test
    // starts from the state the setters leave. The height is an int here; a test that needs a
    // fraction calls setHeight(double) on the result before create().
    std::unique_ptr<sdvExtrude> make(const std::string& name, char axis, std::vector<PlimoVector4> base, int height,
                                     int delta)
    {
        auto e = std::make_unique<sdvExtrude>(name, axis, 0.5L, height, delta, 10.0L);
        e->setMat("BaseWhite");
        e->setHeight(height);
        e->setDelta(delta);
        e->setBaseManually(std::move(base));
        return e;
    }
};

class ExtrudeCounts : public ExtrudeTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ExtrudeCounts, RingsVerticesTrianglesAndIndices)
{
    const CountCase c = GetParam();
    // Built with height 0, because the real height may be fractional and make() takes only an int.
    auto e = make("counted", 'y', polygonBase(c.points, 0.5L), 0, c.delta);
    // The argument's type picks the overload: 2 must arrive as an int, while 2.5 and 0.5 must
    // arrive as a double to get their extra rings.
    if (c.height == std::floor(c.height))
        e->setHeight(static_cast<int>(c.height));
    else
        e->setHeight(c.height);
    e->create();
    EXPECT_EQ(e->generatedVertices.size(), c.rings * c.points);
    EXPECT_EQ(e->vertices().size(), c.rings * c.points);
    EXPECT_EQ(e->vertexCount, static_cast<int>(c.rings * c.points));
    EXPECT_EQ(e->total, c.total);

    // The engine buffers are read only after draw(); the checks above need create() alone.
    e->draw(parent, scene());
    EXPECT_EQ(e->subMesh->vertexData->vertexCount, c.meshVertices);
    EXPECT_EQ(e->subMesh->indexData->indexCount, c.indices);
    const auto indices = readIndices(*e);
    for (std::uint32_t i = 0; i < indices.size(); ++i)
        ASSERT_LT(indices[i], c.meshVertices);
    // The two-point row has quads with no outward direction, where normalising a zero vector could
    // leave a NaN.
    for (const EngineVertex& v : readVertices(*e))
        ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.normal.x));
}

// The edge rows are height 0, which leaves the base ring alone and no triangles, a fraction with
// no whole part (0.5 with delta 2 gives 0 + 2 + 1 = 3 rings), and an empty base, which yields no
// rings at all whatever its height.
INSTANTIATE_TEST_SUITE_P(Table, ExtrudeCounts,
                         ::testing::Values(CountCase{4, 2, 4, 9, 64, 128, 192},
                                           CountCase{4, 2.5, 4, 13, 96, 192, 288},
                                           CountCase{2, 1, 1, 2, 4, 8, 12},
                                           CountCase{5, 3, 1, 4, 30, 60, 90},
                                           CountCase{3, 0, 4, 1, 0, 0, 0},
                                           CountCase{3, 0.5, 2, 3, 12, 24, 36},
                                           CountCase{0, 2, 4, 0, 0, 0, 0}));

TEST_F(ExtrudeTest, TrianglesJoinTheFourVerticesOfEachQuad)
{
    auto e = make("quads", 'y', squareBase(0.5L), 1, 1);
    e->create();
    e->draw(parent, scene());
    // Each quad owns four vertices in a row, so its indices never refer to a neighbour's: quad 1
    // starts at 4, not at 2.
    const std::vector<std::uint32_t> expected = {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
    const auto indices = readIndices(*e);
    ASSERT_GE(indices.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), indices.begin()));

    // Quad t of a band: ring point t, its twin one ring up, the twin's
    // neighbour, the neighbour; the last quad closes the ring.
    const auto v = readVertices(*e);
    // With four base points and one band, positions 0 to 3 are the base ring and 4 to 7 the ring
    // above it. The last quad therefore goes 3, 7, 4, 0, back to the first point of each ring.
    const auto& r = e->renderPositions;
    auto at = [&](std::size_t i) { return Ogre::Vector3(r[i].x, r[i].y, r[i].z); };
    EXPECT_EQ(v[0].position, at(0));
    EXPECT_EQ(v[1].position, at(4));
    EXPECT_EQ(v[2].position, at(5));
    EXPECT_EQ(v[3].position, at(1));
    EXPECT_EQ(v[12].position, at(3));
    EXPECT_EQ(v[13].position, at(7));
    EXPECT_EQ(v[14].position, at(4));
    EXPECT_EQ(v[15].position, at(0));
}

// A fractional height steps its last delta rings by the fraction in world
// units each, so 2.5 makes a taller prism than 3 (intended).
TEST_F(ExtrudeTest, RingStepsOfWholeAndFractionalHeights)
{
    struct Case {
        double height;
        bool whole;
        std::size_t rings;
        long double length; // world units from the base ring to the top ring
    };
    // Height 2.5 climbs 8 * 0.125 + 4 * 0.5 = 3 world units, height 3 only 12 * 0.125 = 1.5,
    // though both have 13 rings.
    for (const Case c : {Case{2.5, false, 13, 8 * 0.125L + 4 * 0.5L}, Case{3, true, 13, 12 * 0.125L}}) {
        auto e = make("steps", 'y', {PlimoVector4(0, 0, 0), PlimoVector4(0.5L, 0, 0)}, 0, 4);
        // Both cases get the fraction first, so the whole case also shows that setHeight(int)
        // drops it; a leftover fraction would add four rings to the 13 expected.
        e->setHeight(2.5);
        if (c.whole)
            e->setHeight(static_cast<int>(c.height));
        e->create();
        ASSERT_EQ(e->generatedVertices.size(), c.rings * 2) << c.height;
        // The first base point lies at the origin, so its copy in the top ring is straight up the
        // axis: its distance from the origin is the whole climb, and x and z must stay at zero.
        const PlimoVector4 top = e->generatedVertices[(c.rings - 1) * 2];
        EXPECT_NEAR(static_cast<double>(worldLengthFromOrigin(top)), static_cast<double>(c.length), 1e-9)
            << c.height;
        EXPECT_NEAR(static_cast<double>(top.x), 0, 1e-15);
        EXPECT_NEAR(static_cast<double>(top.z), 0, 1e-15);
    }
}

TEST_F(ExtrudeTest, AxisLetterChoosesTheDirectionAndOnlyYKeepsAnOutline)
{
    struct Case {
        char axis;
        int direction; // 0 x, 1 y, 2 z
        bool outline;
    };
    // An unknown letter such as 'q' extrudes along y like 'y' does, but gets no collision outline.
    for (const Case c : {Case{'x', 0, false}, Case{'y', 1, true}, Case{'z', 2, false}, Case{'q', 1, false}}) {
        auto e = make(std::string("axis_") + c.axis, c.axis, {PlimoVector4(0, 0, 0), PlimoVector4(0.5L, 0, 0)}, 1,
                      1);
        e->create();
        // Two base points per ring make index 2 the origin's copy in the second ring, so only the
        // extrusion axis may be non-zero.
        const PlimoVector4 up = e->generatedVertices[2];
        const long double comps[3] = {up.x, up.y, up.z};
        EXPECT_GT(comps[c.direction], 0.1L) << c.axis;
        for (int k = 0; k < 3; ++k) {
            if (k != c.direction) {
                EXPECT_EQ(comps[k], 0) << c.axis;
            }
        }
        e->draw(parent, scene());
        EXPECT_EQ(e->collisionOutline.size(), c.outline ? 2u : 0u) << c.axis;
        if (c.outline) {
            // The outline is made of the drawn positions of the base ring, one per base point, not
            // of the generated vertices.
            EXPECT_EQ(e->collisionOutline[1], e->renderPositions[1]);
        }
    }
}

TEST_F(ExtrudeTest, ShapeWithoutCollisionKeepsItsOldOutline)
{
    auto e = make("nocollide", 'y', squareBase(0.5L), 1, 2);
    e->setIsCollide(false);
    // A marker value no square base would produce: create(), draw() and redraw() must all leave it
    // in place while collision is off.
    e->collisionOutline = {Ogre::Vector4(1, 2, 3, 1)};
    e->create();
    e->draw(parent, scene());
    e->redraw(false);
    ASSERT_EQ(e->collisionOutline.size(), 1u);
    EXPECT_EQ(e->collisionOutline[0], Ogre::Vector4(1, 2, 3, 1));
}

TEST_F(ExtrudeTest, NormalsPointOutOfTheBandAndDegenerateQuadsGetZero)
{
    // A square, and a base of more quads than the normals are worked out
    // for at once, over two bands: every quad's normal runs from its band's
    // centre through its own, and all four of its vertices carry it.
    for (const std::size_t points : {4u, 70u}) {
        auto e = make("normals" + std::to_string(points), 'y',
                      points == 4 ? squareBase(0.5L) : polygonBase(points, 0.5L), 2, 1);
        e->create();
        e->draw(parent, scene());
        const auto v = readVertices(*e);
        ASSERT_EQ(v.size(), 2 * 4 * points);
        for (std::size_t band = 0; band < 2; ++band) {
            const std::size_t first = band * 4 * points;
            // The band's centre is the mean of its 4 * points mesh vertices. Each ring point
            // occurs in two quads, so all weigh the same.
            double m[3] = {0, 0, 0};
            for (std::size_t k = first; k < first + 4 * points; ++k)
                for (int c = 0; c < 3; ++c)
                    m[c] += v[k].position[c] / (4.0 * points);
            for (std::size_t q = first; q < first + 4 * points; q += 4) {
                Ogre::Vector3 want;
                for (int c = 0; c < 3; ++c)
                    want[c] = static_cast<float>(
                        (v[q].position[c] + v[q + 1].position[c] + v[q + 2].position[c] + v[q + 3].position[c]) / 4.0 -
                        m[c]);
                want.normalise();
                Ogre::Vector3 centre = (v[q].position + v[q + 1].position + v[q + 2].position + v[q + 3].position) / 4;
                // Dropping y leaves the horizontal direction from the axis to the quad. This
                // second check does not depend on the band centre, and would catch a normal that
                // points inwards.
                centre.y = 0;
                EXPECT_NEAR(v[q].normal.length(), 1, 1e-6) << points << " quad " << q;
                EXPECT_TRUE(v[q].normal.positionEquals(want, 1e-5f)) << points << " quad " << q;
                EXPECT_GT(v[q].normal.dotProduct(centre.normalisedCopy()), 0.9f) << points << " quad " << q;
                for (std::size_t k = 1; k < 4; ++k)
                    EXPECT_EQ(v[q].normal, v[q + k].normal) << points << " quad " << q;
            }
        }
    }

    // Two base points: both quads of the band share the band's centre.
    auto flat = make("flatnormals", 'y', {PlimoVector4(0.5L, 0, 0), PlimoVector4(-0.5L, 0, 0)}, 1, 1);
    flat->create();
    flat->draw(parent, scene());
    // One quad runs from point 0 to point 1 and the other back again, so the centre of each equals
    // the band's centre and the difference has no direction. The normal must be exactly zero, not
    // NaN.
    for (const EngineVertex& x : readVertices(*flat))
        EXPECT_EQ(x.normal, Ogre::Vector3::ZERO);
}

TEST_F(ExtrudeTest, WrappedTextureCoordinatesClimbOneBandAtATime)
{
    auto e = make("wrap", 'y', squareBase(0.5L), 1, 4);
    e->create();
    e->draw(parent, scene());
    const auto v = readVertices(*e);
    ASSERT_EQ(v.size(), 4u * 4 * 4);
    for (std::size_t band = 0; band < 4; ++band) {
        // One height unit in four bands makes v climb 1/4 per band, and four base points make u
        // climb 1/4 per quad. The last quad ends at u = 1 instead of returning to 0, which works
        // because quads share no vertices.
        const float e0 = 0.25f * band;
        for (std::size_t t = 0; t < 4; ++t) {
            const std::size_t q = band * 16 + t * 4;
            const float u0 = 0.25f * t, u1 = 0.25f * (t + 1);
            EXPECT_FLOAT_EQ(v[q].u, u0);
            EXPECT_FLOAT_EQ(v[q].v, e0);
            EXPECT_FLOAT_EQ(v[q + 1].u, u0);
            EXPECT_FLOAT_EQ(v[q + 1].v, e0 + 0.25f);
            EXPECT_FLOAT_EQ(v[q + 2].u, u1);
            EXPECT_FLOAT_EQ(v[q + 2].v, e0 + 0.25f);
            EXPECT_FLOAT_EQ(v[q + 3].u, u1);
            EXPECT_FLOAT_EQ(v[q + 3].v, e0);
        }
    }
}

TEST_F(ExtrudeTest, TextureCoordinatesPerFaceAndTheirWrapAround)
{
    // Per face: every quad spans v from 0 to 1, u climbs by K per band unwrapped.
    auto face = make("perface", 'x', squareBase(0.5L), 1, 2);
    face->setTexPerFace(true)->setTexRepeat(3);
    face->create();
    face->draw(parent, scene());
    const auto f = readVertices(*face);
    // The repeat of 3 is spread over the two bands, 3 / 2 = 1.5 each, so u runs 0 to 1.5 and then
    // 1.5 to 3. Here u follows the height and v the ring, the reverse of the wrapped layout.
    const float k = 1.5f;
    for (std::size_t band = 0; band < 2; ++band)
        for (std::size_t q = band * 16; q < band * 16 + 16; q += 4) {
            EXPECT_FLOAT_EQ(f[q].u, k * band);
            EXPECT_FLOAT_EQ(f[q].v, 0);
            EXPECT_FLOAT_EQ(f[q + 2].u, k * (band + 1));
            EXPECT_FLOAT_EQ(f[q + 2].v, 1);
        }

    // Wrapping: with K = 0.75 the second band starts at 0.75, the third at 0.5.
    auto wrap = make("wraparound", 'y', squareBase(0.5L), 4, 1);
    wrap->setTexRepeat(3);
    wrap->create();
    wrap->draw(parent, scene());
    const auto w = readVertices(*wrap);
    // A band has 16 vertices, so 16, 32 and 48 each start a band. The step is 3 / 4 = 0.75, and
    // only the fraction is kept: 1.5 becomes 0.5, and 0.5 + 0.75 = 1.25 becomes 0.25.
    EXPECT_FLOAT_EQ(w[16].v, 0.75f);
    EXPECT_FLOAT_EQ(w[32].v, 0.5f);
    EXPECT_FLOAT_EQ(w[48].v, 0.25f);
}

TEST_F(ExtrudeTest, OnlyAFractionalHeightStillGivesFiniteTextureCoordinates)
{
    // With the whole height at 0, a texture step divided by the whole bands alone would divide by
    // zero; the two fractional bands have to count.
    auto e = make("fractiononly", 'y', squareBase(0.5L), 0, 2);
    e->setHeight(0.5);
    e->create();
    e->draw(parent, scene());
    const auto v = readVertices(*e);
    ASSERT_EQ(v.size(), 2u * 16);
    for (const EngineVertex& x : v)
        EXPECT_TRUE(std::isfinite(x.u) && std::isfinite(x.v));
    // Vertex 17 is the upper twin in the second band's first quad, so v reaches exactly 1 at the
    // top: two bands of 0.5.
    EXPECT_FLOAT_EQ(v[16 + 1].v, 1.0f);
}

TEST_F(ExtrudeTest, ManyRingsSwitchToWideIndicesWithoutWrapping)
{
    // A small scale keeps a very tall prism well inside the ball.
    wexmu::setmu(0.01L);
    struct Case {
        int height;
        std::size_t vertices;
        Ogre::HardwareIndexBuffer::IndexType type;
    };
    // Each band adds 16 vertices: 4095 * 16 = 65520 stays with 16-bit indices, and 4096 * 16 =
    // 65536 must go wide, although its highest index is 65535.
    for (const Case c : {Case{4095, 65520, Ogre::HardwareIndexBuffer::IT_16BIT},
                         Case{4096, 65536, Ogre::HardwareIndexBuffer::IT_32BIT}}) {
        auto e = make("tall" + std::to_string(c.height), 'y', squareBase(0.5L), c.height, 1);
        e->create();
        e->draw(parent, scene());
        ASSERT_EQ(e->subMesh->vertexData->vertexCount, c.vertices);
        EXPECT_EQ(e->subMesh->indexData->indexBuffer->getType(), c.type);
        const auto indices = readIndices(*e);
        ASSERT_EQ(indices.size(), c.vertices / 4 * 6);
        // The last quad holds the highest indices, so any that wrapped at 16 bits would show here
        // first.
        const std::uint32_t last = static_cast<std::uint32_t>(c.vertices - 4);
        const std::vector<std::uint32_t> tail = {last, last + 1, last + 2, last + 2, last + 3, last};
        EXPECT_TRUE(std::equal(tail.begin(), tail.end(), indices.end() - 6)) << c.height;
    }
}

TEST_F(ExtrudeTest, RebuildingFromTheSameBaseGivesTheSameVertices)
{
    auto e = make("again", 'z', squareBase(0.5L), 2, 2);
    e->create();
    // A copy, because the second create() rebuilds the list behind vertices(). Converting the base
    // in place again would shift every vertex on that second call.
    const auto first = e->vertices();
    e->create();
    ASSERT_EQ(e->vertices().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(e->vertices()[i].x, first[i].x);
        EXPECT_EQ(e->vertices()[i].z, first[i].z);
    }
    // The base was converted once: the first ring is the converted base.
    EXPECT_EQ(first[0].x, eDistance2SdvDistance(0.5L));
    EXPECT_EQ(first[0].w, 1);
}

} // namespace
