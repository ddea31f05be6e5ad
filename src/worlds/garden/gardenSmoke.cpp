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
    smoke->setDefaultDimensions(1.2f, 1.2f);
    smoke->setCullIndividually(false);
    smoke->setParticleQuota(120);
    // A flat ring about the viewer, clear in its middle so that no puff
    // grows across the whole view; the garden stands within 10 of it.
    Ogre::ParticleEmitter* emitter = smoke->addEmitter("Ring");
    emitter->setPosition(Ogre::Vector3(-500, -601, -100));
    emitter->setDirection(Ogre::Vector3::UNIT_Y);
    emitter->setAngle(Ogre::Degree(20));
    emitter->setEmissionRate(10);
    emitter->setTimeToLive(8);
    emitter->setParticleVelocity(0.15f, 0.4f);
    emitter->setColour(Ogre::ColourValue(0.85f, 0.95f, 0.88f, 0.3f));
    emitter->setParameter("width", "18");
    emitter->setParameter("height", "18");
    emitter->setParameter("depth", "1");
    emitter->setParameter("inner_width", "0.3");
    emitter->setParameter("inner_height", "0.3");
    Ogre::ParticleAffector* fader = smoke->addAffector("ColourFader");
    fader->setParameter("red", "0");
    fader->setParameter("green", "0");
    fader->setParameter("blue", "0");
    fader->setParameter("alpha", "-0.0375");
}

} // namespace kit
