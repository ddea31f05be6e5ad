// The shape base: letter sequences, placement moves, the per-frame operations
// and the engine teardown, on extrusions and on a probe kind.

#include "ShapeTestSupport.h"

#include "ProbeShape.h"
#include "shapes/sdvExtrude.h"

#include <OgreLog.h>
#include <OgreLogManager.h>

#include <memory>

namespace {

// Follows the point lists a shape keeps between calls: the working base, the vertices generated
// from it, the current vertices, the rest pose and the file vertices. Tests put a shape through a
// few calls and compare a list with a second shape or with products written out here. translate
// rebuilds an extrusion from its base, translateMove carries the current points, and
// prepareForWorking brings back the rest pose, so the order of calls decides the result.
// expectSamePoints compares x, y and z as doubles and leaves w out.
void expectSamePoints(const std::vector<PlimoVector4>& a, const std::vector<PlimoVector4>& b, long double tol,
                      const char* what)
{
    // The loop indexes b by the length of a, so the sizes have to match first. A failure ends this
    // helper, not the test calling it.
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(a[i].x), static_cast<double>(b[i].x), static_cast<double>(tol)) << what << i;
        EXPECT_NEAR(static_cast<double>(a[i].y), static_cast<double>(b[i].y), static_cast<double>(tol)) << what << i;
        EXPECT_NEAR(static_cast<double>(a[i].z), static_cast<double>(b[i].z), static_cast<double>(tol)) << what << i;
    }
}

// Extrusions made here share base and sizes, so two with the same axis start out different in name
// alone, and a later gap comes from the calls made on them.
class BaseTest : public ShapeTest {
protected:
    std::unique_ptr<sdvExtrude> extrusion(const std::string& name, char axis = 'y')
    {
        auto e = std::make_unique<sdvExtrude>(name, axis, 0.5L, 1, 2, 10.0L);
        e->setMat("BaseWhite");
        e->setBaseManually(squareBase(0.5L));
        // Builds the vertices from the base, so the base has to be set first. The shape is still
        // undrawn afterwards.
        e->create();
        return e;
    }
};

// Three leading characters that are x, y and z in some order are taken; anything else gives zxy.
// Thus zyxq gives zyx, but xqyz gives zxy, because its z comes fourth.
TEST(LetterSequence, FirstThreeCharactersWhenTheyHoldXYZ)
{
    const std::pair<const char*, const char*> cases[] = {
        {"yzx", "yzx"}, {"xyz", "xyz"}, {"zyxq", "zyx"}, {"xyzzy", "xyz"}, {"xy", "zxy"},
        {"", "zxy"},    {"xxy", "zxy"}, {"abc", "zxy"},  {"xqyz", "zxy"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sdvShape::letterSequence(c.first), c.second) << c.first;
}

// translate takes the letters in order. Each moves the base; at the extrusion axis the vertices
// are rebuilt from the base as it then stands, and later letters carry the finished vertices too.
// With axis y, xzy rebuilds last and yxz rebuilds first.
TEST_F(BaseTest, LettersUpToTheAxisMoveTheBaseAndLaterOnesCarryTheShape)
{
    const PlimoVector4 v(0.7L, 0, 0.4L);
    // x before the axis letter y: the base moves, then the prism is rebuilt.
    auto before = extrusion("before");
    before->translate(v, "xzy");
    // x after it: the prism is built, then carried whole.
    auto after = extrusion("after");
    after->translate(v, "yxz");
    // Boosts do not commute with the extrusion, so the two differ ...
    long double gap = 0;
    for (std::size_t i = 0; i < after->vertices().size(); ++i)
        gap = std::max(gap, fabsl(after->vertices()[i].x - before->vertices()[i].x));
    EXPECT_GT(gap, 1e-3L);
    // ... but the first ring is the moved base in both.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(static_cast<double>(after->vertices()[i].x), static_cast<double>(before->vertices()[i].x),
                    1e-15);
    // The generated vertices stay as built: later letters do not move them.
    auto fresh = extrusion("fresh");
    expectSamePoints(after->generatedVertices, fresh->generatedVertices, 0, "generated");

    // A zero axis component still rebuilds, from the base as it was moved.
    after->translate(PlimoVector4(0, 0, 0), "xyz");
    // The base has by now made the x and z moves in the same order as the other shape's, so
    // rebuilding from it ends at the same prism.
    expectSamePoints(after->vertices(), before->vertices(), 1e-15L, "rebuilt");
}

