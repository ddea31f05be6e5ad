// The keyboard map of the world stage. Held keys are polled once per world
// frame, in a fixed order: a later key that writes the same request wins.
// Toggle keys act only while the base's toggle timer is not above zero and
// set it when they act, so a press acts once.

#include "runtime/sdvListener.h"

#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"
#include "gui/GUI.h"
#include "runtime/cameraRig.h"
#include "gui/pixels.h"
#include "platform/bundleFiles.h"

#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreMaterialManager.h>
#include <OgreRenderWindow.h>
#include <OgreSceneNode.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// Why the screenshot name could not be written, with the folder it was to go
// into: the system's reason when the file cannot be opened for writing,
// otherwise the engine's.
std::string screenshotFailure(const std::string& name, const std::string& engineReason)
{
    // With an error code, current_path reports failure through it instead of throwing; the folder
    // is then empty.
    std::error_code error;
    const std::string folder = std::filesystem::current_path(error).string();
    const std::string path = folder + "/" + name;
    // Must be asked before appendOpenError, whose trial can create the file. Only a file that was
    // not there before is removed again.
    const bool existed = pathKind(path) != PathKind::Missing;
    // Keeps the first line of the engine's text, or all of it when there is no line break. The
    // full stop goes because the reason ends up inside brackets.
    std::string reason = engineReason.substr(0, engineReason.find('\n'));
    if (!reason.empty() && reason.back() == '.')
        reason.pop_back();
    if (const int openError = appendOpenError(path))
        reason = std::strerror(openError);
    else if (!existed)
        std::remove(path.c_str()); // made by the trial above
    return "the screenshot " + name + " cannot be written into " + folder + " (" + reason + ")";
}

// Texture filtering steps bilinear -> trilinear -> anisotropic -> bilinear;
// another value stays as it is.
void nextTextureFiltering(int& filtering, int& anisotropy)
{
    switch (filtering) {
    case 1: filtering = 2; anisotropy = 1; break;
    case 2: filtering = 3; anisotropy = 8; break;
    case 3: filtering = 1; anisotropy = 1; break;
    default: break;
    }
    // Indexed by the filtering value itself: 1 is bilinear, 2 trilinear, 3 anisotropic. A value
    // outside 0 to 3 leaves the engine's default filtering alone, but the anisotropy below is set
    // in either case.
    const Ogre::TextureFilterOptions modes[] = {Ogre::TFO_NONE, Ogre::TFO_BILINEAR, Ogre::TFO_TRILINEAR,
                                                Ogre::TFO_ANISOTROPIC};
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    if (filtering >= 0 && filtering <= 3)
        materials.setDefaultTextureFiltering(modes[filtering]);
    materials.setDefaultAnisotropy(static_cast<unsigned>(anisotropy));
}

} // namespace

