// The settings file: the text a manager writes, what reading it back sets,
// files with missing or unusable values, and writes that fail.

#include "BuildLogLines.h"
#include "StereoFixture.h"
#include "Process.h"

#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreLogManager.h>
#include <OgreSceneNode.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <sys/resource.h>

using Ogre::StereoManager;
namespace fs = std::filesystem;

namespace {

const float kInf = std::numeric_limits<float>::infinity();

class SettingsFileTest : public StereoTest {
protected:
    SettingsFileTest()
    {
        // mkdtemp replaces the six X in place, so it needs a writable buffer, and it returns a
        // pointer into that buffer; folder copies the text before pattern goes away. Each test
        // gets a folder of its own, which lets it check the exact list of files.
        std::string pattern = (fs::temp_directory_path() / "kw-stereo-XXXXXX").string();
        folder = ::mkdtemp(&pattern[0]);
        file = (fs::path(folder) / "stereo.cfg").string();
    }
    ~SettingsFileTest() override { fs::remove_all(folder); }
    // Binary mode keeps the line ends as given. The temporary stream is closed at the end of the
    // statement, so the text is in the file when the function returns.
    void write(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
    // Used to show that saving leaves no extra file behind. The order of the names is unspecified,
    // which does not matter while one entry is expected.
    std::vector<std::string> folderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::string folder, file;
};

// The complete text, compared byte for byte, down to the space that ends the list of modes. A
// change to the format, the comments or a default has to be made here too.
const char* const kNewManagerFile = "[Stereoscopy]\n"
                                    "# Available Modes: NONE ANAGLYPH_RED_CYAN ANAGLYPH_YELLOW_BLUE DUALOUTPUT "
                                    "INTERLACED_VERTICAL INTERLACED_HORIZONTAL INTERLACED_CHECKBOARD \n"
                                    "Stereo mode = NONE\n"
                                    "Eyes spacing = 0.06\n"
                                    "# Set to inf for parallel frustrum stereo.\n"
                                    "Focal length = 10\n"
                                    "Inverse stereo = false\n"
                                    "\n"
                                    "# For advanced use. See StereoManager for details.\n"
                                    "Fixed screen = false\n"
                                    "Screen width = 1\n";

} // namespace

TEST_F(SettingsFileTest, ANewManagerWritesItsDefaults)
{
    stereo->saveConfig(file);
    EXPECT_EQ(readFile(file), kNewManagerFile);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"stereo.cfg"});
}

TEST_F(SettingsFileTest, TheCurrentModeIsWrittenAndAnUnknownOneAsNone)
{
    stereo->init(leftVp, rightVp, StereoManager::DUALOUTPUT);
    stereo->saveConfig(file);
    // The line breaks on both sides match the whole line. The bare name would also be found in the
    // comment that lists the modes.
    EXPECT_NE(readFile(file).find("\nStereo mode = DUALOUTPUT\n"), std::string::npos);
    stereo->shutdown();
    // Forced only after shutdown, so the mode that was really running has been ended properly
    // first.
    stereo->stereoMode = static_cast<StereoManager::StereoMode>(7); // no such mode
    stereo->saveConfig(file);
    EXPECT_NE(readFile(file).find("\nStereo mode = NONE # wrong enum value, defaults to NONE\n"), std::string::npos);
    stereo->stereoMode = StereoManager::NONE;
    // The remark after NONE in the file must not keep the line from being read as NONE.
    EXPECT_EQ(stereo->loadConfig(file), StereoManager::NONE);
}

// One set of settings, given to the manager that writes and expected from the one that reads.
struct RoundTrip {
    const char* label;
    StereoManager::StereoMode mode;
    float spacing, focal;
    bool inverted, fixed;
    float width;
};
void PrintTo(const RoundTrip& r, std::ostream* os)
{
    *os << r.label;
}

