/*
 * Builds and tears down the scene the stereo tests share: both eye viewports look through one
 * camera on its own node, and the manager is created without being set up on them.
 */
#include "StereoFixture.h"

#include <OgreCamera.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

StereoTest::StereoTest()
{
    engine.root()->setRenderSystem(&renderSystem);
    leftTarget = std::make_unique<RecordingTarget>("left eye");
    rightTarget = std::make_unique<RecordingTarget>("right eye");
    otherTarget = std::make_unique<RecordingTarget>("other");
    camera = scene()->createCamera("stereo test camera");
    cameraNode = scene()->getRootSceneNode()->createChildSceneNode("stereo test camera node");
    cameraNode->attachObject(camera);
    leftVp = leftTarget->addViewport(camera);
    rightVp = rightTarget->addViewport(camera);
    stereo = std::make_unique<StereoAccess>();
}

StereoTest::~StereoTest()
{
    // A test may end with the manager still set up, so it goes while the targets and their
    // viewports exist.
    stereo.reset();
    leftTarget.reset();
    rightTarget.reset();
    otherTarget.reset();
    engine.root()->setRenderSystem(nullptr);
}
