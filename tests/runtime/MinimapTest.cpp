// The minimap and the compass on the headless engine: the objects the first
// world frame makes and their names, the render hooks that hide the corner
// screens and the manual while the corner textures are drawn and restore
// them after, the corner cameras and the arrow turned with the viewer's
// heading, the rose turned with the world, a world switch that keeps them
// all, and a missing screen material. (Without a render system the two textures themselves are not
// made; the real-window test sees them drawn.)

#include "ListenerFixture.h"

#include "shapes/sdvMeshManager.h"
#include "shapes/sdvShape.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreRectangle2D.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include <gtest/gtest.h>

#include <ostream>

namespace {

class MinimapTest : public ListenerTest {
protected:
    void SetUp() override
    {
        listener->buildsStartWorld = false;
        reachWorld();
    }
    Ogre::SceneNode* node(const std::string& name)
    {
        return scene()->hasSceneNode(name) ? scene()->getSceneNode(name) : nullptr;
    }
    // The way a node's -z axis points, on the ground plane.
    static Ogre::Vector3 heading(const Ogre::Quaternion& q)
    {
        Ogre::Vector3 d = q * Ogre::Vector3::NEGATIVE_UNIT_Z;
        d.y = 0;
        return d.normalisedCopy();
    }
    void renderCornerTexture()
    {
        const Ogre::RenderTargetEvent event{};
        listener->preRenderTargetUpdate(event);
        hiddenDuring = {listener->mapScreen->isVisible(), listener->compassScreen->isVisible(),
                        manualVisible()};
        listener->postRenderTargetUpdate(event);
    }
    bool manualVisible()
    {
        Ogre::SceneNode* manual = node("manualNode");
        return manual && manual->numAttachedObjects() > 0 && manual->getAttachedObject(0)->isVisible();
    }
    struct Visibility {
        bool mapScreen, compassScreen, manual;
    } hiddenDuring{true, true, true};
};

} // namespace

TEST_F(MinimapTest, TheFirstWorldFrameMakesTheCornerViewsObjects)
{
    for (Ogre::Camera* c : {listener->mapCamera, listener->compassCamera}) {
        ASSERT_NE(c, nullptr);
        EXPECT_FLOAT_EQ(c->getNearClipDistance(), 0.1f);
        EXPECT_FLOAT_EQ(c->getFarClipDistance(), 4000);
        EXPECT_FLOAT_EQ(c->getAspectRatio(), camera->getAspectRatio());
        ASSERT_NE(c->getParentSceneNode(), nullptr);
    }
    EXPECT_EQ(listener->mapCamera->getName(), "googleMapaCamera");
    EXPECT_EQ(listener->compassCamera->getName(), "googleMapaCameraCompass");

    // The two screens: the compass over the minimap.
    ASSERT_NE(listener->mapScreen, nullptr);
    ASSERT_NE(listener->compassScreen, nullptr);
    EXPECT_EQ(listener->mapScreen->getParentSceneNode(), node("MiniScreenNode"));
    EXPECT_EQ(listener->compassScreen->getParentSceneNode(), node("MiniScreenNodeComp"));
    EXPECT_EQ(listener->compassScreenNode, node("MiniScreenNodeComp"));
    EXPECT_EQ(listener->mapScreen->getRenderQueueGroup(), 99);
    EXPECT_EQ(listener->compassScreen->getRenderQueueGroup(), 104);
    EXPECT_EQ(listener->mapScreen->getMaterial()->getName(), "Sondravela/googleMapaMat");
    EXPECT_EQ(listener->compassScreen->getMaterial()->getName(), "Sondravela/googleMapaCompass");
    EXPECT_FALSE(listener->mapScreen->getCastShadows());

    // The rose and the arrow, seen by the compass camera only, in the queue
    // drawn over everything; the floor seen by the minimap camera only.
    ASSERT_TRUE(scene()->hasEntity("NEWcuatrovientos"));
    ASSERT_TRUE(scene()->hasEntity("NEWtriangvientos"));
    Ogre::Entity* rose = scene()->getEntity("NEWcuatrovientos");
    Ogre::Entity* arrow = scene()->getEntity("NEWtriangvientos");
    EXPECT_EQ(rose->getMesh()->getName(), "cuatrovientosNew.mesh");
    EXPECT_EQ(arrow->getMesh()->getName(), "cuatrovientosNew.mesh");
    EXPECT_EQ(arrow->getSubEntity(0)->getMaterialName(), "triangnewMat");
    EXPECT_NE(rose->getSubEntity(0)->getMaterialName(), "triangnewMat");
    for (Ogre::Entity* e : {rose, arrow}) {
        EXPECT_EQ(e->getRenderQueueGroup(), 104);
        EXPECT_EQ(e->getVisibilityFlags(), 4u);
    }
    EXPECT_EQ(listener->miniRoseNode, node("NEWcuatrovientosNode"));
    EXPECT_EQ(listener->miniArrowNode, node("NEWtriangvientosNode"));
    EXPECT_EQ(rose->getParentSceneNode(), listener->miniRoseNode);
    EXPECT_EQ(listener->miniRoseNode->getPosition(), Ogre::Vector3(0, -0.5f, 0));
    EXPECT_EQ(listener->miniArrowNode->getPosition(), Ogre::Vector3(0, -1, 0));

    ASSERT_NE(listener->mapFloorNode, nullptr);
    EXPECT_EQ(listener->mapFloorNode, node("pisoRojo"));
    ASSERT_EQ(listener->mapFloorNode->numAttachedObjects(), 1u);
    auto* floor = static_cast<Ogre::Entity*>(listener->mapFloorNode->getAttachedObject(0));
    EXPECT_EQ(floor->getMesh()->getName(), "sdvPisoRojo.mesh");
    EXPECT_EQ(floor->getVisibilityFlags(), 2u);
    EXPECT_EQ(listener->mapFloorNode->getScale(), Ogre::Vector3(10, 10, 10));

    // Queues never skip their turn.
    bool skip = true;
    listener->renderQueueStarted(104, "", skip);
    EXPECT_FALSE(skip);
    skip = true;
    listener->renderQueueStarted(50, "", skip);
    EXPECT_FALSE(skip);
}