class SettingsRoundTripTest : public SettingsFileTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(SettingsRoundTripTest, ReadingBackRestoresEverySetting)
{
    const RoundTrip& r = GetParam();
    // A second manager writes and the fixture's manager reads. The reader starts from the
    // defaults, so it cannot pass by holding on to values it already had.
    StereoAccess writer;
    // Assigned directly, without init: saving only needs the value, and no viewports have to be
    // set up for each mode.
    writer.stereoMode = r.mode;
    writer.setEyesSpacing(r.spacing);
    writer.fixFocalPlanePos(r.fixed);
    writer.setFocalLength(r.focal);
    if (r.focal == kInf)
        writer.fixFocalPlanePos(r.fixed); // an infinite focal length clears it; the file keeps both
    writer.inverseStereo(r.inverted);
    writer.setScreenWidth(r.width);
    writer.saveConfig(file);
    // The mode was never started, so it is taken back before the writer is destroyed.
    writer.stereoMode = StereoManager::NONE;

    EXPECT_EQ(stereo->loadConfig(file), r.mode);
    // loadConfig only returns the mode it read. Switching to it is left to init.
    EXPECT_EQ(stereo->stereoMode, StereoManager::NONE);
    // The rows use numbers of at most six significant digits, as many as the file holds, so the
    // text loses nothing.
    EXPECT_FLOAT_EQ(stereo->getEyesSpacing(), r.spacing);
    EXPECT_EQ(stereo->isFocalLengthInfinite(), r.focal == kInf);
    if (r.focal != kInf)
        EXPECT_FLOAT_EQ(stereo->getFocalLength(), r.focal);
    else
        EXPECT_FLOAT_EQ(stereo->getFocalLength(), kInf);
    EXPECT_EQ(stereo->eyesInverted, r.inverted);
    EXPECT_EQ(stereo->focalPlaneFixed, r.fixed);
    EXPECT_FLOAT_EQ(stereo->screenWidth, r.width);
}

// The rows cover each mode but NONE, and the edges of the number format: a spacing of 0, 123456
// with all six digits in use, and 1e7 and 2e-5, which are written with an exponent. The infinite
// row is fixed as well, a pair that only the file can carry through.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsRoundTripTest,
    ::testing::Values(RoundTrip{"red-cyan", StereoManager::ANAGLYPH_RED_CYAN, 0.065f, 2.5f, false, false, 0.5f},
                      RoundTrip{"yellow-blue inverted", StereoManager::ANAGLYPH_YELLOW_BLUE, 0.1f, 7, true, false, 3},
                      RoundTrip{"dual output fixed", StereoManager::DUALOUTPUT, 0, 12.25f, false, true, 0.75f},
                      RoundTrip{"vertical at infinity", StereoManager::INTERLACED_VERTICAL, 0.06f, kInf, true, true,
                                1},
                      RoundTrip{"horizontal large", StereoManager::INTERLACED_HORIZONTAL, 123456, 1e7f, false, false,
                                2e-5f},
                      RoundTrip{"checkboard", StereoManager::INTERLACED_CHECKBOARD, 0.03125f, 0.001f, true, true,
                                42},
                      RoundTrip{"free screen at a focal length no fixed screen takes", StereoManager::DUALOUTPUT,
                                0.06f, 1e-9f, false, false, 1}));

TEST_F(SettingsFileTest, NumbersAreWrittenWithSixDigits)
{
    // The file keeps six significant digits, so 1/3 comes back as 0.333333 and not as the same
    // float. 1e7 would need eight digits, and 2e-5 is below 0.0001, so both are written with an
    // exponent.
    stereo->setEyesSpacing(1.0f / 3);
    stereo->setFocalLength(1e7f);
    stereo->setScreenWidth(2e-5f);
    stereo->saveConfig(file);
    const std::string text = readFile(file);
    EXPECT_NE(text.find("Eyes spacing = 0.333333\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Focal length = 1e+07\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Screen width = 2e-05\n"), std::string::npos) << text;
}

