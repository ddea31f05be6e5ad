#pragma once
// Mesh bounds that follow the vertices: the padded box around every engine
// vertex position, and a bounding-sphere radius of half its diagonal.

#include <OgreAxisAlignedBox.h>
#include <OgrePrerequisites.h>

#include <cstddef>
#include <vector>

// Positions are read from an interleaved stream whose vertices start every
// stride floats with x, y, z. Nothing is set for an empty stream.
void setEnclosingBounds(const Ogre::MeshPtr& mesh, const std::vector<float>& vertices, std::size_t stride);
// The same around a box already merged; nothing is set for a null box.
void setEnclosingBounds(const Ogre::MeshPtr& mesh, const Ogre::AxisAlignedBox& box);
