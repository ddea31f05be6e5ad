#pragma once
// The frame listener of the main window. It has two stages: the menu stage
// loads the world media and shows the loader for a second while the title
// scene is set up behind it; the world stage builds the start world on its
// first frame and then runs every frame's work in a fixed order
// (normalFrame). Its definition is split by concern:
//   sdvListener.cpp     construction, lifecycle, the small engine hooks
//   listenerFrame.cpp   the menu stage and the world frame
//   resourceList.cpp    the bundle's resource list
//   loader.cpp          the loader screen
//   dialogs.cpp         the three dialog areas and the question-mark pointer
//   titleScene.cpp      the title scene and its button panel
//   manualScreens.cpp   the manual and the help screen
//   keyBindings.cpp     the keyboard map of the world stage
//   mouseBindings.cpp   the mouse: GUI pointer and clicks, look drag, wheel
//   joystickBindings.cpp the joystick's buttons and axes, its held controls
//   viewerMotion.cpp    the viewer's step and turn, free and helicopter camera
//   controlPoints.cpp   re-anchoring the view at control points
//   scriptInterpreter.cpp, worldKeyWords.cpp  interaction scripts
//   worldTeardown.cpp   removing a world before the next is built
//   buttonPanel.cpp     the button panel's actions
//   hyperRover.cpp      the rover of the helicopter view
//   footprintMap.cpp    the minimap's footprint polygons and compass markers
//   minimap.cpp         the minimap and the compass, their render hooks

#include "app/ExampleFrameListener.h"
#include "geometry/PlimoVector4.h"
#include "gui/Callback.h"
#include "runtime/ZelScripter.h"
#include "runtime/cornerSight.h"
#include "runtime/footprintBatch.h"

#include <OgreMaterial.h>
#include <OgreRenderQueueListener.h>
#include <OgreRenderTargetListener.h>
#include <OgreColourValue.h>
#include <OgreCommon.h>
#include <OgreVector.h>

#include <string>
#include <utility>
#include <vector>

namespace Ogre {
class Overlay;
class OverlayContainer;
class OverlayElement;
class Rectangle2D;
class SceneNode;
class TextureUnitState;
}
namespace PanelGUI {
class Button;
class GUI;
class Window;
}
namespace kit {
struct Scene;
}
class sdvExplode;
class sdvExternal;
class sdvExtrude;
class sdvMeshManager;
class sdvPolygonFloor;
class sdvShape;
class ZelScripter;
class VrnEnemyAI;
template <class T> class VrnState;


// A free-camera pose: position and look-at target.
using sdvPose = std::pair<Ogre::Vector3, Ogre::Vector3>;

// The countdown rule of the interaction, eye-height, key-toggle and help
// timers: lowered while 0 or more; what they guard acts at 0 or less.
inline void countDown(float& timer, float frameTime)
{
    if (timer >= 0)
        timer -= frameTime;
}

