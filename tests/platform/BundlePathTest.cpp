/*
 * Pins down how the bundle folder is chosen: a non-empty environment setting wins over the
 * executable's folder, which counts when it ends in Contents/MacOS below a named folder. The table
 * tests that choice on plain strings; the other tests call macBundlePath_plimo with real folders
 * and the real environment.
 */
#include "platform/plimoMacBundlePath.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(BundlePath, DecisionTable)
{
    struct Case {
        const char* env;
        std::string exeFolder;
        std::optional<std::string> expected;
    };
    // A trailing slash is dropped from either input. "/Contents/MacOS" gives nothing because no
    // bundle name is left once that ending is cut off.
    const Case cases[] = {
        {nullptr, "/opt/KleinWalk.app/Contents/MacOS", "/opt/KleinWalk.app"},
        {nullptr, "/opt/KleinWalk.app/Contents/MacOS/", "/opt/KleinWalk.app"},
        {"/tmp/Other.app", "/opt/KleinWalk.app/Contents/MacOS", "/tmp/Other.app"},
        {"/tmp/Other.app/", "/usr/bin", "/tmp/Other.app"},
        {"", "/opt/KleinWalk.app/Contents/MacOS", "/opt/KleinWalk.app"},
        {nullptr, "/usr/bin", std::nullopt},
        {nullptr, "/Contents/MacOS", std::nullopt},
        {nullptr, "/opt/x/MacOS", std::nullopt},
        {nullptr, "", std::nullopt},
    };
    // Streaming a null char pointer is undefined, hence the replacement text.
    for (const auto& c : cases)
        EXPECT_EQ(bundleFolderFor(c.env, c.exeFolder), c.expected) << (c.env ? c.env : "(unset)") << " " << c.exeFolder;
}

TEST(BundlePath, FromEnvironmentEveryCall)
{
    const std::string base = testing::TempDir() + "/kw-bundle-path";
    // Parents come before children, since mkdir makes one level at a time.
    for (const std::string& app : {base + "/A.app", base + "/B.app"})
        for (const std::string& d : {base, app, app + "/Contents", app + "/Contents/MacOS"})
            mkdir(d.c_str(), 0755);
    setenv(kBundleEnv, (base + "/A.app").c_str(), 1);
    EXPECT_EQ(macBundlePath_plimo(), base + "/A.app");
    // A path cached by the first call would still name A.app here.
    setenv(kBundleEnv, (base + "/B.app").c_str(), 1);
    EXPECT_EQ(macBundlePath_plimo(), base + "/B.app");
    unsetenv(kBundleEnv);
}

TEST(BundlePathDeathTest, ASettingThatNamesNoBundleFolderExitsWithMessage)
{
    setenv(kBundleEnv, "/nonexistent/K.app", 1);
    // The call runs in a child process, so its exit does not end the test run. The text is a
    // regular expression matched against stderr.
    EXPECT_EXIT(macBundlePath_plimo(), ::testing::ExitedWithCode(1),
                "the application bundle /nonexistent/K.app has no folder /nonexistent/K.app/Contents/MacOS");
    unsetenv(kBundleEnv);
}

TEST(BundlePathDeathTest, NoBundleExitsWithMessage)
{
    // With no setting the executable's folder decides, so the test binary must not itself lie in a
    // Contents/MacOS folder.
    unsetenv(kBundleEnv);
    EXPECT_EXIT(macBundlePath_plimo(), ::testing::ExitedWithCode(1), "no application bundle found");
}
