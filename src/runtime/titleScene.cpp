// The title scene: everything of the main scene that belongs to no world,
// set up once behind the loader. The compass rose and the helicopter camera's
// nodes, the lights, sky and fog, the button panel with its pointer, and the
// overlays of the dialog areas, the eye height, the start panel, the two view
// frames and the information card.

#include "runtime/sdvListener.h"

#include "app/mainLight.h"
#include "gui/Button.h"
#include "gui/GUI.h"
#include "gui/Window.h"
#include "runtime/overlayTemplates.h"

#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreLogManager.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

namespace {

// The sky box must lie inside the far clip distance (10000) to be drawn,
// corners included.
constexpr float kSkyDistance = 5000;

// The member pointer lets one loop in sdvStartup both create a button and store it in the
// listener's own field, so a new button needs a field in sdvListener and a row in the table.
struct ButtonRow {
    PanelGUI::Button* sdvListener::*field;
    const char* caption;
    const char* material;
    const char* pressedMaterial;
    float x, y, width, height; // y < 0: measured up from the window's bottom edge
};

// The two picture rows sit flush with the bottom edge because their y is minus their height: in a
// window 768 high, -128 becomes 640, and 640 + 128 = 768. Their x values, 10 and 148, leave a gap
// of 10 between them.
const ButtonRow kButtons[] = {
    {&sdvListener::quitButton, "Salir?", "sdv.button", "sdv.activebutton", 5, 30, 90, 20},
    {&sdvListener::homeButton, "Zocalo!", "sdv.button", "sdv.activebutton", 95, 30, 90, 20},
    {&sdvListener::infoButton, "Informacion", "sdv.button", "sdv.activebutton", 5, 55, 180, 20},
    {&sdvListener::manualButton, "Manual de Usuario", "sdv.button", "sdv.activebutton", 5, 80, 180, 20},
    {&sdvListener::depthButton, "Explosion Distancia", "sdv.button", "sdv.activebutton", 5, 105, 180, 20},
    {&sdvListener::wireButton, "Modo Alambre", "sdv.button", "sdv.activebutton", 5, 130, 180, 20},
    {&sdvListener::freezeButton, "", "pgui.freeze", "pgui.activefreeze", 10, -128, 128, 128},
    {&sdvListener::helicopterButton, "", "pgui.camaro", "pgui.activecamaro", 148, -128, 128, 128},
    {&sdvListener::zoomOutButton, "Alejar", "sdv.button", "sdv.activebutton", 5, 230, 100, 20},
    {&sdvListener::zoomInButton, "Acercar", "sdv.button", "sdv.activebutton", 105, 230, 100, 20},
    {&sdvListener::raiseButton, "Subir", "sdv.button", "sdv.activebutton", 5, 255, 100, 20},
    {&sdvListener::lowerButton, "Bajar", "sdv.button", "sdv.activebutton", 105, 255, 100, 20},
};

// An overlay holding one container made from a template; the kept element
// is the container's child instance + "/" + child.
struct OverlayBuilt {
    Ogre::Overlay* overlay;
    Ogre::OverlayContainer* kept;
};

// A null zOrder leaves the overlay at Ogre's default of 100; otherwise the number is read during
// the call, so a pointer to a local is enough. Overlay and element names must be unused, since
// Ogre throws on a duplicate. The overlay manager owns what is returned, so callers must not
// delete it.
OverlayBuilt templatedOverlay(const std::string& overlayName, const std::string& templateName,
                              const std::string& instance, const std::string& child, const int* zOrder)
{
    auto& overlays = Ogre::OverlayManager::getSingleton();
    Ogre::Overlay* overlay = overlays.create(overlayName);
    if (zOrder)
        overlay->setZOrder(static_cast<Ogre::ushort>(*zOrder));
    auto* container = static_cast<Ogre::OverlayContainer*>(
        overlays.createOverlayElementFromTemplate(templateName, "Panel", instance));
    overlay->add2D(container);
    container->show();
    // Ogre names a template's cloned children after the new instance, so "TopAnuncioOver" with
    // child "allTopAnuncio" gives "TopAnuncioOver/allTopAnuncio". An unknown name throws. The cast
    // is unchecked, so the template's child must itself be a container.
    auto* kept = static_cast<Ogre::OverlayContainer*>(container->getChild(instance + "/" + child));
    overlay->show();
    return {overlay, kept};
}

// The kept element's name already carries the instance prefix, so the path grows by one level:
// "TopAnuncioOver/allTopAnuncio" becomes "TopAnuncioOver/allTopAnuncio/allTopAnuncioText".
Ogre::OverlayElement* textChild(Ogre::OverlayContainer* kept, const std::string& child)
{
    return kept->getChild(kept->getName() + "/" + child);
}

// Both view frames: a square of side W - 100 in the middle of the window.
void frameSquare(Ogre::OverlayContainer* frame, float w, float h)
{
    // The side depends on the width alone. At 1024 x 768 it is 924, giving left 50 and top -78, so
    // the square reaches past the top and bottom of a wide window.
    const float side = w - 100;
    // Pixel mode has to be set first, because the size and position calls read their numbers in
    // the element's current metrics mode.
    frame->setMetricsMode(Ogre::GMM_PIXELS);
    frame->setDimensions(side, side);
    frame->setPosition((w - side) / 2, (h - side) / 2);
}

} // namespace

