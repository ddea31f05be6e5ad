// The bundle's resource list: one section per resource group, one location
// per entry ("type" separator "path under Contents/MacOS"), read on the main
// window's first frame.

#include "runtime/sdvListener.h"

#include "platform/bundleFiles.h"
#include "platform/plimoMacBundlePath.h"
#include "runtime/resourceListCheck.h"

#include <OgreConfigFile.h>
#include <OgreResourceGroupManager.h>

#include <cstdio>
#include <fstream>
#include <sstream>

void sdvListener::setupSdvResources()
{
    const std::string base = macBundlePath_plimo() + "/Contents/MacOS/";
    const std::string path = base + "resources.cfg";
    requireReadableFile(path, "the resource list");
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::vector<std::string> problems;
    const std::string text = withoutNulBytes(bytes.str(), problems);
    Ogre::ConfigFile list;
    loadResourceList(list, text);

    const std::vector<std::string> order = sectionOrder(text);
    const std::vector<ResourceEntry> entries = resourceEntries(list, order, entriesBeforeAnySection(text));
    for (const std::string& problem : resourceListProblems(entries, order))
        problems.push_back(problem);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "KleinWalk: %s: %s\n", path.c_str(), problem.c_str());
    if (const std::string missing = firstMissingLocation(entries, base); !missing.empty())
        throw BundleError(path + " names the location " + missing + ", which does not exist");

    // Every group lives in the global pool, as the shell's own do: the
    // engine's lookups that default to the general group (overlay materials,
    // fonts, sky boxes) then find what these groups hold.
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    for (const ResourceEntry& entry : entries) {
        if (entry.group.empty())
            continue;
        if (!groups.resourceGroupExists(entry.group))
            groups.createResourceGroup(entry.group, true);
        groups.addResourceLocation(base + entry.path, entry.type, entry.group, false);
    }
    for (const char* group : {"SONDRAVELARES", "Custom"})
        if (!groups.resourceGroupExists(group))
            groups.createResourceGroup(group, true);
    groups.initialiseResourceGroup("SONDRAVELARES");
    groups.initialiseResourceGroup("Custom");
}
