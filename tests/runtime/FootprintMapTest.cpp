// The footprint map on the headless engine: one polygon under each mapped
// shape, named by the shape's index, green for shapes with an interaction
// file; the ground disc skipped; the two compass markers; a rebuild over an
// earlier map.

#include "ListenerFixture.h"

#include "shapes/kinds/sdvPolygon.h"
#include "shapes/kinds/sdvPolygonFloor.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

// Sets up small worlds of blocks, has the listener lay its footprint map over them and checks the
// polygons, compass markers and batch that result. A footprint is looked up by name, and the
// number in it is the source shape's place in the mesh manager's list, so tests build the map and
// then ask indexOf. Footprints keep their entities, but these are hidden and the batch draws in
// their stead, one section per material. The batch's vertices follow a move when refresh is
// called, which is checked by comparing sectionPositions with slotPositions.
class FootprintMapTest : public ListenerTest {
protected:
    void SetUp() override
    {
        // Has to be set before reachWorld. The rover test counts the footprints in the whole list
        // and expects one, which leaves no room for shapes of a start world.
        listener->buildsStartWorld = false;
        reachWorld();
    }
    // Adds a block with a base of 1 by 1, from x to x + 1 and z from -0.5 to 0.5, at height baseY.
    // A null interactFile leaves the shape without interaction, which later gives it a black
    // footprint. Base, height and material are set before create, and the shape is drawn before it
    // joins the list.
    sdvExtrude* block(const std::string& name, double x, double baseY, const char* interactFile)
    {
        auto* b = new sdvExtrude(name, 'y', 0, 0, 0, 10);
        b->setBaseManually({PlimoVector4(x, baseY, -0.5), PlimoVector4(x + 1, baseY, -0.5),
                            PlimoVector4(x + 1, baseY, 0.5), PlimoVector4(x, baseY, 0.5)});
        b->setHeight(3);
        b->setDelta(1);
        b->setMat("Sondravela/colugn2");
        if (interactFile)
            b->setInteractFile(interactFile);
        b->create();
        b->draw(meshManager->node, scene());
        meshManager->add(b, name, true);
        return b;
    }
    void ground()
    {
        auto* g = new sdvPolygonFloor("testGround", 'y', 0, 0, 0, 10);
        std::vector<PlimoVector4> disc{PlimoVector4(0, 0, 0)};
        // Nine rim points follow the centre: i = 8 is a full turn and repeats the point of i = 0,
        // which closes the disc.
        for (int i = 0; i <= 8; ++i)
            disc.push_back(PlimoVector4(5 * std::cos(i * M_PI / 4), 0, 5 * std::sin(i * M_PI / 4)));
        // One texture coordinate for each of the ten base points, in place before create.
        for (std::size_t i = 0; i < disc.size(); ++i)
            g->texCoords.push_back(Ogre::Vector2(0, 0));
        g->setBaseManually(disc);
        g->setMat("Sondravela/colugn2");
        g->create();
        g->draw(meshManager->node, scene());
        meshManager->add(g, "testGround", true);
    }
    // The shape's index in the mesh manager's list (after the map is built).
    std::size_t indexOf(sdvShape* shape)
    {
        // A shape that is not in the list gives the list's size, a number no listed shape has.
        return static_cast<std::size_t>(std::find(meshManager->shapes.begin(), meshManager->shapes.end(), shape) -
                                        meshManager->shapes.begin());
    }
    // Null where no footprint bears that number, which is how the tests recognise a gap, and also
    // for a shape of another kind.
    sdvPolygon* footprint(std::size_t i) { return dynamic_cast<sdvPolygon*>(meshManager->get("mapa0101-" + std::to_string(i))); }
    // The positions the batch's section holds, vertex by vertex.
    static std::vector<Ogre::Vector3> sectionPositions(Ogre::ManualObject::ManualObjectSection& section)
    {
        const Ogre::VertexData* data = section.getRenderOperation()->vertexData;
        const Ogre::VertexElement* position = data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
        const Ogre::HardwareVertexBufferSharedPtr& buffer = data->vertexBufferBinding->getBuffer(position->getSource());
        std::vector<Ogre::Vector3> out;
        // The guard keeps the buffer locked until the function returns, so the positions are
        // copied out as values and no pointer into it survives.
        Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
        for (std::size_t v = 0; v < data->vertexCount; ++v) {
            float* p = nullptr;
            // Steps by the buffer's full vertex size, as other elements may lie beside the
            // position; the call then adds the position's own offset within the vertex.
            position->baseVertexPointerToElement(static_cast<char*>(lock.pData) + v * buffer->getVertexSize(), &p);
            out.emplace_back(p[0], p[1], p[2]);
        }
        return out;
    }
    // The fan slots of the footprints, as their own meshes lay them out.
    static std::vector<Ogre::Vector3> slotPositions(const std::vector<sdvPolygon*>& fans)
    {
        std::vector<Ogre::Vector3> out;
        for (sdvPolygon* f : fans) {
            const std::vector<Ogre::Vector4>& r = f->shownPositions();
            // The section holds one vertex per slot, not per point, so each slot is resolved to
            // its point through slotVertex. Fans have to be passed in the order the batch took
            // them, as the lists are compared element by element.
            for (std::size_t i = 0; i < sdvFan::slotCount(r.size()); ++i) {
                const Ogre::Vector4& p = r[sdvFan::slotVertex(i, r.size())];
                out.emplace_back(p.x, p.y, p.z);
            }
        }
        return out;
    }
    std::size_t named(const std::string& name)
    {
        // Counts repeats, which a lookup by name could not show: 1 after a rebuild means that the
        // earlier entry has gone.
        std::size_t n = 0;
        for (const std::string& s : meshManager->names)
            n += s == name;
        return n;
    }
};

} // namespace

