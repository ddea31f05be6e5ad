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
    const auto entries = resourceEntries(parsed(text), sectionOrder(text));
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].group, "");
    EXPECT_EQ(entries[0].path, "stray");
    EXPECT_EQ(entries[1].group, "Zeta");
    EXPECT_EQ(entries[1].path, "z1");
    EXPECT_EQ(entries[2].path, "z2");
    EXPECT_EQ(entries[3].group, "Alpha");
    EXPECT_EQ(entries[3].type, "Zip");

    const auto problems = resourceListProblems(entries);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("FileSystem=stray"), std::string::npos) << problems[0];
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
