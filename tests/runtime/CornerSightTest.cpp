// What the corner views are drawn from, on the headless engine: a small scene
// with a footprint (a shape only the minimap sees), a world shape (the main
// view's), a rose only the compass sees, an engine mesh every mask sees and a
// screen hidden while the corners are drawn. A corner counts as changed
// exactly when something it sees has changed; what changes on its own makes
// every frame a changed one.

#include "HeadlessEngine.h"

#include "runtime/cornerSight.h"
#include "runtime/footprintBatch.h"
#include "shapes/kinds/sdvPolygon.h"

#include <OgreBillboardSet.h>
#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

constexpr Ogre::uint32 kMap = 2, kCompass = 4;

class CornerSightTest : public HeadlessEngineTest {
public: // the changes of the table below make their own
    CornerSightTest()
    {
        ::testing::internal::CaptureStdout();
        footprint = polygon("footprint", kMap);
        world = polygon("world", 1);
        ::testing::internal::GetCapturedStdout();
        Ogre::MeshManager::getSingleton().createPlane("cornerPlane", "General", Ogre::Plane(Ogre::Vector3::UNIT_Z, 0),
                                                      2, 2);
        rose = entity("rose", kCompass);
        everywhere = entity("everywhere", 0xFFFFFFFF);
        screen = entity("screen", 0xFFFFFFFF);
        Ogre::MaterialPtr own = Ogre::MaterialManager::getSingleton().getByName("BaseWhite")->clone("cornerOwn");
        ink = own->getTechnique(0)->getPass(0)->createTextureUnitState();
        everywhere->setMaterial(own);
    }
    ~CornerSightTest() override
    {
        batch.clear();
        for (sdvShape* s : shapes)
            s->destroy(scene());
    }

    sdvShape* polygon(const std::string& name, Ogre::uint32 flags)
    {
        auto* p = new sdvPolygon(name, 'y', 0.5, 1, 4, 10.0);
        p->setHeight(1);
        p->setDelta(1);
        p->setBaseManually({PlimoVector4(0, 0, 0), PlimoVector4(1, 0, 0), PlimoVector4(0, 0, -1)});
        p->create();
        p->draw(scene()->getRootSceneNode(), scene());
        p->entity->setVisibilityFlags(flags);
        owned.emplace_back(p);
        shapes.push_back(p);
        return p;
    }
    Ogre::Entity* entity(const std::string& name, Ogre::uint32 flags)
    {
        Ogre::Entity* e = scene()->createEntity(name, "cornerPlane");
        e->setVisibilityFlags(flags);
        scene()->getRootSceneNode()->createChildSceneNode(name + "Node")->attachObject(e);
        return e;
    }
    Ogre::SceneManager* sceneManager() const { return scene(); }
    CornerSight::Scene seen() const { return CornerSight::Scene{scene(), shapes, {screen->getParentSceneNode()}, &batch}; }
    bool mapChanged(float yaw = 0) { return map.changed(seen(), kMap, yaw); }
    bool compassChanged(float yaw = 0) { return compass.changed(seen(), kCompass, yaw); }

    std::vector<std::unique_ptr<sdvShape>> owned;
    std::vector<sdvShape*> shapes;
    sdvShape* footprint = nullptr;
    sdvShape* world = nullptr;
    Ogre::Entity* rose = nullptr;
    Ogre::Entity* everywhere = nullptr;
    Ogre::Entity* screen = nullptr;
    Ogre::TextureUnitState* ink = nullptr;
    CornerSight map, compass;
    FootprintBatch batch;
};

TEST_F(CornerSightTest, TheFirstLookIsAChangeAStillSceneIsNoneAndAForgottenSightSeesAfresh)
{
    EXPECT_TRUE(mapChanged());
    EXPECT_TRUE(compassChanged());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(mapChanged()) << i;
        EXPECT_FALSE(compassChanged()) << i;
    }
    map.forget();
    EXPECT_TRUE(mapChanged());
    EXPECT_FALSE(compassChanged());
    EXPECT_FALSE(mapChanged());
}

struct Change {
    const char* name;
    std::function<void(CornerSightTest&)> make;
    bool map, compass; // whether each corner sees it
    float yaw;
};

void PrintTo(const Change& c, std::ostream* os)
{
    *os << c.name;
}

class OneChange : public CornerSightTest, public ::testing::WithParamInterface<Change> {};

TEST_P(OneChange, IsSeenByTheCornersWhoseMaskSeesIt)
{
    mapChanged();
    compassChanged();
    GetParam().make(*this);
    EXPECT_EQ(mapChanged(GetParam().yaw), GetParam().map) << "the minimap";
    EXPECT_EQ(compassChanged(GetParam().yaw), GetParam().compass) << "the compass";
    // Seen once, a change is old news.
    EXPECT_FALSE(mapChanged(GetParam().yaw));
    EXPECT_FALSE(compassChanged(GetParam().yaw));
}