TEST_F(FootprintMapTest, OneFootprintPerShapeNamedByItsIndexGreenForInteractiveOnes)
{
    // The three shapes take consecutive places in the list: portal at first, ground at first + 1,
    // plain block at first + 2. Skipping the ground must not shift the plain block's number.
    sdvShape* portal = block("fpPortal", 2, 0, "portal.txt");
    ground();
    block("fpPlain", 4, 0, nullptr);
    listener->createPolyMapa();
    const std::size_t first = indexOf(portal);

    ASSERT_NE(footprint(first), nullptr);
    EXPECT_EQ(footprint(first)->mat, "Sondravela/todoverde") << "an interactive shape";
    EXPECT_EQ(footprint(first + 1), nullptr) << "the ground disc gets none, and leaves a gap";
    ASSERT_NE(footprint(first + 2), nullptr);
    EXPECT_EQ(footprint(first + 2)->mat, "Sondravela/todonegro") << "a shape without interaction";
    ASSERT_NE(footprint(first)->entity, nullptr);
    EXPECT_EQ(footprint(first)->entity->getVisibilityFlags(), 2u) << "seen by the minimap camera only";
    // A search that may match at position 0 alone, so it tests for the prefix.
    EXPECT_EQ(footprint(first)->entity->getName().rfind("mapa0101-", 0), 0u);
    ASSERT_NE(listener->compassMarkerA, nullptr);
    ASSERT_NE(listener->compassMarkerB, nullptr);
    EXPECT_EQ(listener->compassMarkerA, meshManager->get("compassReference01"));
    EXPECT_EQ(listener->compassMarkerB, meshManager->get("compassReference02"));
}

