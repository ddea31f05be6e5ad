// The button panel's actions: the GUI calls onButtonPress with the clicked
// button. Toggle buttons flip first and act on their new state; when a
// toggle's precondition fails, it flips back and the click changes nothing.

#include "runtime/sdvListener.h"

#include "geometry/sdvMainGlobals.h"
#include "gui/Button.h"
#include "runtime/cameraRig.h"
#include "shapes/kinds/sdvExternal.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvShape.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>
#include <Overlay/OgreOverlayContainer.h>

#include <cstdio>

namespace {

// The shift goes to the camera's parent node along world axes, so where the camera is looking has
// no effect on where it ends up. A null camera, or one without a node, is left as it is.
void moveCameraWorld(Ogre::Camera* camera, const Ogre::Vector3& v)
{
    if (Ogre::SceneNode* node = camera ? camera->getParentSceneNode() : nullptr)
        node->translate(v, Ogre::Node::TS_WORLD);
}

// The second argument of setVisible passes the state on to the nodes below the shape's own. A null
// shape, or one that has no scene node, is skipped.
void setShapeVisible(sdvShape* shape, bool visible)
{
    if (shape && shape->sceneNode)
        shape->sceneNode->setVisible(visible, true);
}

// The info card's material for a world, or null when the world has none here. On null the caller
// shows the card with the material it already wears.
const char* cardMaterial(const std::string& world)
{
    if (world == "zocalo")
        return "SDV/Zocalo_ficha";
    if (world == "ugly")
        return "SDV/Ugly_ficha";
    if (world == "astray")
        return "SDV/Laberinto_ficha";
    if (world == "ombradistro")
        return "SDV/Ombra_ficha";
    return nullptr;
}

} // namespace

// Runs one branch per click. The null test comes first because a button member that is not set is
// null too, and a null argument would match it. The toggles call proceedPresss before anything
// else, so the code after it reads the new state from pressed. The four step buttons are compared
// last and only in the helicopter view; outside it a click on them does nothing.
void sdvListener::onButtonPress(PanelGUI::Button* button)
{
    if (!button)
        return;
    if (button == quitButton) {
        quitRequested = true;
    } else if (button == manualButton) {
        button->proceedPresss();
        std::printf("panelManualPressed");
        std::printf(button->pressed ? "panelManualPressed -- Inactive" : "panelManualPressed -- Active");
        // manualShown follows the toggle only when there is a manual node; without one the button
        // still flips.
        if (manualNode) {
            std::printf("panelManualPressed Dentro");
            manualShown = button->pressed;
        }
        std::fflush(stdout);
    } else if (button == homeButton) {
        // In "zocalo" home puts the world transform back to the identity; in the other worlds it
        // replaces scriptPath and runs that script instead.
        if (worldName == "zocalo") {
            sdvMainGlobals::Instance()->worldTrs->indentitySet();
        } else {
            scriptPath = scriptInBundle("trua.txt");
            run_script();
        }
    } else if (button == depthButton) {
        button->proceedPresss();
        sdvMainGlobals::Instance()->depthMode = button->pressed;
    } else if (button == infoButton) {
        button->proceedPresss();
        if (infoCard) {
            if (button->pressed) {
                if (const char* material = cardMaterial(worldName))
                    infoCard->setMaterialName(material);
                infoCard->show();
            } else {
                infoCard->hide();
            }
        }
    } else if (button == wireButton) {
        button->proceedPresss();
        camera->setPolygonMode(button->pressed ? Ogre::PM_WIREFRAME : Ogre::PM_SOLID);
    } else if (button == freezeButton) {
        button->proceedPresss();
        euclideanFlightButton(button->pressed);
    } else if (button == helicopterButton) {
        button->proceedPresss();
        helicopterViewButton(button->pressed);
    } else if (helicopterView) {
        if (button == zoomOutButton)
            helicopterStep(Ogre::Vector3(-2.5f, 0, 0));
        else if (button == zoomInButton)
            helicopterStep(Ogre::Vector3(2.5f, 0, 0));
        else if (button == raiseButton)
            helicopterStep(Ogre::Vector3(0, 2.5f, 0));
        else if (button == lowerButton)
            helicopterStep(Ogre::Vector3(0, -2.5f, 0));
    }
}

// Starts or ends the free flight, with pressed being the state after the flip. Starting needs the
// helicopter view and ending needs freeMove; otherwise the button is flipped back and nothing else
// changes. hyperMode and freeMove are switched together, one on as the other goes off.
void sdvListener::euclideanFlightButton(bool pressed)
{
    if (pressed) {
        if (!helicopterView) {
            freezeButton->proceedPresss();
            return;
        }
        // The helicopter button goes away for the length of the flight, so the view beneath the
        // flight is not released first. Its shown flag is changed along with hide() and show() so
        // that the two agree.
        if (helicopterButton) {
            helicopterButton->hide();
            helicopterButton->shown = false;
        }
        if (startPanel) {
            startPanel->setMaterialName("sdv/blancuzco");
            startPanel->show();
        }
        showInDialog("Volando Euclideanamente", topDialogText, topDialogArea);
        hyperMode = false;
        freeMove = true;
        if (kleinSphereNode)
            kleinSphereNode->setVisible(true, true);
        return;
    }
    if (!freeMove) {
        freezeButton->proceedPresss();
        return;
    }
    freeMove = false;
    if (kleinSphereNode)
        kleinSphereNode->setVisible(false, true);
    // The shift below is relative, so the camera has to be back at homePose first; otherwise the
    // spot where the flight ended would carry over into the helicopter view. The aim at the origin
    // comes after the shift, because the direction depends on the final position.
    placeCamera(camera, homePose);
    hyperMode = true;
    clearDialog(topDialogText, topDialogArea);
    if (startPanel)
        startPanel->hide();
    moveCameraWorld(camera, Ogre::Vector3(-5, 5, 0));
    aimCamera(camera, Ogre::Vector3::ZERO);
    if (helicopterButton) {
        helicopterButton->show();
        helicopterButton->shown = true;
    }
}

