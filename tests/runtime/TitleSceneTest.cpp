// The title scene's objects, names, z-orders and geometry for a 1024 x 768
// window.

#include "ListenerFixture.h"

#include "gui/Button.h"
#include "gui/GUI.h"
#include "gui/Window.h"

#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>

#include <array>

namespace {

// Pins down the state that the listener's startup leaves behind, before any test sends input.
// SetUp brings the program there, and the tests then only read: buttons, dialogs and frames
// through the listener's own pointers, overlays through overlay(), and nodes, entities, light and
// fog through scene() by their names. Expected positions and sizes are absolute numbers that hold
// for a 1024 x 768 window, so another window size or a renamed scene object makes them fail.
class TitleScene : public ListenerTest {
protected:
    void SetUp() override
    {
        // The order matters: this first frame runs the menu stage, which loads the media, and only
        // then is the startup called directly.
        frame(0);
        listener->sdvStartup();
    }
};

} // namespace

// Walks one table of expectations, a row per button, then checks the window that holds them and
// the overlay GUI's font and pointer.
TEST_F(TitleScene, ButtonsCaptionsRectanglesAndWhatIsShown)
{
    const struct {
        const char* name;
        // A pointer to member, so one loop can reach twelve differently named fields of the
        // listener.
        PanelGUI::Button* sdvListener::*field;
        const char* caption;
        const char* material;
        const char* pressed;
        // Pixels in the window. Neighbours abut: quit starts at 5 and is 90 wide, so home starts
        // at 95. The two icon buttons are 128 high and start at 640, which puts their lower edge
        // at 768, the window's bottom.
        unsigned x, y, w, h;
        // Compared with the visibility of the button's panel, not with the button's own shown
        // flag, which can differ.
        bool shown;
    } buttons[] = {
        {"quit", &sdvListener::quitButton, "Salir?", "sdv.button", "sdv.activebutton", 5, 30, 90, 20, true},
        {"home", &sdvListener::homeButton, "Zocalo!", "sdv.button", "sdv.activebutton", 95, 30, 90, 20, true},
        {"info", &sdvListener::infoButton, "Informacion", "sdv.button", "sdv.activebutton", 5, 55, 180, 20, true},
        {"manual", &sdvListener::manualButton, "Manual de Usuario", "sdv.button", "sdv.activebutton", 5, 80, 180, 20,
         true},
        {"depth", &sdvListener::depthButton, "Explosion Distancia", "sdv.button", "sdv.activebutton", 5, 105, 180, 20,
         true},
        {"wire", &sdvListener::wireButton, "Modo Alambre", "sdv.button", "sdv.activebutton", 5, 130, 180, 20, true},
        {"freeze", &sdvListener::freezeButton, "", "pgui.freeze", "pgui.activefreeze", 10, 640, 128, 128, false},
        {"helicopter", &sdvListener::helicopterButton, "", "pgui.camaro", "pgui.activecamaro", 148, 640, 128, 128,
         true},
        {"zoom out", &sdvListener::zoomOutButton, "Alejar", "sdv.button", "sdv.activebutton", 5, 230, 100, 20, false},
        {"zoom in", &sdvListener::zoomInButton, "Acercar", "sdv.button", "sdv.activebutton", 105, 230, 100, 20, false},
        {"raise", &sdvListener::raiseButton, "Subir", "sdv.button", "sdv.activebutton", 5, 255, 100, 20, false},
        {"lower", &sdvListener::lowerButton, "Bajar", "sdv.button", "sdv.activebutton", 105, 255, 100, 20, false},
    };
    ASSERT_NE(listener->guiWindow, nullptr);
    // Equals the number of table rows; a button added to the window needs a row here as well as a
    // new count.
    EXPECT_EQ(listener->guiWindow->buttons.size(), 12u);
    for (const auto& b : buttons) {
        // The listener is held by a smart pointer, which has no ->* of its own, hence the
        // dereference followed by .* on the row's field.
        PanelGUI::Button* button = (*listener).*b.field;
        // A missing button ends the whole test here, so the rows after it go unchecked.
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->caption->getCaption().asUTF8(), b.caption) << b.name;
        EXPECT_EQ(button->normalMaterial, b.material) << b.name;
        EXPECT_EQ(button->pressedMaterial, b.pressed) << b.name;
        // Hover names are derived, not listed: "sdv.activebutton" must give
        // "sdv.activebutton.active" while pressed.
        EXPECT_EQ(button->pressedHoverMaterial, std::string(b.pressed) + ".active") << b.name;
        EXPECT_EQ(button->hoverMaterial, std::string(b.material) + ".active") << b.name;
        // Comparing arrays checks the rectangle in one go, and a failure prints all four numbers.
        EXPECT_EQ((std::array<unsigned, 4>{button->x, button->y, button->width, button->height}),
                  (std::array<unsigned, 4>{b.x, b.y, b.w, b.h}))
            << b.name;
        EXPECT_EQ(button->panel->isVisible(), b.shown) << b.name;
        EXPECT_EQ(button->callback.kind, PanelGUI::CALLBACK_LISTENER) << b.name;
        EXPECT_EQ(button->callback.listener, listener.get()) << b.name;
    }
    EXPECT_FALSE(listener->freezeButton->shown);
    // The table expects this button's panel to be hidden, yet its flag is true: flag and panel
    // visibility are separate states.
    EXPECT_TRUE(listener->zoomOutButton->shown) << "the helicopter camera buttons keep their flag";

    EXPECT_EQ(listener->guiWindow->x, 0u);
    EXPECT_EQ(listener->guiWindow->width, 1024u);
    EXPECT_EQ(listener->guiWindow->height, 768u);
    EXPECT_EQ(listener->guiWindow->panel->getMaterialName(), "sdv.window");
    EXPECT_EQ(listener->overlayGui->fontName, "StarWars");
    EXPECT_EQ(listener->overlayGui->fontSize, 15u);
    ASSERT_NE(listener->overlayGui->pointer, nullptr);
    EXPECT_EQ(listener->overlayGui->pointer->getMaterialName(), "sdv/mousePointer");
    EXPECT_EQ(listener->overlayGui->overlay->getZOrder(), 1);
}

