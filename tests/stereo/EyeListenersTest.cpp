// The eye listeners around each viewport update, driven by the viewport
// events their targets would raise; the targets rendered once per eye; the
// device-restore listener.

#include "StereoFixture.h"

#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <limits>
#include <ostream>

using Ogre::StereoManager;

namespace {

// One row: which listener is driven under which settings, and what the eye must then look like.
// Listener and eye are separate things, since inverted stereo makes the left listener render the
// right eye.
struct EyeCase {
    const char* label;
    bool leftListener;  // the listener on the left viewport, else the right one
    bool inverted;
    bool infinite;
    float expectedShift;  // along the camera's right vector, in half eye spacings
    // The eye's own mask, before the scene's mask is combined with it.
    Ogre::uint32 expectedMask;
};
// GoogleTest finds this overload by the argument's type and prints the label in place of the
// struct's raw bytes.
void PrintTo(const EyeCase& c, std::ostream* os)
{
    *os << c.label;
}

// The two eyes' matrices differ only in the sign of one entry, so a mix-up of the eyes shows, and
// the application's matrix equals neither.
const Ogre::Matrix4 kLeftProjection(1, 0, 0, 0.5f, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
const Ogre::Matrix4 kRightProjection(1, 0, 0, -0.5f, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
const Ogre::Matrix4 kApplicationProjection(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, -1, -0.2f, 0, 0, -1, 0);

class EyeTest : public StereoTest, public ::testing::WithParamInterface<EyeCase> {
protected:
    // Position, offset and masks are all set to distinct values other than zero, so that restoring
    // the old state can be told from resetting it. The scene's mask 0x0F0F overlaps both eye
    // masks, leaving 0x000F for the left eye and 0x0F00 for the right.
    EyeTest()
    {
        cameraNode->setPosition(1, 2, 3);
        cameraNode->yaw(Ogre::Degree(90)); // right vector is -z
        camera->setFrustumOffset(0.1f, 0.2f);
        scene()->setVisibilityMask(0x0F0F);
        stereo->setVisibilityMask(0x00FF, 0xFF00);
        stereo->setEyesSpacing(0.5f); // half of it: 0.25
    }
    Ogre::RenderTargetListener& listener()
    {
        // Casting one branch to the base class makes the whole expression a reference to that
        // base, whichever listener is chosen.
        return GetParam().leftListener ? static_cast<Ogre::RenderTargetListener&>(stereo->leftCameraListener)
                                       : stereo->rightCameraListener;
    }
    // Must match listener(), because a listener ignores events of any viewport but its own.
    Ogre::Viewport* viewport() const { return GetParam().leftListener ? leftVp : rightVp; }
    // A negative shift is the left eye, also when inversion has the right listener render it.
    bool rendersLeftEye() const { return GetParam().expectedShift < 0; }
    // Half the spacing is 0.25 and the right vector is (0, 0, -1), so the left eye stands at (1,
    // 2, 3.25) and the right one at (1, 2, 2.75).
    Ogre::Vector3 shifted() const
    {
        return Ogre::Vector3(1, 2, 3) + Ogre::Vector3(0, 0, -1) * (GetParam().expectedShift * 0.25f);
    }
};

} // namespace

TEST_P(EyeTest, ShiftsSkewsAndMasksTheEyeThenRestores)
{
    stereo->inverseStereo(GetParam().inverted);
    if (GetParam().infinite)
        stereo->setFocalLength(std::numeric_limits<float>::infinity());
    stereo->init(leftVp, rightVp, StereoManager::DUALOUTPUT);

    pre(listener(), viewport());
    EXPECT_TRUE(cameraNode->getPosition().positionEquals(shifted(), 1e-5f)) << cameraNode->getPosition();
    EXPECT_EQ(scene()->getVisibilityMask(), GetParam().expectedMask & 0x0F0F);
    // The frustum slides against the eye's shift so that both views meet at the focal distance:
    // 0.1 + 0.25 = 0.35 for the left eye, 0.1 - 0.25 = -0.15 for the right. At infinity the eyes
    // look in parallel and the application's offset stays as it is.
    const Ogre::Vector2 skewed = GetParam().infinite
                                     ? Ogre::Vector2(0.1f, 0.2f)
                                     : Ogre::Vector2(0.1f - GetParam().expectedShift * 0.25f, 0.2f);
    EXPECT_TRUE(camera->getFrustumOffset().positionEquals(skewed, 1e-6f)) << camera->getFrustumOffset();

    post(listener(), viewport());
    EXPECT_TRUE(cameraNode->getPosition().positionEquals(Ogre::Vector3(1, 2, 3), 1e-6f));
    // Offset and mask must come back exactly; only the position is allowed a rounding error.
    EXPECT_EQ(camera->getFrustumOffset(), Ogre::Vector2(0.1f, 0.2f));
    EXPECT_EQ(scene()->getVisibilityMask(), 0x0F0Fu);
}

TEST_P(EyeTest, CustomProjectionReplacesTheSkewAndTheApplicationsOwnComesBack)
{
    // Set before the eye's update, so the manager has a matrix of the application's to put aside
    // and bring back.
    camera->setCustomProjectionMatrix(true, kApplicationProjection);
    stereo->inverseStereo(GetParam().inverted);
    stereo->setCustomProjectonMatrices(true, kLeftProjection, kRightProjection);
    stereo->init(leftVp, rightVp, StereoManager::DUALOUTPUT);

    pre(listener(), viewport());
    EXPECT_TRUE(camera->isCustomProjectionMatrixEnabled());
    EXPECT_EQ(camera->getProjectionMatrix(), rendersLeftEye() ? kLeftProjection : kRightProjection);
    // The eye's matrix stands in place of the skew, so the offset is left alone, while the camera
    // is still moved to the eye.
    EXPECT_EQ(camera->getFrustumOffset(), Ogre::Vector2(0.1f, 0.2f));
    EXPECT_TRUE(cameraNode->getPosition().positionEquals(shifted(), 1e-5f));

    post(listener(), viewport());
    EXPECT_TRUE(camera->isCustomProjectionMatrixEnabled());
    EXPECT_EQ(camera->getProjectionMatrix(), kApplicationProjection);
    EXPECT_TRUE(cameraNode->getPosition().positionEquals(Ogre::Vector3(1, 2, 3), 1e-6f));

    // Without a projection of the application's own, none is left on.
    camera->setCustomProjectionMatrix(false);
    // A second round with the custom matrix off: post has to restore the flag as well as the
    // matrix, or the eye's projection would stay on.
    pre(listener(), viewport());
    post(listener(), viewport());
    EXPECT_FALSE(camera->isCustomProjectionMatrixEnabled());
}

// The columns are label, left listener, inverted, infinite, shift and mask. Inversion swaps shift
// and mask together; infinity changes neither, only the skew the test expects.
INSTANTIATE_TEST_SUITE_P(
    Eyes, EyeTest,
    ::testing::Values(EyeCase{"left", true, false, false, -1, 0x00FF}, EyeCase{"right", false, false, false, 1, 0xFF00},
                      EyeCase{"left inverted", true, true, false, 1, 0xFF00},
                      EyeCase{"right inverted", false, true, false, -1, 0x00FF},
                      EyeCase{"left at infinity", true, false, true, -1, 0x00FF},
                      EyeCase{"right at infinity", false, false, true, 1, 0xFF00}));

TEST_F(StereoTest, EventsOfOtherViewportsAndViewportsWithoutCameraChangeNothing)
{
    stereo->init(leftVp, rightVp, StereoManager::DUALOUTPUT);
    // A target reports the updates of all its viewports to its listeners. A second viewport with
    // the same camera shows that the listener goes by the viewport and not by the camera.
    Ogre::Viewport* second = leftTarget->addViewport(camera, 1);
    pre(stereo->leftCameraListener, second);
    EXPECT_EQ(cameraNode->getPosition(), Ogre::Vector3::ZERO);
    EXPECT_EQ(camera->getFrustumOffset(), Ogre::Vector2::ZERO);

    pre(stereo->leftCameraListener, leftVp);
    post(stereo->leftCameraListener, second); // not its viewport: the eye stays
    EXPECT_NE(cameraNode->getPosition(), Ogre::Vector3::ZERO);
    post(stereo->leftCameraListener, leftVp);
    EXPECT_EQ(cameraNode->getPosition(), Ogre::Vector3::ZERO);

    scene()->setVisibilityMask(0x3);
    stereo->setVisibilityMask(0x1, 0x2);
    // Had pre acted, the mask would now be 0x3 & 0x2 = 0x2. The change to 0x7 before post then
    // shows that post does not put back a mask that pre never saved.
    rightVp->setCamera(nullptr);
    pre(stereo->rightCameraListener, rightVp);
    EXPECT_EQ(scene()->getVisibilityMask(), 0x3u);
    scene()->setVisibilityMask(0x7);
    post(stereo->rightCameraListener, rightVp);
    EXPECT_EQ(scene()->getVisibilityMask(), 0x7u);
}

TEST_F(StereoTest, ACameraStandingAloneIsShiftedToo)
{
    // Unlike the fixture's camera, this one hangs on no scene node, so the shift has to be made on
    // the camera itself.
    Ogre::Camera* alone = scene()->createCamera("alone");
    alone->setFrustumOffset(0, 0);
    leftVp->setCamera(alone);
    rightVp->setCamera(alone);
    stereo->init(leftVp, rightVp, StereoManager::DUALOUTPUT);
    pre(stereo->rightCameraListener, rightVp);
    // Half of the default spacing of 0.06. The camera is not turned, so its right vector is +x.
    EXPECT_TRUE(alone->getDerivedPosition().positionEquals(Ogre::Vector3(0.03f, 0, 0), 1e-6f));
    EXPECT_EQ(stereo->camera, alone);
    post(stereo->rightCameraListener, rightVp);
    EXPECT_EQ(alone->getDerivedPosition(), Ogre::Vector3::ZERO);
}

namespace {
// Records the visibility mask of each viewport as the target renders it.
struct MaskRecorder : Ogre::RenderTargetListener {
    void preViewportUpdate(const Ogre::RenderTargetViewportEvent& evt) override
    {
        // Reads the mask while the viewport is about to render, before the manager puts the
        // viewport's own mask back.
        masks.push_back(evt.source->getVisibilityMask());
    }
    std::vector<Ogre::uint32> masks;
};
} // namespace

TEST_F(StereoTest, DependentTargetsRenderOncePerEyeWithTheEyesMask)
{
    // The viewports have no camera, since only their events and masks matter. The z orders 0 and 1
    // make a render before b.
    Ogre::Viewport* a = otherTarget->addViewport(nullptr, 0);
    Ogre::Viewport* b = otherTarget->addViewport(nullptr, 1);
    a->setVisibilityMask(0x0FF0);
    b->setVisibilityMask(0xFFFF);
    MaskRecorder recorder;
    otherTarget->addListener(&recorder);
    stereo->setVisibilityMask(0x00FF, 0xFF00);
    stereo->addRenderTargetDependency(otherTarget.get());
    stereo->init(leftVp, rightVp, StereoManager::DUALOUTPUT);

    pre(stereo->leftCameraListener, leftVp);
    post(stereo->leftCameraListener, leftVp);
    pre(stereo->rightCameraListener, rightVp);
    post(stereo->rightCameraListener, rightVp);
    // Both viewports are rendered for the left eye, then both for the right. Each mask is the
    // viewport's own combined with the eye's: 0x0FF0 & 0x00FF = 0x00F0 for a, and 0xFFFF & 0x00FF
    // = 0x00FF for b.
    EXPECT_EQ(recorder.masks, (std::vector<Ogre::uint32>{0x00F0, 0x00FF, 0x0F00, 0xFF00}));
    EXPECT_EQ(a->getVisibilityMask(), 0x0FF0u);
    EXPECT_EQ(b->getVisibilityMask(), 0xFFFFu);
    // The recorder is a local variable and the target outlives it, so it has to be taken off
    // first.
    otherTarget->removeListener(&recorder);
}

TEST_F(StereoTest, DependenciesKeepTheirOwnAutoUpdateFlag)
{
    otherTarget->setAutoUpdated(true);
    // Adding a dependency turns its automatic update off, because the eyes' updates render it from
    // now on. The old flag is remembered.
    stereo->addRenderTargetDependency(otherTarget.get());
    EXPECT_FALSE(otherTarget->isAutoUpdated());
    // By now the flag reads false. Saving it again would lose the true that removal has to give
    // back.
    stereo->addRenderTargetDependency(otherTarget.get()); // the first flag stays
    stereo->removeRenderTargetDependency(leftTarget.get()); // never added
    EXPECT_EQ(stereo->renderTargetDependencies.size(), 1u);

    // Turned on behind the manager's back: init has to switch it off again, and shutdown gives it
    // back but keeps the target in the list for the next init.
    otherTarget->setAutoUpdated(true);
    stereo->init(leftVp, rightVp, StereoManager::DUALOUTPUT);
    EXPECT_FALSE(otherTarget->isAutoUpdated());
    stereo->shutdown();
    EXPECT_TRUE(otherTarget->isAutoUpdated());
    EXPECT_EQ(stereo->renderTargetDependencies.size(), 1u);
    stereo->init(leftVp, rightVp, StereoManager::DUALOUTPUT);
    EXPECT_FALSE(otherTarget->isAutoUpdated());
    stereo->removeRenderTargetDependency(otherTarget.get());
    EXPECT_TRUE(otherTarget->isAutoUpdated());
    EXPECT_TRUE(stereo->renderTargetDependencies.empty());
}

TEST_F(StereoTest, AnEyesOwnTargetCannotDependOnTheCamera)
{
    stereo->init(leftVp, rightVp, StereoManager::DUALOUTPUT);
    // Turned on so that a refused call which had already switched it off would show below.
    leftTarget->setAutoUpdated(true);
    try {
        // Caught by hand, not with EXPECT_THROW, so that the message can be compared.
        stereo->addRenderTargetDependency(leftTarget.get());
        FAIL() << "the eye's target was accepted";
    } catch (const Ogre::InvalidParametersException& e) {
        EXPECT_EQ(e.getDescription(),
                  "A render target the eyes are rendered into cannot be a dependent render target");
    }
    EXPECT_TRUE(stereo->renderTargetDependencies.empty());
    EXPECT_TRUE(leftTarget->isAutoUpdated());
    // After shutdown it renders no eye and may depend.
    stereo->shutdown();
    stereo->addRenderTargetDependency(leftTarget.get());
    EXPECT_EQ(stereo->renderTargetDependencies.size(), 1u);
}

TEST_F(StereoTest, DeviceRestoredWithoutCompositorChangesNothing)
{
    stereo->init(leftVp, rightVp, StereoManager::DUALOUTPUT);
    for (const char* name : {"DeviceRestored", "DeviceLost", ""}) {
        // Called directly, because in this mode the render system has no such listener to pass the
        // event to, as the last check shows.
        stereo->deviceLostListener.eventOccurred(name, nullptr);
        EXPECT_EQ(stereo->leftViewport, leftVp) << name;
        EXPECT_EQ(stereo->rightViewport, rightVp) << name;
        EXPECT_TRUE(leftTarget->has(&stereo->leftCameraListener));
    }
    // Outside the compositor modes it is not registered at all.
    EXPECT_FALSE(renderSystem.hasListener(&stereo->deviceLostListener));
}
