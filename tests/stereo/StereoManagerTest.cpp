// The manager's state, its set-up and shutdown, and the focal length.

#include "StereoFixture.h"

#include <OgreCamera.h>
#include <OgreCompositorManager.h>
#include <OgreException.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <limits>
#include <ostream>

using Ogre::StereoManager;

namespace {
// Passed as a focal length, infinity turns the manager's infinite flag on and leaves the stored
// finite length alone.
const float kInf = std::numeric_limits<float>::infinity();
}

TEST_F(StereoTest, NewManagerHasTheDefaultSettings)
{
    EXPECT_EQ(stereo->stereoMode, StereoManager::NONE);
    // Both masks start at 0, and the flag below starts at true, so a getter that writes nothing
    // fails the test instead of passing on leftover values.
    Ogre::uint32 left = 0, right = 0;
    stereo->getVisibilityMask(left, right);
    EXPECT_EQ(left, 0xFFFFFFFFu);
    EXPECT_EQ(right, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(stereo->getEyesSpacing(), 0.06f);
    EXPECT_FLOAT_EQ(stereo->getFocalLength(), 10.0f);
    EXPECT_FALSE(stereo->isFocalLengthInfinite());
    EXPECT_FLOAT_EQ(stereo->screenWidth, 1.0f);
    EXPECT_FALSE(stereo->focalPlaneFixed);
    EXPECT_FALSE(stereo->eyesInverted);
    bool custom = true;
    Ogre::Matrix4 l, r;
    stereo->getCustomProjectonMatrices(custom, l, r);
    EXPECT_FALSE(custom);
    EXPECT_EQ(l, Ogre::Matrix4::IDENTITY);
    EXPECT_EQ(r, Ogre::Matrix4::IDENTITY);
    EXPECT_EQ(stereo->camera, nullptr);
}

// Walks the manager's mode table in step with the rows, so a mode that is added, renamed or given
// another value has to be changed in both places.
TEST_F(StereoTest, ModesComeInTheOrderOfTheirValues)
{
    struct Row {
        StereoManager::StereoMode mode;
        const char* name;
        const char* material;
    };
    const Row rows[] = {
        {StereoManager::NONE, "NONE", ""},
        {StereoManager::ANAGLYPH_RED_CYAN, "ANAGLYPH_RED_CYAN", "Stereo/RedCyanAnaglyph"},
        {StereoManager::ANAGLYPH_YELLOW_BLUE, "ANAGLYPH_YELLOW_BLUE", "Stereo/YellowBlueAnaglyph"},
        {StereoManager::DUALOUTPUT, "DUALOUTPUT", ""},
        {StereoManager::INTERLACED_VERTICAL, "INTERLACED_VERTICAL", "Stereo/VerticalInterlace"},
        {StereoManager::INTERLACED_HORIZONTAL, "INTERLACED_HORIZONTAL", "Stereo/HorizontalInterlace"},
        {StereoManager::INTERLACED_CHECKBOARD, "INTERLACED_CHECKBOARD", "Stereo/CheckboardInterlace"},
    };
    // This has to be an ASSERT: the loop advances the iterator once per row, and a shorter table
    // would send it past the end.
    ASSERT_EQ(stereo->availableModes.size(), 7u);
    auto it = stereo->availableModes.begin();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(it->first, row.mode);
        EXPECT_EQ(it->second.name, row.name);
        EXPECT_EQ(it->second.materialName, row.material);
        // A mode is expected to use a compositor exactly when its row names a material.
        EXPECT_EQ(it->second.usesCompositor, *row.material != '\0');
        ++it;
    }
    // Descriptions can be made blank and assigned later; the assignment has to carry over all
    // three fields.
    const StereoManager::StereoModeDescription blank;
    EXPECT_TRUE(blank.name.empty() && blank.materialName.empty() && !blank.usesCompositor);
    StereoManager::StereoModeDescription copy;
    copy = stereo->availableModes.at(StereoManager::ANAGLYPH_RED_CYAN);
    EXPECT_EQ(copy.name, "ANAGLYPH_RED_CYAN");
    EXPECT_EQ(copy.materialName, "Stereo/RedCyanAnaglyph");
    EXPECT_TRUE(copy.usesCompositor);
}