// Letters after the axis move the base and the rest pose here, not the current vertices, so the
// move shows once prepareForWorking copies the rest pose back.
TEST_F(BaseTest, TranslateOrigCarriesTheRestPoseInsteadOfTheCurrentVertices)
{
    auto e = extrusion("orig");
    e->prepareForWorking();
    const auto rest = e->restVertices;
    e->translateOrig(PlimoVector4(0.6L, 0, 0), "yxz");
    // Rebuilt at y from the unmoved base: the current vertices are as built.
    auto fresh = extrusion("origfresh");
    expectSamePoints(e->vertices(), fresh->vertices(), 0, "current");
    // The later x moved the base and the rest pose.
    sdvMatrix4 step;
    // The move is given as a world length, the matrix takes a Klein distance, hence the
    // conversion.
    step.setTranslation(eDistance2SdvDistance(0.6L), 0, 0);
    std::vector<PlimoVector4> moved;
    for (const PlimoVector4& r : rest)
        moved.push_back((step * r).divideW());
    expectSamePoints(e->restVertices, moved, 0, "rest");
    // The first rest vertex is the first base point, so both have to make the same move exactly.
    EXPECT_EQ(e->workingBase[0].x, moved[0].x);
    e->prepareForWorking();
    expectSamePoints(e->vertices(), moved, 0, "next frame");
}

TEST_F(BaseTest, ZeroComponentsMoveNothingAndTheDefaultOrderIsZxy)
{
    auto e = extrusion("zero");
    const auto start = e->vertices();
    e->translateMove(PlimoVector4(0, 0, 0), "yzx", true);
    expectSamePoints(e->vertices(), start, 0, "zero move");

    // "xy" is not a permutation: z first, then x, then y.
    auto a = extrusion("a");
    auto b = extrusion("b");
    const PlimoVector4 v(0.5L, 0.3L, -0.6L);
    a->translateMove(v, "xy", false);
    b->translateMove(v, "zxy", false);
    expectSamePoints(a->vertices(), b->vertices(), 0, "default order");
    // The same vector in another order ends elsewhere; without this, the agreement above could
    // mean that order does not matter.
    auto c = extrusion("c");
    c->translateMove(v, "xyz", false);
    long double gap = 0;
    for (std::size_t i = 0; i < c->vertices().size(); ++i)
        gap = std::max(gap, fabsl(c->vertices()[i].x - a->vertices()[i].x));
    EXPECT_GT(gap, 1e-4L);
}

TEST_F(BaseTest, TranslateMoveCarriesTheImportedVertexListAlong)
{
    ProbeShape p("filed", {PlimoVector4(0, 0, 0), PlimoVector4(0.1L, 0, 0), PlimoVector4(0, 0.1L, 0)});
    p.fileVertices = {PlimoVector4(0, 0, 0), PlimoVector4(0.1L, 0, 0)};
    p.translateMove(PlimoVector4(1, 0, 0), "xyz", false);
    expectSamePoints(p.fileVertices, {p.vertices()[0], p.vertices()[1]}, 0, "file vertices");
    EXPECT_NEAR(static_cast<double>(p.vertices()[0].x), static_cast<double>(eDistance2SdvDistance(1)), 1e-15);
    EXPECT_EQ(p.workingBase[0].x, 0); // translateMove leaves the base alone
}

