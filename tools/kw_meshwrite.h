#pragma once
// The media generator's mesh writer: one submesh with its own vertices
// (position, normal, one texture coordinate) and a 16-bit triangle list,
// written through the engine's mesh serializer as folder/name. The mesh keeps
// the material's name only when that material exists here; the bundle's
// scripts define it, so a stand-in is made. A hardware buffer manager must
// stand while it runs.

#include <OgreAxisAlignedBox.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreSubMesh.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace kwmedia {

struct MeshVertex {
    float x, y, z, nx, ny, nz, u, v;
};

inline void writeMesh(const std::string& folder, const std::string& name, const MeshVertex* vertices,
                      std::size_t vertexCount, const std::uint16_t* triangles, std::size_t indexCount,
                      const std::string& material, const Ogre::AxisAlignedBox& bounds, float radius)
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, "General");
    Ogre::SubMesh* sub = mesh->createSubMesh();
    sub->useSharedVertices = false;
    sub->vertexData = new Ogre::VertexData();
    sub->vertexData->vertexCount = vertexCount;
    Ogre::VertexDeclaration* decl = sub->vertexData->vertexDeclaration;
    std::size_t offset = 0;
    offset += decl->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_POSITION).getSize();
    offset += decl->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_NORMAL).getSize();
    decl->addElement(0, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
    auto& buffers = Ogre::HardwareBufferManager::getSingleton();
    Ogre::HardwareVertexBufferSharedPtr vb =
        buffers.createVertexBuffer(sizeof(MeshVertex), vertexCount, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    vb->writeData(0, vb->getSizeInBytes(), vertices, true);
    sub->vertexData->vertexBufferBinding->setBinding(0, vb);
    Ogre::HardwareIndexBufferSharedPtr ib = buffers.createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_16BIT, indexCount, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    ib->writeData(0, ib->getSizeInBytes(), triangles, true);
    sub->indexData->indexBuffer = ib;
    sub->indexData->indexCount = indexCount;
    if (!Ogre::MaterialManager::getSingleton().resourceExists(material, "General"))
        Ogre::MaterialManager::getSingleton().create(material, "General");
    sub->setMaterialName(material);
    mesh->_setBounds(bounds);
    mesh->_setBoundingSphereRadius(radius);
    Ogre::MeshSerializer().exportMesh(mesh.get(), folder + "/" + name);
    Ogre::MeshManager::getSingleton().remove(mesh);
}

} // namespace kwmedia
