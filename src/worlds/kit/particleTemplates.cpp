/*
 * Builds rain particle templates in code the first time a name is asked for. A table pairs each
 * name with the function that fills that template in. defineParticleTemplate returns early for a
 * template that exists, asks canMakeTemplates whether the engine is ready, then creates an empty
 * template and passes it to the maker.
 */
#include "worlds/kit/particleTemplates.h"

#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreParticleSystemManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>

namespace kit {

namespace {

struct TemplateMaker {
    const char* name;
    void (*make)(Ogre::ParticleSystem* system);
};

// One line a template.
const TemplateMaker kMakers[] = {
    {"sdv/truaLluvia", &makeTruaRain},
    {"sdv/uglyLluvia", &makeAstrayRain},
};

bool canMakeTemplates(Ogre::ParticleSystemManager* particles)
{
    // The pointer is tested first because getSingleton needs an existing Root.
    if (!particles || !Ogre::Root::getSingletonPtr() || !Ogre::Root::getSingleton().isInitialised())
        return false;
    // Looks for the factory by name, since addEmitter throws for an emitter type no plugin has
    // registered.
    for (auto it = particles->getEmitterFactoryIterator(); it.hasMoreElements(); it.moveNext())
        if (it.peekNextKey() == "Box")
            return true;
    return false;
}

} // namespace

bool defineParticleTemplate(const std::string& name)
{
    auto* particles = Ogre::ParticleSystemManager::getSingletonPtr();
    if (!particles)
        return false;
    // Must come before the creation below: the engine refuses a second template of the same name.
    if (particles->getTemplate(name))
        return true;
    if (!canMakeTemplates(particles))
        return false;
    for (const TemplateMaker& maker : kMakers)
        if (name == maker.name) {
            maker.make(createParticleTemplate(name));
            return true;
        }
    return false;
}

Ogre::ParticleSystem* createParticleTemplate(const std::string& name)
{
    return Ogre::ParticleSystemManager::getSingleton().createTemplate(
        name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
}

// Long thin drops falling from a wide box.
void makeTruaRain(Ogre::ParticleSystem* rain)
{
    rain->setMaterialName("sdv/lluviaDrop");
    rain->setDefaultDimensions(1.5f, 25);
    rain->setCullIndividually(false);
    // 400 drops a second living 5 seconds make 2000 alive at once, which fits within this quota.
    rain->setParticleQuota(2500);
    rain->setParameter("billboard_type", "oriented_self");
    Ogre::ParticleEmitter* emitter = rain->addEmitter("Box");
    emitter->setAngle(Ogre::Degree(0));
    emitter->setEmissionRate(400);
    emitter->setTimeToLive(5);
    emitter->setDirection(Ogre::Vector3::NEGATIVE_UNIT_Y);
    emitter->setParticleVelocity(250);
    emitter->setParameter("width", "1600");
    emitter->setParameter("height", "1600");
    emitter->setParameter("depth", "20");
}

} // namespace kit