// One file text with the mode that loadConfig returns and the numbers the manager holds
// afterwards, starting from spacing 0.06, focal length 4 and width 2.
struct BadFile {
    const char* label;
    const char* text;
    StereoManager::StereoMode mode;
    float spacing, focal, width;
    std::vector<std::string> kept; // the keys whose current value stays, in the order the log names them
};
void PrintTo(const BadFile& b, std::ostream* os)
{
    *os << b.label;
}

class SettingsBadValueTest : public SettingsFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SettingsBadValueTest, KeepsWhatCannotBeUsed)
{
    // The manager had eye spacing 0.06, focal length 4 and screen width 2
    // before.
    stereo->setFocalLength(4);
    stereo->setScreenWidth(2);
    write(GetParam().text);
    BuildLogLines logged{"Warning: StereoManager: "};
    Ogre::Log* log = Ogre::LogManager::getSingleton().getDefaultLog();
    // Attached just around the load, so that the lines gathered come from it alone, and taken off
    // before logged goes out of scope.
    log->addListener(&logged);
    EXPECT_EQ(stereo->loadConfig(file), GetParam().mode);
    log->removeListener(&logged);
    EXPECT_FLOAT_EQ(stereo->getEyesSpacing(), GetParam().spacing);
    EXPECT_FLOAT_EQ(stereo->getFocalLength(), GetParam().focal);
    EXPECT_FLOAT_EQ(stereo->screenWidth, GetParam().width);
    // An ASSERT, because the loop below uses the index of a logged line to read kept.
    ASSERT_EQ(logged.lines.size(), GetParam().kept.size()) << ::testing::PrintToString(logged.lines);
    // The order counts too: the log names focal length, screen width and then eyes spacing,
    // whatever their order in the file.
    for (std::size_t i = 0; i < logged.lines.size(); ++i)
        EXPECT_NE(logged.lines[i].find(" has no usable \"" + GetParam().kept[i] + "\""), std::string::npos)
            << logged.lines[i];
}

