// What the build stages in the application bundle: every folder the shell
// registers, the plugin list and the resource list with the folders it names.

#include "app/renderOptions.h"

#include <OgreConfigFile.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const std::string kMacOS = KW_BUNDLE_DIR "/Contents/MacOS/";

bool isFolder(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

Ogre::ConfigFile read(const std::string& name, const char* separators = "\t:=")
{
    Ogre::ConfigFile file;
    file.load(kMacOS + name, separators, true);
    return file;
}

} // namespace

TEST(StagedBundle, HoldsTheRegisteredFoldersAndTheListsTheProgramReads)
{
    for (const auto& location : resourceLocations())
        EXPECT_TRUE(isFolder(kMacOS + location.folder)) << location.folder;
    for (const char* folder : {"meshes", "sdvScripts"})
        EXPECT_TRUE(isFolder(kMacOS + folder)) << folder;

    const Ogre::ConfigFile plugins = read("plugins.cfg", "=");
    EXPECT_TRUE(isFolder(plugins.getSetting("PluginFolder")));
    EXPECT_EQ(plugins.getMultiSetting("Plugin"),
              (Ogre::StringVector{"RenderSystem_GL", "Codec_STBI", "Plugin_ParticleFX"}));

    const Ogre::ConfigFile resources = read("resources.cfg");
    for (const char* group : {"SONDRAVELARES", "Custom"})
        EXPECT_EQ(resources.getSettingsBySection().count(group), 1u) << group;
    for (const auto& [group, settings] : resources.getSettingsBySection())
        for (const auto& [type, path] : settings) {
            EXPECT_EQ(type, "FileSystem") << group;
            EXPECT_TRUE(isFolder(kMacOS + path)) << group << ": " << path;
        }
}
