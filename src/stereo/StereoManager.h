#pragma once
// Renders one camera for two eyes: either both eyes combined on the caller's
// viewport by the compositor "Stereo/BaseCompositor" (anaglyph and interlaced
// modes) or each eye into a viewport of its own (dual output). Each eye gets
// its own visibility mask, a sideways shift of half the eye spacing and a
// frustum skewed to meet the other eye's at the focal plane (or a projection
// matrix of its own). Render targets that show the camera can be made to
// render once per eye. The settings can be kept in a small text file, and a
// plane at the focal distance can show where the eyes converge.
//
// Create it once the viewports exist, then call one of the init variants;
// shutdown (or the destructor) undoes it.

#include <OgreMatrix4.h>
#include <OgreRenderSystem.h>
#include <OgreRenderTargetListener.h>
#include <OgreVector.h>

#include <map>

namespace Ogre {

class StereoManager {
public:
    enum StereoMode {
        NONE = 0,
        ANAGLYPH_RED_CYAN = 1,
        ANAGLYPH_YELLOW_BLUE = 2,
        DUALOUTPUT = 3,
        INTERLACED_VERTICAL = 4,
        INTERLACED_HORIZONTAL = 5,
        INTERLACED_CHECKBOARD = 6,
    };

    // One row of the modes table: the name used in the settings file, the
    // material of the compositor's output pass, and whether the compositor
    // is used at all.
    class StereoModeDescription {
    public:
        StereoModeDescription() = default;
        explicit StereoModeDescription(const String& modeName) : name(modeName) {}
        StereoModeDescription(const String& modeName, const String& material)
            : name(modeName), materialName(material), usesCompositor(true)
        {
        }

        String name;
        String materialName;
        bool usesCompositor = false;
    };

    typedef std::map<StereoMode, StereoModeDescription> ModeList;

    StereoManager();
    virtual ~StereoManager();
    StereoManager(const StereoManager&) = delete;
    StereoManager& operator=(const StereoManager&) = delete;

    // Each init does nothing while a mode is active. A failing init raises an
    // engine exception and undoes whatever of the set-up it had done, so the
    // mode stays NONE.
    void init(Viewport* leftViewport, Viewport* rightViewport, StereoMode mode);
    // The mode and the other settings come from a settings file.
    void init(Viewport* leftViewport, Viewport* rightViewport, const String& fileName);
    void shutdown();

    void setVisibilityMask(uint32 leftMask, uint32 rightMask);
    void getVisibilityMask(uint32& outLeftMask, uint32& outRightMask) const;

    void setEyesSpacing(Real spacing) { eyesSpacing = spacing; }
    Real getEyesSpacing() const { return eyesSpacing; }

    // Positive infinity gives parallel frusta.
    void setFocalLength(Real length);
    Real getFocalLength() const;
    void setFocalLengthInfinite(bool infinite = true);
    bool isFocalLengthInfinite() const { return focalLengthInfinite; }

    // With a fixed focal plane, changing the focal length moves the camera
    // and the field of view follows the screen width.
    void fixFocalPlanePos(bool fix) { focalPlaneFixed = fix; }
    void setScreenWidth(Real width) { screenWidth = width; }
    void useScreenWidth(Real width);

    void inverseStereo(bool inverse);

    void setCustomProjectonMatrices(bool enable, const Matrix4& leftMatrix, const Matrix4& rightMatrix);
    void getCustomProjectonMatrices(bool& enabled, Matrix4& leftMatrix, Matrix4& rightMatrix) const;

    void setCamera(Camera* cam) { camera = cam; }

    // A target that shows the camera is rendered once per eye, inside that
    // eye's viewport update, and no longer on its own. A target the manager
    // renders an eye into cannot be one.
    void addRenderTargetDependency(RenderTarget* target);
    void removeRenderTargetDependency(RenderTarget* target);

    // Settings file (section "[Stereoscopy]").
    void saveConfig(const String& fileName) const;
    StereoMode loadConfig(const String& fileName);

