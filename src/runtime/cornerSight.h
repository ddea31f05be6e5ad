#pragma once
// What the corner views' cameras are shown, written down as exact bits, so
// that a corner is drawn again only when its picture would change: the
// heading it is turned by, the scene's fog and ambient light, and every
// visible object its visibility mask sees (a shape's render positions, an
// engine mesh's place, a light's place and colours, and the materials they
// wear). Anything whose look changes on its own (particles, billboards,
// animated meshes or textures, objects of other kinds) makes every frame a
// changed one.

#include <OgrePrerequisites.h>
#include <OgreVector.h>

#include <cstdint>
#include <vector>

class FootprintBatch;
class sdvShape;

class CornerSight {
public:
    struct Scene {
        Ogre::SceneManager* manager;
        const std::vector<sdvShape*>& shapes; // the shapes whose entities live in the "Custom" group
        std::vector<const Ogre::SceneNode*> hidden; // hidden while the corners are drawn: left out
        const FootprintBatch* footprints = nullptr;  // its object shows its footprints' render positions
    };

    // Writes down what the mask sees now, the views turned by yaw (radians);
    // true when it differs from what was last written down (always, the
    // first time and after forget()).
    bool changed(const Scene& scene, Ogre::uint32 mask, float yaw);
    // The next changed() is true whatever it sees.
    void forget() { known_ = false; }

private:
    void writeShapes(const Scene& scene, Ogre::uint32 mask);
    void writeNode(const Scene& scene, const Ogre::SceneNode& node, Ogre::uint32 mask);
    void writeObject(const Ogre::MovableObject& object);
    void writeMaterial(const Ogre::Material* material);
    void write(float value);
    void write(const void* pointer);
    void write(const float* values, std::size_t count);
    void write(const std::vector<Ogre::Vector4>& positions);

    std::vector<std::uint32_t> now_, drawn_;
    long customEntities_ = 0, shapeEntities_ = 0;
    bool restless_ = false; // something seen changes on its own
    bool known_ = false;
};