TEST_F(FootprintMapTest, TheFanCentreIsTheBaseRingsCentroidAtItsOwnHeight)
{
    sdvExtrude* raised = block("fpRaised", 2, 0.5, nullptr);
    listener->createPolyMapa();
    const std::size_t first = indexOf(raised);
    sdvPolygon* f = footprint(first);
    ASSERT_NE(f, nullptr);
    // The centre comes first, followed by the four corners of the base, hence the k + 1 below.
    ASSERT_EQ(f->basePolygon.size(), 5u);
    PlimoVector4 sum(0, 0, 0, 1);
    for (int k = 0; k < 4; ++k) {
        // The block's first four vertices are its base ring; they are homogeneous, so they are
        // divided by w before being compared or summed.
        const PlimoVector4 v = raised->vertices()[k].divideW();
        EXPECT_NEAR(static_cast<double>(f->basePolygon[k + 1].y), static_cast<double>(v.y), 1e-12);
        sum.x += v.x, sum.y += v.y, sum.z += v.z;
    }
    // The centre is the plain mean of the corners: ones given at x = 2, 3, 3 and 2 average to 2.5.
    EXPECT_NEAR(static_cast<double>(f->basePolygon[0].x), static_cast<double>(sum.x / 4), 1e-9);
    EXPECT_NEAR(static_cast<double>(f->basePolygon[0].y), static_cast<double>(sum.y / 4), 1e-9);
    EXPECT_GT(static_cast<double>(f->basePolygon[0].y), 0) << "not flattened onto the ground plane";
}

TEST_F(FootprintMapTest, ARebuildOverAnEarlierMapReplacesIt)
{
    sdvShape* portal = block("fpPortal", 2, 0, "portal.txt");
    listener->createPolyMapa();
    // The engine throws when an entity name is taken twice, so a rebuild has to remove earlier
    // entities before reusing their names.
    ASSERT_NO_THROW(listener->createPolyMapa());
    const std::size_t first = indexOf(portal);
    EXPECT_EQ(named("mapa0101-" + std::to_string(first)), 1u);
    EXPECT_EQ(named("compassReference01"), 1u);
    EXPECT_EQ(named("compassReference02"), 1u);
    // The listener's marker pointer must lead to the new marker, whose entity is in the scene, and
    // not to the one that was replaced.
    EXPECT_TRUE(scene()->hasEntity(listener->compassMarkerA->entity->getName()));
}

TEST_F(FootprintMapTest, ImportedModelsGetNoneTheRoversTubeABlackOneAndTheMarkersStillCome)
{
    listener->realHooks = true;
    listener->createHyperRover();
    ASSERT_TRUE(listener->roverExists());
    listener->createPolyMapa();
    // Gathered by scanning the names, since numbers may have gaps and cannot simply be counted up.
    std::vector<std::string> footprints;
    for (const std::string& name : meshManager->names)
        if (name.rfind("mapa0101-", 0) == 0)
            footprints.push_back(name);
    ASSERT_EQ(footprints.size(), 1u) << "the two imported models of the rover have no base polygon";
    EXPECT_EQ(footprints[0], "mapa0101-" + std::to_string(indexOf(listener->roverTubeShape)));
    EXPECT_EQ(footprint(indexOf(listener->roverTubeShape))->mat, "Sondravela/todonegro");
    EXPECT_NE(listener->compassMarkerA, nullptr);
    EXPECT_NE(listener->compassMarkerB, nullptr);
}

