// What the build stages in the application bundle: every folder the shell
// registers, the plugin list and the resource list with the folders it names,
// and script objects named once.

#include "app/renderOptions.h"

#include <OgreConfigFile.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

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

// The engine refuses a second script object of one name and drops the whole
// resource group's loading with it: every material, compositor and particle
// name the bundle's scripts define must be defined once.
TEST(StagedBundle, DefinesEveryScriptObjectOnce)
{
    std::map<std::string, std::string> definedIn;
    std::vector<std::string> twice;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kMacOS)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".material" && ext != ".compositor" && ext != ".particle"))
            continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string kind, name;
            if (!(words >> kind >> name) || (kind != "material" && kind != "compositor" && kind != "particle_system"))
                continue;
            const std::string key = kind + " " + name;
            const std::string file = entry.path().lexically_relative(kMacOS).string();
            if (!definedIn.emplace(key, file).second)
                twice.push_back(key + " in " + definedIn[key] + " and " + file);
        }
    }
    EXPECT_FALSE(definedIn.empty());
    EXPECT_TRUE(twice.empty()) << ::testing::PrintToString(twice);
}