TEST_F(TitleScene, OverlaysTheirElementsAndZOrders)
{
    EXPECT_EQ(listener->topDialogArea->getName(), "TopAnuncioOver/allTopAnuncio");
    EXPECT_EQ(listener->topDialogText->getName(), "TopAnuncioOver/allTopAnuncio/allTopAnuncioText");
    EXPECT_EQ(listener->middleDialogText->getName(), "MiddleAnuncioOver/allMiddleAnuncio/allMiddleAnuncioText");
    EXPECT_EQ(listener->cornerDialogText->getName(), "cornerAnuncioOver/allcornerAnuncio/cornerAnuncioText");
    EXPECT_EQ(listener->heightText->getName(), "heightAnuncioOver/allheightOver/allheightOverText");
    EXPECT_EQ(listener->startPanel->getName(), "allScreen02Over/allBeforeStart");
    EXPECT_EQ(listener->roverFrame->getName(), "allRoverVision/allRoverVision");
    EXPECT_EQ(listener->helicopterFrame->getName(), "camrocopterViewOver/allCamaroVision");
    EXPECT_EQ(listener->infoCard->getName(), "allficha02Over/allSDVFicha");

    // These containers are hidden although the overlays checked at the end of this test are
    // visible; Ogre keeps the two visibilities apart.
    for (Ogre::OverlayContainer* area : {listener->topDialogArea, listener->middleDialogArea,
                                         listener->cornerDialogArea, listener->startPanel, listener->helicopterFrame,
                                         listener->infoCard})
        EXPECT_FALSE(area->isVisible()) << area->getName();
    EXPECT_TRUE(listener->heightArea->isVisible());
    EXPECT_TRUE(listener->roverFrame->isVisible());
    // With their areas hidden, all three dialog timers rest at -1.
    EXPECT_FLOAT_EQ(listener->topDialogTimer, -1);
    EXPECT_FLOAT_EQ(listener->middleDialogTimer, -1);
    EXPECT_FLOAT_EQ(listener->cornerDialogTimer, -1);

    // Only the distance between the two z-orders is fixed, so both may move together; the higher
    // one is drawn on top.
    EXPECT_EQ(overlay("heightAnuncio")->getZOrder(), overlay("cornerAnuncio")->getZOrder() + 1);
    EXPECT_EQ(overlay("allficha")->getZOrder(), overlay("allScreen02")->getZOrder() + 3);
    EXPECT_EQ(overlay("normalViewOver")->getZOrder(), 0);
    EXPECT_EQ(overlay("camrocopterViewOver")->getZOrder(), 0);
    for (const char* name : {"TopAnuncio", "MiddleAnuncio", "cornerAnuncio", "heightAnuncio", "allScreen02",
                             "normalViewOver", "camrocopterViewOver", "allficha"})
        EXPECT_TRUE(overlay(name)->isVisible()) << name;
}

