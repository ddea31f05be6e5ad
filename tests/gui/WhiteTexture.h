#pragma once
// The 1 x 1 white texture "gui.white" that the test materials colour.

#include <OgreHardwarePixelBuffer.h>
#include <OgreTextureManager.h>

#include <cstdint>
#include <string>

inline void createWhiteTexture(const std::string& group)
{
    Ogre::TexturePtr t = Ogre::TextureManager::getSingleton().createManual(
        "gui.white", group, Ogre::TEX_TYPE_2D, 1, 1, 0, Ogre::PF_BYTE_RGBA);
    std::uint32_t white = 0xffffffffu;
    t->getBuffer()->blitFromMemory(Ogre::PixelBox(1, 1, 1, Ogre::PF_BYTE_RGBA, &white));
}
