#include "platform/bundleFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

TEST(BundleFiles, EachKindOfUnreadableListIsNamed)
{
    const std::string dir = testing::TempDir() + "/kw-bundle-files";
    mkdir(dir.c_str(), 0755);
    std::ofstream(dir + "/plugins.cfg") << "Plugin=x\n";
    mkdir((dir + "/folder.cfg").c_str(), 0755);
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