TEST_F(TitleScene, ViewFramesAndTheCardFor1024By768)
{
    for (Ogre::OverlayContainer* frame : {listener->roverFrame, listener->helicopterFrame}) {
        EXPECT_EQ(frame->getMetricsMode(), Ogre::GMM_PIXELS);
        // A square centred in the window: 1024 - 2 * 50 = 924 wide, and (768 - 924) / 2 = -78 for
        // the top, so it runs 78 px past the upper and lower edges.
        EXPECT_FLOAT_EQ(frame->getWidth(), 924) << frame->getName();
        EXPECT_FLOAT_EQ(frame->getHeight(), 924);
        EXPECT_FLOAT_EQ(frame->getLeft(), 50);
        EXPECT_FLOAT_EQ(frame->getTop(), -78);
    }
    EXPECT_FLOAT_EQ(listener->infoCard->getTop(), 368);
}

TEST_F(TitleScene, CompassRoseHelicopterNodesLightSkyAndFog)
{
    Ogre::SceneManager* s = scene();
    Ogre::SceneNode* parent = s->getSceneNode("cuatrovientosNodeParent");
    Ogre::SceneNode* rose = s->getSceneNode("cuatrovientosNode");
    EXPECT_EQ(parent->getParent(), s->getRootSceneNode());
    EXPECT_EQ(rose->getParent(), parent);
    EXPECT_EQ(rose->getPosition(), Ogre::Vector3(4, 1, 2));
    EXPECT_EQ(rose->getScale(), Ogre::Vector3(0.5f, 0.5f, 0.5f));
    // The right-hand factor acts first: -90 degrees about z, then 90 about the downward y axis.
    // The node's x axis ends up along -y, its y axis along +z and its z axis along -x.
    const Ogre::Quaternion turned = Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3(0, -1, 0)) *
                                    Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3(0, 0, 1));
    // Compares rotations rather than components, since a quaternion and its negative stand for the
    // same turn.
    EXPECT_TRUE(rose->getOrientation().orientationEquals(turned)) << rose->getOrientation() << " vs " << turned;
    Ogre::Entity* roseEntity = s->getEntity("cuatrovientos");
    EXPECT_EQ(roseEntity->getParentSceneNode(), rose);
    EXPECT_EQ(roseEntity->getQueryFlags(), 16u);
    EXPECT_FALSE(roseEntity->isVisible()) << "placed, not drawn";

    Ogre::SceneNode* pivot = s->getSceneNode("CamaraHelicopterNode01");
    Ogre::SceneNode* heli = s->getSceneNode("CamaraHelicopterNode02");
    EXPECT_EQ(heli->getParent(), pivot);
    // Relative to the pivot, so turning the pivot about its y axis carries this node round a
    // circle of radius 20, 20 units up.
    EXPECT_EQ(heli->getPosition(), Ogre::Vector3(-20, 20, 0));
    Ogre::Entity* second = s->getEntity("cuatrovientosPendejada");
    EXPECT_EQ(second->getParentSceneNode(), heli);
    // getVisible reads only the entity's own flag, whereas the isVisible used for the first entity
    // also weighs distance and visibility masks.
    EXPECT_FALSE(second->getVisible());
    EXPECT_EQ(second->getQueryFlags(), 16u);

    Ogre::Light* light = s->getLight("mainlight");
    EXPECT_EQ(light->getType(), Ogre::Light::LT_SPOTLIGHT);
    EXPECT_EQ(light->getDiffuseColour(), Ogre::ColourValue(0.7f, 0.7f, 0.7f));
    EXPECT_EQ(light->getSpecularColour(), Ogre::ColourValue(1, 1, 1));
    // Derived values include any parent node's transform, hence a small tolerance instead of exact
    // equality.
    EXPECT_TRUE(light->getDerivedDirection().positionEquals(Ogre::Vector3(1, 0, 0), 1e-5f));
    EXPECT_TRUE(light->getDerivedPosition().positionEquals(Ogre::Vector3(-10, 3, 0), 1e-5f));
    EXPECT_FLOAT_EQ(Ogre::Degree(light->getSpotlightInnerAngle()).valueDegrees(), 30);
    EXPECT_FLOAT_EQ(Ogre::Degree(light->getSpotlightOuterAngle()).valueDegrees(), 55);

    EXPECT_EQ(s->getAmbientLight(), Ogre::ColourValue(0.6f, 0.6f, 0.6f, 1));
    EXPECT_EQ(s->getFogMode(), Ogre::FOG_LINEAR);
    EXPECT_EQ(s->getFogColour(), Ogre::ColourValue(0.9f, 0.9f, 0.9f, 1));
    // Linear fog grows evenly between start and end: none up to 10, half at 2505, full from 5000.
    EXPECT_FLOAT_EQ(s->getFogStart(), 10);
    EXPECT_FLOAT_EQ(s->getFogEnd(), 5000);
    EXPECT_TRUE(s->isSkyBoxEnabled());
}
