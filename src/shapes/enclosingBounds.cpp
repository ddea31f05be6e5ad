/*
 * Merges vertex positions into a box and hands it to the second overload, which sets both bounds.
 */
#include "shapes/enclosingBounds.h"

#include <OgreAxisAlignedBox.h>
#include <OgreMesh.h>

void setEnclosingBounds(const Ogre::MeshPtr& mesh, const std::vector<float>& vertices, std::size_t stride)
{
    if (!mesh || stride < 3 || vertices.size() < stride)
        return;
    Ogre::AxisAlignedBox box;
    // An incomplete vertex at the tail is skipped: 20 floats at stride 8 give two vertices.
    for (std::size_t i = 0; i + stride <= vertices.size(); i += stride)
        box.merge(Ogre::Vector3(vertices[i], vertices[i + 1], vertices[i + 2]));
    setEnclosingBounds(mesh, box);
}

void setEnclosingBounds(const Ogre::MeshPtr& mesh, const Ogre::AxisAlignedBox& box)
{
    if (!mesh || box.isNull())
        return;
    mesh->_setBounds(box, true);
    // Sides 2, 2 and 1 have diagonal 3, so the radius is 1.5.
    mesh->_setBoundingSphereRadius((box.getMaximum() - box.getMinimum()).length() / 2);
}
