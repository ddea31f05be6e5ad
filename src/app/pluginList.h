#pragma once
// Loads the plugins named by a plugin list ("PluginFolder=" and "Plugin="
// lines) into a root that was made without one.
//
// The root does not read the list itself: a plugin that fails while the
// root's constructor loads it is unloaded again before anyone can catch its
// exception, and that exception's code goes with it. Loaded here, a failing
// plugin stays loaded while its error is turned into a std::runtime_error
// that carries the engine's full description. A list that is missing or not
// a readable file raises BundleError naming it.

#include <string>

namespace Ogre {
class Root;
}

void loadPluginList(Ogre::Root& root, const std::string& path);
