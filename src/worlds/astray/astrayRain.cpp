// The Astray world's rain "sdv/uglyLluvia". Its node stands at (500, 60, 100),
// far from the viewer at the origin, while the whole world is drawn within
// ten render units of it: the emitter is offset back to stand over the
// viewer, and the drops fall through the rooms around it to below the floor.

#include "worlds/kit/particleTemplates.h"

#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>

namespace kit {

void makeAstrayRain(Ogre::ParticleSystem* rain)
{
    rain->setMaterialName("sdv/lluviaDrop");
    rain->setDefaultDimensions(0.04f, 0.8f);
    rain->setCullIndividually(false);
    rain->setParticleQuota(3000);
    rain->setParameter("billboard_type", "oriented_self");
    Ogre::ParticleEmitter* emitter = rain->addEmitter("Box");
    // Relative to the node: 14 render units over the viewer's head.
    emitter->setPosition(Ogre::Vector3(-500, -46, -100));
    emitter->setAngle(Ogre::Degree(0));
    emitter->setDirection(Ogre::Vector3::NEGATIVE_UNIT_Y);
    emitter->setEmissionRate(1500);
    emitter->setParticleVelocity(16);
    emitter->setTimeToLive(1.8f);
    emitter->setParameter("width", "36");
    emitter->setParameter("height", "36");
    emitter->setParameter("depth", "0.5");
}

} // namespace kit