// Follows one manager through set-up, a repeated init, shutdown and a new set-up. The targets' own
// listener lists show what is really registered, independently of the manager's fields.
TEST_F(StereoTest, DualOutputPutsOneListenerOnEachViewportUntilShutdown)
{
    stereo->init(leftVp, rightVp, StereoManager::DUALOUTPUT);
    EXPECT_EQ(stereo->stereoMode, StereoManager::DUALOUTPUT);
    EXPECT_EQ(stereo->camera, camera);
    EXPECT_TRUE(leftTarget->has(&stereo->leftCameraListener));
    EXPECT_TRUE(rightTarget->has(&stereo->rightCameraListener));
    EXPECT_EQ(stereo->leftViewport, leftVp);
    EXPECT_EQ(stereo->rightViewport, rightVp);
    EXPECT_TRUE(stereo->leftCameraListener.isLeftEye);
    EXPECT_FALSE(stereo->rightCameraListener.isLeftEye);
    EXPECT_FLOAT_EQ(camera->getFocalLength(), 10.0f);

    // A second init while active is ignored.
    Ogre::Viewport* other = otherTarget->addViewport(camera);
    // These arguments differ from the active set-up in viewport and mode, so any part of them
    // taken over would show in the mode or in the other target's listeners.
    stereo->init(other, nullptr, StereoManager::ANAGLYPH_RED_CYAN);
    EXPECT_EQ(stereo->stereoMode, StereoManager::DUALOUTPUT);
    EXPECT_TRUE(otherTarget->listeners.empty());

    stereo->shutdown();
    EXPECT_EQ(stereo->stereoMode, StereoManager::NONE);
    EXPECT_TRUE(leftTarget->listeners.empty());
    EXPECT_TRUE(rightTarget->listeners.empty());
    EXPECT_EQ(stereo->leftViewport, nullptr);
    EXPECT_EQ(stereo->rightViewport, nullptr);
    // Shutdown clears the viewports but keeps the camera pointer, so the camera must not be
    // destroyed while the manager may still use it.
    EXPECT_EQ(stereo->camera, camera);

    // It can be set up again, with the left viewport alone.
    stereo->init(leftVp, nullptr, StereoManager::DUALOUTPUT);
    EXPECT_TRUE(leftTarget->has(&stereo->leftCameraListener));
    EXPECT_EQ(stereo->rightViewport, nullptr);
}

// Mode NONE returns without an error and before the camera is taken from the viewports, although
// both viewports given here are valid.
TEST_F(StereoTest, InitWithModeNoneSetsNothingUp)
{
    stereo->init(leftVp, rightVp, StereoManager::NONE);
    EXPECT_EQ(stereo->stereoMode, StereoManager::NONE);
    EXPECT_EQ(stereo->camera, nullptr);
    EXPECT_TRUE(leftTarget->listeners.empty());
}

// The label picks the viewports in the fixture below; the message is compared with the exception's
// whole description, so rewording it in the manager breaks the case.
struct InitCase {
    const char* label;
    const char* message;
};
// GoogleTest finds this by argument lookup and prints the label for a failing case instead of the
// raw bytes of the struct.
void PrintTo(const InitCase& c, std::ostream* os)
{
    *os << c.label;
}

