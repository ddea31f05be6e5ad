#include "platform/plimoMacBundlePath.h"

#include <gtest/gtest.h>

TEST(BundlePath, DecisionTable)
{
    struct Case {
        const char* env;
        std::string exeFolder;
        std::optional<std::string> expected;
    };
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
    for (const auto& c : cases)
        EXPECT_EQ(bundleFolderFor(c.env, c.exeFolder), c.expected) << (c.env ? c.env : "(unset)") << " " << c.exeFolder;
}

TEST(BundlePath, FromEnvironmentEveryCall)
{
    setenv(kBundleEnv, "/tmp/A.app", 1);
    EXPECT_EQ(macBundlePath_plimo(), "/tmp/A.app");
    setenv(kBundleEnv, "/tmp/B.app", 1);
    EXPECT_EQ(macBundlePath_plimo(), "/tmp/B.app");
    unsetenv(kBundleEnv);
}

TEST(BundlePathDeathTest, NoBundleExitsWithMessage)
{
    unsetenv(kBundleEnv);
    EXPECT_EXIT(macBundlePath_plimo(), ::testing::ExitedWithCode(1), "no application bundle found");
}