TEST_F(BaseTest, PlacementMovesRedrawOnlyDrawnShapesAndWithTheDepthFactor)
{
    auto e = extrusion("placed");
    e->translate(PlimoVector4(0.2L, 0, 0), "yzx");
    EXPECT_TRUE(e->renderPositions.empty());
    e->originRotate(PlimoVector4(0, 1, 0), 30);
    EXPECT_TRUE(e->renderPositions.empty());

    e->draw(parent, scene());
    // Puts flat positions in place, so a move that kept the last mode or did not redraw would fail
    // in the loop.
    e->redraw(false);
    for (int step = 0; step < 3; ++step) {
        if (step == 0)
            e->translate(PlimoVector4(0.2L, 0, 0), "yzx");
        else if (step == 1)
            e->translateMove(PlimoVector4(0, 0, 0.3L), "yzx", true);
        else
            e->originRotate(PlimoVector4(0, 1, 0), 45);
        for (std::size_t i = 0; i < e->vertices().size(); ++i) {
            const Ogre::Vector4 want = sdvShape::renderPosition(e->vertices()[i], true, 10);
            ASSERT_EQ(e->renderPositions[i], want) << step << " " << i;
        }
    }
    // Asked not to redraw, translateMove leaves the render positions.
    const auto kept = e->renderPositions;
    e->translateMove(PlimoVector4(0.5L, 0, 0), "yzx", false);
    EXPECT_EQ(e->renderPositions, kept);
}

TEST_F(BaseTest, OriginRotateTurnsBaseCurrentAndFileVerticesKeepingW)
{
    ProbeShape p("turned", {PlimoVector4(0.5L, 0, 0, 1)});
    p.fileVertices = {PlimoVector4(0.25L, 0, 0, 2)};
    p.originRotate(PlimoVector4(0, 1, 0), 90);
    for (const PlimoVector4* q : {&p.workingBase[0], &p.vertices()[0]}) {
        EXPECT_NEAR(static_cast<double>(q->x), 0, 1e-7);
        EXPECT_NEAR(static_cast<double>(q->z), -0.5, 1e-7);
    }
    // The turn works on the coordinates as stored: x = 0.25 with w = 2 becomes z = -0.25, not
    // -0.125.
    EXPECT_NEAR(static_cast<double>(p.fileVertices[0].z), -0.25, 1e-7);
    EXPECT_EQ(p.fileVertices[0].w, 2);
}

// The first prepareForWorking stores the current vertices as the rest pose and later ones copy it
// back, so motion within a frame does not pile up over frames.
TEST_F(BaseTest, RestPoseCapturedOnceAndRestoredEveryFrame)
{
    auto e = extrusion("rest");
    const auto placed = e->vertices();
    e->prepareForWorking();
    expectSamePoints(e->restVertices, placed, 0, "captured");
    expectSamePoints(e->vertices(), placed, 0, "unchanged");

    // Unlike translateOrig, this leaves the rest pose alone, so the next prepareForWorking wipes
    // the move.
    e->translate(PlimoVector4(0, 0, 0.4L), "yzx");
    e->prepareForWorking();
    expectSamePoints(e->vertices(), placed, 0, "move undone");

    sdvMatrix4 boost;
    boost.setTranslation(0.2L, 0, 0);
    e->multiplyByMatrix(boost);
    const auto once = e->vertices();
    e->multiplyByMatrix(boost); // from the rest pose again
    expectSamePoints(e->vertices(), once, 0, "from rest");
    e->multiplyByMatrixCummulative(boost); // on top of what is there
    // One boost came from multiplyByMatrix and one from the cumulative call, which together make
    // boost * boost on the rest pose.
    sdvMatrix4 twice = boost * boost;
    std::vector<PlimoVector4> want;
    for (const PlimoVector4& r : placed)
        want.push_back((twice * r).divideW());
    expectSamePoints(e->vertices(), want, 1e-15L, "cumulative");

    e->multiplyByMatrix(sdvMatrix4());
    expectSamePoints(e->vertices(), placed, 0, "identity");
}

// Either matrix call captures a missing rest pose itself. That pose keeps w = 2 as given, while
// the current vertex is divided: 0.1 / 2 = 0.05 with w = 1.
TEST_F(BaseTest, MatrixApplicationCapturesTheRestPoseWhenNoneYet)
{
    for (int cumulative = 0; cumulative < 2; ++cumulative) {
        ProbeShape p("capture" + std::to_string(cumulative), {PlimoVector4(0.1L, 0.2L, 0.3L, 2)});
        if (cumulative)
            p.multiplyByMatrixCummulative(sdvMatrix4());
        else
            p.multiplyByMatrix(sdvMatrix4());
        ASSERT_EQ(p.restVertices.size(), 1u);
        EXPECT_EQ(p.restVertices[0].w, 2);
        EXPECT_EQ(p.vertices()[0].x, 0.05L);
        EXPECT_EQ(p.vertices()[0].w, 1);
    }
}