// The parameter interface is mixed in because StereoTest already brings the test base class;
// TestWithParam would add a second one.
class StereoInitTest : public StereoTest, public ::testing::WithParamInterface<InitCase> {
protected:
    // The viewports each case hands to init.
    std::pair<Ogre::Viewport*, Ogre::Viewport*> viewports(const std::string& label)
    {
        // Takes Z-order 0 on the other target in every case. Ogre refuses two viewports with the
        // same Z-order on one target, so further ones below use 1.
        Ogre::Viewport* noCamera = otherTarget->addViewport(nullptr);
        if (label == "no left viewport")
            return {nullptr, rightVp};
        if (label == "left without camera, no right")
            return {noCamera, nullptr};
        if (label == "neither with camera")
            return {noCamera, otherTarget->addViewport(nullptr, 1)};
        if (label == "right without camera")
            return {leftVp, noCamera};
        if (label == "left without camera, right with")
            return {noCamera, rightVp};
        if (label == "other camera on the right")
            return {leftVp, otherTarget->addViewport(scene()->createCamera("another"), 1)};
        if (label == "one viewport for both eyes")
            return {leftVp, leftVp};
        // Reached by any label not matched above. The viewports are valid here; what init must
        // refuse is that the right eye's target is also listed as a dependent one.
        stereo->addRenderTargetDependency(rightTarget.get()); // "right eye's target depends"
        return {leftVp, rightVp};
    }
};

TEST_P(StereoInitTest, RefusesAndLeavesEverythingAsItWas)
{
    const auto [left, right] = viewports(GetParam().label);
    // Starts without a camera, so the check after the failure shows that init did not keep one
    // from the refused viewports.
    stereo->setCamera(nullptr);
    try {
        stereo->init(left, right, StereoManager::DUALOUTPUT);
        // FAIL returns from the test, so the checks below run only after the expected exception
        // was caught. Catching it by hand gives access to its description and source.
        FAIL() << "init accepted it";
    } catch (const Ogre::InvalidParametersException& e) {
        EXPECT_EQ(e.getDescription(), GetParam().message);
        EXPECT_EQ(e.getSource(), "StereoManager::init");
    }
    EXPECT_EQ(stereo->stereoMode, StereoManager::NONE);
    EXPECT_EQ(stereo->camera, nullptr);
    EXPECT_TRUE(leftTarget->listeners.empty());
    EXPECT_TRUE(rightTarget->listeners.empty());
    EXPECT_TRUE(otherTarget->listeners.empty());
    // Nothing is stuck: a sound init afterwards works.
    stereo->removeRenderTargetDependency(rightTarget.get());
    stereo->init(leftVp, rightVp, StereoManager::DUALOUTPUT);
    EXPECT_EQ(stereo->stereoMode, StereoManager::DUALOUTPUT);
    EXPECT_TRUE(rightTarget->has(&stereo->rightCameraListener));
}

// Labels must match the strings in viewports() exactly, since a misspelt one falls through to the
// dependency case. Three cases share the same-camera message: a camera missing on either side
// counts as a different camera.
INSTANTIATE_TEST_SUITE_P(
    Cases, StereoInitTest,
    ::testing::Values(InitCase{"no left viewport", "At least left viewport must be provided"},
                      InitCase{"left without camera, no right", "Viewports must have cameras associated"},
                      InitCase{"neither with camera", "Viewports must have cameras associated"},
                      InitCase{"right without camera", "Left and right viewports must have the same camera associated"},
                      InitCase{"left without camera, right with",
                               "Left and right viewports must have the same camera associated"},
                      InitCase{"other camera on the right",
                               "Left and right viewports must have the same camera associated"},
                      InitCase{"one viewport for both eyes", "Left and right viewports must be different"},
                      InitCase{"right eye's target depends",
                               "A render target the eyes are rendered into cannot be a dependent render target"}));

