#pragma once
// The entries of the bundle's resource list in file order, and what is wrong
// with them. Kept apart from the engine calls so that it can be tested on
// plain text.

#include <string>
#include <vector>

namespace Ogre {
class ConfigFile;
}

struct ResourceEntry {
    std::string group; // the section; empty for an entry before the first section
    std::string type;  // "FileSystem" or "Zip"
    std::string path;  // relative to Contents/MacOS
};

// The section names in the order their headers appear in the text.
std::vector<std::string> sectionOrder(const std::string& text);

// The list's entries, section by section in the given order; entries outside
// any section come first, with an empty group.
std::vector<ResourceEntry> resourceEntries(const Ogre::ConfigFile& list, const std::vector<std::string>& order);

// One sentence per entry that will be ignored (outside any section).
std::vector<std::string> resourceListProblems(const std::vector<ResourceEntry>& entries);

// The full path of the first location of a section that does not exist
// (a folder for "FileSystem", a file for "Zip"), or empty.
std::string firstMissingLocation(const std::vector<ResourceEntry>& entries, const std::string& base);
