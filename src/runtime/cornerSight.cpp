/*
 * Flattens what a visibility mask sees into a list of 32-bit words and compares it with the list
 * kept from the call before. changed() fills the list in a fixed order: the yaw and scene
 * settings, the listed shapes and the footprint batch, then the scene graph from the root down.
 * The write overloads append to now_, which is swapped into drawn_ at the end. What cannot be
 * followed in words sets restless_ instead, and that alone makes the result true. Only one earlier
 * list is kept, so calls that alternate between masks would be compared with each other.
 */
#include "runtime/cornerSight.h"

#include "runtime/footprintBatch.h"
#include "shapes/kinds/sdvFan.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreManualObject.h>
#include <OgreMaterial.h>
#include <OgreMesh.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>

#include <algorithm>
#include <cstring>

namespace {

const char* const kShapeMeshGroup = "Custom";
const Ogre::String kCameraType = "Camera"; // the engine keeps its own name of the kind out of reach

// A skeleton or vertex animation counts even while nothing is playing. The set of animation states
// can be null, hence the test before it is asked.
bool animated(const Ogre::Entity& entity)
{
    if (entity.hasSkeleton() || entity.hasVertexAnimation())
        return true;
    const Ogre::AnimationStateSet* states = entity.getAllAnimationStates();
    return states && states->hasEnabledAnimationState();
}

} // namespace

bool CornerSight::changed(const Scene& scene, Ogre::uint32 mask, float yaw)
{
    // After the last swap now_ holds the list from two calls back; clearing it keeps its storage
    // for reuse.
    now_.clear();
    customEntities_ = shapeEntities_ = 0;
    restless_ = false;
    Ogre::SceneManager& manager = *scene.manager;
    write(yaw);
    write(static_cast<float>(manager.getFogMode()));
    write(manager.getFogColour().ptr(), 4);
    write(manager.getFogStart());
    write(manager.getFogEnd());
    write(manager.getFogDensity());
    write(manager.getAmbientLight().ptr(), 4);
    write(static_cast<float>(manager.getVisibilityMask() & mask));
    writeShapes(scene, mask);
    writeNode(scene, *manager.getRootSceneNode(), mask);
    // Both walks must be done before this test. writeShapes counts the listed entities it wrote,
    // writeNode the ones of the shape group it met in the graph. With 12 written and 13 met, one
    // has vertices nobody wrote down, so the frame counts as changed.
    if (customEntities_ != shapeEntities_)
        restless_ = true; // an engine mesh of a shape not in the list: its vertices cannot be followed

    // The new list is kept whatever the answer, so the next call compares with this one. Lists of
    // different lengths differ too.
    const bool differs = !known_ || restless_ || now_ != drawn_;
    now_.swap(drawn_);
    known_ = true;
    return differs;
}

void CornerSight::writeShapes(const Scene& scene, Ogre::uint32 mask)
{
    for (const sdvShape* shape : scene.shapes) {
        const Ogre::Entity* entity = shape ? shape->entity : nullptr;
        // The same mask and visibility tests as in writeNode. If one side changes alone, the two
        // counts drift apart and restless_ is set on every call.
        if (!entity || !(entity->getVisibilityFlags() & mask) || !entity->isVisible())
            continue;
        ++shapeEntities_;
        write(entity);
        write(shape->renderPositions);
        writeObject(*entity);
    }
    // The batch is a manual object, a kind that writeNode would mark as restless. Its footprints'
    // render positions stand in for its vertices here, and writeNode skips it.
    const Ogre::ManualObject* batch = scene.footprints ? scene.footprints->object() : nullptr;
    if (!batch || !(batch->getVisibilityFlags() & mask) || !batch->isVisible())
        return;
    write(batch);
    for (const sdvFan* fan : scene.footprints->footprints())
        write(fan->renderPositions);
    writeObject(*batch);
}

