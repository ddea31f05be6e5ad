/*
 * Builds the light and a node to carry it, so moving or turning the node moves or turns the light.
 */
#include "app/mainLight.h"

#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

Ogre::Light* createMainLight(Ogre::SceneManager* sceneManager)
{
    // Both names must be new to the scene manager: a second call on the same one throws.
    Ogre::Light* light = sceneManager->createLight("mainlight");
    light->setType(Ogre::Light::LT_SPOTLIGHT);
    light->setDiffuseColour(0.7f, 0.7f, 0.7f);
    light->setSpecularColour(1, 1, 1);
    Ogre::SceneNode* node =
        sceneManager->getRootSceneNode()->createChildSceneNode("mainlightNode", Ogre::Vector3(-10, 3, 0));
    node->setDirection(Ogre::Vector3(1, 0, 0), Ogre::Node::TS_WORLD);
    node->attachObject(light);
    light->setSpotlightRange(Ogre::Degree(30), Ogre::Degree(55), 1);
    return light;
}
