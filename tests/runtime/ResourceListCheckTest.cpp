// The resource list's entries in file order and what is wrong with them.

#include "runtime/resourceListCheck.h"

#include <OgreConfigFile.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace std::string_literals;

namespace {

// Turns resource list text into entries and problems and compares both with what that text should
// give. The text goes in by three routes: parsed here into an Ogre::ConfigFile, and read raw by
// sectionOrder and entriesBeforeAnySection. resourceEntries joins the results, so all three must
// get the same text. The NUL byte test cleans its bytes first and then takes the same path, while
// the location test builds its entries by hand and looks for them on disk.
Ogre::ConfigFile parsed(const std::string& text)
{
    Ogre::ConfigFile list;
    loadResourceList(list, text);
    return list;
}

} // namespace

TEST(ResourceList, SectionsInFileOrderAndEntriesOutsideAnySection)
{
    // Zeta stands before Alpha on purpose: if the sections came back sorted by name, a.zip would
    // be entry 1 and z1 entry 2.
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
    // Entries under [] and entries before any section both carry an empty group, so the third case
    // lists FileSystem=s twice, once from each place. The stray ones come first and by type,
    // FileSystem before Zip, although the text has them the other way round. In the last case the
    // two [] blocks merge at the place of the first, e1 and e2 ahead of a, and give one problem,
    // not two.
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
        // The section order is needed beside the entries: an empty [] on its own leaves no entry
        // behind, yet must still be reported.
        const auto problems = resourceListProblems(entries, order);
        // Stops the test on a wrong count, because the loop below indexes both lists by the same
        // i. Problems are matched by position, so their order counts too.
        ASSERT_EQ(problems.size(), c.problemsNaming.size()) << c.name << ": " << testing::PrintToString(problems);
        for (std::size_t i = 0; i < problems.size(); ++i)
            EXPECT_NE(problems[i].find(c.problemsNaming[i]), std::string::npos) << c.name << ": " << problems[i];
    }
}

TEST(ResourceList, FirstLocationThatDoesNotExist)
{
    const std::string base = testing::TempDir() + "/kw-resources/";
    // The results are not looked at, so folders left by an earlier run do no harm.
    mkdir(base.c_str(), 0755);
    mkdir((base + "present").c_str(), 0755);
    const std::vector<ResourceEntry> entries = {
        {"", "FileSystem", "stray-and-ignored"},
        {"A", "FileSystem", "present"},
        {"A", "Zip", "present"}, // a folder is no zip file
        {"B", "FileSystem", "absent"},
    };
    // The stray entry names nothing on disk but is passed over for having no section. The first
    // miss is then the Zip entry: its path exists, but as a folder, and it comes before "absent".
    EXPECT_EQ(firstMissingLocation(entries, base), base + "present");
    // Without the Zip entry the search goes past the existing folder and reaches "absent"; without
    // that one too, nothing is reported.
    EXPECT_EQ(firstMissingLocation({entries[0], entries[1], entries[3]}, base), base + "absent");
    EXPECT_EQ(firstMissingLocation({entries[0], entries[1]}, base), "");
}

// The engine's line reader drops everything after a NUL byte; the list is
// read without them, each line that held one named, and nothing after it lost.
TEST(ResourceList, ALineWithANulByteIsNamedAndTheListReadOnPastIt)
{
    const struct {
        const char* name;
        // The s suffix on the literals keeps their full length; built from a plain literal, the
        // string would end at its first NUL byte.
        std::string bytes;
        std::vector<std::string> listed; // group/type=path, in order
        std::vector<std::string> problems;
    } cases[] = {
        {"inside an entry", "[A]\nFileSystem=med\0ia\nFileSystem=gone\n[B]\nZip=b.zip\n"s,
         {"A/FileSystem=media", "A/FileSystem=gone", "B/Zip=b.zip"},
         {"line 2 holds a NUL byte: the line is read without it"}},
        {"two on one line and one on a header", "[A\0]\nFileSystem=a\0\0\n[B]\nFileSystem=b"s,
         {"A/FileSystem=a", "B/FileSystem=b"},
         {"line 1 holds a NUL byte: the line is read without it",
          "line 2 holds a NUL byte: the line is read without it"}},
        {"a line of nothing else, after a comment", "# list\n\0\n[A]\nFileSystem=a\n"s, {"A/FileSystem=a"},
         {"line 2 holds a NUL byte: the line is read without it"}},
        {"no NUL byte", "[A]\nFileSystem=a\n"s, {"A/FileSystem=a"}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        // Lines are counted from 1 in the original bytes, comments included, and a line with two
        // NUL bytes is named once. The cleaned text, not c.bytes, goes to every call below.
        const std::string text = withoutNulBytes(c.bytes, problems);
        EXPECT_EQ(problems, c.problems) << c.name;
        const auto order = sectionOrder(text);
        std::vector<std::string> listed;
        for (const ResourceEntry& e : resourceEntries(parsed(text), order, entriesBeforeAnySection(text)))
            listed.push_back(e.group + "/" + e.type + "=" + e.path);
        EXPECT_EQ(listed, c.listed) << c.name;
    }
}
