#include "app/pluginList.h"

#include <OgreConfigFile.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>

#include <stdexcept>

void loadPluginList(Ogre::Root& root, const std::string& path)
{
    Ogre::ConfigFile list;
    try {
        list.load(path);
    } catch (const Ogre::Exception&) {
        // As the engine does: no list, no plugins; the render-system choice reports it.
        Ogre::LogManager::getSingleton().logError(path + " not found, no plugins loaded");
        return;
    }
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
