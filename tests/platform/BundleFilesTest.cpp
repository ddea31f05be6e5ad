/*
 * Checks the wording of unreadableFileReason and unwritableFileReason for different kinds of path,
 * and that requireReadableFile throws for a folder but not for a readable file. Each test sets up
 * its own folder under the test temp directory and walks a table of cases, where an empty reason
 * means that the file can be used.
 */
#include "platform/bundleFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

TEST(BundleFiles, EachKindOfUnreadableListIsNamed)
{
    const std::string dir = testing::TempDir() + "/kw-bundle-files";
    // On a second run the folder is there already and mkdir just fails, so its result is not
    // checked.
    mkdir(dir.c_str(), 0755);
    std::ofstream(dir + "/plugins.cfg") << "Plugin=x\n";
    mkdir((dir + "/folder.cfg").c_str(), 0755);
    // The message is label, space, path, space, reason, so the empty path leaves two spaces in a
    // row.
    const struct {
        const char* name;
        std::string path;
        std::string reason;
    } cases[] = {
        {"a readable file", dir + "/plugins.cfg", ""},
        {"a missing file", dir + "/missing.cfg", "the list " + dir + "/missing.cfg does not exist"},
        {"a folder", dir + "/folder.cfg", "the list " + dir + "/folder.cfg is a folder, not a file"},
        {"a device", "/dev/null", "the list /dev/null is not a regular file"},
        {"no path at all", "", "the list  does not exist"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unreadableFileReason(c.path, "the list"), c.reason) << c.name;
    EXPECT_NO_THROW(requireReadableFile(dir + "/plugins.cfg", "the list"));
    EXPECT_THROW(requireReadableFile(dir + "/folder.cfg", "the list"), BundleError);
}

TEST(BundleFiles, EachKindOfUnwritableFileIsNamedWithItsReason)
{
    const std::string dir = testing::TempDir() + "/kw-bundle-writes";
    mkdir(dir.c_str(), 0755);
    std::ofstream(dir + "/Ogre.log") << "kept\n";
    mkdir((dir + "/folder.log").c_str(), 0755);
    // The words in brackets are the system's own texts for EISDIR and ENOENT.
    const struct {
        const char* name;
        std::string path;
        std::string reason;
    } cases[] = {
        {"a file there already", dir + "/Ogre.log", ""},
        {"a file not there yet", dir + "/new.log", ""},
        {"a folder", dir + "/folder.log", "the log " + dir + "/folder.log cannot be written (Is a directory)"},
        {"in a missing folder", dir + "/missing/x.log",
         "the log " + dir + "/missing/x.log cannot be written (No such file or directory)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unwritableFileReason(c.path, "the log"), c.reason) << c.name;
    // A check that opened the file with truncation would leave the line empty here.
    std::ifstream kept(dir + "/Ogre.log");
    std::string line;
    std::getline(kept, line);
    EXPECT_EQ(line, "kept") << "appending leaves what the file holds";
}