TEST_F(StereoTest, InitFailingHalfWayUndoesWhatRan)
{
    // A focal length of zero is refused by the camera, after the listeners
    // and the dependent targets have been set up.
    otherTarget->setAutoUpdated(true);
    stereo->addRenderTargetDependency(otherTarget.get());
    // The order matters: setting a finite length turns the infinite flag off, so the flag is set
    // second. Init hands the camera the stored length even when the flag is on, which is how the
    // zero reaches it.
    stereo->setFocalLength(0);
    stereo->setFocalLengthInfinite(true);
    EXPECT_THROW(stereo->init(leftVp, rightVp, StereoManager::DUALOUTPUT), Ogre::InvalidParametersException);
    EXPECT_EQ(stereo->stereoMode, StereoManager::NONE);
    EXPECT_TRUE(leftTarget->listeners.empty());
    EXPECT_TRUE(rightTarget->listeners.empty());
    EXPECT_EQ(stereo->leftViewport, nullptr);
    // A successful init switches automatic updates off for dependent targets, as the end of this
    // test shows, so the failed one has to switch them back on.
    EXPECT_TRUE(otherTarget->isAutoUpdated());
    EXPECT_TRUE(stereo->isFocalLengthInfinite());
    EXPECT_EQ(stereo->camera, nullptr);

    stereo->setFocalLength(8);
    stereo->init(leftVp, rightVp, StereoManager::DUALOUTPUT);
    EXPECT_EQ(stereo->stereoMode, StereoManager::DUALOUTPUT);
    EXPECT_FALSE(otherTarget->isAutoUpdated());
    EXPECT_FLOAT_EQ(camera->getFocalLength(), 8.0f);
}

TEST_F(StereoTest, InitKeepsAnInfiniteFocalLengthAndRefocusesAFixedScreen)
{
    stereo->setFocalLength(kInf);
    stereo->init(leftVp, rightVp, StereoManager::DUALOUTPUT);
    EXPECT_TRUE(stereo->isFocalLengthInfinite());
    // The camera gets the stored finite length, 10, while the manager itself stays infinite.
    EXPECT_FLOAT_EQ(camera->getFocalLength(), 10.0f);
    stereo->shutdown();

    stereo->setFocalLengthInfinite(false);
    stereo->fixFocalPlanePos(true);
    camera->setAspectRatio(1);
    stereo->init(leftVp, rightVp, StereoManager::DUALOUTPUT);
    // With width 1, focal length 10 and aspect ratio 1 the angle is 2 * atan(1 / (10 * 1 * 2)) =
    // 0.0999168. The length has not changed, so the node stays at the origin.
    EXPECT_NEAR(camera->getFOVy().valueRadians(), 0.0999168f, 1e-6);
    EXPECT_EQ(cameraNode->getPosition(), Ogre::Vector3::ZERO);
}

TEST_F(StereoTest, InfiniteFocalLengthKeepsTheStoredOne)
{
    stereo->fixFocalPlanePos(true);
    stereo->setFocalLength(kInf);
    EXPECT_TRUE(stereo->isFocalLengthInfinite());
    // Going infinite also releases the fixed focal plane.
    EXPECT_FALSE(stereo->focalPlaneFixed);
    EXPECT_EQ(stereo->getFocalLength(), kInf);
    stereo->setFocalLengthInfinite(false);
    EXPECT_FLOAT_EQ(stereo->getFocalLength(), 10.0f);

    stereo->setFocalLength(kInf);
    // Fixing the plane while the length is infinite is allowed, and the fix survives the return to
    // a finite length.
    stereo->fixFocalPlanePos(true);
    stereo->setFocalLength(12);
    EXPECT_FALSE(stereo->isFocalLengthInfinite());
    EXPECT_TRUE(stereo->focalPlaneFixed);
    EXPECT_FLOAT_EQ(stereo->getFocalLength(), 12.0f);
}

