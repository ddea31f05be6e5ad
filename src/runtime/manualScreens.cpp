// The user manual and the help screen: two flat pictures over the middle of
// the main view, each on a node of its own, hidden at first.

#include "runtime/sdvListener.h"

#include <OgreMaterialManager.h>
#include <OgreRectangle2D.h>
#include <OgreRenderQueue.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cstdio>
#include <vector>

namespace {

// A screen is made even when its picture is missing, so that the node
// exists for those who show and hide it; it then draws nothing. The picture
// is added to made.
Ogre::SceneNode* createScreen(Ogre::SceneManager* scene, const std::string& nodeName, const std::string& material,
                              bool mainViewOnly, std::vector<Ogre::Rectangle2D*>& made)
{
    Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(nodeName, Ogre::Vector3::ZERO,
                                                                            Ogre::Quaternion::IDENTITY);
    Ogre::MaterialPtr picture = Ogre::MaterialManager::getSingleton().getByName(
        material, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    if (!picture) {
        std::fprintf(stderr, "KleinWalk: the material %s is missing: %s shows nothing\n", material.c_str(),
                     nodeName.c_str());
    } else {
        auto* screen = OGRE_NEW Ogre::Rectangle2D(true, Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY);
        made.push_back(screen);
        screen->setCorners(-0.7f, -0.7f, 0.7f, 0.7f, true);
        screen->setCastShadows(false);
        screen->setRenderQueueGroup(Ogre::RENDER_QUEUE_OVERLAY);
        screen->setBoundingBox(Ogre::AxisAlignedBox(-100000, -100000, -100000, 100000, 100000, 100000));
        if (mainViewOnly)
            screen->setVisibilityFlags(1);
        picture->load();
        screen->setMaterial(picture);
        node->attachObject(screen);
    }
    node->setVisible(false, true);
    return node;
}

} // namespace

void sdvListener::createManual()
{
    if (!manualNode)
        manualNode = createScreen(sceneManager, "manualNode", "Sondravela/manualito", false, manualScreens);
    if (!helpScreenNode)
        helpScreenNode = createScreen(sceneManager, "regendematNode", "Sondravela/regendemat", true, manualScreens);
}
