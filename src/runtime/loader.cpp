// The loader screen: shown by the menu stage and by every world switch,
// animated by the world builders between their building steps, hidden when
// the world stands.

#include "runtime/sdvListener.h"

#include "runtime/overlayTemplates.h"

#include <Bites/OgreWindowEventUtilities.h>
#include <OgreEntity.h>
#include <OgreLogManager.h>
#include <OgrePass.h>
#include <OgreRectangle2D.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <OgreViewport.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

#include <algorithm>
#include <vector>

namespace {

// A bit no object of the program is given: only the objects left with the
// engine's default flags, which every mask sees, pass it.
constexpr Ogre::uint32 kUnmaskedOnly = 0x80000000u;

// A loader frame: while it is drawn the listener skips the window's queues
// under the loader, and the corner views are drawn only as the loader lets
// them be seen. Over the loader lie the compass screen, which every mask
// sees, and the manual and help screens when shown: without these the
// window's views pass only what every mask sees, so that the world is not
// even gathered for drawing. The overlays of a lower z-order than the
// loader's are drawn before it, wholly under it: they are hidden. The views'
// settings and those overlays are put back as they were when it goes.
class LoaderFrame {
public:
    LoaderFrame(bool& underLoader, Ogre::RenderWindow* window, bool worldScreensShown,
                std::initializer_list<Ogre::Viewport*> corners, const Ogre::Overlay& loader)
        : underLoader_(underLoader)
    {
        auto overlays = Ogre::OverlayManager::getSingleton().getOverlayIterator();
        while (overlays.hasMoreElements()) {
            Ogre::Overlay* overlay = overlays.getNext();
            if (overlay->isVisible() && overlay->getZOrder() < loader.getZOrder()) {
                overlay->hide();
                underneath_.push_back(overlay);
            }
        }
        underLoader_ = true;
        for (unsigned short i = 0; window && i < window->getNumViewports(); ++i) {
            Ogre::Viewport* view = window->getViewport(i);
            views_.push_back({view, view->getVisibilityMask()});
            if (!worldScreensShown)
                view->setVisibilityMask(kUnmaskedOnly);
        }
        for (Ogre::Viewport* view : corners)
            if (view)
                corners_.push_back({view, view->isAutoUpdated()});
    }
    ~LoaderFrame()
    {
        underLoader_ = false;
        for (const View& v : views_)
            v.view->setVisibilityMask(v.mask);
        for (const Corner& c : corners_)
            c.view->setAutoUpdated(c.autoUpdated);
        for (Ogre::Overlay* overlay : underneath_)
            overlay->show();
    }
    LoaderFrame(const LoaderFrame&) = delete;
    LoaderFrame& operator=(const LoaderFrame&) = delete;

private:
    struct View {
        Ogre::Viewport* view;
        Ogre::uint32 mask;
    };
    struct Corner {
        Ogre::Viewport* view;
        bool autoUpdated;
    };
    bool& underLoader_;
    std::vector<View> views_;
    std::vector<Corner> corners_;
    std::vector<Ogre::Overlay*> underneath_;
};

} // namespace

int nextLoaderFrame(int frame, unsigned frameCount)
{
    ++frame;
    if (frame < 0 || static_cast<unsigned>(frame) >= frameCount)
        frame = 0;
    return frame;
}

void sdvListener::createLoader()
{
    createRuntimeOverlayTemplates();
    auto& overlays = Ogre::OverlayManager::getSingleton();
    Ogre::Overlay* overlay = overlays.create("LoadAll");
    auto* panel = static_cast<Ogre::OverlayContainer*>(
        overlays.createOverlayElementFromTemplate("sdv/BeforeLoader", "Panel", "LoadOver"));
    overlay->add2D(panel);
    panel->show();
    loaderPanel = static_cast<Ogre::OverlayContainer*>(panel->getChild(panel->getName() + "/allBeforeLoader"));
    loaderAnimation = loaderPanel->getChild(loaderPanel->getName() + "/allBeforeLoader128");
    overlay->show();
    loaderFrame = 0;
}

void sdvListener::startLoader()
{
    playsound("jenovaloading.wav", Ogre::Vector3::ZERO, true);
    loaderPanel->show();
}

void sdvListener::advanceLoaderAnimation()
{
    auto& log = Ogre::LogManager::getSingleton();
    log.logMessage("UPDATE LOAD 01");
    Ogre::TextureUnitState* picture =
        loaderAnimation->getMaterial()->getTechnique(0)->getPass(0)->getTextureUnitState(0);
    loaderFrame = nextLoaderFrame(loaderFrame, picture->getNumFrames());
    log.logMessage("UPDATE LOAD 02");
    picture->setCurrentFrame(static_cast<unsigned>(loaderFrame));
    log.logMessage("UPDATE LOAD 03");
}

const Ogre::Overlay* sdvListener::loaderCoveringWindow() const
{
    const Ogre::Overlay* overlay = Ogre::OverlayManager::getSingletonPtr()
                                       ? Ogre::OverlayManager::getSingleton().getByName("LoadAll")
                                       : nullptr;
    const bool covers = overlay && overlay->isVisible() && loaderPanel && loaderPanel->isVisible() &&
                        loaderPanel->getParent() && loaderPanel->getParent()->isVisible();
    return covers ? overlay : nullptr;
}

// Renders a frame from inside the current one, so that the screen keeps
// moving during a long build; the world frame itself is not run. What the
// opaque loader covers is not drawn (renderQueueStarted); a world built in
// place, with the loader hidden, shows as it grows.
void sdvListener::updateLoader()
{
    advanceLoaderAnimation();
    OgreBites::WindowEventUtilities::messagePump();
    // A headless engine (the tests) has no render system to render with.
    if (Ogre::Root::getSingleton().getRenderSystem()) {
        if (const Ogre::Overlay* loader = loaderCoveringWindow()) {
            const bool screensShown = std::any_of(manualScreens.begin(), manualScreens.end(),
                                                  [](const Ogre::Rectangle2D* screen) { return screen->isVisible(); });
            const LoaderFrame frame(drawingUnderLoader, window, screensShown, {mapView, compassView}, *loader);
            cornerViewsUnderLoader();
            Ogre::Root::getSingleton().renderOneFrame();
        } else {
            Ogre::Root::getSingleton().renderOneFrame();
        }
    }
    Ogre::LogManager::getSingleton().logMessage("UPDATE LOAD 04");
}

void sdvListener::endLoader()
{
    loaderPanel->hide();
    // The new world's first frame draws both corners afresh.
    mapSight.forget();
    compassSight.forget();
    stopsound("jenovaloading.wav");
    if (!kleinSphereNode) {
        // The outline of the Klein ball for the Euclidean flight: made once,
        // kept through every world switch, shown by the button panel.
        kleinSphereNode = sceneManager->getRootSceneNode()->createChildSceneNode(
            "esferaDeKlein", Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
        kleinSphereNode->attachObject(sceneManager->createEntity("kleinSphere.mesh"));
        kleinSphereNode->setScale(10, 10, 10);
        kleinSphereNode->setVisible(false, true);
    }
    if (!roverExists())
        createHyperRover();
}
