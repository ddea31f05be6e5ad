// The resource list's entries in file order and what is wrong with them.

#include "runtime/resourceListCheck.h"

#include <OgreConfigFile.h>
#include <OgreDataStream.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

Ogre::ConfigFile parsed(const std::string& text)
{
    Ogre::ConfigFile list;
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(const_cast<char*>(text.data()), text.size(), false, true));
    list.load(stream, "\t:=", true);
    return list;
}

} // namespace

TEST(ResourceList, SectionsInFileOrderAndEntriesOutsideAnySection)
{
    const std::string text = "FileSystem=stray\n[Zeta]\nFileSystem=z1\nFileSystem=z2\n[Alpha]\nZip=a.zip\n";
    const auto entries = resourceEntries(parsed(text), sectionOrder(text), entriesBeforeAnySection(text));
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].group, "");
    EXPECT_EQ(entries[0].path, "stray");
    EXPECT_EQ(entries[1].group, "Zeta");
    EXPECT_EQ(entries[1].path, "z1");
    EXPECT_EQ(entries[2].path, "z2");
    EXPECT_EQ(entries[3].group, "Alpha");
    EXPECT_EQ(entries[3].type, "Zip");

    const auto problems = resourceListProblems(entries, sectionOrder(text));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("FileSystem=stray"), std::string::npos) << problems[0];
}

TEST(ResourceList, AnEmptySectionHeaderIsASectionWithAnEmptyName)
{
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> listed; // group/type=path, in order
        std::vector<std::string> problemsNaming;
    } cases[] = {
        {"entries under []", "[A]\nFileSystem=a\n[]\nFileSystem=e1\nZip=e2.zip\n[B]\nFileSystem=b\n",
         {"A/FileSystem=a", "/FileSystem=e1", "/Zip=e2.zip", "B/FileSystem=b"}, {"\"[]\""}},
        {"[] first, with blanks around its header", "  []  \nFileSystem=e\n[A]\nFileSystem=a\n",
         {"/FileSystem=e", "A/FileSystem=a"}, {"\"[]\""}},
        {"entries before any section and under []", "Zip=s.zip\nFileSystem=s\n[]\nFileSystem=e\nFileSystem=s\n",
         {"/FileSystem=s", "/Zip=s.zip", "/FileSystem=e", "/FileSystem=s"},
         {"\"FileSystem=s\" stands before any [section]", "\"Zip=s.zip\" stands before any [section]", "\"[]\""}},
        {"an empty [] on its own", "[]\n[A]\nFileSystem=a\n", {"A/FileSystem=a"}, {"\"[]\""}},
        {"[] twice", "[]\nFileSystem=e1\n[A]\nFileSystem=a\n[]\nFileSystem=e2\n",
         {"/FileSystem=e1", "/FileSystem=e2", "A/FileSystem=a"}, {"\"[]\""}},
    };
    for (const auto& c : cases) {
        const auto order = sectionOrder(c.text);
        const auto entries = resourceEntries(parsed(c.text), order, entriesBeforeAnySection(c.text));
        std::vector<std::string> listed;
        for (const ResourceEntry& e : entries)
            listed.push_back(e.group + "/" + e.type + "=" + e.path);
        EXPECT_EQ(listed, c.listed) << c.name;
        const auto problems = resourceListProblems(entries, order);
        ASSERT_EQ(problems.size(), c.problemsNaming.size()) << c.name << ": " << testing::PrintToString(problems);
        for (std::size_t i = 0; i < problems.size(); ++i)
            EXPECT_NE(problems[i].find(c.problemsNaming[i]), std::string::npos) << c.name << ": " << problems[i];
    }
}

TEST(ResourceList, FirstLocationThatDoesNotExist)
{
    const std::string base = testing::TempDir() + "/kw-resources/";
    mkdir(base.c_str(), 0755);
    mkdir((base + "present").c_str(), 0755);
    const std::vector<ResourceEntry> entries = {
        {"", "FileSystem", "stray-and-ignored"},
        {"A", "FileSystem", "present"},
        {"A", "Zip", "present"}, // a folder is no zip file
        {"B", "FileSystem", "absent"},
    };
    EXPECT_EQ(firstMissingLocation(entries, base), base + "present");
    EXPECT_EQ(firstMissingLocation({entries[0], entries[1], entries[3]}, base), base + "absent");
    EXPECT_EQ(firstMissingLocation({entries[0], entries[1]}, base), "");
}
