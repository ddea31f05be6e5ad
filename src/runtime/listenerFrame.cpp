// The per-frame entry of the main window: the menu stage (the resource list
// and the loader, then the title scene behind it) and the world frame with
// its fixed order of work.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"
#include "gui/Window.h"
#include "runtime/frameRules.h"
#include "shapes/kinds/sdvPolygonFloor.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/kinds/sdvExternal.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvShape.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreStringConverter.h>
#include <OgreTechnique.h>
#include <Overlay/OgreOverlayContainer.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

// Stage 1 is the menu and 0 the world. Any other value returns false, the same answer Escape
// gives.
bool sdvListener::updateOneFrame(const Ogre::FrameEvent& evt)
{
    if (menuStage == 1)
        return menuFrame(evt);
    if (menuStage == 0)
        return normalFrame(evt);
    return false;
}

// The first call only starts the sound, the resources and the loader, then returns, so the
// countdown begins on a later frame.
bool sdvListener::menuFrame(const Ogre::FrameEvent& evt)
{
    if (firstFrame) {
        firstFrame = false;
        playsound("jenovaloading.wav", Ogre::Vector3::ZERO, true);
        setupSdvResources();
        createLoader();
        return true;
    }
    if (menuCountdown > 0) {
        menuCountdown -= evt.timeSinceLastFrame;
        // True once, in the frame that brings the countdown to 0 or below; after that the outer
        // test fails.
        if (menuCountdown <= 0) {
            // The flag is used a second time: it now makes normalFrame run firstWorldFrame.
            firstFrame = true;
            menuStage = 0;
            sdvStartup(); // behind the loader, which stays until the first world frame ends
        }
    }
    return true;
}

// One world frame: clear the requests, gather input, update the shapes, move the world, then run
// the steps that read the result. The order matters because each part uses what the one before it
// left in the shared fields.
bool sdvListener::normalFrame(const Ogre::FrameEvent& evt)
{
    if (firstFrame)
        firstWorldFrame();
    // firstWorldFrame sets this request, so the first map is built in that same frame, once its
    // setup is done.
    if (footprintRequest) {
        createPolyMapa();
        footprintRequest = false;
    }
    countDown(helpScreenDelay, evt.timeSinceLastFrame);
    // Raises the eye only from exactly 1.5; another height stays, and the request is dropped
    // either way.
    if (highEyeRequest) {
        if (eyeHeight == 1.5f)
            eyeHeight = 5;
        highEyeRequest = false;
    }

    // This frame's requests start empty; every shape starts from rest.
    viewerMoved = false;
    meshManager->prepareForWorking();
    verticalStep = false;
    // Must be cleared before the captures below, because the joystick handlers already write into
    // these fields.
    pendingStep = pendingTurn = 0;
    frameTime = evt.timeSinceLastFrame;
    sdvMainGlobals::Instance()->frameTime = frameTime;

    // Input: buffered events reach the mouse and joystick handlers here.
    if (keyboard)
        keyboard->capture();
    if (mouse)
        mouse->capture();
    countDown(keyDelay, frameTime);
    if (joystick)
        joystick->capture();
    // Speed times frame time keeps movement independent of the frame rate: a hyperSpeed of 2 and a
    // frame of 0.02 s give a frameStep of 0.04.
    ExampleFrameListener::frameStep = walkSpeed * frameTime;
    frameTurn = turnSpeed * frameTime;
    frameStep = hyperSpeed * frameTime;
    if (!processUnbufferedKeyInput(evt))
        return false;

    floorScroll = floorScrollAfter(floorScroll, pendingStep, frameTime);
    updateRoutines();
    if (scriptRunning)
        scriptMode();
    meshManager->updateAll();
    if (heightText)
        heightText->setCaption(heightCaption(eyeHeight, metresPerUnit));

    // The viewer's step and turn become moves of the world.
    moveCamera();
    // Cleared only after moveCamera has had it, so the free camera stops once no control asks for
    // a step.
    stepVector = Ogre::Vector3::ZERO;
    if (fogFlashes)
        specFX(evt);
    // viewerMoved was cleared at the top of the frame. If it is still false, a move by zero takes
    // the place of the missing one.
    if (!viewerMoved)
        meshManager->moveAllCamera(PlimoVector4(0, 0, 0), false);
    // The world is lowered instead of the viewer being raised: an eye height of 1.5 with
    // metresPerUnit 2 gives -3 times getmu().
    meshManager->moveAllCameraAlt(PlimoVector4(0, -eyeHeight * wexmu::getmu() * metresPerUnit, 0), false);
    meshManager->prepareForRendering();
    roverVisibility();

    groundStep();
    roverDiagnostic(11);
    // Both preset heights, 1.5 and 5, pass this test; an eye raised to 5.1 or more with W skips
    // the check.
    if (eyeHeight < 5.1f)
        checkPtoControl();
    if (controlPointShift.x != 0 || controlPointShift.y != 0 || controlPointShift.z != 0) {
        meshManager->moveAllCamera(controlPointShift, true);
        // Put back to zero so that the shift is applied once and not again in the next frame.
        controlPointShift = PlimoVector4(0, 0, 0, 1);
    }
    roverDiagnostic(12);
    compassStep();
    roverDiagnostic(13);
    countDownDialogs();
    roverDiagnostic(14);
    interactionHint();
    roverDiagnostic(15);
    cornerViewsStep();
    return !quitRequested;
}