// Enters or leaves the helicopter view; a press while already in it is flipped back. Leaving is
// the reverse of entering, with showWalkingView undoing the dialogs, compass, buttons, frames and
// rover shapes, and this method resetting the camera and the freeze button.
void sdvListener::helicopterViewButton(bool pressed)
{
    if (pressed) {
        if (helicopterView) {
            helicopterButton->proceedPresss();
            return;
        }
        if (freezeButton) {
            freezeButton->shown = true;
            freezeButton->show();
        }
        showInDialog("Vista de Helicoptero", topDialogText, topDialogArea);
        if (cornerDialogArea)
            cornerDialogArea->setMaterialName("sdv/TopAnuncioMatTrans");
        // dialogCaption turns the "|" into a line break, so this shows as two lines.
        showInDialog("Use los botones | para alejar la camara", cornerDialogText, cornerDialogArea);
        if (compassNode)
            compassNode->setPosition(Ogre::Vector3::ZERO);
        // A camera at the origin moves to (-5, 5, 0) and then looks down at 45 degrees towards +x.
        moveCameraWorld(camera, Ogre::Vector3(-5, 5, 0));
        aimCamera(camera, Ogre::Vector3::ZERO);
        helicopterView = true;
        for (PanelGUI::Button* b : {zoomOutButton, zoomInButton, raiseButton, lowerButton})
            if (b)
                b->show();
        if (roverFrame)
            roverFrame->hide();
        if (helicopterFrame)
            helicopterFrame->show();
        pendingStep = -frameStep * walkFactor;
        if (roverExists()) {
            setShapeVisible(roverTubeShape, true);
            setShapeVisible(roverCamShape, true);
        }
        return;
    }
    // A release during the flight is refused: the flight has to end first through the freeze
    // button, which clears freeMove and brings the helicopter button back.
    if (!helicopterView || freeMove) {
        helicopterButton->proceedPresss();
        return;
    }
    if (freezeButton) {
        freezeButton->shown = false;
        freezeButton->hide();
    }
    // The order matters: the aim sets the whole orientation, so a pitch applied before it would be
    // lost. The walking camera stands at the origin, faces +x and is then tilted by hyperPitch
    // degrees.
    placeCamera(camera, Ogre::Vector3::ZERO);
    aimCamera(camera, Ogre::Vector3::UNIT_X);
    pitchCamera(camera, Ogre::Degree(hyperPitch));
    showWalkingView();
}

// The part of leaving the helicopter view that the button's release and leaveHelicopterView share.
// It moves no camera and touches neither toggle; those are left to the callers.
void sdvListener::showWalkingView()
{
    clearDialog(topDialogText, topDialogArea);
    clearDialog(cornerDialogText, cornerDialogArea);
    if (compassNode)
        compassNode->setPosition(compassRestPosition);
    helicopterView = false;
    for (PanelGUI::Button* b : {zoomOutButton, zoomInButton, raiseButton, lowerButton})
        if (b)
            b->hide();
    if (roverFrame)
        roverFrame->show();
    if (helicopterFrame)
        helicopterFrame->hide();
    if (roverExists()) {
        setShapeVisible(roverTubeShape, false);
        setShapeVisible(roverCamShape, false);
    }
}

// Ends the helicopter view, and a flight within it, without a click. Unlike the button's release
// it does not refuse while freeMove is set, and it leaves the camera where it is.
void sdvListener::leaveHelicopterView()
{
    if (!helicopterView)
        return;
    // The flight's own state, as the freeze button's release leaves it.
    freeMove = false;
    hyperMode = true;
    if (kleinSphereNode)
        kleinSphereNode->setVisible(false, true);
    if (startPanel)
        startPanel->hide();
    // The helicopter view's, as the helicopter button's release leaves it.
    showWalkingView();
    // Both toggles released, and drawn so until the pointer next lights one.
    if (freezeButton) {
        // pressed is assigned rather than flipped with proceedPresss, so the button ends up
        // released whichever state it was in.
        freezeButton->pressed = false;
        freezeButton->activate(false);
        freezeButton->shown = false;
        freezeButton->hide();
    }
    if (helicopterButton) {
        helicopterButton->pressed = false;
        helicopterButton->activate(false);
        helicopterButton->shown = true;
        helicopterButton->show();
    }
}