// The minimap draws the footprints in one batch per material, in the order the
// materials first come, at the footprints' render positions of the frame it
// is drawn in; their own entities stay hidden. A rebuild and a teardown take
// the batch down with the footprints.
TEST_F(FootprintMapTest, TheFootprintsAreDrawnInOneBatchPerMaterialWhereTheyStand)
{
    sdvShape* portal = block("fpPortal", 2, 0, "portal.txt");
    block("fpPlain", 4, 0, nullptr);
    block("fpPortal2", 6, 0, "portal.txt");
    listener->createPolyMapa();
    const std::size_t first = indexOf(portal);
    // Portal, plain block and second portal stand in that order, so the greens are first and first
    // + 2 with the black one between them. The batch must still join both greens in one section,
    // and that section comes first because a green shape does.
    const std::vector<sdvPolygon*> green{footprint(first), footprint(first + 2)}, black{footprint(first + 1)};
    for (sdvPolygon* f : {green[0], green[1], black[0]}) {
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->entity->isVisible()) << f->name;
    }
    const Ogre::ManualObject* batch = listener->footprintBatch.object();
    ASSERT_NE(batch, nullptr);
    ASSERT_TRUE(scene()->hasManualObject("footprintBatch"));
    EXPECT_EQ(batch->getVisibilityFlags(), 2u) << "seen by the minimap camera only";
    const auto& sections = batch->getSections();
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0]->getMaterialName(), "Sondravela/todoverde");
    EXPECT_EQ(sections[1]->getMaterialName(), "Sondravela/todonegro");

    // The world moves; the batch follows when the minimap is drawn.
    meshManager->prepareForWorking();
    // The move is made between prepareForWorking and prepareForRendering; the shown positions are
    // read after the second, once they hold the moved state.
    meshManager->moveAllCameraAlt(PlimoVector4(0.05, 0, 0.02), false);
    meshManager->prepareForRendering();
    const std::vector<Ogre::Vector3> greenNow = slotPositions(green), blackNow = slotPositions(black);
    // Shows that moving the world alone leaves the batch's vertices as they were, so the match
    // below is the work of refresh.
    EXPECT_NE(sectionPositions(*sections[0]), greenNow) << "not yet drawn";
    listener->footprintBatch.refresh();
    // Compared without a tolerance: the batch must hold the very floats the footprints show.
    EXPECT_EQ(sectionPositions(*sections[0]), greenNow);
    EXPECT_EQ(sectionPositions(*sections[1]), blackNow);

    listener->createPolyMapa();
    // A single manual object in the whole scene means that the earlier batch was taken down and
    // not left beside the new one.
    EXPECT_EQ(scene()->getMovableObjects(Ogre::ManualObjectFactory::FACTORY_TYPE_NAME).size(), 1u);
    // Looked up afresh, because green and black still point to the footprints of the earlier map.
    EXPECT_FALSE(footprint(first)->entity->isVisible()) << "the new footprints are batched in turn";
    listener->intelligentDestroyAll();
    EXPECT_EQ(listener->footprintBatch.object(), nullptr);
    EXPECT_FALSE(scene()->hasManualObject("footprintBatch"));
    EXPECT_FALSE(scene()->hasSceneNode("footprintBatchNode"));
}

// A footprint whose material is missing is drawn in the batch as its own entity
// showed it: with the engine's default material, and no exception.
TEST_F(FootprintMapTest, AFootprintWithAMissingMaterialIsBatchedWithWhatItsEntityShows)
{
    ::testing::internal::CaptureStdout();
    // A local that never joins the mesh manager's list, so the test has to remove its entity from
    // the scene itself at the end.
    sdvPolygon fan("fpLost", 'y', 0.5, 1, 4, 10.0);
    fan.setMat("NoSuchFootprintMaterial");
    fan.setBaseManually({PlimoVector4(0, 0, 0), PlimoVector4(0.1, 0, 0), PlimoVector4(0, 0, -0.1)});
    fan.create();
    fan.draw(scene()->getRootSceneNode(), scene());
    ::testing::internal::GetCapturedStdout();
    FootprintBatch batch;
    ASSERT_NO_THROW(batch.take({&fan}, scene(), scene()->getRootSceneNode(), "lostBatch", 2));
    ASSERT_NE(batch.object(), nullptr);
    // Compares the materials themselves, not their names: the batch must use what the entity fell
    // back to, not the name that was asked for.
    EXPECT_EQ(batch.object()->getSections().front()->getMaterial(), fan.entity->getSubEntity(0)->getMaterial());
    EXPECT_NO_THROW(batch.refresh());
    // Comes before the fan is destroyed, because letting go makes the fan's entity visible again
    // and so needs it alive.
    batch.clear();
    EXPECT_TRUE(fan.entity->isVisible()) << "let go, the footprint shows itself again";
    fan.destroy(scene());
}
