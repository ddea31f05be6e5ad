/*
 * Turns the text of a resource list into ordered entries and reports what is amiss in them. The
 * engine's parsed list is a map sorted by section name, so it loses the order of the file; the raw
 * text is scanned again for headers and the two results are joined. The text passes the NUL filter
 * first, then goes to the engine's reader and to both header scans, whose results resourceEntries
 * needs. The last two functions only read the finished entries. No state is kept between calls.
 */
#include "runtime/resourceListCheck.h"

#include "platform/bundleFiles.h"

#include <OgreConfigFile.h>
#include <OgreDataStream.h>
#include <OgreStringConverter.h>

#include <algorithm>
#include <sstream>

namespace {

// Expects a trimmed line, since a blank after the bracket would fail the test. A length of 2 is
// enough, so "[]" counts as a header with an empty name.
bool isSectionHeader(const std::string& line)
{
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

} // namespace

std::string withoutNulBytes(const std::string& text, std::vector<std::string>& problems)
{
    std::string kept;
    kept.reserve(text.size());
    std::size_t line = 1;
    bool reported = false;
    for (const char c : text) {
        if (c == '\0') {
            // One message covers a whole line: "a", two NUL bytes and "b" give "ab" and a single
            // report. The flag is cleared at the next newline.
            if (!reported)
                problems.push_back("line " + std::to_string(line) +
                                   " holds a NUL byte: the line is read without it");
            reported = true;
            continue;
        }
        if (c == '\n') {
            ++line;
            reported = false;
        }
        kept += c;
    }
    return kept;
}

void loadResourceList(Ogre::ConfigFile& list, const std::string& text)
{
    // The stream reads the caller's string in place: it must not free the buffer (false) and is
    // read-only (true), which is what makes the const_cast permissible.
    Ogre::DataStreamPtr stream(
        new Ogre::MemoryDataStream(const_cast<char*>(text.data()), text.size(), false, true));
    list.load(stream, "\t:=", true);
}

std::vector<std::string> sectionOrder(const std::string& text)
{
    std::vector<std::string> order;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        Ogre::StringUtil::trim(line);
        if (isSectionHeader(line)) {
            const std::string name = line.substr(1, line.size() - 2);
            // A section opened twice keeps its first place: headers A, B, A give A, B.
            if (std::find(order.begin(), order.end(), name) == order.end())
                order.push_back(name);
        }
    }
    return order;
}

std::vector<ResourceEntry> entriesBeforeAnySection(const std::string& text)
{
    std::istringstream lines(text);
    std::string head, line;
    while (std::getline(lines, line)) {
        std::string trimmed = line;
        Ogre::StringUtil::trim(trimmed);
        if (isSectionHeader(trimmed))
            break;
        head += line + "\n";
    }
    // The head is parsed by the same reader as the whole list, so type and path come out spelled
    // alike and resourceEntries can match them by equality.
    Ogre::ConfigFile list;
    loadResourceList(list, head);
    std::vector<ResourceEntry> outside;
    for (const auto& [name, settings] : list.getSettingsBySection())
        for (const auto& [type, path] : settings)
            outside.push_back({"", type, path, true});
    return outside;
}

std::vector<ResourceEntry> resourceEntries(const Ogre::ConfigFile& list, const std::vector<std::string>& order,
                                           const std::vector<ResourceEntry>& outside)
{
    const auto& sections = list.getSettingsBySection();
    std::vector<ResourceEntry> entries = outside;
    std::vector<std::string> names = order;
    // Sections known only to the reader go last. The empty name is left out here, because without
    // a "[]" header its entries are just those already copied from outside.
    for (const auto& [name, settings] : sections)
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    for (const std::string& name : names) {
        const auto section = sections.find(name);
        if (section == sections.end())
            continue;
        // Each outside entry cancels one equal entry of the empty section. With "Zip=a.zip" both
        // before the first header and under "[]", the section holds two: the first is cancelled,
        // the second is added.
        std::vector<ResourceEntry> listedAlready = name.empty() ? outside : std::vector<ResourceEntry>{};
        for (const auto& setting : section->second) {
            const auto same = std::find_if(listedAlready.begin(), listedAlready.end(), [&](const ResourceEntry& e) {
                return e.type == setting.first && e.path == setting.second;
            });
            if (same != listedAlready.end())
                listedAlready.erase(same);
            else
                entries.push_back({name, setting.first, setting.second});
        }
    }
    return entries;
}

std::vector<std::string> resourceListProblems(const std::vector<ResourceEntry>& entries,
                                              const std::vector<std::string>& order)
{
    std::vector<std::string> problems;
    for (const ResourceEntry& entry : entries)
        if (entry.beforeAnySection)
            problems.push_back("the entry \"" + entry.type + "=" + entry.path +
                               "\" stands before any [section] and names no resource group: it is ignored");
    // The order holds a name once at most, so several "[]" headers still give one sentence.
    if (std::find(order.begin(), order.end(), "") != order.end())
        problems.push_back("the section header \"[]\" names no resource group: the entries under it are ignored");
    return problems;
}

std::string firstMissingLocation(const std::vector<ResourceEntry>& entries, const std::string& base)
{
    for (const ResourceEntry& entry : entries) {
        // Entries without a group are never registered, so a missing path among them is no reason
        // to stop.
        if (entry.group.empty())
            continue;
        const std::string full = base + entry.path;
        const PathKind kind = pathKind(full);
        // Every type other than "Zip" is expected to be a folder.
        const bool present = entry.type == "Zip" ? kind == PathKind::RegularFile : kind == PathKind::Folder;
        if (!present)
            return full;
    }
    return {};
}
