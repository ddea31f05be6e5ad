#pragma once
// The staged bundle's generated textures as the program's image codec reads
// them, for the media tests: an engine root with the image codec of its own,
// and read(file) from the bundle's texture folder. Included by one source
// file of a test program, which defines KW_BUNDLE_DIR and KW_OGRE_PLUGIN_DIR.

#include <gtest/gtest.h>

#include <OgreDataStream.h>
#include <OgreImage.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>

#include <fstream>
#include <memory>
#include <string>

// In the sanitizer build: the engine's image codec allocates the pixels with
// malloc and its image frees them with delete[], which is the engine's affair,
// not this test's.
extern "C" const char* __asan_default_options()
{
    return "alloc_dealloc_mismatch=0";
}

class StagedTextureTest : public ::testing::Test {
protected:
    explicit StagedTextureTest(const std::string& logName)
    {
        log_->createLog(logName, true, false, true);
        root_ = std::make_unique<Ogre::Root>("", "", "");
        root_->loadPlugin(KW_OGRE_PLUGIN_DIR "/Codec_STBI");
    }
    static Ogre::Image read(const std::string& file)
    {
        auto* in = new std::ifstream(KW_BUNDLE_DIR "/Contents/MacOS/mediaSondravela/textures/" + file, std::ios::binary);
        Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(file, in, true));
        Ogre::Image image;
        image.load(stream, file.substr(file.rfind('.') + 1));
        return image;
    }

private:
    std::unique_ptr<Ogre::LogManager> log_ = std::make_unique<Ogre::LogManager>();
    std::unique_ptr<Ogre::Root> root_;
};
