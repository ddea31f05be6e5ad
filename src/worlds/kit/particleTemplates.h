#pragma once
// The worlds' particle templates (rain, smoke), made in code on first use: a
// particle script would not parse on the headless engine. Each world's maker
// lives in its own folder and is listed once in particleTemplates.cpp.

#include <string>

namespace Ogre {
class ParticleSystem;
}

namespace kit {

// Makes the template of that name when it is one of the worlds' and the engine
// can make it (initialised, with the particle plugin's box emitter); does
// nothing when it exists already. True when the template exists afterwards.
bool defineParticleTemplate(const std::string& name);

// For the makers: an empty template of that name in the default group.
Ogre::ParticleSystem* createParticleTemplate(const std::string& name);

// The start world's rain.
void makeTruaRain(Ogre::ParticleSystem* rain);
// The Astray world's rain (worlds/astray).
void makeAstrayRain(Ogre::ParticleSystem* rain);

} // namespace kit
