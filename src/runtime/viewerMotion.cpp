// The viewer's motion, once per world frame. In hyperbolic mode the camera
// stays at the origin: the step and the turn requested this frame are handed
// to the mesh manager, which records them and moves the world around the
// viewer. The free camera moves itself; the helicopter camera, the sky box
// and the floor texture follow the motion.

#include "runtime/sdvListener.h"

#include "runtime/cameraRig.h"
#include "shapes/sdvMeshManager.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTextureUnitState.h>

void sdvListener::moveCamera()
{
    heldJoystickControls();
    if (!hyperMode) {
        moveCameraRelative(camera, stepVector);
        return;
    }

    if (groundRequest) {
        if (lookedAround) {
            placeCamera(camera, homePose);
            lookedAround = false;
        }
        meshManager->moveAllCamera(PlimoVector4(0, flightHeight, 0), true);
        viewerMoved = true;
        flightHeight = 0;
        groundRequest = false;
    }

    if (pendingStep != 0) {
        if (lookedAround) {
            placeCamera(camera, homePose.first);
            lookedAround = false;
        }
        checkQuestionMark();
        if (verticalStep) {
            if (!windPlaying) {
                playsound("./music/wind.wav", Ogre::Vector3(1, -1, 0), false);
                windPlaying = true;
            }
            meshManager->moveAllCamera(PlimoVector4(0, 0, 0), true);
            if (helicopterView)
                placeHelicopterCamera();
            meshManager->moveAllCamera(PlimoVector4(0, pendingStep, 0), true);
            viewerMoved = true;
            flightHeight -= pendingStep;
        } else {
            if (windPlaying) {
                stopsound("wind.wav");
                windPlaying = false;
            }
            if (floorTexture)
                floorTexture->setTextureUScroll(floorScroll);
            if (helicopterView)
                placeHelicopterCamera();
            meshManager->moveAllCamera(PlimoVector4(pendingStep, 0, 0), true);
            viewerMoved = true;
        }
    }

    if (pendingTurn != 0) {
        if (lookedAround) {
            placeCamera(camera, homePose);
            lookedAround = false;
        }
        // A requested turn is carried out twice over.
        pendingTurn = 2 * pendingTurn;
        meshManager->originRotateAllCamera(PlimoVector4(0, 1, 0), pendingTurn, true);
        const Ogre::Degree turn(static_cast<float>(pendingTurn));
        if (Ogre::SceneNode* sky = sceneManager->getSkyBoxNode())
            sky->yaw(turn, Ogre::Node::TS_LOCAL);
        if (floorTexture) {
            floorTexture->setTextureUScroll(0);
            floorRotation += turn.valueDegrees();
            floorTexture->setTextureRotate(Ogre::Degree(floorRotation));
            floorTexture->setTextureUScroll(floorScroll);
        } else {
            floorRotation += turn.valueDegrees();
        }
    }
}

void sdvListener::placeHelicopterCamera()
{
    if (!heliPivotNode || !heliCameraNode)
        return;
    heliPivotNode->resetOrientation();
    placeCamera(camera, heliPivotNode->getOrientation() * heliCameraNode->getPosition());
    aimCamera(camera, Ogre::Vector3::ZERO);
}

void sdvListener::helicopterStep(const Ogre::Vector3& d)
{
    if (!heliCameraNode)
        return;
    heliCameraNode->translate(d, Ogre::Node::TS_PARENT);
    placeHelicopterCamera();
}