TEST_F(MinimapTest, WhileACornerTextureIsDrawnTheScreensAndTheManualAreHidden)
{
    ASSERT_NE(listener->manualNode, nullptr);
    for (bool shown : {false, true}) {
        listener->manualShown = shown;
        renderCornerTexture();
        EXPECT_FALSE(hiddenDuring.mapScreen);
        EXPECT_FALSE(hiddenDuring.compassScreen);
        EXPECT_FALSE(hiddenDuring.manual) << "the manual shown: " << shown;
        EXPECT_TRUE(listener->mapScreen->isVisible());
        EXPECT_TRUE(listener->compassScreen->isVisible());
        EXPECT_EQ(manualVisible(), shown) << "in the main view the manual is as the button left it";
    }
    // Before the manual exists the hooks leave its place alone.
    Ogre::SceneNode* manual = listener->manualNode;
    manual->setVisible(true, true);
    listener->manualNode = nullptr;
    listener->manualShown = false;
    renderCornerTexture();
    EXPECT_TRUE(hiddenDuring.manual);
    EXPECT_TRUE(manualVisible());
    listener->manualNode = manual;
}

struct Heading {
    const char* name;
    float yawDegrees, pitchDegrees;
};

void PrintTo(const Heading& h, std::ostream* os)
{
    *os << h.name;
}

class CornerCameras : public MinimapTest, public ::testing::WithParamInterface<Heading> {};

// The top of both corner pictures and the arrow's tip lie the way the viewer
// looks; the cameras look straight down from their heights whatever the
// viewer's pitch.
TEST_P(CornerCameras, LookStraightDownWithTheTopWhereTheViewerLooks)
{
    Ogre::SceneNode* rig = camera->getParentSceneNode();
    rig->setOrientation(Ogre::Quaternion(Ogre::Degree(GetParam().yawDegrees), Ogre::Vector3::UNIT_Y) *
                        Ogre::Quaternion(Ogre::Degree(GetParam().pitchDegrees), Ogre::Vector3::UNIT_X));
    const Ogre::Vector3 forward = heading(rig->getOrientation());
    renderCornerTexture();

    const std::pair<Ogre::Camera*, float> cameras[] = {{listener->mapCamera, 30.0f}, {listener->compassCamera, 2.0f}};
    for (const auto& [c, height] : cameras) {
        Ogre::SceneNode* n = c->getParentSceneNode();
        EXPECT_EQ(n->getPosition(), Ogre::Vector3(0, height, 0)) << c->getName();
        const Ogre::Vector3 look = n->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
        EXPECT_LT(look.distance(Ogre::Vector3::NEGATIVE_UNIT_Y), 1e-5f) << c->getName();
        const Ogre::Vector3 up = n->getOrientation() * Ogre::Vector3::UNIT_Y;
        EXPECT_LT(up.distance(forward), 1e-4f) << c->getName() << ": the top of its picture";
    }
    EXPECT_LT(heading(listener->miniArrowNode->getOrientation()).distance(forward), 1e-4f) << "the arrow's tip";
    EXPECT_EQ(listener->miniArrowNode->getPosition(), Ogre::Vector3(0, -1, 0));
}

