// The loader screen's animation and its end after a world build.

#include "ListenerFixture.h"
#include "shapes/kinds/sdvExternal.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <Overlay/OgreOverlayContainer.h>

TEST_F(ListenerTest, TheLoaderAnimationWrapsAfterItsLastFrame)
{
    frame(0);
    // The overlay's material holds the picture as an animated texture unit. The test reads the
    // frame there as well as in loaderFrame, since the two must move together.
    Ogre::TextureUnitState* picture =
        listener->loaderAnimation->getMaterial()->getTechnique(0)->getPass(0)->getTextureUnitState(0);
    const unsigned frames = picture->getNumFrames();
    // With a single frame the loop below would not run and the wrap would prove nothing.
    ASSERT_GT(frames, 1u) << "the loader's picture is animated";
    EXPECT_EQ(listener->loaderFrame, 0);
    for (unsigned i = 1; i < frames; ++i) {
        listener->advanceLoaderAnimation();
        EXPECT_EQ(listener->loaderFrame, static_cast<int>(i));
        EXPECT_EQ(picture->getCurrentFrame(), i);
    }
    // From the last frame, frames - 1, one more step must land on 0 and never on the frame count
    // itself.
    listener->advanceLoaderAnimation();
    EXPECT_EQ(listener->loaderFrame, 0);
    EXPECT_EQ(picture->getCurrentFrame(), 0u);
}

TEST_F(ListenerTest, EndLoaderHidesTheLoaderMakesTheKleinBallOnceAndTheRoverOnlyWhenNone)
{
    // Runs up to the first world frame, which ends the loader and so makes ball and rover before
    // the checks.
    reachWorld();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "rover"), 1) << "the first world frame made the rover";
    Ogre::SceneNode* ball = scene()->getSceneNode("esferaDeKlein");
    EXPECT_EQ(listener->kleinSphereNode, ball);
    EXPECT_EQ(ball->getParent(), scene()->getRootSceneNode());
    EXPECT_EQ(ball->getScale(), Ogre::Vector3(10, 10, 10));
    ASSERT_EQ(ball->numAttachedObjects(), 1u);
    EXPECT_EQ(static_cast<Ogre::Entity*>(ball->getAttachedObject(0))->getMesh()->getName(), "kleinSphere.mesh");
    EXPECT_FALSE(ball->getAttachedObject(0)->isVisible());

    // A world added without a teardown keeps its rover.
    journal.clear();
    // endLoader may only compare this pointer with null, because it does not point to an
    // sdvExternal.
    listener->roverCamShape = reinterpret_cast<sdvExternal*>(&journal); // stands for an existing rover, never used
    listener->startLoader();
    EXPECT_TRUE(listener->loaderPanel->isVisible());
    listener->endLoader();
    EXPECT_FALSE(listener->loaderPanel->isVisible());
    EXPECT_TRUE(journal.empty()) << "no second rover";
    EXPECT_EQ(listener->kleinSphereNode, ball) << "one ball for the whole run";
    listener->roverCamShape = nullptr;

    listener->endLoader();
    EXPECT_EQ(journal, Journal{"rover"}) << "after a teardown the rover is made again";
}