// Spacing differs from the other two numbers. If it is missing it becomes 0 without a warning; if
// it is unusable the old 0.06 stays and is logged. A missing or unusable focal length or width
// keeps the old value and is logged either way. Zero and negative focal lengths are refused, as is
// anything beyond a float's range of about 3.4e38, so 1e50 fails and 3e38 passes. Mode names are
// case sensitive, and keys in another section count as missing.
INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsBadValueTest,
    ::testing::Values(
        BadFile{"complete", "[Stereoscopy]\nStereo mode = DUALOUTPUT\nEyes spacing = 0.5\nFocal length = 8\n"
                            "Screen width = 3\n",
                StereoManager::DUALOUTPUT, 0.5f, 8, 3, {}},
        BadFile{"other separators", "[Stereoscopy]\nStereo mode:DUALOUTPUT\nEyes spacing\t0.5\nFocal length=8\n",
                StereoManager::DUALOUTPUT, 0.5f, 8, 2, {"Screen width"}},
        BadFile{"no eyes spacing", "[Stereoscopy]\nStereo mode = DUALOUTPUT\nFocal length = 8\n",
                StereoManager::DUALOUTPUT, 0, 8, 2, {"Screen width"}},
        BadFile{"no focal length", "[Stereoscopy]\nEyes spacing = 0.5\nScreen width = 3\n", StereoManager::NONE,
                0.5f, 4, 3, {"Focal length"}},
        BadFile{"zero focal length", "[Stereoscopy]\nFocal length = 0\n", StereoManager::NONE, 0, 4, 2,
                {"Focal length", "Screen width"}},
        BadFile{"negative focal length", "[Stereoscopy]\nFocal length = -3\n", StereoManager::NONE, 0, 4, 2,
                {"Focal length", "Screen width"}},
        BadFile{"focal length not a number", "[Stereoscopy]\nFocal length = nan\n", StereoManager::NONE, 0, 4, 2,
                {"Focal length", "Screen width"}},
        BadFile{"focal length too large", "[Stereoscopy]\nFocal length = 1e50\n", StereoManager::NONE, 0, 4, 2,
                {"Focal length", "Screen width"}},
        // A free screen leaves the camera's field of view alone: focal lengths
        // a fixed screen could not take are taken (see FixedScreenFileTest).
        BadFile{"focal length that would close a fixed screen's view", "[Stereoscopy]\nFocal length = 3e38\n",
                StereoManager::NONE, 0, 3e38f, 2, {"Screen width"}},
        BadFile{"focal length that would close the view of a fixed screen as wide as the file's",
                "[Stereoscopy]\nFocal length = 1e30\nScreen width = 1e-20\n", StereoManager::NONE, 0, 1e30f, 1e-20f,
                {}},
        BadFile{"focal length that would open a fixed screen's view to a half turn",
                "[Stereoscopy]\nFocal length = 1e-9\n", StereoManager::NONE, 0, 1e-9f, 2, {"Screen width"}},
        BadFile{"short focal length that still leaves a view", "[Stereoscopy]\nFocal length = 1e-6\n",
                StereoManager::NONE, 0, 1e-6f, 2, {"Screen width"}},
        BadFile{"long focal length that still leaves a view", "[Stereoscopy]\nFocal length = 1e37\n",
                StereoManager::NONE, 0, 1e37f, 2, {"Screen width"}},
        BadFile{"zero screen width", "[Stereoscopy]\nScreen width = 0\n", StereoManager::NONE, 0, 4, 2,
                {"Focal length", "Screen width"}},
        BadFile{"eyes spacing not a number", "[Stereoscopy]\nEyes spacing = nan\nFocal length = 8\nScreen width = 3\n",
                StereoManager::NONE, 0.06f, 8, 3, {"Eyes spacing"}},
        BadFile{"eyes spacing too large", "[Stereoscopy]\nEyes spacing = 1e39\nFocal length = 8\nScreen width = 3\n",
                StereoManager::NONE, 0.06f, 8, 3, {"Eyes spacing"}},
        BadFile{"eyes spacing below any number",
                "[Stereoscopy]\nEyes spacing = -1e39\nFocal length = 8\nScreen width = 3\n", StereoManager::NONE,
                0.06f, 8, 3, {"Eyes spacing"}},
        BadFile{"every number unusable",
                "[Stereoscopy]\nEyes spacing = inf\nFocal length = -inf\nScreen width = nan\n",
                StereoManager::NONE, 0.06f, 4, 2, {"Focal length", "Screen width", "Eyes spacing"}},
        BadFile{"mode in lower case", "[Stereoscopy]\nStereo mode = dualoutput\n", StereoManager::NONE, 0, 4, 2,
                {"Focal length", "Screen width"}},
        BadFile{"other section", "[Display]\nStereo mode = DUALOUTPUT\nEyes spacing = 0.5\n", StereoManager::NONE,
                0, 4, 2, {"Focal length", "Screen width"}},
        BadFile{"empty", "", StereoManager::NONE, 0, 4, 2, {"Focal length", "Screen width"}}));

TEST_F(SettingsFileTest, AFileWithoutFocalLengthLeavesTheCameraWhole)
{
    stereo->setCamera(camera);
    stereo->setFocalLength(6);
    // The file fixes the screen but names neither focal length nor width. The missing focal length
    // must not reach the camera as 0: the 6 set before stays in force there, while the settings
    // that are present are still taken.
    write("[Stereoscopy]\nStereo mode = DUALOUTPUT\nFixed screen = true\nEyes spacing = 0.1\n");
    EXPECT_EQ(stereo->loadConfig(file), StereoManager::DUALOUTPUT);
    EXPECT_FLOAT_EQ(camera->getFocalLength(), 6.0f);
    EXPECT_FLOAT_EQ(stereo->getEyesSpacing(), 0.1f);
    EXPECT_TRUE(stereo->focalPlaneFixed);
}

