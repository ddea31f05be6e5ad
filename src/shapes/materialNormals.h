#pragma once
// Whether drawing with a material reads the vertex normals: some pass of it is
// lit, runs a GPU program, or makes texture coordinates from an environment
// map. Every technique counts, whichever the engine picks. Unlit passes with
// fixed texture coordinates never read a normal.

namespace Ogre {
class Entity;
class Material;
}

bool materialReadsNormals(const Ogre::Material& material);

// The same for the material the entity's first sub-entity draws with now;
// true when there is no such material.
bool entityReadsNormals(const Ogre::Entity* entity);
