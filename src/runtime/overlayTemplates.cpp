#include "runtime/overlayTemplates.h"

#include <OgreResourceGroupManager.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

#include <string>

namespace {

struct Box {
    Ogre::GuiHorizontalAlignment across;
    Ogre::GuiVerticalAlignment down;
    float left, top, width, height; // pixels from the alignment's edge
};

Ogre::OverlayElement* templateElement(const std::string& type, const std::string& name, const Box& box,
                                      const std::string& material, Ogre::OverlayContainer* parent)
{
    Ogre::OverlayElement* e = Ogre::OverlayManager::getSingleton().createOverlayElement(type, name, true);
    e->setMetricsMode(Ogre::GMM_PIXELS);
    e->setHorizontalAlignment(box.across);
    e->setVerticalAlignment(box.down);
    e->setPosition(box.left, box.top);
    e->setDimensions(box.width, box.height);
    if (!material.empty())
        e->setMaterialName(material, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    if (parent)
        parent->addChild(e);
    return e;
}

// A whole-screen root, in relative metrics, that holds the template's children.
Ogre::OverlayContainer* templateRoot(const std::string& name)
{
    auto* root = static_cast<Ogre::OverlayContainer*>(
        Ogre::OverlayManager::getSingleton().createOverlayElement("Panel", name, true));
    root->setMetricsMode(Ogre::GMM_RELATIVE);
    root->setPosition(0, 0);
    root->setDimensions(1, 1);
    return root;
}

Ogre::OverlayContainer* panel(const std::string& name, const Box& box, const std::string& material,
                              Ogre::OverlayContainer* parent)
{
    return static_cast<Ogre::OverlayContainer*>(templateElement("Panel", name, box, material, parent));
}

void text(const std::string& name, const Box& box, float size, const Ogre::ColourValue& colour,
          Ogre::OverlayContainer* parent)
{
    Ogre::OverlayElement* e = templateElement("TextArea", name, box, "", parent);
    e->setParameter("font_name", kRuntimeFont);
    e->setParameter("char_height", std::to_string(size));
    // Instances copy this; left at 0 it would run the words together.
    e->setParameter("space_width", std::to_string(size * 0.3f));
    e->setColour(colour);
}

const Ogre::ColourValue kInkOnLight(0.1f, 0.1f, 0.12f);
const Ogre::ColourValue kInkOnDark(0.95f, 0.95f, 0.9f);

// A dialog area: a backdrop with a text inside it.
void dialogArea(const std::string& templateName, const std::string& area, const std::string& textName,
                const Box& box, const std::string& material, const Ogre::ColourValue& ink = kInkOnLight)
{
    Ogre::OverlayContainer* root = templateRoot(templateName);
    Ogre::OverlayContainer* backdrop = panel(area, box, material, root);
    text(textName, {Ogre::GHA_LEFT, Ogre::GVA_TOP, 12, 10, box.width - 24, box.height - 20}, 18, ink, backdrop);
}

} // namespace

void createRuntimeOverlayTemplates()
{
    auto& overlays = Ogre::OverlayManager::getSingleton();
    if (overlays.hasOverlayElement("sdv/BeforeLoader", true))
        return;
    using Ogre::GHA_CENTER;
    using Ogre::GHA_LEFT;
    using Ogre::GHA_RIGHT;
    using Ogre::GVA_BOTTOM;
    using Ogre::GVA_CENTER;
    using Ogre::GVA_TOP;

    // The loader: a dark screen with a turning emblem in its middle.
    {
        Ogre::OverlayContainer* root = templateRoot("sdv/BeforeLoader");
        Ogre::OverlayContainer* screen = panel("allBeforeLoader", {GHA_LEFT, GVA_TOP, 0, 0, 0, 0}, "sdv/loaderBackdrop", root);
        screen->setMetricsMode(Ogre::GMM_RELATIVE);
        screen->setPosition(0, 0);
        screen->setDimensions(1, 1);
        panel("allBeforeLoader128", {GHA_CENTER, GVA_CENTER, -64, -64, 128, 128}, "sdv/loaderAnimation", screen);
    }
    dialogArea("sdv/TopAnuncio", "allTopAnuncio", "allTopAnuncioText", {GHA_CENTER, GVA_TOP, -300, 20, 600, 44},
               "sdv/whiteAnuncio");
    dialogArea("sdv/MiddleAnuncio", "allMiddleAnuncio", "allMiddleAnuncioText",
               {GHA_CENTER, GVA_CENTER, -320, -120, 640, 240}, "sdv/whiteAnuncio");
    // The corner area is only shown over the helicopter view's translucent black.
    dialogArea("sdv/cornerAnuncio", "allcornerAnuncio", "cornerAnuncioText",
               {GHA_RIGHT, GVA_BOTTOM, -340, -150, 320, 130}, "sdv/whiteAnuncio", kInkOnDark);
    // The eye height stands in the bottom-right corner: the compass rose,
    // which grows with the window, fills the top-right one, and the pages
    // and the greeting end above it at every window size.
    {
        Ogre::OverlayContainer* root = templateRoot("sdv/heightOver");
        Ogre::OverlayContainer* area = panel("allheightOver", {GHA_RIGHT, GVA_BOTTOM, -170, -52, 150, 32},
                                             "sdv/heightBackdrop", root);
        text("allheightOverText", {GHA_LEFT, GVA_TOP, 10, 7, 130, 20}, 18, Ogre::ColourValue(1, 0.85f, 0.3f),
             area);
    }
    {
        Ogre::OverlayContainer* root = templateRoot("sdv/BeforeStart");
        Ogre::OverlayContainer* screen = panel("allBeforeStart", {GHA_LEFT, GVA_TOP, 0, 0, 0, 0}, "sdv/startScreen", root);
        screen->setMetricsMode(Ogre::GMM_RELATIVE);
        screen->setDimensions(1, 1);
    }
    // The view frames: squares whose size the title scene sets.
    panel("allRoverVision", {GHA_LEFT, GVA_TOP, 0, 0, 100, 100}, "sdv/roverVision", templateRoot("sdv/RoverVision"));
    panel("allCamaroVision", {GHA_LEFT, GVA_TOP, 0, 0, 100, 100}, "sdv/camaroVision",
          templateRoot("sdv/CamaroVision"));
    panel("allSDVFicha", {GHA_LEFT, GVA_TOP, 20, 0, 300, 380}, "SDV/ficha", templateRoot("SDV/ficha"));
}