TEST_F(SettingsFileTest, LoadingMovesAFixedScreenCameraWithTheFilesWidth)
{
    camera->setAspectRatio(1);
    stereo->setCamera(camera);
    write("[Stereoscopy]\nFixed screen = true\nFocal length = 12\nScreen width = 3\n");
    stereo->loadConfig(file);
    EXPECT_TRUE(cameraNode->getPosition().positionEquals(Ogre::Vector3(0, 0, -2), 1e-5f));
    // Half the width over the distance: 1.5 / 12 = 3 / 24. The width has to be the file's 3 and
    // not the default 1, although its line comes after the focal length. With an aspect ratio of 1
    // the vertical angle equals the horizontal one.
    EXPECT_NEAR(camera->getFOVy().valueRadians(), 2 * std::atan(3.0f / 24), 1e-6);
    EXPECT_FLOAT_EQ(stereo->screenWidth, 3.0f);
}

TEST_F(SettingsFileTest, InfinityInTheFileKeepsTheFixedScreen)
{
    // setFocalLength clears the fixed screen when it is given infinity, so loading has to set it
    // again afterwards. The manager is given no camera here and init is not called; the infinite
    // row of FixedScreenFileTest goes through init and ends with a free screen.
    stereo->fixFocalPlanePos(true);
    write("[Stereoscopy]\nFixed screen = true\nFocal length = inf\n");
    stereo->loadConfig(file);
    EXPECT_TRUE(stereo->isFocalLengthInfinite());
    EXPECT_TRUE(stereo->focalPlaneFixed);
}

// A start state, the lines of a file, and the state expected after init. In the rows where
// viewKept is true, the expected state is the start state, because such a file changes none of the
// three settings.
struct ScreenFile {
    const char* label;
    bool startFixed;
    float startFocal, startWidth;
    const char* lines; // after the mode line
    bool fixed;        // what the manager holds after init
    float focal, width;
    bool viewKept;     // the log says the file would close or open the view
};
void PrintTo(const ScreenFile& f, std::ostream* os)
{
    *os << f.label;
}

class FixedScreenFileTest : public SettingsFileTest, public ::testing::WithParamInterface<ScreenFile> {};

// Whatever the order of the lines and whichever values stay, the camera ends
// with a field of view between 0 and a half turn: a fixed screen's own, or
// the one it had when the screen is free.
TEST_P(FixedScreenFileTest, TheCameraEndsWithTheFieldOfViewOfTheSettings)
{
    const ScreenFile& f = GetParam();
    // With an aspect ratio of 1 the vertical field of view follows from the screen width directly.
    camera->setAspectRatio(1);
    // Taken before the manager gets the camera: a free screen must end with exactly this angle.
    const float freeFov = camera->getFOVy().valueRadians();
    stereo->setScreenWidth(f.startWidth);
    stereo->setFocalLength(f.startFocal);
    stereo->fixFocalPlanePos(f.startFixed);
    write(std::string("[Stereoscopy]\nStereo mode = DUALOUTPUT\n") + f.lines);
    BuildLogLines logged{"Warning: StereoManager: "};
    Ogre::Log* log = Ogre::LogManager::getSingleton().getDefaultLog();
    log->addListener(&logged);
    // init reads the file, takes the camera from the viewports and starts the mode, so the checks
    // see all three working together.
    stereo->init(leftVp, rightVp, file);
    log->removeListener(&logged);
    ASSERT_EQ(stereo->stereoMode, StereoManager::DUALOUTPUT);

    EXPECT_EQ(stereo->focalPlaneFixed, f.fixed);
    EXPECT_FLOAT_EQ(stereo->getFocalLength(), f.focal);
    EXPECT_FLOAT_EQ(stereo->screenWidth, f.width);
    const float fov = camera->getFOVy().valueRadians();
    // Both bounds are strict. At 0 the view is closed, and at a half turn its edges no longer meet
    // the screen at a finite width.
    EXPECT_GT(fov, 0);
    EXPECT_LT(fov, static_cast<float>(Ogre::Math::PI));
    // For focal length 5 and width 1 the angle is 2 * atan(1 / 10), about 0.199.
    EXPECT_FLOAT_EQ(fov, f.fixed ? 2.0f * std::atan(f.width / (f.focal * 2.0f)) : freeFov);
    // Counts only the warnings about the view, since missing values log lines of their own. A
    // refused combination must be reported once, not once for each setting.
    std::size_t viewLines = 0;
    for (const std::string& line : logged.lines)
        viewLines += line.find("which closes the view or opens it to a half turn; keeping the") != std::string::npos;
    EXPECT_EQ(viewLines, f.viewKept ? 1u : 0u) << ::testing::PrintToString(logged.lines);
}

