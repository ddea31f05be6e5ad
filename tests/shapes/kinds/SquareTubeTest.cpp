// Square tubes, the current kind and the older one.

#include "ShapeTestSupport.h"

#include "shapes/kinds/sdvAnySquareTube.h"
#include "shapes/kinds/sdvSquareTube.h"

#include <OgreMaterialManager.h>
#include <ostream>

namespace {

// Tests the two square tube kinds through their counts, corner positions, normals, texture
// coordinates and collision outline. A tube is created, which fills its rings of four corners, and
// then drawn, which gives each face of each segment four vertices of its own. That is why
// generated and drawn counts differ, and why the tests step through drawn vertices by 4 for a face
// and by 16 for a segment. The older kind has its own table of ring counts and a test of where it
// departs from the current one.
class SquareTubeTest : public ShapeTest {};

TEST_F(SquareTubeTest, CountsOfATubeOfHeightTwoAndDeltaFour)
{
    sdvAnySquareTube tube("post", 'y', 0.25, 2, 4, 10);
    tube.create();
    EXPECT_EQ(tube.generatedVertices.size(), 36u); // 9 rings
    EXPECT_EQ(tube.vertexCount, 36);
    // Nine rings make 8 segments, and 8 segments of 4 faces with 2 triangles each give 64. Drawn,
    // that is 8 x 4 x 4 = 128 vertices and 64 x 3 = 192 indices.
    EXPECT_EQ(tube.total, 64u);
    tube.draw(parent, scene());
    EXPECT_EQ(tube.subMesh->vertexData->vertexCount, 128u);
    EXPECT_EQ(tube.subMesh->indexData->indexCount, 192u);
    EXPECT_EQ(tube.typeName, "sdvAnySquareTube");
}

TEST_F(SquareTubeTest, TheGeneratedSquareKeepsItsSizeWhenTranslated)
{
    sdvAnySquareTube tube("post", 'y', 0.5, 1, 1, 10);
    tube.create();
    const long double d = eDistance2SdvDistance(0.5L);
    EXPECT_DOUBLE_EQ(static_cast<double>(tube.workingBase[0].x), static_cast<double>(-d));
    EXPECT_DOUBLE_EQ(static_cast<double>(tube.workingBase[0].z), static_cast<double>(d));
    // translate builds the tube again even for a zero move, so a side converted a second time
    // would show up in the next line.
    tube.translate(PlimoVector4(0, 0, 0), "zxy");
    EXPECT_DOUBLE_EQ(static_cast<double>(tube.workingBase[0].x), static_cast<double>(-d));
    // Corner 2 lies opposite corner 0 in the first ring, so its x is +d where corner 0 has -d.
    EXPECT_DOUBLE_EQ(static_cast<double>(tube.generatedVertices[2].x), static_cast<double>(d));
}

TEST_F(SquareTubeTest, GivenCornersAreConvertedOnceAndTheTubeRunsAlongItsAxis)
{
    struct Case {
        char axis;
        int along; // 0 x, 1 y, 2 z
    };
    // The letter q names no axis, and such a tube runs along y.
    for (const Case c : {Case{'x', 0}, Case{'z', 2}, Case{'y', 1}, Case{'q', 1}}) {
        sdvAnySquareTube tube(std::string("beam") + c.axis, c.axis, 0.5, 3, 2, 10);
        // With all four corners at the origin the tube shrinks to a line along its axis. The last
        // vertex then lies at the tube's full length, 3 x 0.5 = 1.5, and delta only divides that
        // length.
        tube.setBaseManually(PlimoVector4(0, 0, 0), PlimoVector4(0, 0, 0), PlimoVector4(0, 0, 0),
                             PlimoVector4(0, 0, 0));
        tube.create();
        tube.translate(PlimoVector4(0, 0, 0), "zxy"); // a second create: no second conversion
        const PlimoVector4& top = tube.vertices().back();
        const long double coords[3] = {top.x, top.y, top.z};
        EXPECT_NEAR(static_cast<double>(worldLengthFromOrigin(top)), 1.5, 1e-9) << c.axis;
        EXPECT_GT(coords[c.along], 0) << c.axis;
    }
    sdvAnySquareTube tube("corners", 'y', 0.5, 1, 1, 10);
    // The side given to the constructor plays no part once corners are given: the first becomes
    // the converted 2, and stays so after a second create.
    tube.setBaseManually(PlimoVector4(2, 0, 0), PlimoVector4(0, 0, 2), PlimoVector4(-2, 0, 0), PlimoVector4(0, 0, -2));
    tube.create();
    tube.create();
    EXPECT_DOUBLE_EQ(static_cast<double>(tube.workingBase[0].x), static_cast<double>(eDistance2SdvDistance(2)));
}

TEST_F(SquareTubeTest, FaceNormalsPointOutOfTheTube)
{
    sdvAnySquareTube tube("post", 'y', 0.5, 1, 1, 10);
    tube.create();
    tube.draw(parent, scene());
    const auto v = readVertices(tube);
    ASSERT_EQ(v.size(), 16u);
    for (std::size_t f = 0; f < 16; f += 4) {
        const Ogre::Vector3 centre = (v[f].position + v[f + 1].position + v[f + 2].position + v[f + 3].position) / 4;
        // Dropping y leaves the direction from the tube's axis to the middle of the face, which is
        // where an outward normal must point.
        const Ogre::Vector3 out(centre.x, 0, centre.z);
        EXPECT_GT(v[f].normal.dotProduct(out.normalisedCopy()), 0.99f);
        // The first and last vertex of a face share one normal, so the face is shaded flat.
        EXPECT_EQ(v[f].normal, v[f + 3].normal);
    }
}

TEST_F(SquareTubeTest, TexturePerFaceRunsAlongTheTubeOnTheFirstCoordinateOnlyForAxisX)
{
    for (const char axis : {'x', 'y'}) {
        sdvAnySquareTube tube(std::string("tex") + axis, axis, 0.5, 2, 1, 10);
        tube.setTexPerFace(true);
        tube.create();
        tube.draw(parent, scene());
        const auto v = readVertices(tube);
        // Second segment, first face: u runs 0.5 -> 1 along the tube.
        const float along0 = axis == 'x' ? v[16].u : v[16].v;
        // From vertex 16, the next one lies further along the tube and vertex 18 on the other side
        // of the face. Along x, u and v change places.
        const float along1 = axis == 'x' ? v[17].u : v[17].v;
        const float across = axis == 'x' ? v[18].v : v[18].u;
        EXPECT_FLOAT_EQ(along0, 0.5f) << axis;
        EXPECT_FLOAT_EQ(along1, 1.0f) << axis;
        EXPECT_FLOAT_EQ(across, 1.0f) << axis;
    }
    sdvAnySquareTube wrap("wrap", 'y', 0.5, 1, 1, 10);
    wrap.create();
    wrap.draw(parent, scene());
    const auto v = readVertices(wrap);
    // Without a texture per face, each face takes a quarter of the width. The fourth runs from
    // 0.75 to 1, and must end at 1 and not at 0, or the texture would run backwards across it.
    EXPECT_FLOAT_EQ(v[12].u, 0.75f);
    EXPECT_FLOAT_EQ(v[14].u, 1.0f);
    // Redrawing in either depth mode must leave the texture coordinates as they were.
    wrap.redraw(true);
    wrap.redraw(false);
    EXPECT_FLOAT_EQ(readVertices(wrap)[14].u, 1.0f);
}

TEST_F(SquareTubeTest, CollisionOutlineOfAnAxisZTubeAppearsAtTheFirstRedraw)
{
    sdvAnySquareTube beam("beam", 'z', 0.5, 2, 1, 10);
    beam.create();
    beam.draw(parent, scene());
    // For an axis z tube, draw alone leaves the outline empty. Code that needs it has to wait for
    // a redraw, whereas the y tube below has its four points straight after draw.
    EXPECT_TRUE(beam.collisionOutline.empty());
    beam.redraw(false);
    ASSERT_EQ(beam.collisionOutline.size(), 6u); // two corners of each of 3 rings
    // A lower and a higher corner of every ring.
    for (std::size_t i = 0; i < 6; i += 2) {
        EXPECT_LT(beam.collisionOutline[i].y, 0);
        EXPECT_GT(beam.collisionOutline[i + 1].y, 0);
    }

    sdvAnySquareTube post("postY", 'y', 0.5, 2, 1, 10);
    post.create();
    post.draw(parent, scene());
    EXPECT_EQ(post.collisionOutline.size(), 4u);
}

// One row of the ring table; generated counts vertices at four to a ring, and total counts
// triangles at eight to a step between rings.
struct OlderCase {
    long double height;
    int delta;
    std::size_t generated;
    unsigned total;
};

// Test names show the case, not its bytes.
void PrintTo(const OlderCase& c, std::ostream* os)
{
    *os << "height " << static_cast<double>(c.height) << " delta " << c.delta;
}

class OlderSquareTube : public SquareTubeTest, public ::testing::WithParamInterface<OlderCase> {};

TEST_P(OlderSquareTube, RingsOfTheWholePartTheRestAndTheLastStep)
{
    const OlderCase& c = GetParam();
    sdvSquareTube tube("old", 'y', 0.5, c.height, c.delta, 10);
    tube.create();
    EXPECT_EQ(tube.generatedVertices.size(), c.generated);
    EXPECT_EQ(tube.total, c.total);
}

// Height 1.5 with delta 2 gives five rings, the same as height 2: 5 x 4 = 20 vertices and 4 x 8 =
// 32 triangles. With delta 1, a rest of 0.05 adds no ring, while a rest of 0.3 adds one and takes
// 8 vertices to 12.
INSTANTIATE_TEST_SUITE_P(Table, OlderSquareTube,
                         ::testing::Values(OlderCase{1.5L, 2, 20, 32}, OlderCase{2, 2, 20, 32},
                                           OlderCase{1.05L, 1, 8, 8}, OlderCase{1.3L, 1, 12, 16}));

TEST_F(SquareTubeTest, TheOlderTubeIgnoresTheDepthModeAndUsesItsOwnMaterial)
{
    // Created before the drawing so that the name can be found; the test never gives the tube a
    // material itself.
    Ogre::MaterialManager::getSingleton().create("Sondravela/post", "Custom");
    sdvSquareTube tube("old", 'y', 0.5, 3, 1, 10);
    tube.create();
    ::testing::internal::CaptureStdout();
    tube.draw(parent, scene());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "\nhello\n");
    EXPECT_EQ(tube.subMesh->getMaterialName(), "Sondravela/post");
    const auto drawn = readVertices(tube);
    tube.redraw(true);
    const auto again = readVertices(tube);
    // Three segments of 16 vertices each.
    ASSERT_EQ(drawn.size(), 48u);
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(drawn[i].position, again[i].position);
    EXPECT_TRUE(tube.collisionOutline.empty());
    // Plane normals never point towards the segment's centre.
    Ogre::Vector3 centre = Ogre::Vector3::ZERO;
    // The first 16 vertices are one whole segment, so their mean is its centre.
    for (std::size_t i = 0; i < 16; ++i)
        centre += drawn[i].position / 16;
    for (std::size_t f = 0; f < 16; f += 4) {
        // The centre is taken as a direction from the origin, and a product of zero or less means
        // the normal does not lean that way. The 1e-5 leaves room for float rounding.
        EXPECT_LE(drawn[f].normal.dotProduct(centre), 1e-5f);
        EXPECT_NEAR(drawn[f].normal.length(), 1, 1e-5);
    }
}

} // namespace