    // The plane at the focal distance, drawn with one material per eye
    // ("Stereo/Wireframe" for an empty name).
    void createDebugPlane(SceneManager* sceneManager, const String& leftMaterial = "",
                          const String& rightMaterial = "");
    void destroyDebugPlane();
    void enableDebugPlane(bool enable);
    void toggleDebugPlane();
    void updateDebugPlane();

protected:
    // Shifts and skews the camera for one eye around each update of its
    // viewport, and puts everything back afterwards.
    class StereoCameraListener : public RenderTargetListener {
    public:
        void init(StereoManager* stereoManager, Viewport* viewport, bool isLeftCamera);
        void preViewportUpdate(const RenderTargetViewportEvent& evt) override;
        void postViewportUpdate(const RenderTargetViewportEvent& evt) override;

        Vector3 savedPosition = Vector3::ZERO;
        Vector2 savedFrustumOffset = Vector2::ZERO;
        uint32 savedSceneMask = 0;
        StereoManager* manager = nullptr;
        Camera* camera = nullptr;
        Viewport* viewport = nullptr;
        bool isLeftEye = true;
        // The application's own projection, put back after the eye.
        bool savedCustomProjection = false;
        Matrix4 savedProjection = Matrix4::IDENTITY;
    };

    // Re-attaches the eye listeners to the compositor's targets once the
    // graphics device has been restored.
    class DeviceLostListener : public RenderSystem::Listener {
    public:
        void init(StereoManager* stereoManager) { manager = stereoManager; }
        void eventOccurred(const String& eventName, const NameValuePairList* parameters) override;

        StereoManager* manager = nullptr;
    };

    void init(Viewport* leftViewport, Viewport* rightViewport);
    void initCompositor(Viewport* viewport, const String& materialName, Viewport*& outLeft, Viewport*& outRight);
    void shutdownCompositor();
    void initListeners(Viewport* leftViewport, Viewport* rightViewport);
    void shutdownListeners();
    void updateCamera(Real delta);
    // The vertical field of view a fixed screen of this width gives at this
    // focal length, with the camera's aspect ratio (1 before there is one).
    Real fixedScreenFovY(Real width, Real length) const;
    void updateAllDependentRenderTargets(bool isLeftEye);
    void chooseDebugPlaneMaterial(bool isLeftEye);
    // Whether the manager renders an eye into this target (directly, or
    // through the compositor on it).
    bool rendersInto(const RenderTarget* target) const;
    void restoreDependentAutoUpdates();

    Camera* camera = nullptr;
    StereoCameraListener leftCameraListener;
    StereoCameraListener rightCameraListener;
    DeviceLostListener deviceLostListener;
    Viewport* leftViewport = nullptr;
    Viewport* rightViewport = nullptr;
    uint32 leftMask = 0xFFFFFFFF;
    uint32 rightMask = 0xFFFFFFFF;
    CompositorInstance* compositorInstance = nullptr;
    ModeList availableModes;
    StereoMode stereoMode = NONE;
    Real eyesSpacing = 0.06f;
    Real focalLength = 10.0f;
    bool focalLengthInfinite = false;
    bool focalPlaneFixed = false;
    Real screenWidth = 1.0f;
    bool eyesInverted = false;
    bool customProjection = false;
    Matrix4 leftCustomProjection = Matrix4::IDENTITY;
    Matrix4 rightCustomProjection = Matrix4::IDENTITY;
    Viewport* compositorViewport = nullptr;
    // Whether the compositor chain on that viewport was made for it, and
    // whether the device listener is registered with the render system.
    bool createdCompositorChain = false;
    bool deviceLostListenerRegistered = false;

    typedef std::map<RenderTarget*, bool> RenderTargetList;
    RenderTargetList renderTargetDependencies;

    SceneManager* debugSceneManager = nullptr;
    Entity* debugPlane = nullptr;
    SceneNode* debugPlaneNode = nullptr;
    String leftDebugMaterial;
    String rightDebugMaterial;
};

} // namespace Ogre
