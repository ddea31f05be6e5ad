// The Garden's smoke: soft pale puffs that rise slowly and fade, around the
// viewer. The system hangs below the node "gardenPsysN1" at (500, 600, 100),
// so the emitter sits back by that much, at the viewer's place; the puffs
// stay in the engine's space while the world moves, like a haze.

#include "worlds/kit/particleTemplates.h"

#include <OgreParticleAffector.h>
#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>

namespace kit {

void makeGardenSmoke(Ogre::ParticleSystem* smoke)
{
    smoke->setMaterialName("sdv/gardenSmokePuff");
    smoke->setDefaultDimensions(1.6f, 1.6f);
    smoke->setCullIndividually(false);
    smoke->setParticleQuota(400);
    Ogre::ParticleEmitter* emitter = smoke->addEmitter("Box");
    emitter->setPosition(Ogre::Vector3(-500, -601, -100));
    emitter->setDirection(Ogre::Vector3::UNIT_Y);
    emitter->setAngle(Ogre::Degree(25));
    emitter->setEmissionRate(30);
    emitter->setTimeToLive(10);
    emitter->setParticleVelocity(0.15f, 0.4f);
    emitter->setColour(Ogre::ColourValue(0.85f, 0.95f, 0.88f, 0.5f));
    emitter->setParameter("width", "24");
    emitter->setParameter("height", "1");
    emitter->setParameter("depth", "24");
    Ogre::ParticleAffector* fader = smoke->addAffector("ColourFader");
    fader->setParameter("red", "0");
    fader->setParameter("green", "0");
    fader->setParameter("blue", "0");
    fader->setParameter("alpha", "-0.05");
}

} // namespace kit