// Turns held keys into requests such as pendingStep, pendingTurn and stepVector, which normalFrame
// turns into movement later in the same frame. Returning false makes normalFrame stop at once, so
// a missing keyboard has to return true.
bool sdvListener::processUnbufferedKeyInput(const Ogre::FrameEvent& evt)
{
    if (!keyboard)
        return true;
    auto down = [this](OIS::KeyCode key) { return keyboard->isKeyDown(key); };
    const float dt = evt.timeSinceLastFrame;
    const float moveScale = ExampleFrameListener::frameStep;
    sdvMainGlobals* globals = sdvMainGlobals::Instance();

    if (down(OIS::KC_F6)) {
        if (keyDelay <= 0)
            globals->depthMode = !globals->depthMode;
        // Set even when the toggle did not act, so holding F6 keeps renewing the wait: the depth
        // mode flips once and can flip again only half a second after the key is let go.
        keyDelay = 0.5f;
    }
    if (down(OIS::KC_F7))
        keyDelay = 0.5f;
    if (down(OIS::KC_F12))
        globals->worldTrs->indentitySet();
    // Forward is negative in both modes: pendingStep for the world, z for the free camera.
    if (down(OIS::KC_UP)) {
        if (hyperMode)
            pendingStep = -frameStep * walkFactor;
        else
            stepVector.z = -moveScale;
    }
    if (down(OIS::KC_DOWN)) {
        if (hyperMode)
            pendingStep = frameStep * walkFactor;
        else
            stepVector.z = moveScale;
    }
    // The eye height changes by one unit per second while the key is held, as dt is in seconds.
    if (down(OIS::KC_S))
        eyeHeight -= dt;
    if (down(OIS::KC_W))
        eyeHeight += dt;
    if (down(OIS::KC_A) && hyperMode)
        groundRequest = true;
    if (down(OIS::KC_I)) {
        hyperMode = false;
        freeMove = true;
        stepVector.y = moveScale;
    }
    if (down(OIS::KC_K)) {
        hyperMode = false;
        freeMove = true;
        stepVector.y = -moveScale;
    }
    if (down(OIS::KC_M))
        freeMove = false;
    if (down(OIS::KC_O)) {
        freeMove = false;
        placeCamera(camera, homePose);
        hyperMode = true;
        leaveHelicopterView();
    }
    if (down(OIS::KC_C) && eyeToggleCooldown <= 0) {
        // Only exactly 1.5 goes to 5. Any other height, such as 1.7 after holding W, goes back to
        // 1.5.
        eyeHeight = eyeHeight == 1.5f ? 5.0f : 1.5f;
        highEye = !highEye;
        eyeToggleCooldown = 1;
    }
    if (down(OIS::KC_H) && keyDelay <= 0)
        hyperMode = !hyperMode;
    if (down(OIS::KC_RIGHT)) {
        // To the right is a positive pendingTurn but a negative yaw, since Ogre yaws anticlockwise
        // seen from above.
        if (hyperMode)
            pendingTurn = frameTurn.valueDegrees();
        else
            yawCamera(camera, -frameTurn);
    }
    if (down(OIS::KC_LEFT)) {
        if (hyperMode)
            pendingTurn = -frameTurn.valueDegrees();
        else
            yawCamera(camera, frameTurn);
    }
    // Keys polled below this are not looked at in the frame that leaves.
    if (down(OIS::KC_ESCAPE))
        return false;

    if (down(OIS::KC_E))
        interactOnce();
    if (down(OIS::KC_RETURN)) {
        if (helpScreenNode)
            helpScreenNode->setVisible(false, true);
        interactOnce();
    }

    if (down(OIS::KC_T) && keyDelay <= 0) {
        nextTextureFiltering(textureFiltering, anisotropy);
        keyDelay = 1;
    }
    if (down(OIS::KC_Y) && keyDelay <= 0) {
        // Counted before the attempt, so a screenshot that fails still uses up its number.
        ++screenshotCount;
        const std::string name = "screenshot_" + std::to_string(screenshotCount) + ".png";
        // A screenshot that cannot be written is reported; the run goes on.
        try {
            window->writeContentsToFile(name);
        } catch (const Ogre::Exception& e) {
            std::fprintf(stderr, "KleinWalk: %s: the run goes on\n",
                         screenshotFailure(name, e.getDescription()).c_str());
        }
        keyDelay = 0.5f;
    }
    if (down(OIS::KC_R) && keyDelay <= 0) {
        // Runs 0, 1, 2 and back to 0, in the order of modes below. A held key steps on every half
        // second.
        polygonModeIndex = (polygonModeIndex + 1) % 3;
        const Ogre::PolygonMode modes[] = {Ogre::PM_SOLID, Ogre::PM_WIREFRAME, Ogre::PM_POINTS};
        camera->setPolygonMode(modes[polygonModeIndex]);
        keyDelay = 0.5f;
    }
    // Switches between the viewer's place and the helicopter camera. Going up moves the compass to
    // the origin and aims the camera there; coming back restores the compass's rest position and
    // puts the camera at the origin. Both nodes can be null when the scene lacks them.
    if (down(OIS::KC_Q) && keyDelay <= 0) {
        if (!helicopterView) {
            if (compassNode)
                compassNode->setPosition(Ogre::Vector3::ZERO);
            if (heliCameraNode)
                placeCamera(camera, heliCameraNode->getPosition());
            aimCamera(camera, Ogre::Vector3::ZERO);
            helicopterView = true;
        } else {
            if (compassNode)
                compassNode->setPosition(compassRestPosition);
            placeCamera(camera, {Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_X});
            helicopterView = false;
        }
        keyDelay = 0.5f;
    }
    // Tested after Q, so the frame that switches the view on already takes these keys. Each held
    // key asks for one step of 0.5 per frame.
    if (helicopterView) {
        const std::pair<OIS::KeyCode, Ogre::Vector3> steps[] = {{OIS::KC_7, {0.5f, 0, 0}},
                                                                {OIS::KC_8, {-0.5f, 0, 0}},
                                                                {OIS::KC_9, {0, -0.5f, 0}},
                                                                {OIS::KC_0, {0, 0.5f, 0}}};
        for (const auto& [key, step] : steps)
            if (down(key))
                helicopterStep(step);
    }
    // The digit goes to the overlay at the pointer's place in every frame the key is down. Key 0
    // also belongs to the helicopter steps above, so in that view it does both.
    if (overlayGui) {
        const std::pair<OIS::KeyCode, const char*> digits[] = {
            {OIS::KC_0, "0"}, {OIS::KC_1, "1"}, {OIS::KC_2, "2"}, {OIS::KC_3, "3"}, {OIS::KC_4, "4"}};
        for (const auto& [key, text] : digits)
            if (down(key))
                overlayGui->injectKey(text, PanelGUI::toPixel(pointerPosition.x), PanelGUI::toPixel(pointerPosition.y));
    }
    if (down(OIS::KC_U) && keyDelay <= 0)
        keyDelay = 0.2f;
    return true;
}

// Shared by E, Enter and joystick button 0, so one cooldown covers all three.
void sdvListener::interactOnce()
{
    if (interactCooldown > 0)
        return;
    // A world's intro is shown: this press only dismisses it.
    if (!dismissIntro())
        checkForInteraction();
    // Also set when the press only dismissed an intro; otherwise a key still held would interact
    // in the very next frame.
    interactCooldown = 1;
}
