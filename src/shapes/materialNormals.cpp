/*
 * Searches a material's passes for the first one that needs vertex normals, and answers yes for an
 * entity whose material cannot be found.
 */
#include "shapes/materialNormals.h"

#include <OgreEntity.h>
#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

namespace {

bool passReadsNormals(const Ogre::Pass& pass)
{
    // A GPU program counts whatever its inputs are, since they are not looked at here.
    if (pass.getLightingEnabled() || pass.isProgrammable())
        return true;
    for (const Ogre::TextureUnitState* unit : pass.getTextureUnitStates())
        if (unit->getEffects().count(Ogre::TextureUnitState::ET_ENVIRONMENT_MAP) != 0)
            return true;
    return false;
}

} // namespace

bool materialReadsNormals(const Ogre::Material& material)
{
    for (const Ogre::Technique* technique : material.getTechniques())
        for (const Ogre::Pass* pass : technique->getPasses())
            if (passReadsNormals(*pass))
                return true;
    return false;
}

bool entityReadsNormals(const Ogre::Entity* entity)
{
    // Yes is the cautious answer: at worst it costs unneeded normals, while no could leave a lit
    // surface without them.
    if (!entity || entity->getNumSubEntities() == 0)
        return true;
    const Ogre::MaterialPtr& material = entity->getSubEntity(0)->getMaterial();
    return !material || materialReadsNormals(*material);
}
