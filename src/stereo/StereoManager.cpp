/*
 * Sets stereo rendering up, takes it down again and keeps the settings that the per-eye code
 * reads. The two public init variants pick a mode and pass on to the private one, which checks the
 * viewports, builds the compositor when the mode's table row asks for it, attaches a listener to
 * each eye's viewport and stops dependent targets from updating on their own. The listeners then
 * do the work of each frame, and shutdown takes the same pieces down. Settings can be changed
 * before init, because the focal length and a fixed screen are sent to the camera once there is
 * one.
 */
#include "stereo/StereoManager.h"

#include "stereo/stereoCameraPose.h"

#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreRenderTarget.h>
#include <OgreViewport.h>

#include <cmath>
#include <limits>

namespace Ogre {

StereoManager::StereoManager()
{
    availableModes[ANAGLYPH_RED_CYAN] = StereoModeDescription("ANAGLYPH_RED_CYAN", "Stereo/RedCyanAnaglyph");
    availableModes[ANAGLYPH_YELLOW_BLUE] =
        StereoModeDescription("ANAGLYPH_YELLOW_BLUE", "Stereo/YellowBlueAnaglyph");
    availableModes[INTERLACED_HORIZONTAL] =
        StereoModeDescription("INTERLACED_HORIZONTAL", "Stereo/HorizontalInterlace");
    availableModes[INTERLACED_VERTICAL] = StereoModeDescription("INTERLACED_VERTICAL", "Stereo/VerticalInterlace");
    availableModes[INTERLACED_CHECKBOARD] =
        StereoModeDescription("INTERLACED_CHECKBOARD", "Stereo/CheckboardInterlace");
    // The one-argument form leaves usesCompositor false, so each eye renders straight into the
    // viewport the caller passed.
    availableModes[DUALOUTPUT] = StereoModeDescription("DUALOUTPUT");
    availableModes[NONE] = StereoModeDescription("NONE");
}

StereoManager::~StereoManager()
{
    // The listeners are members of this object, so they must come off their targets before it
    // goes. The viewports and the debug plane's scene manager therefore have to outlive the
    // manager.
    shutdown();
    destroyDebugPlane();
}

void StereoManager::init(Viewport* left, Viewport* right, StereoMode mode)
{
    if (stereoMode != NONE)
        return;
    // Set before the private init runs, which finds its table row by this value and puts it back
    // to NONE when it fails.
    stereoMode = mode;
    init(left, right);
}

void StereoManager::init(Viewport* left, Viewport* right, const String& fileName)
{
    if (stereoMode != NONE)
        return;
    stereoMode = loadConfig(fileName);
    init(left, right);
}

void StereoManager::init(Viewport* left, Viewport* right)
{
    if (stereoMode == NONE)
        return;

    // Whatever fails below leaves the manager as it was before the call.
    Camera* const previousCamera = camera;
    // Both flags are saved because the focal length calls below overwrite them.
    const bool wasInfinite = focalLengthInfinite;
    const bool wasFixed = focalPlaneFixed;
    bool dependenciesSwitched = false;
    try {
        if (!left)
            OGRE_EXCEPT(Exception::ERR_INVALIDPARAMS, "At least left viewport must be provided",
                        "StereoManager::init");
        camera = left->getCamera();
        if (!camera && (!right || !right->getCamera()))
            OGRE_EXCEPT(Exception::ERR_INVALIDPARAMS, "Viewports must have cameras associated",
                        "StereoManager::init");
        // This also catches a left viewport without a camera beside a right one that has one, so
        // camera is not null from here on.
        if (right && right->getCamera() != camera)
            OGRE_EXCEPT(Exception::ERR_INVALIDPARAMS,
                        "Left and right viewports must have the same camera associated", "StereoManager::init");
        // Two listeners on one viewport would restore each other's camera.
        if (left == right)
            OGRE_EXCEPT(Exception::ERR_INVALIDPARAMS, "Left and right viewports must be different",
                        "StereoManager::init");

        auto mode = availableModes.find(stereoMode);
        const bool usesCompositor = mode != availableModes.end() && mode->second.usesCompositor;
        // A dependent target updated from inside its own update would
        // recurse without end.
        const bool dependentEye =
            renderTargetDependencies.count(left->getTarget()) ||
            (!usesCompositor && right && renderTargetDependencies.count(right->getTarget()));
        // With a compositor the caller's right target does not count, because initCompositor
        // replaces both eye viewports with its own.
        if (dependentEye)
            OGRE_EXCEPT(Exception::ERR_INVALIDPARAMS,
                        "A render target the eyes are rendered into cannot be a dependent render target",
                        "StereoManager::init");

        // The last two arguments are references: left and right come back as the compositor's eye
        // viewports, and the listeners below go onto those.
        if (usesCompositor)
            initCompositor(left, mode->second.materialName, left, right);
        initListeners(left, right);

        // From here each eye's listener updates these targets. Their former flags stay in the map
        // for restoreDependentAutoUpdates.
        for (auto& dependency : renderTargetDependencies)
            dependency.first->setAutoUpdated(false);
        dependenciesSwitched = true;

        // Read first, since setFocalLength clears the flag for any finite length.
        const bool infinite = focalLengthInfinite;
        // An infinite focal length frees the screen, as setFocalLengthInfinite
        // does below, before the stored finite one reaches the camera: a
        // fixed screen would refocus the camera with it.
        if (infinite)
            focalPlaneFixed = false;
        // Passing the stored length back makes the change zero, so a fixed screen sets the field
        // of view without moving the camera.
        setFocalLength(focalLength);
        setFocalLengthInfinite(infinite);
        if (focalPlaneFixed)
            updateCamera(0);
    } catch (...) {
        // Both calls check what was really set up, so they can run wherever the failure happened.
        shutdownListeners();
        shutdownCompositor();
        if (dependenciesSwitched)
            restoreDependentAutoUpdates();
        camera = previousCamera;
        focalLengthInfinite = wasInfinite;
        focalPlaneFixed = wasFixed;
        stereoMode = NONE;
        throw;
    }
}

void StereoManager::shutdown()
{
    if (stereoMode == NONE)
        return;
    // The listeners go first: in compositor modes their viewports belong to the compositor's
    // targets, which shutdownCompositor takes away.
    shutdownListeners();
    auto mode = availableModes.find(stereoMode);
    if (mode != availableModes.end() && mode->second.usesCompositor)
        shutdownCompositor();
    restoreDependentAutoUpdates();
    stereoMode = NONE;
}

// Puts back the flags recorded when the targets were added. The list itself is kept, so a later
// init takes the same targets over again.
void StereoManager::restoreDependentAutoUpdates()
{
    for (auto& dependency : renderTargetDependencies)
        dependency.first->setAutoUpdated(dependency.second);
}

void StereoManager::setVisibilityMask(uint32 left, uint32 right)
{
    leftMask = left;
    rightMask = right;
}

void StereoManager::getVisibilityMask(uint32& outLeft, uint32& outRight) const
{
    outLeft = leftMask;
    outRight = rightMask;
}

void StereoManager::setFocalLength(Real length)
{
    // Infinity only sets the flag; the last finite length stays stored for init and for the way
    // back.
    if (length == std::numeric_limits<Real>::infinity()) {
        setFocalLengthInfinite(true);
        return;
    }
    setFocalLengthInfinite(false);
    const Real old = focalLength;
    focalLength = length;
    // Without a camera the length is just kept, and init hands it on.
    if (!camera)
        return;
    camera->setFocalLength(length);
    if (focalPlaneFixed)
        updateCamera(length - old);
    else if (debugPlane)
        updateDebugPlane();
}

Real StereoManager::getFocalLength() const
{
    return focalLengthInfinite ? std::numeric_limits<Real>::infinity() : focalLength;
}

// Going infinite frees the focal plane, but coming back to a finite length does not fix it again.
void StereoManager::setFocalLengthInfinite(bool infinite)
{
    focalLengthInfinite = infinite;
    if (infinite)
        focalPlaneFixed = false;
}

// Unlike setScreenWidth, this also fixes the focal plane and applies the new field of view at once
// if there is a camera.
void StereoManager::useScreenWidth(Real width)
{
    screenWidth = width;
    focalPlaneFixed = true;
    if (camera)
        updateCamera(0);
}

void StereoManager::inverseStereo(bool inverse)
{
    // Kept besides the listeners' own flags because initListeners sets those afresh from it.
    eyesInverted = inverse;
    leftCameraListener.isLeftEye = !inverse;
    rightCameraListener.isLeftEye = inverse;
}

void StereoManager::setCustomProjectonMatrices(bool enable, const Matrix4& left, const Matrix4& right)
{
    customProjection = enable;
    leftCustomProjection = left;
    rightCustomProjection = right;
}

void StereoManager::getCustomProjectonMatrices(bool& enabled, Matrix4& left, Matrix4& right) const
{
    enabled = customProjection;
    left = leftCustomProjection;
    right = rightCustomProjection;
}

// Needs a camera, which the callers check, and the new focalLength already stored, because the
// field of view is worked out from it.
void StereoManager::updateCamera(Real delta)
{
    stereo::moveCameraRelative(camera, Vector3(0, 0, -delta));
    camera->setFOVy(Radian(fixedScreenFovY(screenWidth, focalLength)));
}

Real StereoManager::fixedScreenFovY(Real width, Real length) const
{
    const Real aspect = camera ? camera->getAspectRatio() : 1.0f;
    // Width over aspect is the screen's height, and half of that over the length is the tangent of
    // half the angle. Width 1, length 10 and aspect 1 give 2 * atan(0.05), about 0.1 radians;
    // aspect 2 gives about half that.
    return 2.0f * std::atan(width / (length * 2.0f * aspect));
}

bool StereoManager::rendersInto(const RenderTarget* target) const
{
    // In compositor modes the eye viewports lie on the compositor's own targets, so the viewport
    // it is attached to is checked as well.
    for (const Viewport* vp : {leftViewport, rightViewport, compositorViewport})
        if (vp && vp->getTarget() == target)
            return true;
    return false;
}

} // namespace Ogre