// The identity, two boosts along one axis and a mixture with a rotation cover matrices with many
// zeros and with few; each has to give exactly the full product.
TEST_F(BaseTest, EveryMatrixGivesTheFullProductDividedByW)
{
    sdvMatrix4 up, along, both;
    up.setTranslation(0, -0.3L, 0);
    along.setTranslation(0.2L, 0, 0);
    both = up * sdvRotation(25, 0, 1, 0) * along;
    const std::vector<PlimoVector4> pts = {PlimoVector4(0.1L, 0.2L, -0.3L), PlimoVector4(-0.5L, 0.4L, 0.1L, 2),
                                           PlimoVector4(0, 0, 0)};
    for (const sdvMatrix4& m : {sdvMatrix4(), up, along, both}) {
        ProbeShape p("product", pts);
        p.multiplyByMatrix(m);
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const PlimoVector4 want = (m * pts[i]).divideW();
            EXPECT_EQ(p.vertices()[i].x, want.x) << i;
            EXPECT_EQ(p.vertices()[i].y, want.y) << i;
            EXPECT_EQ(p.vertices()[i].z, want.z) << i;
            EXPECT_EQ(p.vertices()[i].w, 1) << i;
        }
        // The matrices of one frame are composed before they reach the
        // points: the same points to extended-precision rounding.
        p.multiplyByMatrix(m);
        p.multiplyByMatrixCummulative(m);
        for (std::size_t i = 0; i < pts.size(); ++i) {
            // This divides between the two steps, a composed matrix once at the end. A factor
            // common to all four coordinates cancels in the division, so the results differ by
            // rounding alone.
            const PlimoVector4 want = (m * (m * pts[i]).divideW()).divideW();
            // Subtracted as long double before the conversion: doubles near 0.5 lie about 1e-16
            // apart, far coarser than the tolerance of 1e-18.
            EXPECT_NEAR(static_cast<double>(p.vertices()[i].x - want.x), 0, 1e-18) << i;
            EXPECT_NEAR(static_cast<double>(p.vertices()[i].y - want.y), 0, 1e-18) << i;
            EXPECT_NEAR(static_cast<double>(p.vertices()[i].z - want.z), 0, 1e-18) << i;
            EXPECT_EQ(p.vertices()[i].w, 1) << i;
        }
    }
}

TEST_F(BaseTest, RoverTubeAdjustmentAndUndrawnShapes)
{
    struct Case {
        const char* name;
        std::size_t points;
        std::size_t lowered; // trailing points set to y = -0.001
    };
    for (const Case c : {Case{"hyperRoverTubo", 6, 4}, Case{"hyperRoverTubo", 2, 2}, Case{"hyperRover", 6, 0}}) {
        std::vector<PlimoVector4> pts(c.points, PlimoVector4(0.1L, 0.3L, 0));
        ProbeShape p(c.name, pts);
        p.prepareForRendering(true);
        // Point i is lowered when i + lowered reaches the number of points: with 6 and 4 that
        // means i = 2 to 5, with 2 and 2 both points.
        for (std::size_t i = 0; i < c.points; ++i)
            EXPECT_EQ(p.vertices()[i].y, i + c.lowered >= c.points ? -0.001L : 0.3L) << c.name << i;
        // The vertices are adjusted even for an undrawn shape, but no positions are projected for
        // it.
        EXPECT_TRUE(p.renderPositions.empty()) << c.name;
    }
}

