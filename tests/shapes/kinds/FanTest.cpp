// The ground disc and the flat polygon: rim on the ideal boundary, the fan and
// its winding switch, texture coordinates, depth behaviour and degenerate bases.

#include "ShapeTestSupport.h"

#include "shapes/kinds/sdvPolygon.h"
#include "shapes/kinds/sdvPolygonFloor.h"

#include <cmath>

namespace {

// Builds discs and flat polygons from a centre followed by rim points and checks the fan made of
// them. For the floor, create pushes the rim out to the ideal boundary, draw writes three engine
// vertices per triangle, and redraw refreshes their positions for the chosen mode. Point 0 is the
// centre throughout, so rim checks start at 1 and every third engine vertex is the centre.
// Building a floor prints text, which the fixture captures either to keep the run quiet or to
// check it.
class FanTest : public ShapeTest {
protected:
    // A disc of rim points at the given world radius, with the builders' texture list.
    static void setDisc(sdvPolygonFloor& disc, int rim, long double radius, bool textures = true)
    {
        // The centre goes in first, so rim point i has index i + 1. The texture list below follows
        // the same order, one entry per base point.
        std::vector<PlimoVector4> base{PlimoVector4(0, 0, 0)};
        for (int i = 0; i < rim; ++i) {
            const long double a = 2 * 3.14159265358979323846L * i / rim;
            // The minus sign makes the rim run from +x towards -z; with 4 points, the second lies
            // at (0, 0, -radius). The texture coordinates below use the same sign.
            base.emplace_back(radius * cosl(a), 0, -radius * sinl(a));
        }
        disc.setBaseManually(base);
        if (textures) {
            disc.texCoords.emplace_back(0.5f, 0.5f);
            for (int i = 0; i < rim; ++i) {
                const float a = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(rim);
                disc.texCoords.emplace_back(std::cos(a) / 2 + 0.5f, -std::sin(a) / 2 + 0.5f);
            }
        }
    }