class sdvListener : public ExampleFrameListener,
                    public OIS::MouseListener,
                    public OIS::JoyStickListener,
                    public Ogre::RenderTargetListener,
                    public Ogre::RenderQueueListener,
                    public PanelGUI::PanelGUIListener {
public:
    sdvListener(Ogre::RenderWindow* window, Ogre::Camera* camera, Ogre::SceneManager* sceneManager);
    // On input devices made elsewhere (tests).
    sdvListener(Ogre::RenderWindow* window, Ogre::Camera* camera, Ogre::SceneManager* sceneManager,
                const InputDevices& devices);
    ~sdvListener() override;

    // --- engine and base hooks (sdvListener.cpp) ---
    bool frameRenderingQueued(const Ogre::FrameEvent& evt) override;
    void setMeshManager(sdvMeshManager* meshManager) override;
    void preRenderQueues() override;
    void postRenderQueues() override;
    void renderQueueEnded(Ogre::uint8 queueGroupId, const Ogre::String& invocation, bool& repeatThisInvocation) override;
    void registerCompositors();
    // The sound interface: requests are only logged.
    void playsound(const std::string& name, const Ogre::Vector3& position, bool loop);
    void stopsound(const std::string& name);
    // Intro-menu handlers named by worldMenu.
    bool uglyMenu(const Ogre::FrameEvent& evt);
    bool gardenMenu(const Ogre::FrameEvent& evt);
    bool astrayMenu(const Ogre::FrameEvent& evt);
    bool sandboxMenu(const Ogre::FrameEvent& evt);

    // --- the frame (listenerFrame.cpp) ---
    bool updateOneFrame(const Ogre::FrameEvent& evt) override;
    bool menuFrame(const Ogre::FrameEvent& evt);
    bool normalFrame(const Ogre::FrameEvent& evt);
    void updateRoutines();
    void specFX(const Ogre::FrameEvent& evt);

    // --- the resource list (resourceList.cpp) ---
    void setupSdvResources();

    // --- the loader (loader.cpp) ---
    void createLoader();
    void startLoader();
    virtual void updateLoader(); // virtual: headless tests count the updates
    // The animation half of updateLoader: the next frame of the picture.
    void advanceLoaderAnimation();
    void endLoader();
    // The loader's overlay when the loader is shown (its opaque backdrop
    // hides the whole window), else null.
    const Ogre::Overlay* loaderCoveringWindow() const;

    // --- dialogs and question marks (dialogs.cpp) ---
    void showInDialog(const std::string& text, Ogre::OverlayElement* textElement, Ogre::OverlayContainer* area);
    void showInDialogFile(const std::string& path, Ogre::OverlayElement* textElement,
                          Ogre::OverlayContainer* area);
    void clearDialog(Ogre::OverlayElement* textElement, Ogre::OverlayContainer* area);
    // The world frame's countdown of the three areas.
    void countDownDialogs();
    void checkQuestionMark();
    void startQuestionMark(const std::string& file);
    void endQuestionMark();
    void startQuestioning();

    // --- title scene (titleScene.cpp) and screens (manualScreens.cpp) ---
    void sdvStartup();
    void createManual();

    // --- keyboard (keyBindings.cpp) ---
    // Polls the held keys once per world frame; false when Escape is held.
    bool processUnbufferedKeyInput(const Ogre::FrameEvent& evt) override;
    // The interaction, at most once a second (E, Return, joystick button 0).
    void interactOnce();

    // --- mouse (mouseBindings.cpp) and joystick (joystickBindings.cpp) ---
    bool mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool mouseMoved(const OIS::MouseEvent& e) override;
    void OnRightDragged(const OIS::MouseEvent& e);
    bool buttonPressed(const OIS::JoyStickEvent& e, int button) override;
    bool buttonReleased(const OIS::JoyStickEvent& e, int button) override;
    bool axisMoved(const OIS::JoyStickEvent& e, int axis) override;
    bool sliderMoved(const OIS::JoyStickEvent& e, int index) override;
    bool povMoved(const OIS::JoyStickEvent& e, int index) override;
    // The joystick controls still held become this frame's requests.
    void heldJoystickControls();

    // --- viewer motion (viewerMotion.cpp) and control points (controlPoints.cpp) ---
    virtual void moveCamera();
    virtual void checkPtoControl();
    // The helicopter camera: its node moved by d in its parent's space, then
    // the camera re-placed.
    void helicopterStep(const Ogre::Vector3& d);
    void placeHelicopterCamera();

    virtual void checkForInteraction();
    virtual void scriptMode();
    // --- the minimap and the compass (minimap.cpp) ---
    void preRenderTargetUpdate(const Ogre::RenderTargetEvent& evt) override;
    void postRenderTargetUpdate(const Ogre::RenderTargetEvent& evt) override;
    void renderQueueStarted(Ogre::uint8 queueGroupId, const Ogre::String& invocation, bool& skipThisInvocation) override;
    void onButtonPress(PanelGUI::Button* button) override; // buttonPanel.cpp
    void createGoogleMapa();
    Ogre::Radian viewerYaw() const;
    void forgetCornerTargets(); // the corner textures no longer call this listener
    // The end of a world frame: each corner view is drawn in this frame's
    // render only when what its camera sees has changed since it was drawn.
    void cornerViewsStep();
    // A loader frame: the minimap lies under the loader and is not drawn;
    // the compass, which lies over it, only when it has changed.
    void cornerViewsUnderLoader();
    CornerSight::Scene cornerScene() const;
    void createPolyMapa(); // footprintMap.cpp
    bool roverExists() const { return roverCamShape != nullptr; }

    // --- interaction scripts (scriptInterpreter.cpp, worldKeyWords.cpp) ---
    void run_script();
    // A timed move ends: no time left, and the next action starts next frame.
    void endTimedMove();
    // A script of the bundle's scripts folder.
    static std::string scriptInBundle(const std::string& name);
    // Script code 90: build the world its text names.
    void runWorldKeyWord(const std::string& text);
    // The intro of a world ("Zel/DialogOverlay"): a world builder's gate
    // shows it on the first visit (true: the builder returns); the next
    // interaction or click dismisses it. Without that overlay the first
    // visit only prints a line and the intro stays closed.
    bool introGate(bool& pending, int menu);
    bool introShown() const;
    bool dismissIntro();

    // --- world teardown (worldTeardown.cpp) ---
    void intelligentDestroyAll();

    // --- button panel (buttonPanel.cpp) ---
    void euclideanFlightButton(bool pressed);
    void helicopterViewButton(bool pressed);
    // The camera sent home (O, the joystick's home button, a world's camera
    // step) ends the helicopter view and the Euclidean flight in it, however
    // they were entered: the flags, the buttons, the corner box, the compass
    // and the rover go back to walking. The camera is the caller's.
    void leaveHelicopterView();
    // What the helicopter view showed put back as walking shows it: the top
    // and corner words cleared, the compass at rest, the camera buttons
    // hidden, the rover's box instead of the helicopter's, the rover hidden.
    void showWalkingView();
    bool manualShown = false;

    // --- the rover (hyperRover.cpp) ---
    virtual void createHyperRover();

    // --- the projectile spawner (src/agents/spawner) ---
    void rocket();
    int rocketCounter = 0;

    // --- the world-building kit (src/worlds/kit): the steps every world builder
    // shares, with parameters where the worlds differ. Every turn is about (0, 1, 0), every motion recorded. ---
    // The world prologue's values; an empty sky material or rain name skips that item.
    struct WorldPrologue {
        std::string worldName;
        bool namesWorld = true; // false: the world name, walk factor and metres per unit stay as they were
        float walkFactor = 0.4f;
        float metresPerUnit = 1;
        std::string skyMaterial;
        float skyDistance = 600;
        std::string rainName, rainTemplate, rainNode;
        Ogre::Vector3 rainNodePosition = Ogre::Vector3::ZERO;
        bool rainBeforeSky = false;  // the later worlds: rain, then sky; the start world: sky, then rain
        bool rainLineAfterName = false; // the Ombra world prints "1psys1" right after the world name
        bool rainLines = true;          // false: the rain's "1psys1" to "4psys1" lines are not printed
        bool rainMainViewOnly = true;   // false: the rain keeps the engine's visibility flags
        bool loaderAfterRain = false;   // the Ombra world updates the loader right after the rain
        bool fog = true; // false: the fog stays as it was
        Ogre::FogMode fogMode = Ogre::FOG_LINEAR;
        Ogre::ColourValue fogColour = Ogre::ColourValue(0.5f, 0.5f, 0.5f, 1);
        float fogDensity = 0, fogStart = 100, fogEnd = 5000;
        bool loaderAfterFog = false; // the start world updates the loader right after the fog
        bool flashes = true;
        float firstFlash = 5;
        std::string cardImage, mapImage; // empty: left as they are
        long double mu = 0.24;
        const sdvPose* pose = nullptr;   // the stored pose copied into the home pose; null: home pose kept
        bool placesCamera = true; // false: the camera and the home pose are left as they are
        std::string floorTextureName; // set on the floor texture unit after mu (2-D); empty: left as it is
        bool rainLast = false;    // the rain item after the sky, the fog, mu and the floor texture
    };
    void kitPrologue(const WorldPrologue& p);
    // The prologue's sky box and rain on their own, for the worlds that set them apart from the rest.
    void kitSkyBox(const std::string& material, float distance);
    void kitRain(const WorldPrologue& p);
    // Shape recipe, steps 3 to 6, for the prisms and exploded towers: setMat, setHeight,
    // setDelta(1), setBaseManually, setTexPerFace, setTexRepeat, then for an interactive
    // shape setEntflag(8) and setInteractFile; create; setOpCenter(origin, true) when
    // centre; translate((0, 0, 0), "yxz") when zeroTranslate. Returns the shape.
    sdvExtrude* kitPrism(sdvExtrude* shape, const std::string& material, int height,
                         const std::vector<PlimoVector4>& base, bool texPerFace, int texRepeat, bool centre,
                         bool zeroTranslate, const char* interactFile = nullptr);
    // Shape recipe, steps 8 and 9: draw on the shape node, register under a copy of the name.
    void kitRegister(sdvShape* shape);
    // The listener's scene, for the free recipe of worlds/kit/shapeRecipe.h.
    kit::Scene kitScene() const;
    // Placement by world moves: recorded turn about (0, 1, 0) and recorded move.
    void kitTurn(long double degrees);
    void kitMove(const PlimoVector4& v);
    // District placement: turn +angle, translate(v, order),
    // draw, register, turn -angle.
    void kitPlace(sdvShape* shape, long double angle, const PlimoVector4& v, const char* order);
    // A shape name from a printf format (the recipe's step 1).
    static std::string kitName(const char* format, ...);
    // Plaza hexagon H (converted to world units) and inner hexagon S; with loader updates
    // before every point and after the loop (the start world) or none (the later worlds).
    void kitPlazaHexagon(std::vector<PlimoVector4>& H, std::vector<PlimoVector4>& S, bool loaderUpdates = true);
    // Portal ring: steps 0 to lastStep of stepAngle degrees; a slab at every step of the
    // selection (and even, when evenOnly), material and script from chooser(4·k); a slab
    // step takes the following step when takesNext. The slab stands at (0.5, 0, 7·z3).
    using PortalChooser = std::pair<std::string, std::string> (*)(int fourK);
    void kitPortalRing(const std::vector<int>& selection, PortalChooser chooser, long double z3, int lastStep = 44,
                       long double stepAngle = 8, bool takesNext = true, bool evenOnly = true);
    // Control-point grid: the log line, 36 hidden markers with their snapshots, then the
    // second log line when given, the registry reset and one loader update.
    void kitControlGrid(const char* firstLog, const char* secondLog = nullptr);
    // Ground disc of rim radius R (world units, single precision), stored as the ground shape.
    sdvPolygonFloor* kitGroundDisc(float R);
    // Agent set-up: createAI, the state, the recorded steps.
    struct AgentStep {
        const char* kind;
        const char* order;
        PlimoVector4 v;
        long double angle;
    };
    void kitAgent(sdvShape* shape, VrnState<VrnEnemyAI>* state, const std::vector<AgentStep>& steps);
    // The moving promoter: imported model, size 4, order "zxy", sliding agent; at the origin.
    void kitPromoter(const std::string& name, const std::string& material, const std::string& meshFile);
    // Recorded world motions made through the kit (tests and diagnostics).
    long kitTurnsRecorded = 0;
    long kitMovesRecorded = 0;
    long kitPointsMoved = 0; // hyperbolic vertices carried by those motions
    void countMovedPoints();

    // --- the start world (src/worlds/trua) ---
    virtual void trua(); // virtual so that tests can stand in an empty world
    // District builders: (plaza positions, bearing in degrees, id in the names).
    void opera(std::vector<PlimoVector4> positions, long double angle, int id);
    void gobierno(std::vector<PlimoVector4> positions, long double angle, int id);
    void necropolis(std::vector<PlimoVector4> positions, long double angle, int id);
    void tumbas(std::vector<PlimoVector4> positions, long double angle, int id);
    void piramide(std::vector<PlimoVector4> positions, long double angle, int id);
    void english(std::vector<PlimoVector4> positions, long double angle, int id);
    void barrioLatino(std::vector<PlimoVector4> positions, long double angle, int id);
    void HTC(std::vector<PlimoVector4> positions, long double angle, int id);
    void HTCwithBricks(std::vector<PlimoVector4> positions, long double angle, int id);
    void gothic(std::vector<PlimoVector4> positions, long double angle, int id);
    void createTruaStreet(std::vector<PlimoVector4> positions, int side);
    void createTruaUglyAnuncio();
    void truaOlde(); // empty; nothing calls it

    // --- Deadworld, its earlier variant and Assinterior (src/worlds/deadworld,
    // src/worlds/assinterior): added to the world in place. ---
    void deadworld();    // four tomb fields from the plaza hexagon, at the mu in force
    void deadworldOld(); // the earlier cemetery: five tomb fields and six streets; nothing calls it
    // 36 slabs like tumbas, each rebuilt from its moved base; leaves the world turned by +angle.
    void tumbas2(std::vector<PlimoVector4> positions, long double angle, int id);
    void createTruaStreetCementerio(std::vector<PlimoVector4> positions, int side);
    void assinterior();        // the furnished room; ends by resetting the world-transform registry
    void assinteriorKeyWord(); // the key word's diagnostic line, then assinterior()

    // --- the Ugly world (src/worlds/ugly): the world builder and its block
    // builders. The block builders place every shape by its own translation
    // under the mu of the moment; none turns or moves the world. ---
    virtual void ugly(); // virtual so that a test probe can report the built world
    void createStreet();
    void createPerpStreet();
    void createPerpStreetSinFaroles(); // the longer perpendicular street; nothing calls it
    void createComplex();
    void createComplexStreets(int n);   // one street of the complex, its centre line at z = -n·mu
    void createComplexHouses();
    void createExplanada();
    void createNeubauten1();
    void createNeubauten2(); // empty
    void createSpires();
    void createBuilding2();  // empty
    void createBard();
    void createBuilding();
    void createExplodeBuild();
    void createAnuncio();       // the advert on two posts; nothing calls it
    void createTruaUglyBuild(); // a second exploding building; nothing calls it

    // --- the Astray worlds (src/worlds/astray): the labyrinth of pentagonal
    // rooms, its three earlier builders (nothing calls them) and their rooms. ---
    void astray();
    void astrayBeforeBeta();
    void astrayOlde();
    void astraynoquorva();
    void createViewerRoom();
    void createMusaRoom(); // empty
    // --- the Ombra world (src/worlds/ombra) and the kit steps it adds
    // (src/worlds/kit/lampStreet.cpp, importedModel.cpp) ---
    void ombradistro();
    // The earlier district: the same look, streets and buildings, one visible
    // control point without a snapshot, no cars, promoter, portals or disc. Nothing calls it.
    void ombradistroRaro();
    // One street of the district across the x axis at x = -2·hexagon[3].z; no world motion.
    void createOmbraStreet(std::vector<PlimoVector4> hexagon, int side);
    // The seven rings of imported buildings (ten buildings) around the plaza hexagon H,
    // each ring step turning the world and back; a loader update at every step when asked.
    void ombraBuildingRings(const std::vector<PlimoVector4>& H, bool loaderUpdates);
    // A lamp-lit street: sixteen copper lamp cubes 8·mu up over both edges and two paving
    // slabs 70·mu long each side of the x axis, 3 world units wide, moved out to
    // x = -2·positions[3].z; names from the formats with the side index (cubes: side, then
    // the lamp's index). The first slab gets a zero translation first when zeroFirst.
    struct LampStreetNames {
        const char* cube;
        const char* firstSlab;
        const char* secondSlab;
    };
    void kitLampStreet(const std::vector<PlimoVector4>& positions, int side, const LampStreetNames& names,
                       bool zeroFirst);
    // An imported model's set-up: setMat, load(file, size, order), create.
    sdvExternal* kitImported(const std::string& name, const std::string& material, const std::string& file,
                             int size, const char* order);

    // --- the small worlds added to the world in place, with no teardown
    // (src/worlds/tessels, ryleh, tolven, urania), and two builders that no
    // key word reaches (src/worlds/sandbox) ---
    void tessels();           // two statues, mu 0.7
    void ryleh();             // two rings of five towers, mu 0.24
    void tolven();            // two tables and a block, mu 0.5
    void urania();            // the pentagonal hall, mu 0.5; its last world move stays
    void sandbox();           // the intro once; then the two Sandbox lists
    void createTesselFloor(); // a paving fan of 101 points, taken as Klein points
    // The kit's camera step: the given pose (when not null) copied into the
    // home pose, then the camera put on the home pose, which ends a
    // helicopter view.
    void kitHomeCamera(const sdvPose* pose);
    int sandboxMenuChoice = 0; // read by nothing

    // --- the Garden worlds (src/worlds/garden): added on top of the world in
    // place, after the intro; gardenOrig is the earlier form that nothing calls. ---
    void garden();
    void gardenOrig();

    // --- shared fields ---
    Ogre::Degree mouseLookRate;
    bool hyperMode = true;
    long double frameStep = 0; // hides the base's move scale, which is ExampleFrameListener::frameStep
    long double hyperSpeed = 0;
    long double pendingTurn = 0;
    long double pendingStep = 0;
    bool verticalStep = false;
    bool groundRequest = false;
    long double flightHeight = 0;
    Ogre::SceneNode* shapeRootNode = nullptr;
    sdvMeshManager* meshManager = nullptr; // not owned
    bool firstFrame = true;
    std::string scriptPath;
    ZelScripter* scripter = nullptr; // made by the first script; owned
    _ZelScriptAction currentAction;
    double scriptWait = 0; // script time is counted in double: any long wait or move runs out
    bool scriptRunning = false;
    float frameTime = 0;
    bool timedMoveActive = false;
    PlimoVector4 timedMoveVelocity;
    double timedMoveLeft = 0;
    float interactCooldown = 0;
    sdvPose presetPoseA{Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_X};
    sdvPose presetPoseB{Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_X};
    sdvPose homePose = presetPoseA;
    sdvPose startPose{Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_X};
    float eyeToggleCooldown = 0;
    float floorScroll = 0;
    Ogre::MaterialPtr floorMaterial;
    Ogre::TextureUnitState* floorTexture = nullptr;
    struct IntroFlags {
        bool sandbox = true, ugly = true, astray = false, garden = true;
    } introPending;
    int worldMenu = 0;
    std::vector<sdvExtrude*> sandboxExtrudes;
    std::vector<sdvExplode*> sandboxExplodes;
    bool fogFlashes = false;
    float fogFlashWait = 0;
    float fogFlashLeft = -1000;
    float eyeHeight = 1.5f;
    bool helicopterView = false;
    std::string cardImage = "set:sdvFichasTrua image:truaficha";
    std::string mapImage = "set:sdvMapasTrua image:truamapa";
    bool viewerMoved = false;
    bool footprintRequest = false;
    float walkFactor = 0.4f;    // every world builder sets it before use
    float metresPerUnit = 1.0f; // likewise
    bool highEye = false;
    PlimoVector4 controlPointShift{0, 0, 0, 1};
    sdvPolygonFloor* groundShape = nullptr;
    float helpScreenDelay = 60;
    bool highEyeRequest = false;
    int menuStage = 1;
    Ogre::OverlayContainer* loaderPanel = nullptr;
    Ogre::OverlayElement* loaderAnimation = nullptr;
    float menuCountdown = 1;
    int loaderFrame = 0;
    std::string worldName;
    bool quitRequested = false;
    Ogre::SceneNode* kleinSphereNode = nullptr;

    // Keyboard, mouse and joystick state.
    Ogre::Vector2 pointerPosition{0, 0}; // window pixels, the mouse's last absolute position
    Ogre::Vector3 compassRestPosition{4, 1, 2};
    bool leftButtonHeld = false;
    bool rightButtonHeld = false;
    float hyperPitch = 0; // degrees of pitch from right drags in hyperbolic mode
    bool lookedAround = false;
    int joyMoveDir = 0;
    long double joyMoveRatio = 0;
    int joyTurnDir = 0;
    long double joyTurnRatio = 0;
    int joyPitchDir = 0;
    int joyYawDir = 0;
    long double joyPitchRatio = 0;
    long double joyYawRatio = 0;
    bool joyButton1Held = false;
    bool joyButton3Held = false;
    bool joyButton4Held = false;
    bool joyButton5Held = false;

    // Viewer motion and control points.
    bool windPlaying = false;
    float floorRotation = 0; // degrees
    bool helpScreenShown = false;

    // Title scene: the GUI, its buttons, the overlay elements it keeps.
    PanelGUI::GUI* overlayGui = nullptr;
    PanelGUI::Window* guiWindow = nullptr;
    PanelGUI::Button* quitButton = nullptr;
    PanelGUI::Button* homeButton = nullptr;
    PanelGUI::Button* infoButton = nullptr;
    PanelGUI::Button* manualButton = nullptr;
    PanelGUI::Button* depthButton = nullptr;
    PanelGUI::Button* wireButton = nullptr;
    PanelGUI::Button* freezeButton = nullptr;
    PanelGUI::Button* helicopterButton = nullptr;
    PanelGUI::Button* zoomOutButton = nullptr;
    PanelGUI::Button* zoomInButton = nullptr;
    PanelGUI::Button* raiseButton = nullptr;
    PanelGUI::Button* lowerButton = nullptr;
    Ogre::OverlayContainer* heightArea = nullptr;
    Ogre::OverlayElement* heightText = nullptr;
    Ogre::OverlayContainer* startPanel = nullptr;
    Ogre::OverlayContainer* roverFrame = nullptr;
    Ogre::OverlayContainer* helicopterFrame = nullptr;
    Ogre::OverlayContainer* infoCard = nullptr;

    // Dialog areas.
    Ogre::OverlayContainer* topDialogArea = nullptr;
    Ogre::OverlayElement* topDialogText = nullptr;
    float topDialogTimer = -1;
    Ogre::OverlayContainer* middleDialogArea = nullptr;
    Ogre::OverlayElement* middleDialogText = nullptr;
    float middleDialogTimer = -1;
    Ogre::OverlayContainer* cornerDialogArea = nullptr;
    Ogre::OverlayElement* cornerDialogText = nullptr;
    float cornerDialogTimer = -1;

    // Question marks.
    bool questionPointerOn = false;
    std::string questionFile;
    float questionRange = 5;

    // Nodes of the title scene fetched by the first world frame.
    Ogre::SceneNode* compassNode = nullptr;
    Ogre::SceneNode* compassNodeParent = nullptr;
    Ogre::SceneNode* heliPivotNode = nullptr;
    Ogre::SceneNode* heliCameraNode = nullptr;
    // Set by the minimap and the footprint map; the compass step skips while null.
    Ogre::SceneNode* miniRoseNode = nullptr;
    sdvShape* compassMarkerA = nullptr;
    sdvShape* compassMarkerB = nullptr;
    // The minimap and the compass: screens, cameras, the arrow and the floor.
    Ogre::Rectangle2D* mapScreen = nullptr; // owned
    Ogre::Camera* mapCamera = nullptr;
    Ogre::Camera* compassCamera = nullptr;
    Ogre::Rectangle2D* compassScreen = nullptr; // owned
    Ogre::SceneNode* compassScreenNode = nullptr;
    Ogre::SceneNode* miniArrowNode = nullptr;
    Ogre::SceneNode* mapFloorNode = nullptr;
    Ogre::Viewport* mapView = nullptr;     // the corner textures' own
    Ogre::Viewport* compassView = nullptr;
    CornerSight mapSight, compassSight;    // what each was last drawn from
    bool drawingUnderLoader = false;       // a loader frame is being drawn
    // The footprint map's polygons and the two markers, while in the mesh manager.
    std::vector<sdvShape*> footprintShapes;
    FootprintBatch footprintBatch; // draws the polygons for the minimap

    // The rover: it exists while its camera shape does. The model and the tube
    // are the mesh manager's; the camera model, which is not registered, is
    // this listener's own. A teardown deletes all three and clears the fields.
    sdvExternal* roverShape = nullptr;
    sdvExternal* roverCamShape = nullptr; // owned
    sdvExtrude* roverTubeShape = nullptr;
    std::vector<sdvShape*> roverShapes; // all three, the camera shape last

    // Manual and help screens.
    Ogre::SceneNode* manualNode = nullptr;
    Ogre::SceneNode* helpScreenNode = nullptr;
    std::vector<Ogre::Rectangle2D*> manualScreens; // their pictures; owned

    // Names the sound interface would recognise; stays empty.
    std::vector<std::string> knownSounds;

private:
    void construct();
    void forgetWorldShapes(); // worldTeardown.cpp
    void firstWorldFrame();
    void groundStep();
    void compassStep();
    void interactionHint();
    void roverVisibility();
    void roverDiagnostic(int step);
    float viewWidth() const;
    float viewHeight() const;
};