TEST_F(StereoTest, FixedFocalPlaneMovesTheCameraInItsOwnFrame)
{
    // The turn separates the node's own z axis from the world's, so a move made in the wrong frame
    // would show up on z instead of x.
    cameraNode->yaw(Ogre::Degree(90)); // looking along -x
    camera->setAspectRatio(2);
    stereo->setCamera(camera);
    stereo->createDebugPlane(scene());
    const Ogre::Vector3 planeBefore = stereo->debugPlaneNode->getPosition();
    stereo->fixFocalPlanePos(true);
    stereo->setFocalLength(12);
    EXPECT_TRUE(cameraNode->getPosition().positionEquals(Ogre::Vector3(-2, 0, 0), 1e-5f))
        << cameraNode->getPosition();
    // Width 1, length 12 and aspect ratio 2 give 2 * atan(1 / 48), about 0.0417. A ratio other
    // than 1 makes sure that it enters the formula.
    EXPECT_NEAR(camera->getFOVy().valueRadians(), 2 * std::atan(1.0f / (12 * 2 * 2)), 1e-6);
    EXPECT_FLOAT_EQ(camera->getFocalLength(), 12.0f);
    EXPECT_EQ(stereo->debugPlaneNode->getPosition(), planeBefore);

    // Without the fixed plane only the debug plane follows.
    stereo->fixFocalPlanePos(false);
    stereo->setFocalLength(5);
    EXPECT_TRUE(cameraNode->getPosition().positionEquals(Ogre::Vector3(-2, 0, 0), 1e-5f));
    // The node stays at -2 and the plane lies 5 in front of it along -x: -2 - 5 = -7.
    EXPECT_TRUE(stereo->debugPlaneNode->getPosition().positionEquals(Ogre::Vector3(-7, 0, 0), 1e-4f))
        << stereo->debugPlaneNode->getPosition();
}

TEST_F(StereoTest, ScreenWidthSetsTheFieldOfView)
{
    camera->setAspectRatio(1);
    const Ogre::Radian before = camera->getFOVy();
    // Without a camera the call still fixes the focal plane, but there is no field of view to
    // change.
    stereo->useScreenWidth(1); // no camera yet
    EXPECT_TRUE(stereo->focalPlaneFixed);
    EXPECT_EQ(camera->getFOVy(), before);
    stereo->setCamera(camera);
    stereo->useScreenWidth(1);
    EXPECT_NEAR(camera->getFOVy().valueRadians(), 0.0999168f, 1e-6);
    // Setting the width alone leaves the camera untouched; applied at once, a width of 2 would
    // give 2 * atan(0.1), about 0.199.
    stereo->setScreenWidth(2);
    EXPECT_NEAR(camera->getFOVy().valueRadians(), 0.0999168f, 1e-6);
}

// Inversion acts at once on listeners already in place, and it is a setting that outlives
// shutdown: the next init must apply it instead of resetting the eyes to their defaults.
TEST_F(StereoTest, InversionSwapsTheEyesOfBothListeners)
{
    stereo->init(leftVp, rightVp, StereoManager::DUALOUTPUT);
    stereo->inverseStereo(true);
    EXPECT_FALSE(stereo->leftCameraListener.isLeftEye);
    EXPECT_TRUE(stereo->rightCameraListener.isLeftEye);
    stereo->shutdown();
    stereo->init(leftVp, rightVp, StereoManager::DUALOUTPUT);
    EXPECT_FALSE(stereo->leftCameraListener.isLeftEye);
    EXPECT_TRUE(stereo->rightCameraListener.isLeftEye);
}

// The anaglyph mode needs a compositor that this headless set-up does not provide, so init fails
// inside initCompositor and must undo what it began.
TEST_F(StereoTest, AMissingCompositorIsReportedAndLeavesTheViewportAlone)
{
    try {
        stereo->init(leftVp, nullptr, StereoManager::ANAGLYPH_RED_CYAN);
        FAIL() << "init without the compositor succeeded";
    } catch (const Ogre::InternalErrorException& e) {
        EXPECT_EQ(e.getDescription(), "Cannot create compositor, missing StereoManager resources");
        EXPECT_EQ(e.getSource(), "StereoManager::initCompositor");
    }
    EXPECT_EQ(stereo->stereoMode, StereoManager::NONE);
    EXPECT_EQ(stereo->compositorInstance, nullptr);
    // Ogre keeps a compositor chain per viewport, so dropping the instance is not enough; the
    // chain must be gone too.
    EXPECT_FALSE(Ogre::CompositorManager::getSingleton().hasCompositorChain(leftVp));
    EXPECT_FALSE(renderSystem.hasListener(&stereo->deviceLostListener));
    EXPECT_TRUE(leftTarget->listeners.empty());
    // Shutdown after a failed init must do nothing and must not throw.
    stereo->shutdown(); // nothing left to undo
}
