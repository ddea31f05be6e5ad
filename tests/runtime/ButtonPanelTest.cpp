// The button panel's actions, button by button.

#include "ListenerFixture.h"

#include "geometry/sdvMainGlobals.h"
#include "gui/Button.h"
#include "shapes/sdvExtrude.h"

#include <OgreCamera.h>
#include <OgreMovableObject.h>
#include <OgreSceneNode.h>
#include <Overlay/OgreOverlayContainer.h>

#include <gtest/gtest.h>

namespace {

// Calls onButtonPress directly, with no mouse or hit test, so even a hidden button can be pressed.
class ButtonPanelTest : public ListenerTest {
protected:
    void SetUp() override
    {
        // Set before reachWorld(), which would otherwise go on to build the start world. Since
        // none is built, the world's name is filled in by hand afterwards; the card and home tests
        // depend on it.
        listener->buildsStartWorld = false;
        listener->realHooks = true;
        reachWorld();
        listener->worldName = "zocalo";
    }
    void press(PanelGUI::Button* b) { listener->onButtonPress(b); }
    Ogre::Vector3 cameraPosition() { return camera->getParentSceneNode()->getPosition(); }
};

TEST_F(ButtonPanelTest, QuitEndsTheRunOnTheNextFrame)
{
    press(listener->quitButton);
    // The press itself does not end anything: the listener answers the next frame with false,
    // which is how a frame listener stops the render loop.
    EXPECT_FALSE(frame(0.02f));
}

TEST_F(ButtonPanelTest, DepthSetsTheFlagToTheButtonsState)
{
    // The flag is on while the button is still up. A handler that merely flipped the flag would
    // give false after the first press; copying the button's state gives true, then false.
    sdvMainGlobals::Instance()->depthMode = true; // as F6 may leave it
    press(listener->depthButton);
    EXPECT_TRUE(sdvMainGlobals::Instance()->depthMode);
    press(listener->depthButton);
    EXPECT_FALSE(sdvMainGlobals::Instance()->depthMode);
}

TEST_F(ButtonPanelTest, TheCardShowsTheWorldsMaterialThenHides)
{
    press(listener->infoButton);
    EXPECT_TRUE(listener->infoCard->isVisible());
    // The name follows from the world name set in SetUp: "zocalo" gives "SDV/Zocalo_ficha".
    EXPECT_EQ(listener->infoCard->getMaterialName(), "SDV/Zocalo_ficha");
    press(listener->infoButton);
    EXPECT_FALSE(listener->infoCard->isVisible());
}

TEST_F(ButtonPanelTest, WireFrameAndItsStateAfterATeardown)
{
    press(listener->wireButton);
    EXPECT_EQ(camera->getPolygonMode(), Ogre::PM_WIREFRAME);
    // Without the teardown the second press would go back to solid. Wireframe again shows that the
    // toggle was returned to its start.
    listener->intelligentDestroyAll();
    press(listener->wireButton);
    EXPECT_EQ(camera->getPolygonMode(), Ogre::PM_WIREFRAME);
    press(listener->wireButton);
    EXPECT_EQ(camera->getPolygonMode(), Ogre::PM_SOLID);
}

TEST_F(ButtonPanelTest, HomeInTheStartWorldStartsNoScriptElsewhereTrua)
{
    // "zocalo" counts as the start world, so this press has nowhere to go; "ugly" serves as a
    // world to come home from.
    press(listener->homeButton);
    EXPECT_FALSE(listener->scriptRunning);
    listener->worldName = "ugly";
    press(listener->homeButton);
    EXPECT_TRUE(listener->scriptRunning);
    // Only the end of the path is compared, because what comes before Contents depends on where
    // the bundle lies.
    EXPECT_NE(listener->scriptPath.find("/Contents/MacOS/sdvScripts/trua.txt"), std::string::npos);
}

TEST_F(ButtonPanelTest, HelicopterViewFlightAndTheHiddenButtons)
{
    // Outside the view: the freeze button flips back, the camera buttons do nothing.
    press(listener->freezeButton);
    EXPECT_FALSE(listener->freezeButton->pressed);
    // Remembered to show that zooming out while walking leaves the camera where it is.
    const Ogre::Vector3 before = cameraPosition();
    press(listener->zoomOutButton);
    EXPECT_EQ(cameraPosition(), before);

    press(listener->helicopterButton);
    EXPECT_TRUE(listener->helicopterView);
    EXPECT_TRUE(listener->roverTubeShape->sceneNode->getAttachedObject(0)->isVisible());
    press(listener->zoomOutButton);
    press(listener->zoomOutButton);
    // The camera's place after entering the view and two zoom steps, compared with a small
    // tolerance because it is held in floats.
    EXPECT_TRUE(cameraPosition().positionEquals(Ogre::Vector3(-25, 20, 0), 1e-4f)) << cameraPosition();

    // Inside the view the same button starts the flight. freeMove and hyperMode swap together,
    // here and when the flight ends below.
    press(listener->freezeButton);
    EXPECT_TRUE(listener->freeMove);
    EXPECT_FALSE(listener->hyperMode);
    press(listener->helicopterButton); // hidden but hit: flips back
    EXPECT_TRUE(listener->helicopterButton->pressed);
    EXPECT_TRUE(listener->helicopterView);
    press(listener->freezeButton);
    EXPECT_FALSE(listener->freeMove);
    EXPECT_TRUE(listener->hyperMode);

    press(listener->helicopterButton);
    EXPECT_FALSE(listener->helicopterView);
    // Leaving the view brings the camera back to the origin, whatever the zoom steps did.
    EXPECT_TRUE(cameraPosition().positionEquals(Ogre::Vector3::ZERO));
}

// However the helicopter view was entered, the camera sent home by a world's
// camera step ends it (and the flight in it): flags, buttons, corner box,
// compass and rover as when walking, and the helicopter button enters the
// view again at the next click.
TEST_F(ButtonPanelTest, TheCameraSentHomeEndsTheHelicopterViewAndTheFlightInIt)
{
    for (const char* entered : {"by the button", "by the button, then flying", "by Q"}) {
        // Made a std::string because == on two char pointers would compare addresses, not text.
        const std::string how = entered;
        if (how == "by Q") {
            // Sets the flag alone and leaves the button up, so flag and button disagree. Ending
            // the view must therefore put the button into a fixed state: flipping it would leave
            // it pressed in this case.
            listener->helicopterView = true;
        } else {
            press(listener->helicopterButton);
            if (how != "by the button")
                press(listener->freezeButton);
        }
        ASSERT_TRUE(listener->helicopterView) << how;
        // Gives the dialog a text, so that the check for an empty caption further down can fail if
        // nobody clears it.
        listener->showInDialog("Press Enter to Interact", listener->topDialogText, listener->topDialogArea);

        listener->kitHomeCamera(&listener->presetPoseA);
        EXPECT_FALSE(listener->helicopterView) << how;
        EXPECT_FALSE(listener->freeMove) << how;
        EXPECT_TRUE(listener->hyperMode) << how;
        EXPECT_TRUE(cameraPosition().positionEquals(listener->presetPoseA.first)) << how;
        EXPECT_EQ(listener->compassNode->getPosition(), listener->compassRestPosition) << how;
        EXPECT_TRUE(listener->roverFrame->isVisible()) << how;
        EXPECT_FALSE(listener->helicopterFrame->isVisible()) << how;
        // The pressed state, the shown flag and the panel's visibility are separate values, so
        // each is checked: a button marked as not shown could still have its panel on screen.
        EXPECT_FALSE(listener->helicopterButton->pressed) << how;
        EXPECT_TRUE(listener->helicopterButton->shown) << how;
        EXPECT_TRUE(listener->helicopterButton->panel->isVisible()) << how;
        EXPECT_FALSE(listener->freezeButton->pressed) << how;
        EXPECT_FALSE(listener->freezeButton->shown) << how;
        EXPECT_FALSE(listener->freezeButton->panel->isVisible()) << how;
        for (PanelGUI::Button* b : {listener->zoomOutButton, listener->zoomInButton, listener->raiseButton,
                                    listener->lowerButton})
            EXPECT_FALSE(b->panel->isVisible()) << how;
        EXPECT_FALSE(listener->roverTubeShape->sceneNode->getAttachedObject(0)->isVisible()) << how;
        EXPECT_EQ(listener->topDialogText->getCaption().asUTF8(), "") << how;
        // The sphere's node may be null, and then there is nothing to look at.
        if (listener->kleinSphereNode) {
            EXPECT_FALSE(listener->kleinSphereNode->getAttachedObject(0)->isVisible()) << how;
        }

        // Had the button stayed pressed, this click would merely release it and a second one would
        // be needed to enter the view.
        press(listener->helicopterButton);
        EXPECT_TRUE(listener->helicopterView) << how << ": entered at the first click";
        EXPECT_TRUE(listener->helicopterButton->pressed) << how;
        // Leaves the view again, so the next way of entering starts from walking.
        press(listener->helicopterButton);
        ASSERT_FALSE(listener->helicopterView) << how;
    }

    // Walking, the camera step leaves the rest as it is.
    listener->showInDialog("Press Enter to Interact", listener->topDialogText, listener->topDialogArea);
    // With no view to end, the same call must not clear the dialog; the prompt belongs to the
    // walking viewer.
    listener->kitHomeCamera(&listener->presetPoseA);
    EXPECT_EQ(listener->topDialogText->getCaption().asUTF8(), "Press Enter to Interact");
}

TEST_F(ButtonPanelTest, TheManualFlipsItsStateOnly)
{
    press(listener->manualButton);
    EXPECT_TRUE(listener->manualButton->pressed);
    // The flag may go on only if there is a manual to show, so this holds whether or not the node
    // exists.
    EXPECT_EQ(listener->manualShown, listener->manualNode != nullptr);
}

} // namespace