// By the formula in the test, width 1e30 at focal length 10 gives a ratio of 5e28, whose arc
// tangent rounds to a quarter turn, so the view opens to a half turn. Width 1e-20 at 1e30 gives
// 5e-51, which is 0 as a float, so the view closes. It is the ratio that decides and not the size
// of either number: 1e-6 by 1e-6 gives 0.5, an ordinary view, and is accepted. Two rows swap the
// order of the lines and expect the same result.
INSTANTIATE_TEST_SUITE_P(
    Rows, FixedScreenFileTest,
    ::testing::Values(
        ScreenFile{"a huge width with a refused focal length", false, 10, 1,
                   "Fixed screen = true\nScreen width = 1e30\nFocal length = -3\n", false, 10, 1, true},
        ScreenFile{"a huge width and no focal length", false, 10, 1, "Fixed screen = true\nScreen width = 1e30\n",
                   false, 10, 1, true},
        ScreenFile{"the width before the focal length", false, 10, 2,
                   "Screen width = 1\nFocal length = 5\nFixed screen = true\n", true, 5, 1, false},
        ScreenFile{"the width after the focal length", false, 10, 2,
                   "Fixed screen = true\nFocal length = 5\nScreen width = 1\n", true, 5, 1, false},
        ScreenFile{"an infinite focal length frees the screen", true, 10, 1,
                   "Fixed screen = true\nFocal length = inf\nScreen width = 1\n", false, kInf, 1, false},
        ScreenFile{"a focal length that closes the view", false, 10, 1,
                   "Fixed screen = true\nFocal length = 3e38\nScreen width = 1\n", false, 10, 1, true},
        ScreenFile{"a focal length that opens the view to a half turn", false, 10, 1,
                   "Fixed screen = true\nFocal length = 1e-9\nScreen width = 1\n", false, 10, 1, true},
        ScreenFile{"a screen too narrow for the file's focal length", true, 10, 1,
                   "Fixed screen = true\nFocal length = 1e30\nScreen width = 1e-20\n", true, 10, 1, true},
        ScreenFile{"a width that closes the view at the focal length kept", true, 1e30f, 1,
                   "Fixed screen = true\nScreen width = 1e-20\n", true, 1e30f, 1, true},
        ScreenFile{"a short focal length that leaves a view", false, 10, 1,
                   "Fixed screen = true\nFocal length = 1e-6\nScreen width = 1e-6\n", true, 1e-6f, 1e-6f, false},
        ScreenFile{"a free screen takes what no fixed screen could", true, 10, 1,
                   "Fixed screen = false\nFocal length = 1e-9\nScreen width = 1e30\n", false, 1e-9f, 1e30f,
                   false}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in the names of parameterized
        // tests. Two labels must not become equal once their other characters are replaced.
        std::string name;
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can have.
        for (const char* c = info.param.label; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST_F(SettingsFileTest, AFileThatCannotBeReadChangesNothing)
{
    stereo->setEyesSpacing(0.2f);
    // The constructor chose the path but did not create the file, so there is nothing to open.
    EXPECT_THROW(stereo->loadConfig(file), Ogre::FileNotFoundException);
    EXPECT_THROW(stereo->init(leftVp, rightVp, file), Ogre::FileNotFoundException);
    EXPECT_EQ(stereo->stereoMode, StereoManager::NONE);
    EXPECT_FLOAT_EQ(stereo->getEyesSpacing(), 0.2f);
    // init has to fail before it attaches its listeners. Otherwise a manager without a mode would
    // go on reacting to the target.
    EXPECT_TRUE(leftTarget->listeners.empty());
}

TEST_F(SettingsFileTest, InitWithAFileTakesItsModeAndSettings)
{
    write("[Stereoscopy]\nStereo mode = DUALOUTPUT\nEyes spacing = 0.1\nFocal length = 5\nScreen width = 1\n");
    stereo->init(leftVp, rightVp, file);
    EXPECT_EQ(stereo->stereoMode, StereoManager::DUALOUTPUT);
    // The focal length has passed from the file through the manager to the camera of the
    // viewports.
    EXPECT_FLOAT_EQ(camera->getFocalLength(), 5.0f);
    EXPECT_TRUE(rightTarget->has(&stereo->rightCameraListener));
    stereo->shutdown();

    // The line saveConfig writes for an unknown mode. Given NONE, init succeeds but attaches
    // nothing to the targets.
    write("[Stereoscopy]\nStereo mode = NONE # wrong enum value, defaults to NONE\n");
    stereo->init(leftVp, rightVp, file);
    EXPECT_EQ(stereo->stereoMode, StereoManager::NONE);
    EXPECT_TRUE(leftTarget->listeners.empty());
}

TEST_F(SettingsFileTest, AFailedWriteLeavesTheOldFile)
{
    write("old settings\n");
    // Files may not grow beyond 64 bytes: the write fails half way.
    std::signal(SIGXFSZ, SIG_IGN);
    // By default SIGXFSZ ends the process. While it is ignored, a write past the limit returns an
    // error, which saveConfig can report.
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    // Only the soft limit is lowered. The hard limit keeps its value, so the process may raise the
    // soft one again afterwards. The settings text is longer than 64 bytes, so the write cannot
    // finish.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Noted here and checked after the limit and the signal are back: leaving the test early would
    // keep the limit for the tests that follow.
    bool raised = false;
    try {
        stereo->saveConfig(file);
    } catch (const Ogre::IOException& e) {
        raised = true;
        EXPECT_EQ(e.getDescription(), "Cannot write settings file.");
        EXPECT_EQ(e.getSource(), "StereoManager::saveConfig");
    }
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_TRUE(raised);
    // The old text must still be whole, which writing straight into the file could not ensure.
    EXPECT_EQ(readFile(file), "old settings\n");
    // The half-written text must not stay in the folder under another name either.
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"stereo.cfg"});
}

TEST_F(SettingsFileTest, AFolderThatDoesNotExistCannotHoldTheFile)
{
    try {
        // Here creating the file fails, before a byte is written, and the message differs from
        // that of the failed write above.
        stereo->saveConfig(folder + "/missing/stereo.cfg");
        FAIL() << "saved into a missing folder";
    } catch (const Ogre::IOException& e) {
        EXPECT_EQ(e.getDescription(), "Cannot create settings file.");
    }
}

TEST_F(SettingsFileTest, ReplacingAFileKeepsItsPermissions)
{
    write("old\n");
    // Read and write for the owner, read for the group and nothing for others: a choice of the
    // user's that a newly created file would not normally have.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    stereo->saveConfig(file);
    // The content is checked as well, so the permissions are those of a file that was really
    // replaced.
    EXPECT_EQ(readFile(file), kNewManagerFile);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}
