// Exploded towers: counts, the spine and the base rebuilt around it.

#include "ShapeTestSupport.h"

#include "shapes/kinds/sdvExplode.h"

#include <cmath>
#include <ostream>

namespace {

// Builds towers from a small base, a height and a delta, then checks what create and draw leave
// behind. create fills the generated rings, the world vertices and the triangle total; draw turns
// them into engine buffers, so the sub mesh is read only after it. Rings follow one another in the
// vertex list, so point k of ring r sits at r * points + k, which the spine test relies on.
class ExplodeTest : public ShapeTest {};

// A tower has height * delta + 1 rings, and each band between two rings gives two triangles per
// base point. For 4 points, height 2 and delta 3 that is 7 rings, 28 vertices and 6 * 4 * 2 = 48
// triangles; the engine gets 2 vertices and 3 indices per triangle, so 96 and 144.
struct TowerCase {
    int points, height, delta;
    std::size_t rings, generated;
    unsigned total;
    std::size_t engineVertices, indices;
};

// Test names show the case, not its bytes.
void PrintTo(const TowerCase& c, std::ostream* os)
{
    *os << c.points << " points height " << c.height << " delta " << c.delta;
}

class ExplodeCounts : public ExplodeTest, public ::testing::WithParamInterface<TowerCase> {};

TEST_P(ExplodeCounts, RingsVerticesTrianglesAndIndices)
{
    const TowerCase& c = GetParam();
    sdvExplode tower("tower", 'y', 0.5, 1, 1, 10);
    tower.setHeight(c.height);
    tower.setDelta(c.delta);
    tower.setBaseManually(polygonBase(c.points, 2));
    tower.create();
    EXPECT_EQ(tower.generatedVertices.size(), c.generated);
    EXPECT_EQ(tower.generatedVertices.size() / c.points, c.rings);
    EXPECT_EQ(static_cast<std::size_t>(tower.vertexCount), c.generated);
    EXPECT_EQ(tower.total, c.total);
    tower.draw(parent, scene());
    EXPECT_EQ(tower.subMesh->vertexData->vertexCount, c.engineVertices);
    EXPECT_EQ(tower.subMesh->indexData->indexCount, c.indices);
    // The sum is NaN as soon as one coordinate is, so one check covers all three.
    for (const PlimoVector4& p : tower.vertices())
        EXPECT_FALSE(std::isnan(static_cast<double>(p.x + p.y + p.z)));
}

// The last row has height 0: the base ring remains as 4 vertices, but there is no band to fill and
// the mesh stays empty.
INSTANTIATE_TEST_SUITE_P(Table, ExplodeCounts,
                         ::testing::Values(TowerCase{4, 30, 1, 31, 124, 240, 480, 720},
                                           TowerCase{12, 50, 1, 51, 612, 1200, 2400, 3600},
                                           TowerCase{4, 2, 3, 7, 28, 48, 96, 144},
                                           TowerCase{4, 0, 1, 1, 4, 0, 0, 0}));

TEST_F(ExplodeTest, TheSpineClimbsFromTheCentroidInStepsOfMuOverDelta)
{
    // A base with every point at the origin: each ring collapses onto its spine point.
    sdvExplode tower("spine", 'y', 0.5, 1, 1, 10);
    tower.setHeight(5);
    tower.setDelta(2);
    tower.setBaseManually(std::vector<PlimoVector4>(3, PlimoVector4(0, 0, 0)));
    tower.create();
    // Height 5 at delta 2 gives rings 0 to 10. With mu 0.5 a step is 0.25, so the top ring lies at
    // 2.5.
    for (int ring = 0; ring <= 10; ++ring) {
        const PlimoVector4& p = tower.vertices()[3 * ring];
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.z, 0);
        EXPECT_NEAR(static_cast<double>(worldLengthFromOrigin(p)), 0.25 * ring, 1e-9);
    }
}

TEST_F(ExplodeTest, AnOffCentreBaseIsDisplacedTwice)
{
    // Points at world x = 1, z = +-1.5: the centroid sits at x = 1, and each
    // point is then boosted by its own x again and by its z, so by hyperbolic
    // Pythagoras cosh(d) = cosh(2 / lambda) * cosh(1.5 / lambda).
    sdvExplode tower("offset", 'y', 0.5, 1, 1, 10);
    tower.setHeight(1);
    tower.setBaseManually({PlimoVector4(1, 0, 1.5L), PlimoVector4(1, 0, -1.5L)});
    tower.create();
    const long double lambda = cLambda();
    const long double expected = acoshl(coshl(2 / lambda) * coshl(1.5L / lambda)) * lambda;
    for (int k = 0; k < 2; ++k)
        EXPECT_NEAR(static_cast<double>(worldLengthFromOrigin(tower.vertices()[k])),
                    static_cast<double>(expected), 1e-9);
    // Both points have the same distance, so only the sign of z shows that each stayed on its own
    // side.
    EXPECT_GT(tower.vertices()[0].z, 0);
    EXPECT_LT(tower.vertices()[1].z, 0);
}

TEST_F(ExplodeTest, ASecondCreateRebuildsTheSameRingsAndTheKindReadsAsAnExtrusion)
{
    sdvExplode tower("again", 'y', 0.5, 1, 1, 10);
    tower.setHeight(3);
    tower.setBaseManually({PlimoVector4(0, 0, 1), PlimoVector4(1, 0, 0), PlimoVector4(0, 0, 0), PlimoVector4(-1, 0, -1)});
    tower.create();
    // This has to be a copy, since the second create writes the same member. Rings appended to the
    // old ones would fail the size check below.
    const std::vector<PlimoVector4> first = tower.generatedVertices;
    tower.create();
    ASSERT_EQ(tower.generatedVertices.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(tower.generatedVertices[i].x, first[i].x);
        EXPECT_EQ(tower.generatedVertices[i].y, first[i].y);
        EXPECT_EQ(tower.generatedVertices[i].z, first[i].z);
    }
    EXPECT_EQ(tower.typeName, "sdvExtrude");
    EXPECT_TRUE(tower.isCollide);
}

} // namespace