float sdvListener::viewWidth() const { return static_cast<float>(window->getWidth()); }
float sdvListener::viewHeight() const { return static_cast<float>(window->getHeight()); }

// Must run once per scene manager: entities, nodes and overlays get fixed names, and Ogre throws
// when a name is taken. The numbered log messages show how far startup got if a step fails.
void sdvListener::sdvStartup()
{
    auto& log = Ogre::LogManager::getSingleton();
    questionFile.clear();
    // The scene manager keeps only the pointer, so this listener must be removed from it before
    // being destroyed.
    sceneManager->addRenderQueueListener(this);

    // The compass rose, placed but not drawn.
    Ogre::Entity* rose = sceneManager->createEntity("cuatrovientos", "cuatrovientos.mesh");
    rose->setQueryFlags(16);
    Ogre::SceneNode* roseParent = sceneManager->getRootSceneNode()->createChildSceneNode(
        "cuatrovientosNodeParent", Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    Ogre::SceneNode* roseNode = roseParent->createChildSceneNode("cuatrovientosNode", Ogre::Vector3(4, 1, 2));
    roseNode->attachObject(rose);
    roseNode->setScale(0.5f, 0.5f, 0.5f);
    // Both turns are in local space, so the second is about the z axis as the first has left it.
    // Swapping them gives a different orientation.
    roseNode->rotate(Ogre::Vector3(0, -1, 0), Ogre::Degree(90), Ogre::Node::TS_LOCAL);
    roseNode->rotate(Ogre::Vector3(0, 0, 1), Ogre::Degree(-90), Ogre::Node::TS_LOCAL);
    // Ogre passes visibility to the objects attached at the time of the call, so this has to
    // follow attachObject.
    roseNode->setVisible(false, true);

    sceneManager->setAmbientLight(Ogre::ColourValue(0.6f, 0.6f, 0.6f, 1));
    sceneManager->setShadowTechnique(Ogre::SHADOWTYPE_NONE);
    // The fourth argument draws the box before the rest of the scene, so geometry farther away
    // than the box still covers it.
    sceneManager->setSkyBox(true, "Sondravela/psky", kSkyDistance, true, Ogre::Quaternion::IDENTITY,
                            Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    log.logMessage("sdvStartup01");
    // Linear fog ignores the density of 0. It starts at distance 10 and is complete at 5000, so it
    // is half strength at 2505.
    sceneManager->setFog(Ogre::FOG_LINEAR, Ogre::ColourValue(0.9f, 0.9f, 0.9f, 1), 0, 10, 5000);
    log.logMessage("sdvStartup02");

    createMainLight(sceneManager);
    log.logMessage("sdvStartup03");

    // The second node hangs off this pivot at an offset, so turning the pivot swings it around the
    // pivot's origin.
    Ogre::SceneNode* pivot = sceneManager->getRootSceneNode()->createChildSceneNode(
        "CamaraHelicopterNode01", Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    Ogre::SceneNode* heli =
        pivot->createChildSceneNode("CamaraHelicopterNode02", Ogre::Vector3(-20, 20, 0), Ogre::Quaternion::IDENTITY);
    log.logMessage("sdvStartup04");
    Ogre::Entity* heliRose = sceneManager->createEntity("cuatrovientosPendejada", "cuatrovientos.mesh");
    heliRose->setQueryFlags(16);
    heliRose->setVisible(false);
    heli->attachObject(heliRose);
    log.logMessage("sdvStartup05");

    // The button panel: one window over the whole render window.
    createRuntimeOverlayTemplates();
    overlayGui = new PanelGUI::GUI(kRuntimeFont, 15);
    const float w = viewWidth(), h = viewHeight();
    guiWindow = overlayGui->createWindow(Ogre::Vector4(0, 0, w, h), "sdv.window", PanelGUI::WT_PLAIN, "");
    guiWindow->createStaticText(Ogre::Vector4(5, 5, 180, 20), "Sondravela");
    for (const ButtonRow& row : kButtons) {
        // A negative y is added to the window height as read at startup; the positions are not
        // recomputed here if the window is resized later.
        const float y = row.y < 0 ? viewHeight() + row.y : row.y;
        PanelGUI::Button* button = guiWindow->createButton(Ogre::Vector4(row.x, y, row.width, row.height),
                                                           row.material, row.caption, PanelGUI::Callback(this));
        this->*row.field = button;
        button->initialise(row.pressedMaterial);
        // Comparing member pointers finds the freeze button wherever its row stands in the table.
        if (row.field == &sdvListener::freezeButton) {
            button->hide();
            button->shown = false;
        }
    }
    // This needs the loop above to have filled the four fields.
    for (PanelGUI::Button* button : {zoomOutButton, zoomInButton, raiseButton, lowerButton})
        button->hide();
    overlayGui->createMousePointer(Ogre::Vector2(30, 30), "sdv/mousePointer");
    // Overlays at the engine's default z-order come above the panel, the
    // view frames (z-order 0) below it.
    overlayGui->overlay->setZOrder(1);

    const OverlayBuilt top = templatedOverlay("TopAnuncio", "sdv/TopAnuncio", "TopAnuncioOver", "allTopAnuncio", nullptr);
    topDialogArea = top.kept;
    topDialogText = textChild(top.kept, "allTopAnuncioText");
    const OverlayBuilt middle =
        templatedOverlay("MiddleAnuncio", "sdv/MiddleAnuncio", "MiddleAnuncioOver", "allMiddleAnuncio", nullptr);
    middleDialogArea = middle.kept;
    middleDialogText = textChild(middle.kept, "allMiddleAnuncioText");
    const OverlayBuilt corner =
        templatedOverlay("cornerAnuncio", "sdv/cornerAnuncio", "cornerAnuncioOver", "allcornerAnuncio", nullptr);
    cornerDialogArea = corner.kept;
    cornerDialogText = textChild(corner.kept, "cornerAnuncioText");
    topDialogTimer = middleDialogTimer = cornerDialogTimer = -1;
    // Only the inner element is hidden. Its overlay and outer container stay shown, so calling
    // show() on the area alone brings it back.
    topDialogArea->hide();
    middleDialogArea->hide();
    cornerDialogArea->hide();

    // One above the corner overlay's default, so 101, which draws the height display over the
    // dialog areas.
    const int heightZ = corner.overlay->getZOrder() + 1;
    const OverlayBuilt height = templatedOverlay("heightAnuncio", "sdv/heightOver", "heightAnuncioOver",
                                                 "allheightOver", &heightZ);
    heightArea = height.kept;
    heightText = textChild(height.kept, "allheightOverText");

    const OverlayBuilt start = templatedOverlay("allScreen02", "sdv/BeforeStart", "allScreen02Over", "allBeforeStart",
                                                nullptr);
    startPanel = start.kept;
    startPanel->hide();
    const int z = start.overlay->getZOrder();

    const int frameZ = 0;
    roverFrame =
        templatedOverlay("normalViewOver", "sdv/RoverVision", "allRoverVision", "allRoverVision", &frameZ).kept;
    roverFrame->show();
    helicopterFrame = templatedOverlay("camrocopterViewOver", "sdv/CamaroVision", "camrocopterViewOver",
                                       "allCamaroVision", &frameZ)
                          .kept;
    helicopterFrame->hide();
    frameSquare(roverFrame, w, h);
    frameSquare(helicopterFrame, w, h);

    // Three above the start panel's overlay, so 103, which also clears the height display at 101.
    const int cardZ = z + 3;
    infoCard = templatedOverlay("allficha", "SDV/ficha", "allficha02Over", "allSDVFicha", &cardZ).kept;
    // setTop uses the card's current metrics mode, so this relies on the template setting pixels.
    // With a height of 768 the card's top is at 368.
    infoCard->setTop(h - 400);
    infoCard->hide();
}
