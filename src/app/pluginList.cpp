#include "app/pluginList.h"

#include "platform/bundleFiles.h"

#include <OgreConfigFile.h>
#include <OgreRoot.h>

#include <stdexcept>

void loadPluginList(Ogre::Root& root, const std::string& path)
{
    // Checked first: the engine's reader takes a missing list for an empty
    // one and never returns from a folder.
    requireReadableFile(path, "the plugin list");
    Ogre::ConfigFile list;
    list.load(path);
    std::string folder = list.getSetting("PluginFolder");
    if (folder.empty())
        folder = ".";
    if (folder.back() != '/')
        folder += '/';
    for (const std::string& plugin : list.getMultiSetting("Plugin")) {
        try {
            root.loadPlugin(folder + plugin);
        } catch (const Ogre::Exception& e) {
            throw std::runtime_error(e.getFullDescription());
        }
    }
}