TEST_F(BaseTest, ReturnZeroAndAgentCreation)
{
    auto e = extrusion("zeroed");
    e->translateMove(PlimoVector4(0.4L, 0, 0), "yzx", false);
    const auto moved = e->vertices();
    e->returnZero();
    expectSamePoints(e->vertices(), moved, 0, "extrusion keeps its pose");

    ProbeShape model("model", {PlimoVector4(0.3L, 0, 0)});
    // Saved and live values differ, so a call that did nothing or swapped the two lists would
    // show.
    model.savedCurrentVertices = {PlimoVector4(0.1L, 0, 0)};
    model.fileVertices = {PlimoVector4(0.3L, 0, 0)};
    model.savedFileVertices = {PlimoVector4(0.2L, 0, 0)};
    model.returnZero();
    EXPECT_EQ(model.vertices()[0].x, 0.1L);
    EXPECT_EQ(model.fileVertices[0].x, 0.2L);

    e->update(); // no agent: nothing happens
    e->createAI();
    ASSERT_NE(e->ai, nullptr);
    VrnEnemyAI* first = e->ai;
    e->createAI();
    EXPECT_EQ(e->ai, first);
    // Deleted through the base: the kind and its agent are released.
    sdvShape* base = e.release();
    // release gave up ownership, so this is the one delete. Deleting the kind through its base
    // needs a virtual destructor in sdvShape.
    delete base;
}

// Keeps log lines that begin with Destroying or Really; rfind from position 0 tests the start
// alone. Other engine messages would upset the exact comparison.
class LogCapture : public Ogre::LogListener {
public:
    std::vector<std::string> lines;
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override
    {
        if (message.rfind("Destroying", 0) == 0 || message.rfind("Really", 0) == 0)
            lines.push_back(message);
    }
};

TEST_F(BaseTest, DestroyLogsAndRemovesNodeAndEntity)
{
    LogCapture capture;
    Ogre::LogManager::getSingleton().getDefaultLog()->addListener(&capture);

    ProbeShape never("never");
    never.destroy(scene());
    auto drawn = extrusion("drawn");
    drawn->draw(parent, scene());
    drawn->destroy(scene());
    // The log holds a plain pointer to the listener, so it has to be taken off before capture goes
    // out of scope.
    Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(&capture);

    // Three lines for each shape, in order: the node's name, whether the node was there, whether
    // the entity was. An undrawn shape gives false twice.
    const std::vector<std::string> want = {"Destroying neverNode", "Really Destroyingfalse",
                                           "Really Destroying Entfalse", "Destroying drawnNode",
                                           "Really Destroyingtrue", "Really Destroying Enttrue"};
    EXPECT_EQ(capture.lines, want);
    EXPECT_FALSE(scene()->hasSceneNode("drawnNode"));
    EXPECT_FALSE(scene()->hasEntity("drawn"));
    EXPECT_EQ(parent->numChildren(), 0u);
    // The mesh stays, so a redraw after teardown is harmless.
    EXPECT_FALSE(!drawn->mesh);
    drawn->prepareForRendering(false);
}

// A ring has as many points as the probe was made with, three here. Each full ring is reversed in
// place; the seventh point cannot fill a ring and stays where it is.
TEST_F(BaseTest, InverseOrderReversesEachRing)
{
    ProbeShape p("inverse", {PlimoVector4(1, 0, 0), PlimoVector4(2, 0, 0), PlimoVector4(3, 0, 0)});
    p.vertices() = {PlimoVector4(-1, 0, 0), PlimoVector4(-2, 0, 0), PlimoVector4(-3, 0, 0),
                         PlimoVector4(4, 0, 0),  PlimoVector4(5, 0, 0),  PlimoVector4(6, 0, 0),
                         PlimoVector4(7, 0, 0)};
    EXPECT_FALSE(p.checkInverseOrder());
    p.inverseOrder();
    std::vector<long double> xs;
    for (const PlimoVector4& q : p.vertices())
        xs.push_back(q.x);
    EXPECT_EQ(xs, (std::vector<long double>{-3, -2, -1, 6, 5, 4, 7}));
    p.vertices() = {PlimoVector4(-1, 0, 0), PlimoVector4(0.5L, 0, 0)};
    EXPECT_TRUE(p.checkInverseOrder());
    p.vertices().clear();
    EXPECT_FALSE(p.checkInverseOrder());
}

} // namespace