INSTANTIATE_TEST_SUITE_P(Minimap, CornerCameras,
                         ::testing::Values(Heading{"AlongX", -90, 0}, Heading{"AlongMinusZ", 0, 0},
                                           Heading{"Turned30", 30, 0}, Heading{"Turned135Pitched", 135, -25},
                                           Heading{"AlongXPitchedUp", -90, 40}),
                         [](const ::testing::TestParamInfo<Heading>& info) { return std::string(info.param.name); });

// Each frame the rose's first direction (+x) follows the world's first
// direction, from the first compass marker to the second.
TEST_F(MinimapTest, TheRoseTurnsWithTheWorld)
{
    frame(0.02f); // the footprint map with its two markers
    ASSERT_NE(listener->compassMarkerA, nullptr);
    listener->realMotion = true;
    keyboard.down.insert(OIS::KC_RIGHT);
    frame(0.5f);
    keyboard.down.clear();
    frame(0.02f);
    const Ogre::Vector4 d =
        listener->compassMarkerB->renderPositions.front() - listener->compassMarkerA->renderPositions.front();
    const Ogre::Vector3 towardsB = Ogre::Vector3(d.x, 0, d.z).normalisedCopy();
    EXPECT_GT(towardsB.distance(Ogre::Vector3::UNIT_X), 0.2f) << "the world has turned";
    EXPECT_LT((listener->miniRoseNode->getOrientation() * Ogre::Vector3::UNIT_X).distance(towardsB), 1e-4f);
    EXPECT_EQ(listener->miniRoseNode->getPosition(), Ogre::Vector3(0, -0.5f, 0));
}

// A world switch builds a new footprint map and nothing else: the corner
// views stand as they were and go on with the new markers.
TEST_F(MinimapTest, AWorldSwitchKeepsTheCornerViews)
{
    frame(0.02f);
    Ogre::Camera* mapCamera = listener->mapCamera;
    Ogre::Rectangle2D* mapScreen = listener->mapScreen;
    Ogre::SceneNode* floorNode = listener->mapFloorNode;
    listener->realHooks = true;
    listener->runWorldKeyWord("TRUA");
    listener->footprintRequest = true;
    ASSERT_NO_THROW(frame(0.02f));
    EXPECT_EQ(listener->mapCamera, mapCamera);
    EXPECT_EQ(listener->mapScreen, mapScreen);
    EXPECT_EQ(listener->mapFloorNode, floorNode);
    EXPECT_TRUE(scene()->hasEntity("NEWcuatrovientos"));
    EXPECT_TRUE(scene()->hasEntity("NEWtriangvientos"));
    EXPECT_EQ(floorNode->numAttachedObjects(), 1u);
    EXPECT_EQ(mapScreen->getParentSceneNode(), node("MiniScreenNode"));
    ASSERT_NE(listener->compassMarkerA, nullptr);
    EXPECT_EQ(listener->compassMarkerA, meshManager->get("compassReference01"));
    renderCornerTexture();
    EXPECT_TRUE(listener->mapScreen->isVisible());
}

// A screen whose material is missing is named and left out; the run and the
// other corner view go on.
TEST_F(ListenerTest, AMissingScreenMaterialIsNamedAndTheRestStands)
{
    listener->buildsStartWorld = false;
    frame(0); // the world media are read
    auto& materials = Ogre::MaterialManager::getSingleton();
    ASSERT_TRUE(materials.getByName("Sondravela/googleMapaMat", "SONDRAVELARES"));
    materials.remove("Sondravela/googleMapaMat", "SONDRAVELARES");
    testing::internal::CaptureStderr();
    for (int i = 0; i < 4; ++i)
        frame(0.25f);
    ASSERT_NO_THROW(frame(0.02f));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Sondravela/googleMapaMat is missing"), std::string::npos) << err;
    EXPECT_EQ(listener->mapScreen, nullptr);
    EXPECT_TRUE(scene()->hasSceneNode("MiniScreenNode"));
    ASSERT_NE(listener->compassScreen, nullptr);
    ASSERT_NE(listener->mapCamera, nullptr);
    const Ogre::RenderTargetEvent event{};
    listener->preRenderTargetUpdate(event);
    EXPECT_FALSE(listener->compassScreen->isVisible());
    listener->postRenderTargetUpdate(event);
    EXPECT_TRUE(listener->compassScreen->isVisible());
    EXPECT_TRUE(frame(0.02f));
}
