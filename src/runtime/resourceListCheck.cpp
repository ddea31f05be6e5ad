#include "runtime/resourceListCheck.h"

#include "platform/bundleFiles.h"

#include <OgreConfigFile.h>
#include <OgreStringConverter.h>

#include <algorithm>
#include <sstream>

std::vector<std::string> sectionOrder(const std::string& text)
{
    std::vector<std::string> order;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        Ogre::StringUtil::trim(line);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            const std::string name = line.substr(1, line.size() - 2);
            if (std::find(order.begin(), order.end(), name) == order.end())
                order.push_back(name);
        }
    }
    return order;
}

std::vector<ResourceEntry> resourceEntries(const Ogre::ConfigFile& list, const std::vector<std::string>& order)
{
    std::vector<ResourceEntry> entries;
    const auto& sections = list.getSettingsBySection();
    std::vector<std::string> names{""};
    names.insert(names.end(), order.begin(), order.end());
    for (const auto& [name, settings] : sections)
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    for (const std::string& name : names) {
        const auto section = sections.find(name);
        if (section == sections.end())
            continue;
        for (const auto& [type, path] : section->second)
            entries.push_back({name, type, path});
    }
    return entries;
}

std::vector<std::string> resourceListProblems(const std::vector<ResourceEntry>& entries)
{
    std::vector<std::string> problems;
    for (const ResourceEntry& entry : entries)
        if (entry.group.empty())
            problems.push_back("the entry \"" + entry.type + "=" + entry.path +
                               "\" stands before any [section] and names no resource group: it is ignored");
    return problems;
}

std::string firstMissingLocation(const std::vector<ResourceEntry>& entries, const std::string& base)
{
    for (const ResourceEntry& entry : entries) {
        if (entry.group.empty())
            continue;
        const std::string full = base + entry.path;
        const PathKind kind = pathKind(full);
        const bool present = entry.type == "Zip" ? kind == PathKind::RegularFile : kind == PathKind::Folder;
        if (!present)
            return full;
    }
    return {};
}