void sdvListener::firstWorldFrame()
{
    Ogre::LogManager::getSingleton().logMessage("sdvCreateAll01");
    std::printf("FOVY->%s\n", Ogre::StringConverter::toString(camera->getFOVy()).c_str());
    std::fflush(stdout);
    meshManager->camera = camera;
    registerCompositors();
    // getSceneNode throws for an unknown name, so the name is looked up first. A missing node
    // becomes null, which the code using these fields tests for.
    auto node = [this](const char* name) {
        return sceneManager->hasSceneNode(name) ? sceneManager->getSceneNode(name) : nullptr;
    };
    compassNode = node("cuatrovientosNode");
    compassNodeParent = node("cuatrovientosNodeParent");
    heliPivotNode = node("CamaraHelicopterNode01");
    heliCameraNode = node("CamaraHelicopterNode02");

    floorMaterial = Ogre::MaterialManager::getSingleton().getByName(
        "sdvBaseBasebas", Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    if (floorMaterial) {
        // Every link from material to texture unit can be missing, so each is tested before the
        // next is followed.
        Ogre::Technique* technique = floorMaterial->getTechnique("Default");
        Ogre::Pass* pass = technique ? technique->getPass("Main") : nullptr;
        floorTexture = pass && pass->getNumTextureUnitStates() > 0 ? pass->getTextureUnitState(0) : nullptr;
        if (floorTexture)
            std::printf("\nGOT THE FLOOR\n");
    }
    if (!floorTexture)
        std::printf("\nthe floor material sdvBaseBasebas has no texture to scroll (technique \"Default\", "
                    "pass \"Main\", texture unit 0): the floor stays still\n");

    trua();
    footprintRequest = true;
    createGoogleMapa();
    createManual();
    firstFrame = false;
    endLoader();
    if (guiWindow)
        guiWindow->plimoSetPosition(20, 20);
    if (middleDialogArea) {
        middleDialogArea->setMaterialName("sdv/yellowAnuncio", Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
        showInDialogFile("./sdvScripts/Greetings.txt", middleDialogText, middleDialogArea);
        middleDialogTimer = 13;
    }
}

// Runs after the keys are polled, so a cooldown set in this frame already loses this frame's time.
void sdvListener::updateRoutines()
{
    countDown(interactCooldown, frameTime);
    countDown(eyeToggleCooldown, frameTime);
}

// Fog flashes: a short white fog now and then, at 0, 10, 20 or 30 seconds
// apart. The generator is never seeded, so every run flashes alike.
void sdvListener::specFX(const Ogre::FrameEvent& evt)
{
    const float dt = evt.timeSinceLastFrame;
    // While a flash lasts, the early return also holds fogFlashWait still: the wait counts only
    // between flashes.
    if (fogFlashLeft > 0) {
        sceneManager->setFog(Ogre::FOG_LINEAR, Ogre::ColourValue(1, 1, 1, 1), 0, 10, 100);
        fogFlashLeft -= dt;
        return;
    }
    // The value -1000 marks that the grey fog is back, so it is set once after a flash and not in
    // every frame.
    if (fogFlashLeft != -1000)
        sceneManager->setFog(Ogre::FOG_LINEAR, Ogre::ColourValue(0.5f, 0.5f, 0.5f, 1), 0, 100, 5000);
    fogFlashLeft = -1000;
    fogFlashWait -= dt;
    if (fogFlashWait <= 0) {
        fogFlashLeft = 0.35f;
        // The remainder is 0 to 3, so 2 gives a wait of 20 seconds. With 0, the next flash follows
        // after a single grey frame.
        fogFlashWait = static_cast<float>(10 * (std::rand() % 4));
    }
}

// The ground disc follows the viewer: once it has slid more than ten world
// units away it is put back under the viewer. It is not drawn in the depth mode.
void sdvListener::groundStep()
{
    if (!groundShape)
        return;
    const std::vector<PlimoVector4>& ground = groundShape->vertices();
    if (!ground.empty()) {
        PlimoVector4 first = ground.front().divideW();
        // Without its height, the vertex measures only the sideways slide.
        first.y = 0;
        const long double r = std::sqrt(first.plimosqlen());
        // The ten units are converted so that they can be compared with r, which is measured in
        // the ground's own coordinates.
        const long double limit = eDistance2SdvDistance(10 * wexmu::getmu());
        if (r > limit) {
            std::printf("%Lg %Lg\n", r, limit);
            sdvMainGlobals::Instance()->worldTrs->floorIdentitySet();
        }
    }
    if (groundShape->sceneNode) {
        // Shown first in each frame, so the disc returns as soon as the depth mode is switched
        // off.
        groundShape->sceneNode->setVisible(true, true);
        if (sdvMainGlobals::Instance()->depthMode)
            groundShape->sceneNode->setVisible(false, true);
    }
}

void sdvListener::compassStep()
{
    if (!compassMarkerA || !compassMarkerB)
        return;
    const std::vector<Ogre::Vector4>& a = compassMarkerA->shownPositions();
    const std::vector<Ogre::Vector4>& b = compassMarkerB->shownPositions();
    if (a.empty() || b.empty())
        return;
    // createPolyMapa sets the second marker 10 further along x, so the line from A to B shows
    // where the world's x axis now points. Its angle from the fixed x axis is the heading.
    const Ogre::Vector4 d = b.front() - a.front();
    Ogre::Vector3 dir(d.x, 0, d.z);
    dir.normalise();
    const Ogre::Quaternion q = Ogre::Vector3::UNIT_X.getRotationTo(dir);
    const Ogre::Radian yaw = q.getYaw();
    if (compassNode) {
        // Starting from identity keeps the turns from adding up over the frames. The two fixed
        // quarter turns set the rose's basic pose, and the heading is then applied about its own z
        // axis.
        compassNode->setOrientation(Ogre::Quaternion::IDENTITY);
        compassNode->rotate(Ogre::Vector3(0, -1, 0), Ogre::Degree(90), Ogre::Node::TS_LOCAL);
        compassNode->rotate(Ogre::Vector3(0, 0, 1), Ogre::Degree(-90), Ogre::Node::TS_LOCAL);
        compassNode->rotate(Ogre::Quaternion(yaw, Ogre::Vector3::UNIT_Z), Ogre::Node::TS_LOCAL);
    }
    if (miniRoseNode) {
        miniRoseNode->setOrientation(Ogre::Quaternion::IDENTITY);
        miniRoseNode->yaw(yaw, Ogre::Node::TS_LOCAL);
    }
}

void sdvListener::interactionHint()
{
    if (!topDialogArea)
        return;
    // The hint is opened only while its area is hidden, so its 8 seconds are not restarted in
    // every frame spent near a shape.
    if (shapeToInteractWith(meshManager->shapes, 15 * wexmu::getmu()) && !topDialogArea->isVisible()) {
        showInDialog("Press Enter to Interact", topDialogText, topDialogArea);
        topDialogTimer = 8;
    }
}

void sdvListener::roverVisibility()
{
    if (!roverExists())
        return;
    // The rover's parts are seen only in the helicopter view. The second argument passes the
    // setting on to child nodes.
    for (sdvShape* shape : roverShapes)
        if (shape && shape->sceneNode)
            shape->sceneNode->setVisible(helicopterView, true);
}

// Prints the step followed by 1 or 0 for the camera model's visibility: step 11 while visible
// gives roverCam111. The guard ensures there is an attached object 0 to ask.
void sdvListener::roverDiagnostic(int step)
{
    if (!roverExists() || !roverCamShape->sceneNode || roverCamShape->sceneNode->numAttachedObjects() == 0)
        return;
    std::printf("\nroverCam%d%d", step, roverCamShape->sceneNode->getAttachedObject(0)->isVisible() ? 1 : 0);
}
