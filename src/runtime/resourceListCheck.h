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
    std::string group; // the section; empty before the first section and under "[]"
    std::string type;  // "FileSystem" or "Zip"
    std::string path;  // relative to Contents/MacOS
    bool beforeAnySection = false;
};

// The text with its NUL bytes left out (the engine's line reader drops
// everything after one), and one sentence for each line that held any.
std::string withoutNulBytes(const std::string& text, std::vector<std::string>& problems);

// The list read from text by the engine's reader, as the program reads it.
void loadResourceList(Ogre::ConfigFile& list, const std::string& text);

// The section names in the order their headers appear in the text ("" for
// an empty header "[]").
std::vector<std::string> sectionOrder(const std::string& text);

// The entries that stand before the first section header of the text.
std::vector<ResourceEntry> entriesBeforeAnySection(const std::string& text);

// The list's entries: those outside any section first, then section by
// section in the given order. The engine's reader files the entries under
// "[]" with those outside any section; the ones not among `outside` are
// taken as standing under "[]", in its place in the order.
std::vector<ResourceEntry> resourceEntries(const Ogre::ConfigFile& list, const std::vector<std::string>& order,
                                           const std::vector<ResourceEntry>& outside);

// One sentence per entry outside any section, and one for an empty section
// header: what they hold is ignored.
std::vector<std::string> resourceListProblems(const std::vector<ResourceEntry>& entries,
                                              const std::vector<std::string>& order);

// The full path of the first location of a section that does not exist
// (a folder for "FileSystem", a file for "Zip"), or empty.
std::string firstMissingLocation(const std::vector<ResourceEntry>& entries, const std::string& base);