void moveShape(sdvShape& s)
{
    s.translate(PlimoVector4(0.01L, 0, 0), std::string("xyz"));
    s.prepareForRendering(false);
}

INSTANTIATE_TEST_SUITE_P(
    CornerSight, OneChange,
    ::testing::Values(
        Change{"TheViewerTurns", [](CornerSightTest&) {}, true, true, 0.25f},
        Change{"TheFootprintMoves", [](CornerSightTest& t) { moveShape(*t.footprint); }, true, false, 0},
        Change{"TheWorldShapeMoves", [](CornerSightTest& t) { moveShape(*t.world); }, false, false, 0},
        Change{"TheFootprintHides", [](CornerSightTest& t) { t.footprint->entity->setVisible(false); }, true, false,
               0},
        Change{"TheRoseTurns",
               [](CornerSightTest& t) { t.rose->getParentSceneNode()->yaw(Ogre::Degree(3)); }, false, true, 0},
        Change{"AMeshSeenByBothMoves",
               [](CornerSightTest& t) { t.everywhere->getParentSceneNode()->translate(0, 0, 0.5f); }, true, true, 0},
        Change{"ItsTextureScrolls", [](CornerSightTest& t) { t.ink->setTextureScroll(0.1f, 0); }, true, true, 0},
        Change{"ItsColourChanges",
               [](CornerSightTest& t) {
                   t.everywhere->getSubEntity(0)->getMaterial()->getTechnique(0)->getPass(0)->setDiffuse(
                       Ogre::ColourValue::Red);
               },
               true, true, 0},
        Change{"TheHiddenScreenMoves",
               [](CornerSightTest& t) { t.screen->getParentSceneNode()->translate(1, 0, 0); }, false, false, 0},
        Change{"TheFogFlashes",
               [](CornerSightTest& t) {
                   t.sceneManager()->setFog(Ogre::FOG_LINEAR, Ogre::ColourValue::White, 0, 10, 100);
               },
               true, true, 0},
        Change{"AMainViewMeshAppears",
               [](CornerSightTest& t) { t.entity("mainOnly", 1); }, false, false, 0},
        Change{"AMeshAppearsInTheCompass",
               [](CornerSightTest& t) { t.entity("arrow", kCompass); }, false, true, 0}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(CornerSightTest, ParticlesOrBillboardsInSightChangeEveryFrameElsewhereNever)
{
    Ogre::BillboardSet* rain = scene()->createBillboardSet("rain");
    rain->setVisibilityFlags(1);
    scene()->getRootSceneNode()->createChildSceneNode()->attachObject(rain);
    mapChanged();
    EXPECT_FALSE(mapChanged()) << "the main view's billboards";
    rain->setVisibilityFlags(kMap);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(mapChanged()) << i;
    EXPECT_FALSE(compassChanged() && compassChanged());
}

TEST_F(CornerSightTest, ATextureThatAnimatesOnItsOwnChangesEveryFrame)
{
    mapChanged();
    EXPECT_FALSE(mapChanged());
    ink->setScrollAnimation(0.1f, 0);
    EXPECT_TRUE(mapChanged());
    EXPECT_TRUE(mapChanged());
}

// A shape's engine mesh seen by a corner whose shape is not in the list: its
// vertices cannot be followed, so every frame draws it.
TEST_F(CornerSightTest, AShapeMeshOutsideTheListChangesEveryFrame)
{
    shapes.erase(shapes.begin()); // the footprint
    mapChanged();
    EXPECT_TRUE(mapChanged());
    EXPECT_FALSE(compassChanged() && compassChanged()) << "the compass does not see it";
    shapes.insert(shapes.begin(), footprint);
}

// A footprint drawn through the batch is followed through it: the batch is no
// object that changes on its own, and the footprint's moves and its
// material's colour are seen by the minimap only.
TEST_F(CornerSightTest, ABatchedFootprintIsFollowedThroughTheBatch)
{
    auto* fan = dynamic_cast<sdvFan*>(footprint);
    Ogre::MaterialManager::getSingleton().getByName("BaseWhite")->clone("batchInk");
    fan->setMat("batchInk");
    batch.take({fan}, scene(), scene()->getRootSceneNode(), "batch", kMap);
    ASSERT_NE(batch.object(), nullptr);
    mapChanged();
    compassChanged();
    EXPECT_FALSE(mapChanged()) << "a still batch";
    moveShape(*footprint);
    EXPECT_TRUE(mapChanged()) << "its footprint moved, its own entity hidden";
    EXPECT_FALSE(compassChanged());
    batch.object()->getSections().front()->getMaterial()->getTechnique(0)->getPass(0)->setSelfIllumination(
        Ogre::ColourValue::Green);
    EXPECT_TRUE(mapChanged()) << "its colour changed";
    EXPECT_FALSE(mapChanged());
}

} // namespace