    // Runs f with standard output captured and returns what it printed.
    static std::string quietly(const std::function<void()>& f)
    {
        ::testing::internal::CaptureStdout();
        f();
        return ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(FanTest, TheRimLiesOnTheUnitSphereWhateverItsRadius)
{
    // Only the direction of a rim point may matter: 0.01 and 400 must end on the same sphere.
    for (const long double radius : {0.01L, 1.0L, 15.0L, 400.0L}) {
        sdvPolygonFloor disc("floor", 'y', 0.5, 1, 4, 10);
        setDisc(disc, 12, radius);
        quietly([&] { disc.create(); });
        // Vertices are homogeneous, so the division by w has to come before the length is taken.
        // Index 0 is skipped because the centre stays inside.
        for (std::size_t j = 1; j < disc.vertices().size(); ++j)
            EXPECT_NEAR(static_cast<double>(sqrtl(disc.vertices()[j].divideW().plimosqlen())), 1, 1e-12)
                << radius;
        EXPECT_EQ(disc.vertices()[0].plimosqlen(), 0);
        // There is one triangle per rim point, since the last one closes the ring.
        EXPECT_EQ(disc.triangles, 12);
        EXPECT_EQ(disc.typeName, "sdvPolygonFloor");
        EXPECT_FALSE(disc.isCollide);
    }
}

TEST_F(FanTest, TheRimIsAtTheRenderScaleInNormalModeAndAtTheCutInDepthMode)
{
    sdvPolygonFloor disc("floor", 'y', 0.5, 1, 4, 10);
    setDisc(disc, 72, 15);
    quietly([&] {
        disc.create();
        disc.translate(PlimoVector4(0, 0, 0), "zxy");
        disc.draw(parent, scene());
    });
    // An ASSERT inside this lambda leaves only the lambda, so after a failure the test goes on
    // with the next mode.
    const auto expectRimAt = [&](float radius) {
        const auto v = readVertices(disc);
        ASSERT_EQ(v.size(), 3u * 72);
        for (std::size_t i = 0; i < v.size(); ++i) {
            const float len = v[i].position.length();
            ASSERT_FALSE(std::isnan(len));
            // Each triangle starts with the centre, so slots 0, 3, 6 and so on have length 0 and
            // the other two of each triangle lie on the rim.
            EXPECT_NEAR(len, i % 3 == 0 ? 0 : radius, 1e-3) << i;
            EXPECT_EQ(v[i].normal, Ogre::Vector3::UNIT_Y);
        }
    };
    expectRimAt(200); // draw takes the depth factor; the redraws follow the mode
    disc.redraw(false);
    // The rim has Klein length 1, so the flat mode puts it at 1 * 10, the render scale given to
    // the constructor.
    expectRimAt(10);
    disc.redraw(true);
    expectRimAt(200);
}

TEST_F(FanTest, TheWindingSwitchesAfterTheFirstHalfAndTheFanClosesOnRimPointOne)
{
    sdvPolygonFloor disc("floor", 'y', 0.5, 1, 4, 10);
    setDisc(disc, 72, 15);
    std::string out = quietly([&] {
        disc.create();
        disc.draw(parent, scene());
    });
    // 73 is the centre plus 72 rim points.
    EXPECT_NE(out.find("\n\nsdvPolygon\n73 73\n"), std::string::npos);
    // This is a reference and follows later redraws, while the engine vertices read next are a
    // snapshot. The triangles are compared before any redraw, so the two still match.
    const auto& r = disc.renderPositions;
    const auto v = readVertices(disc);
    EXPECT_EQ(readIndices(disc).size(), 216u);
    // Triangles count from 1, so triangle s fills the slots from 3 * (s - 1). Up to 36 its corners
    // are centre, s, s + 1; from 37 on the last two swap, as in 38, 37. Triangle 72 would need rim
    // point 73, which wraps to 1 and gives 1, 72.
    const auto expectTriangle = [&](std::size_t s, std::size_t b, std::size_t c) {
        const std::size_t slot = 3 * (s - 1);
        EXPECT_EQ(v[slot].position, Ogre::Vector3(r[0].x, r[0].y, r[0].z)) << s;
        EXPECT_EQ(v[slot + 1].position, Ogre::Vector3(r[b].x, r[b].y, r[b].z)) << s;
        EXPECT_EQ(v[slot + 2].position, Ogre::Vector3(r[c].x, r[c].y, r[c].z)) << s;
    };
    expectTriangle(1, 1, 2);
    expectTriangle(36, 36, 37);
    expectTriangle(37, 38, 37);
    expectTriangle(72, 1, 72);
    // The same layout after a redraw, and the texture coordinates of draw kept.
    const float u37 = v[3 * 36 + 1].u;
    EXPECT_FLOAT_EQ(u37, disc.texCoords[38].x);
    // Two redraws in different modes leave the flat positions in the buffer, so it must match the
    // render positions as they are now.
    disc.redraw(true);
    disc.redraw(false);
    const auto after = readVertices(disc);
    const Ogre::Vector4& p38 = disc.renderPositions[38];
    EXPECT_EQ(after[3 * 36 + 1].position, Ogre::Vector3(p38.x, p38.y, p38.z));
    EXPECT_FLOAT_EQ(after[3 * 36 + 1].u, u37);
}

TEST_F(FanTest, AFarCentrePrintsTheDiagnosticAndRimPointsNever)
{
    sdvPolygonFloor disc("floor", 'y', 0.5, 1, 4, 10);
    // The centre lies at 40 along both x and z, about 56.6 from the origin, while the rim points
    // are only 3 away.
    std::vector<PlimoVector4> base{PlimoVector4(40, 0, 40), PlimoVector4(3, 0, 0), PlimoVector4(0, 0, 3)};
    disc.setBaseManually(base);
    const std::string out = quietly([&] { disc.create(); });
    // The diagnostic starts with the index of its point, so 0 stands for the centre and the search
    // for 1 below for the first rim point.
    EXPECT_NE(out.find("\n\n0 "), std::string::npos);
    EXPECT_NE(out.find("  POLYGON GREATER THAN HYPOTENUSE!!!!\n\n"), std::string::npos);
    EXPECT_EQ(out.find("\n\n1 "), std::string::npos);
    // rfind with position 0 can only match at the very start, so this checks the first line
    // printed.
    EXPECT_EQ(out.rfind("createFloor01\n", 0), 0u);
}

TEST_F(FanTest, DegenerateDiscsBuildNoNaNAndDrawWithoutACrash)
{
    // slots is the number of engine vertices expected, three per triangle: a base of 4 points has
    // 3 triangles and so 9.
    struct Case {
        const char* what;
        std::vector<PlimoVector4> base;
        bool textures;
        std::size_t slots;
    };
    const std::vector<Case> cases = {
        {"no points", {}, true, 0},
        {"the centre alone", {PlimoVector4(0, 0, 0)}, true, 0},
        // R = 0: the second point has x = z = 0.
        {"second point on the axis", {PlimoVector4(0, 0, 0), PlimoVector4(0, 0, 0), PlimoVector4(2, 0, 0),
                                      PlimoVector4(0, 0, 2)}, true, 9},
        {"texture list shorter than the base", {PlimoVector4(0, 0, 0), PlimoVector4(2, 0, 0), PlimoVector4(0, 0, 2),
                                                PlimoVector4(-2, 0, 0)}, false, 9},
    };
    int n = 0;
    for (const Case& c : cases) {
        sdvPolygonFloor disc("disc" + std::to_string(n++), 'y', 0.5, 1, 4, 10);
        disc.setBaseManually(c.base);
        // Without this the texture list stays empty while the base has 4 points, and draw must
        // still write finite coordinates.
        if (c.textures)
            disc.texCoords.assign(c.base.size(), Ogre::Vector2(0.5f, 0.5f));
        quietly([&] {
            disc.create();
            disc.draw(parent, scene());
        });
        // The redraw has to cope with an empty buffer too, as the first two cases have no
        // triangle.
        disc.redraw(true);
        const auto v = readVertices(disc);
        EXPECT_EQ(v.size(), c.slots) << c.what;
        // Rim points away from the centre still reach the ideal boundary.
        for (std::size_t j = 2; j < disc.vertices().size(); ++j)
            EXPECT_NEAR(static_cast<double>(sqrtl(disc.vertices()[j].divideW().plimosqlen())), 1, 1e-12)
                << c.what;
        for (const EngineVertex& e : v) {
            EXPECT_FALSE(std::isnan(e.position.x + e.position.y + e.position.z)) << c.what;
            EXPECT_FALSE(std::isnan(e.u + e.v)) << c.what;
        }
    }
}

TEST_F(FanTest, TheRimStaysOnTheBoundaryWhenTheFloorIsMoved)
{
    sdvPolygonFloor disc("floor", 'y', 0.5, 1, 4, 10);
    setDisc(disc, 8, 15);
    quietly([&] {
        disc.create();
        disc.draw(parent, scene());
    });
    sdvMatrix4 step;
    // The step is an isometry, which maps the ideal boundary onto itself. The points slide along
    // the sphere but cannot leave it, so only the centre moves inside.
    step.setTranslation(0.3L, 0, 0.2L);
    disc.multiplyByMatrix(step);
    disc.redraw(true);
    for (const EngineVertex& e : readVertices(disc))
        EXPECT_FALSE(std::isnan(e.position.x + e.position.y + e.position.z));
    // The tolerance is wider than right after create because the matrix product adds its own
    // rounding.
    for (std::size_t j = 1; j < disc.vertices().size(); ++j)
        EXPECT_NEAR(static_cast<double>(sqrtl(disc.vertices()[j].divideW().plimosqlen())), 1, 1e-9);
}

TEST_F(FanTest, AFlatPolygonIsAFanInKleinCoordinatesThatIgnoresTheDepthMode)
{
    sdvPolygon map("mapa0101-1", 'y', 0.5, 1, 4, 10);
    // These are already Klein coordinates, so 0.5 times the render scale of 10 gives the 5
    // expected below.
    map.setBaseManually({PlimoVector4(0, 0, 0), PlimoVector4(0.5L, 0, 0), PlimoVector4(0, 0, -0.5L),
                         PlimoVector4(-0.5L, 0, 0), PlimoVector4(0, 0, 0.5L)});
    map.create();
    EXPECT_EQ(map.triangles, 4);
    EXPECT_EQ(map.typeName, "sdvPolygon");
    EXPECT_FALSE(map.isCollide);
    map.translate(PlimoVector4(0, 0, 0), "zxy");
    map.draw(parent, scene());
    const auto v = readVertices(map);
    ASSERT_EQ(v.size(), 12u);
    EXPECT_EQ(v[1].position, Ogre::Vector3(5, 0, 0)); // no depth factor, even in draw
    // Texture coordinates come from the direction alone, halved and shifted by 0.5. Along +x that
    // is 1 / 2 + 0.5 = 1 for u and 0.5 for v, although the point is only halfway to the boundary.
    EXPECT_FLOAT_EQ(v[1].u, 1);
    EXPECT_FLOAT_EQ(v[1].v, 0.5f);
    EXPECT_FLOAT_EQ(v[2].u, 0.5f); // along -z
    EXPECT_FLOAT_EQ(v[2].v, 0);
    EXPECT_FLOAT_EQ(v[0].u, 0.5f); // the centre has no direction
    // Triangle 4 closes on vertex 1 with the reversed winding.
    EXPECT_EQ(v[10].position, v[1].position);
    EXPECT_EQ(v[11].position, Ogre::Vector3(0, 0, 5));
    // Both the global mode and the argument now ask for depth, and the positions must still match
    // the first draw exactly.
    sdvMainGlobals::Instance()->depthMode = true;
    map.prepareForRendering(true);
    const auto again = readVertices(map);
    for (std::size_t i = 0; i < v.size(); ++i)
        EXPECT_EQ(again[i].position, v[i].position);

    // A fan has one triangle fewer than it has points. With no points that would be -1, so the
    // count has to stop at 0.
    for (const std::size_t points : {std::size_t(0), std::size_t(1)}) {
        sdvPolygon tiny("tiny" + std::to_string(points), 'y', 0.5, 1, 4, 10);
        tiny.setBaseManually(std::vector<PlimoVector4>(points, PlimoVector4(0, 0, 0)));
        tiny.create();
        EXPECT_EQ(tiny.triangles, 0);
        tiny.draw(parent, scene());
        tiny.redraw(false);
        EXPECT_EQ(tiny.subMesh->indexData->indexCount, 0u);
    }
}

} // namespace
