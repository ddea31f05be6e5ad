#pragma once
// The staged bundle's generated textures read back as the program's image
// codec reads them, without a window: a fixture with an engine root and the
// codec loaded. The test target defines KW_BUNDLE_DIR and KW_OGRE_PLUGIN_DIR.

#include <gtest/gtest.h>

#include <OgreDataStream.h>
#include <OgreImage.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>

#include <fstream>
#include <memory>
#include <string>

class StagedImages : public ::testing::Test {
protected:
    StagedImages()
    {
        log_->createLog("staged-images.log", true, false, true);
        root_ = std::make_unique<Ogre::Root>("", "", "");
        root_->loadPlugin(KW_OGRE_PLUGIN_DIR "/Codec_STBI");
    }

    // A file of the bundle's world textures folder.
    static Ogre::Image read(const std::string& file)
    {
        auto* in = new std::ifstream(KW_BUNDLE_DIR "/Contents/MacOS/mediaSondravela/textures/" + file,
                                     std::ios::binary);
        Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(file, in, true));
        Ogre::Image image;
        image.load(stream, file.substr(file.rfind('.') + 1));
        return image;
    }

private:
    std::unique_ptr<Ogre::LogManager> log_ = std::make_unique<Ogre::LogManager>();
    std::unique_ptr<Ogre::Root> root_;
};
