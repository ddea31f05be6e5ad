/*
 * Merges the triangles of many fans into one manual object with a section per material, while the
 * fans' own entities stay hidden. take copies the fans' engine vertices and builds the object,
 * refresh overwrites just the positions in those copies and sends the sections again, and clear
 * destroys the object and shows the entities. Index s means the same material in sections_ and in
 * the Ogre object, which refresh relies on. The fans are held by bare pointers that clear still
 * follows, so it must run before a fan is deleted.
 */
#include "runtime/footprintBatch.h"

#include "shapes/kinds/sdvFan.h"

#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreMaterial.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include <algorithm>

namespace {

constexpr std::size_t kFloats = sdvShape::kFloatsPerVertex;

std::size_t engineVertexCount(const sdvFan& fan) { return fan.engineVertices.size() / kFloats; }

} // namespace

void FootprintBatch::take(const std::vector<sdvFan*>& footprints, Ogre::SceneManager* manager,
                          Ogre::SceneNode* parent, const std::string& name, Ogre::uint32 visibility)
{
    clear();
    // Each footprint keeps the material its own entity shows (the engine's
    // default one where its material is missing).
    std::vector<Ogre::MaterialPtr> materials;
    for (sdvFan* fan : footprints) {
        if (!fan || !fan->entity || fan->entity->getNumSubEntities() == 0 || engineVertexCount(*fan) == 0)
            continue;
        fan->entity->setVisible(false);
        footprints_.push_back(fan);
        const Ogre::MaterialPtr& material = fan->entity->getSubEntity(0)->getMaterial();
        // A new material gives s == materials.size(), so materials and sections_ grow together and
        // share indices. Fans with materials A, B, A land in sections 0, 1, 0.
        const auto s = static_cast<std::size_t>(std::find(materials.begin(), materials.end(), material) -
                                                materials.begin());
        if (s == materials.size()) {
            materials.push_back(material);
            sections_.emplace_back();
        }
        Section& section = sections_[s];
        section.fans.push_back(fan);
        // Texture coordinates and normals stay as the footprint's draw laid them out.
        section.vertices.insert(section.vertices.end(), fan->engineVertices.begin(), fan->engineVertices.end());
    }
    if (sections_.empty() || !manager || !parent)
        return;
    manager_ = manager;
    object_ = manager->createManualObject(name);
    object_->setDynamic(true);
    object_->setCastShadows(false);
    object_->setQueryFlags(0);
    object_->setVisibilityFlags(visibility);
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        object_->estimateVertexCount(sections_[s].vertices.size() / kFloats);
        object_->begin(materials[s], Ogre::RenderOperation::OT_TRIANGLE_LIST);
        write(sections_[s]);
    }
    // The node adds no offset or rotation, so the positions are read in the space of parent.
    node_ = parent->createChildSceneNode(name + "Node", Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    node_->attachObject(object_);
}

void FootprintBatch::refresh()
{
    if (!object_)
        return;
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        Section& section = sections_[s];
        // out walks the section's array fan by fan, in the order take appended them.
        float* out = section.vertices.data();
        for (sdvFan* fan : section.fans) {
            const std::vector<Ogre::Vector4>& positions = fan->shownPositions();
            const std::size_t count = engineVertexCount(*fan);
            // A fan whose vertex count no longer matches its mesh keeps its
            // earlier place, as its own mesh would.
            if (sdvFan::slotCount(positions.size()) == count)
                for (std::size_t i = 0; i < count; ++i) {
                    const Ogre::Vector4& p = positions[sdvFan::slotVertex(i, positions.size())];
                    out[i * kFloats] = p.x;
                    out[i * kFloats + 1] = p.y;
                    out[i * kFloats + 2] = p.z;
                }
            // Moves on even when the fan was skipped, or the next fan would write into its slots.
            out += count * kFloats;
        }
        object_->beginUpdate(s);
        write(section);
    }
}

// Sends one section and closes it. The caller must have opened it with begin or beginUpdate;
// position starts each vertex, so it comes before the normal and texture coordinates.
void FootprintBatch::write(const Section& section)
{
    for (std::size_t v = 0; v < section.vertices.size(); v += kFloats) {
        const float* f = section.vertices.data() + v;
        object_->position(f[0], f[1], f[2]);
        object_->normal(f[3], f[4], f[5]);
        object_->textureCoord(f[6], f[7]);
    }
    object_->end();
}

void FootprintBatch::clear()
{
    if (object_ && manager_) {
        if (node_) {
            node_->detachAllObjects();
            manager_->destroySceneNode(node_);
        }
        manager_->destroyManualObject(object_);
    }
    object_ = nullptr;
    node_ = nullptr;
    manager_ = nullptr;
    for (sdvFan* fan : footprints_)
        if (fan->entity)
            fan->entity->setVisible(true);
    footprints_.clear();
    sections_.clear();
}
