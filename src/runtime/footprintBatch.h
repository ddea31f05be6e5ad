#pragma once
// The minimap's footprints drawn together: one hand-made object with a
// section for each of their materials, into which the fans of all footprints
// are laid as the frame left their render positions, just before the minimap
// is drawn. The footprints stay shapes of the mesh manager (moved, projected
// and named as before); their own entities are hidden. The picture is the one
// they drew themselves, in one draw per material instead of one per shape.

#include <OgrePrerequisites.h>

#include <string>
#include <vector>

class sdvFan;

class FootprintBatch {
public:
    // The owner clears the batch while the footprints and the scene live.
    FootprintBatch() = default;
    FootprintBatch(const FootprintBatch&) = delete;
    FootprintBatch& operator=(const FootprintBatch&) = delete;

    // Takes over drawing the footprints (each drawn, with its entity), whose
    // entities it hides: the object, named name, hangs under parent, seen by
    // the visibility mask. An earlier batch is cleared first.
    void take(const std::vector<sdvFan*>& footprints, Ogre::SceneManager* manager, Ogre::SceneNode* parent,
              const std::string& name, Ogre::uint32 visibility);
    // Lays the footprints' render positions into the object.
    void refresh();
    // Destroys the object and lets the footprints go.
    void clear();

    // The object (null without footprints) and the footprints it draws.
    const Ogre::ManualObject* object() const { return object_; }
    const std::vector<sdvFan*>& footprints() const { return footprints_; }

private:
    struct Section {
        std::vector<sdvFan*> fans;
        std::vector<float> vertices; // position, normal, texture coordinates: the footprints' own layout
    };
    void write(const Section& section);

    std::vector<sdvFan*> footprints_;
    std::vector<Section> sections_;
    Ogre::SceneManager* manager_ = nullptr;
    Ogre::SceneNode* node_ = nullptr;
    Ogre::ManualObject* object_ = nullptr;
};