// Walks the graph depth first. A hidden node returns before its children are visited, so
// everything below it is left out as well.
void CornerSight::writeNode(const Scene& scene, const Ogre::SceneNode& node, Ogre::uint32 mask)
{
    if (std::find(scene.hidden.begin(), scene.hidden.end(), &node) != scene.hidden.end())
        return;
    for (const Ogre::MovableObject* object : node.getAttachedObjects()) {
        if (!(object->getVisibilityFlags() & mask) || !object->isVisible())
            continue;
        const Ogre::String& type = object->getMovableType();
        if (type == kCameraType)
            continue; // draws nothing
        if (scene.footprints && object == scene.footprints->object())
            continue; // written with its footprints
        if (type == Ogre::EntityFactory::FACTORY_TYPE_NAME) {
            const auto& entity = static_cast<const Ogre::Entity&>(*object);
            if (entity.getMesh() && entity.getMesh()->getGroup() == kShapeMeshGroup) {
                ++customEntities_; // written with its shape
                continue;
            }
            if (animated(entity))
                restless_ = true;
            // The address is written along with the place, so another object standing in exactly
            // the same spot still counts as a change.
            write(object);
            writeObject(*object);
        } else if (type == Ogre::LightFactory::FACTORY_TYPE_NAME) {
            const auto& light = static_cast<const Ogre::Light&>(*object);
            write(object);
            write(static_cast<float>(light.getType()));
            // Derived values include the parents' transforms, so a light carried by a moving node
            // is noticed.
            write(light.getDerivedPosition().ptr(), 3);
            write(light.getDerivedDirection().ptr(), 3);
            write(light.getDiffuseColour().ptr(), 4);
            write(light.getSpecularColour().ptr(), 4);
            write(light.getAttenuation().ptr(), 4);
        } else {
            restless_ = true; // particles, billboards, hand-made geometry: they change on their own
        }
    }
    for (const Ogre::Node* child : node.getChildren())
        writeNode(scene, static_cast<const Ogre::SceneNode&>(*child), mask);
}

// An object's place and the materials of its parts.
void CornerSight::writeObject(const Ogre::MovableObject& object)
{
    // The derived place changes when a parent node moves, even if the object's own node was not
    // touched.
    if (const Ogre::SceneNode* node = object.getParentSceneNode()) {
        write(node->_getDerivedPosition().ptr(), 3);
        write(node->_getDerivedOrientation().ptr(), 4);
        write(node->_getDerivedScale().ptr(), 3);
    }
    const Ogre::String& type = object.getMovableType();
    if (type == Ogre::EntityFactory::FACTORY_TYPE_NAME)
        for (const Ogre::SubEntity* part : static_cast<const Ogre::Entity&>(object).getSubEntities())
            writeMaterial(part->getMaterial().get());
    else if (type == Ogre::ManualObjectFactory::FACTORY_TYPE_NAME)
        for (const Ogre::ManualObject::ManualObjectSection* section :
             static_cast<const Ogre::ManualObject&>(object).getSections())
            writeMaterial(section->getMaterial().get());
}

// The material as its techniques draw it: the pass colours and every
// texture's frame and transform. Animated frames or texture effects change
// the picture on their own.
void CornerSight::writeMaterial(const Ogre::Material* material)
{
    // Written before the null test, so a part that loses its material also changes the list.
    write(material);
    if (!material)
        return;
    for (const Ogre::Technique* technique : material->getTechniques())
        for (const Ogre::Pass* pass : technique->getPasses()) {
            write(pass->getAmbient().ptr(), 4);
            write(pass->getDiffuse().ptr(), 4);
            write(pass->getSelfIllumination().ptr(), 4);
            for (const Ogre::TextureUnitState* unit : pass->getTextureUnitStates()) {
                // Several frames count as restless only when they run on a duration. Frames that
                // are stepped by hand have none, and the current frame written below catches them.
                if (!unit->getEffects().empty() || (unit->getNumFrames() > 1 && unit->getAnimationDuration() > 0))
                    restless_ = true;
                write(static_cast<float>(unit->getCurrentFrame()));
                write(unit->getTextureTransform()[0], 16);
            }
        }
}

void CornerSight::write(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    now_.push_back(bits);
}

// Stores the address as two words, low half first, and never reads through it. The widening to 64
// bits comes before the shift because shifting a 32-bit value by 32 is undefined. For example,
// 0x7F1200345678 gives 0x00345678 and 0x00007F12.
void CornerSight::write(const void* pointer)
{
    const auto bits = reinterpret_cast<std::uintptr_t>(pointer);
    now_.push_back(static_cast<std::uint32_t>(bits));
    now_.push_back(static_cast<std::uint32_t>(static_cast<std::uint64_t>(bits) >> 32));
}

// A shape's render positions, their count first.
void CornerSight::write(const std::vector<Ogre::Vector4>& positions)
{
    // The count keeps neighbouring lists apart: without it a point moving from the end of one
    // shape to the start of the next could leave the same words. Three positions take 1 + 3 * 4 =
    // 13 words.
    write(static_cast<float>(positions.size()));
    // front() is undefined on an empty vector. The copy relies on each position being four floats
    // with no gap between them.
    if (!positions.empty())
        write(positions.front().ptr(), 4 * positions.size());
}

// One word per float: the list grows first, then the bytes are copied into the new end.
void CornerSight::write(const float* values, std::size_t count)
{
    const std::size_t at = now_.size();
    now_.resize(at + count);
    std::memcpy(now_.data() + at, values, count * sizeof(float));
}
