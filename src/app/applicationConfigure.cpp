// Render-system choice and options, and the resource folders of the bundle.

#include "app/ExampleApplication.h"

#include "geometry/printFlushed.h"
#include "platform/plimoMacBundlePath.h"

#include <OgreLogManager.h>
#include <OgreRenderSystem.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>

#include <cstdio>

// Collects the option names the render system reports, lets offeredOptions drop the rest of the
// set, then logs and sets what remains. With echo on, each pair also goes to standard output. The
// filter compares names only, so a value the system does not accept still reaches setConfigOption.
void ExampleApplication::applyOptions(Ogre::RenderSystem* renderSystem, const OptionSet& set, bool echo)
{
    // Options this render system does not know would throw: only the ones
    // it offers are applied, in the set's order.
    std::vector<std::string> offered;
    for (const auto& option : renderSystem->getConfigOptions())
        offered.push_back(option.first);
    for (const auto& [name, value] : offeredOptions(set, offered)) {
        Ogre::LogManager::getSingleton().logMessage(name + " " + value);
        if (echo)
            std::printf("\n%s %s", name.c_str(), value.c_str());
        renderSystem->setConfigOption(name, value);
    }
}

// Opens the window with the options already set on renderSystem, and tries a second time without
// antialiasing if the engine throws. An exception from the second try goes to the caller.
Ogre::RenderWindow* ExampleApplication::openWindow(Ogre::RenderSystem* renderSystem)
{
    try {
        return mRoot->initialise(true, "OGRE Render Window", Ogre::BLANKSTRING);
    } catch (const Ogre::Exception& e) {
        // The options are read back to see which FSAA value was in force. With "4" the retry asks
        // for something different and may succeed; with "0", or with no such option, it would
        // repeat the same request, so the first exception is passed on.
        const auto& options = renderSystem->getConfigOptions();
        auto fsaa = options.find("FSAA");
        if (fsaa == options.end() || fsaa->second.currentValue == "0")
            throw;
        const std::string line = "FSAA " + fsaa->second.currentValue +
                                 " gives no window here, opening it with FSAA 0 (" + e.getDescription() + ")";
        Ogre::LogManager::getSingleton().logMessage(line);
        std::printf("\n%s\n", line.c_str());
        renderSystem->setConfigOption("FSAA", "0");
        return mRoot->initialise(true, "OGRE Render Window", Ogre::BLANKSTRING);
    }
}

// Runs one phase's render-system set-up: builds both option sets, picks a render system, applies
// the matching set, makes the system current and opens the phase's window. Returns false only when
// chooseRenderSystem finds no usable name; engine errors leave as exceptions.
bool ExampleApplication::configurePlimo(int phase)
{
    mConfigNames.push_back("Ugh!");
    const StartupChoices choices{mVideoMode, mFullScreen, mFsaa};
    // The set is stored under the name just pushed and read back below through front(). Repeated
    // calls push the same name and overwrite its set, so front() finds the current phase's values
    // as long as this name is the first in the list.
    mOpenGLOptionSets[mConfigNames.back()] = openGLOptionSet(phase, choices);
    mDirect3DOptionSets[mConfigNames.back()] = direct3D9OptionSet(phase, choices);

    printFlushed("plimoConfig 01\n");
    const Ogre::RenderSystemList renderers = Ogre::Root::getSingleton().getAvailableRenderers();
    printFlushed("plimoConfig 02\n");

    std::vector<std::string> names;
    for (const Ogre::RenderSystem* rs : renderers)
        names.push_back(rs->getName());
    const int chosen = chooseRenderSystem(names);
    // The sign test must come first: -1 cast to std::size_t would index far outside names.
    const bool direct3D = chosen >= 0 && names[static_cast<std::size_t>(chosen)] == kDirect3D9RenderSystem;
    // With Direct3D the listing stops at the chosen entry, otherwise it covers all names. If
    // Direct3D 9 stands at index 1 of three, two lines are printed.
    const std::size_t listed = direct3D ? static_cast<std::size_t>(chosen) + 1 : names.size();
    for (std::size_t i = 0; i < listed; ++i)
        std::printf("\nRENDERER %s", names[i].c_str());
    if (chosen < 0) {
        // Flushed so that the renderer lines come out before the message on the unbuffered
        // standard error.
        std::fflush(stdout);
        std::fprintf(stderr,
                     "KleinWalk: no usable render system: the plugin list %s names neither \"%s\" nor \"%s\"\n",
                     (mResourcePath + "plugins.cfg").c_str(), kDirect3D9RenderSystem, kOpenGLRenderSystem);
        return false;
    }
    printFlushed(direct3D ? "plimoConfig DirectSelected 02\n" : "plimoConfig OGLSelected 02\n");
    Ogre::RenderSystem* renderSystem = renderers[static_cast<std::size_t>(chosen)];
    printFlushed("plimoConfig 02\n");

    if (direct3D) {
        applyOptions(renderSystem, mDirect3DOptionSets[mConfigNames.front()], false);
        printFlushed("plimoConfig Direct\n");
    } else {
        applyOptions(renderSystem, mOpenGLOptionSets[mConfigNames.front()], true);
        printFlushed("plimoConfig OpenGL\n");
    }
    printFlushed("plimoConfig Almost\n");
    // The engine's initialise, called in openWindow, needs a current render system and builds the
    // window from its options, so both steps above come first.
    Ogre::Root::getSingleton().setRenderSystem(renderSystem);
    if (phase == kMainPhase || phase == kStartupPhase) {
        Ogre::RenderWindow* window = openWindow(renderSystem);
        (phase == kMainPhase ? mWindow : mWindow2) = window;
    }
    printFlushed("plimoConfig D0ne\n");
    return true;
}

void ExampleApplication::setupResources()
{
    // Every group is made in the global pool before its folders are added:
    // the engine's lookups by name that default to "General" (overlay
    // materials and fonts among them) then find what these groups hold.
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    const std::string base = macBundlePath_plimo() + "/Contents/MacOS/";
    for (const ResourceLocation& location : resourceLocations()) {
        // Several rows share a group, and creating a group that exists throws, so only a group's
        // first row creates it.
        if (!groups.resourceGroupExists(location.group))
            groups.createResourceGroup(location.group, true);
        // The last argument turns recursion off: a subfolder is searched only if it has a row of
        // its own.
        groups.addResourceLocation(base + location.folder, "FileSystem", location.group, false);
    }
}
