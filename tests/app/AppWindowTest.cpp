// The real program, started from its staged bundle in a private X server and
// driven with key presses like a user would.

#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <thread>

namespace {

const std::string kMacOS = KW_BUNDLE_DIR "/Contents/MacOS";
const std::string kProgram = kMacOS + "/kleinwalk";
const std::string kWindowName = "OGRE Render Window";

// Share of the screen whose colour is within 12 of (r, g, b).
double share(const RgbImage& shot, int r, int g, int b)
{
    if (shot.empty())
        return 0;
    return 1.0 - shot.differingShare(0, 0, shot.width, shot.height, r, g, b, 12);
}

// Screenshots until one shows enough of the colour, or the wait ends.
RgbImage shotShowing(const XvfbSession& x, const std::string& path, int r, int g, int b, double atLeast)
{
    return x.screenshotWhen(path, [&](const RgbImage& shot) { return share(shot, r, g, b) >= atLeast; });
}

// Colours of the bundle's media as they reach the screen.
constexpr int kGrey[3] = {89, 89, 89};        // sdv/justGrey
constexpr int kHighlight[3] = {191, 140, 38}; // sdv/justGreyHigh
constexpr int kLoader[3] = {8, 10, 26};       // sdv/loaderBackdrop

// The environment of the program on display x. In the sanitizer build the
// engine's PNG codec frees image memory with a mismatched deallocator; that
// report is the engine's, so it is switched off for the program.
std::map<std::string, std::string> programEnvironment(const XvfbSession& x)
{
    auto env = x.environment();
    const char* asan = std::getenv("ASAN_OPTIONS");
    env["ASAN_OPTIONS"] = std::string(asan && *asan ? std::string(asan) + ":" : "") + "alloc_dealloc_mismatch=0";
    return env;
}

// Presses one key in the program's window, once the window is there. The
// outcome is checked by what the program does: a key that closes the window
// may leave xdotool's key release without a window and failing.
bool pressKey(const XvfbSession& x, const std::string& key)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (x.xdotool({"search", "--name", kWindowName}) == 0) {
            x.xdotool({"search", "--name", kWindowName, "windowfocus", "--sync", "key", key});
            // Keys closer than the menu's key lock would be ignored.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    return false;
}

// Holds a key down in the program's window until the program ends (keys the
// world frame polls act while they are down), then lets it go. The program's
// keyboard says "ISHOULD FIRST BE HERE" for every key press it takes; a press
// it has not taken within a few seconds is made again, on every window of the
// program's name, pointer and focus first. Made again means released first:
// the X server turns a second press of a key that is still down into an
// auto-repeat, which the input library drops, so a press the program missed
// would never be seen however often it was repeated. A loaded machine may
// take a frame of seconds to read the key and as long again to take the world
// down: the program is given twice the patience to end.
bool holdKeyUntilExit(const XvfbSession& x, const std::string& key, Process& program, const std::string& stdoutPath,
                      int& status)
{
    const std::string taken = "ISHOULD FIRST BE HERE";
    constexpr int kPressAgainMs = 5000;
    bool pressed = false;
    status = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(2 * kPatienceMs);
    while (status == -1 && std::chrono::steady_clock::now() < deadline) {
        const std::size_t before = count(readFile(stdoutPath), taken);
        std::string ids;
        x.xdotool({"search", "--name", kWindowName}, &ids);
        std::istringstream lines(ids);
        for (std::string id; std::getline(lines, id);) {
            if (id.empty())
                continue;
            x.xdotool({"keyup", key});
            x.xdotool({"mousemove", "--window", id, "100", "100"});
            pressed = x.xdotool({"windowfocus", "--sync", id, "keydown", key}) == 0 || pressed;
        }
        const bool read = waitUntil(
            [&] { return count(readFile(stdoutPath), taken) > before || !program.running(); }, kPressAgainMs);
        status = program.wait(std::chrono::milliseconds(read ? 2 * kPatienceMs : 0));
    }
    x.xdotool({"keyup", key});
    return pressed;
}

} // namespace

// A linked copy of the staged bundle with the given resource list (below).
std::string bundleWithResourceList(const std::string& name, const std::string& list);

TEST(ProgramWindow, MenuChoicesOpenTheMainWindowWithTheLoaderThenTheTitleSceneAndEscapeEndsTheRun)
{
    XvfbSession x(1280, 1024);
    ASSERT_TRUE(x.ok()) << "Xvfb did not start";
    // A bundle of the test's own: the engine log is this run's alone, while
    // window tests running at the same time start the staged bundle.
    const std::string bundle = bundleWithResourceList("MenuRun.app", readFile(kMacOS + "/resources.cfg"));
    Process::Options options;
    options.workingDir = bundle + "/Contents/MacOS";
    options.env = programEnvironment(x);
    options.env["KLEINWALK_BUNDLE"] = bundle;
    options.stdoutPath = artefactDir() + "/kleinwalk-run.out";
    options.stderrPath = artefactDir() + "/kleinwalk-run.err";
    Process program({kProgram}, options);

    ASSERT_TRUE(waitForText(options.stdoutPath, "setup D0ne")) << readFile(options.stderrPath);
    const std::string phaseOne = readFile(options.stdoutPath);
    for (const char* line : {"plimoConfig OGLSelected 02", "\nVideo Mode 640 x 480", "\nFSAA 0", "\nFull Screen No",
                             "setup01", "setup05", "setup08", "setup09"})
        EXPECT_NE(phaseOne.find(line), std::string::npos) << line;
    // Options this render system lacks are not applied.
    EXPECT_EQ(phaseOne.find("Colour Depth"), std::string::npos);
    EXPECT_EQ(x.windowSize(kWindowName), std::make_pair(640, 480));

    // Three grey 200 x 60 value panels on the start-up window.
    RgbImage menu = shotShowing(x, artefactDir() + "/startup-menu.png", kGrey[0], kGrey[1], kGrey[2], 0.02);
    EXPECT_GE(share(menu, kGrey[0], kGrey[1], kGrey[2]) * menu.width * menu.height, 3 * 200 * 60 * 0.7);
    EXPECT_EQ(share(menu, kHighlight[0], kHighlight[1], kHighlight[2]), 0.0);

    // Quality 0 -> 2, then the Resolution row becomes current.
    ASSERT_TRUE(pressKey(x, "Right"));
    ASSERT_TRUE(pressKey(x, "Down"));
    RgbImage moved = shotShowing(x, artefactDir() + "/startup-menu-moved.png", kHighlight[0], kHighlight[1],
                                 kHighlight[2], 0.005);
    EXPECT_GE(share(moved, kHighlight[0], kHighlight[1], kHighlight[2]) * moved.width * moved.height, 200 * 60 * 0.7);

    // Escape goes down now and stays down: the main window's keyboard never
    // sees it go down, as with a press that reached no window of the
    // program; the Escape that ends the run is a press of its own.
    x.xdotool({"keydown", "Escape"});
    ASSERT_TRUE(pressKey(x, "Return"));
    ASSERT_TRUE(waitForCount(options.stdoutPath, "setup D0ne", 2)) << readFile(options.stderrPath);
    const std::string out = readFile(options.stdoutPath);
    const std::string phaseTwo = out.substr(out.find("mWindow2 Destroyed"));
    EXPECT_NE(phaseTwo.find("\nFSAA 2"), std::string::npos);
    EXPECT_NE(phaseTwo.find("\nFull Screen No"), std::string::npos);
    int width = 0, height = 0;
    const std::string afterMode = phaseTwo.substr(phaseTwo.find("\nVideo Mode "));
    ASSERT_EQ(std::sscanf(afterMode.c_str(), "\nVideo Mode %d x %d", &width, &height), 2) << afterMode;
    EXPECT_EQ(x.windowSize(kWindowName), std::make_pair(width, height));
    EXPECT_NE(width, 640);
    EXPECT_NE(phaseTwo.find("Option Keys SceneMgr"), std::string::npos);

    // The loader covers the main window first, then the title scene and the
    // greeting appear behind it.
    RgbImage loader = shotShowing(x, artefactDir() + "/loader.png", kLoader[0], kLoader[1], kLoader[2], 0.3);
    EXPECT_GE(share(loader, kLoader[0], kLoader[1], kLoader[2]) * loader.width * loader.height,
              0.8 * width * height);
    const RgbImage title = x.screenshotWhen(artefactDir() + "/title-scene.png", [](const RgbImage& shot) {
        return yellowPixels(shot) >= 640 * 240 * 0.7;
    });
    EXPECT_GE(yellowPixels(title), 640 * 240 * 0.7) << "the greeting in the middle area";
    // The loader covered the whole window; the start world's sky has a band
    // of the same dark navy above the horizon (about a fifth of the view).
    EXPECT_LT(share(title, kLoader[0], kLoader[1], kLoader[2]), 0.4) << "the loader is gone";
    int status = -1;
    ASSERT_TRUE(holdKeyUntilExit(x, "Escape", program, options.stdoutPath, status));
    EXPECT_EQ(status, 0) << readFile(options.stderrPath);
    EXPECT_NE(readFile(bundle + "/Contents/MacOS/Ogre.log").find("*** Initializing OIS ***"), std::string::npos);
    // The first world frame's lines, complete once the run has ended.
    const std::string world = readFile(options.stdoutPath);
    for (const char* line : {"\nplaysound", "FOVY->", "\nGOT THE FLOOR\n", "\nINDIALOG\nREAD\nSHOWN"})
        EXPECT_NE(world.find(line), std::string::npos) << line;
    EXPECT_LT(world.find("\nplaysound"), world.find("FOVY->"));
}

// A bundle of its own under the artefacts, so that its runs keep their log
// apart from the staged bundle's. Its plugin list holds the given lines, is
// missing (nullptr) or is a folder ("/").
std::string bundleWithPlugins(const std::string& name, const char* plugins)
{
    const std::string bundle = artefactDir() + "/" + name;
    const std::string macos = bundle + "/Contents/MacOS";
    for (const std::string& d : {bundle, bundle + "/Contents", macos})
        mkdir(d.c_str(), 0755);
    const std::string list = macos + "/plugins.cfg";
    if (!plugins)
        std::remove(list.c_str());
    else if (std::string(plugins) == "/")
        mkdir(list.c_str(), 0755);
    else
        std::ofstream(list) << "PluginFolder=" KW_OGRE_PLUGIN_DIR "\n" << plugins;
    return bundle;
}

// A display number no X server of this machine holds: neither its lock file
// nor its socket exists.
std::string absentDisplay()
{
    for (int n = 4000; n < 5000; ++n) {
        struct stat info {};
        const std::string number = std::to_string(n);
        if (stat(("/tmp/.X" + number + "-lock").c_str(), &info) != 0 &&
            stat(("/tmp/.X11-unix/X" + number).c_str(), &info) != 0)
            return ":" + number;
    }
    return ":4999";
}

TEST(ProgramWindow, FailuresEndWithStatusOneAndAMessage)
{
    XvfbSession x(800, 600);
    ASSERT_TRUE(x.ok());
    enum class Display { Xvfb, Empty, Unset, Absent };
    const std::string absent = absentDisplay();
    const struct {
        const char* bundle;
        const char* plugins;
        Display display;
        std::vector<std::string> onStderr; // with a display of no use, the one line on it
    } cases[] = {
        {"NoDisplay.app", "Plugin=RenderSystem_GL\n", Display::Empty,
         {"KleinWalk: no X display to show a window on: DISPLAY is empty\n"}},
        {"DisplayUnset.app", "Plugin=RenderSystem_GL\n", Display::Unset,
         {"KleinWalk: no X display to show a window on: DISPLAY is not set\n"}},
        {"DisplayAbsent.app", "Plugin=RenderSystem_GL\n", Display::Absent,
         {"KleinWalk: cannot open the X display \"" + absent + "\" to show a window on\n"}},
        {"NoRenderer.app", "Plugin=Codec_STBI\n", Display::Xvfb,
         {"no usable render system", "OpenGL Rendering Subsystem"}},
        {"NoPluginList.app", nullptr, Display::Xvfb,
         {"KleinWalk: the plugin list ", "NoPluginList.app/Contents/MacOS/plugins.cfg does not exist"}},
        {"PluginListFolder.app", "/", Display::Xvfb,
         {"KleinWalk: the plugin list ", "plugins.cfg is a folder, not a file"}},
    };
    for (const auto& c : cases) {
        const std::string bundle = bundleWithPlugins(c.bundle, c.plugins);
        Process::Options options;
        options.workingDir = bundle + "/Contents/MacOS";
        options.env = programEnvironment(x);
        if (c.display == Display::Empty)
            options.env["DISPLAY"] = "";
        else if (c.display == Display::Absent)
            options.env["DISPLAY"] = absent;
        options.env["KLEINWALK_BUNDLE"] = bundle;
        options.stdoutPath = artefactDir() + "/" + c.bundle + ".out";
        options.stderrPath = artefactDir() + "/" + c.bundle + ".err";
        std::vector<std::string> argv = {kProgram};
        if (c.display == Display::Unset)
            argv = {"/usr/bin/env", "-u", "DISPLAY", kProgram};
        Process program(argv, options);
        EXPECT_EQ(program.wait(std::chrono::seconds(60)), 1) << c.bundle;
        const std::string err = readFile(options.stderrPath);
        if (c.display != Display::Xvfb) {
            EXPECT_EQ(err, c.onStderr.front()) << c.bundle;
        }
        for (const auto& text : c.onStderr)
            EXPECT_NE(err.find(text), std::string::npos) << c.bundle << ": " << err;
        // Nothing past the render-system choice ran.
        const std::string out = readFile(options.stdoutPath);
        EXPECT_EQ(out.find("setup02"), std::string::npos) << c.bundle;
    }
}

TEST(ProgramWindow, ABundleSettingThatNamesNoFolderIsNamed)
{
    Process::Options options;
    options.env["KLEINWALK_BUNDLE"] = artefactDir() + "/NoSuch.app";
    options.stderrPath = artefactDir() + "/NoSuch.app.err";
    Process program({kProgram}, options);
    EXPECT_EQ(program.wait(std::chrono::seconds(30)), 1);
    const std::string err = readFile(options.stderrPath);
    EXPECT_NE(err.find("KleinWalk: the application bundle " + artefactDir() + "/NoSuch.app has no folder"),
              std::string::npos)
        << err;
}

// A copy of the staged bundle whose folders are links to the staged ones and
// whose resource list is the given text (or a folder for "/").
std::string bundleWithResourceList(const std::string& name, const std::string& list)
{
    const std::string bundle = artefactDir() + "/" + name;
    const std::string macos = bundle + "/Contents/MacOS";
    runCommand({"rm", "-rf", bundle});
    runCommand({"mkdir", "-p", macos});
    for (const char* entry : {"plugins.cfg", "mediaSdv", "mediaBeforeStart", "Media", "mediaZel", "mediaSondravela",
                              "mediaCustom", "meshes", "sdvScripts"})
        runCommand({"ln", "-s", kMacOS + "/" + entry, macos + "/" + entry});
    if (list == "/")
        mkdir((macos + "/resources.cfg").c_str(), 0755);
    else
        std::ofstream(macos + "/resources.cfg") << list;
    return bundle;
}

TEST(ProgramWindow, ResourceListFaultsAreNamedWhenTheMainWindowOpens)
{
    XvfbSession x(1024, 768);
    ASSERT_TRUE(x.ok());
    const std::string good = readFile(kMacOS + "/resources.cfg");
    const struct {
        const char* bundle;
        std::string list;
        int status;
        std::string onStderr;
        std::string thenOnStderr = ""; // later on standard error, when not empty
    } cases[] = {
        {"NoWorldMedia.app", "[SONDRAVELARES]\nFileSystem=mediaGone\n", 1,
         "NoWorldMedia.app/Contents/MacOS/mediaGone, which does not exist"},
        {"ListIsAFolder.app", "/", 1, "the resource list " + artefactDir() + "/ListIsAFolder.app/Contents/MacOS/resources.cfg is a folder"},
        {"StrayEntry.app", "FileSystem=mediaCustom\n" + good, 0,
         "the entry \"FileSystem=mediaCustom\" stands before any [section]"},
        {"EmptyHeader.app", good + "[]\nFileSystem=mediaCustom\n", 0,
         "resources.cfg: the section header \"[]\" names no resource group: the entries under it are ignored\n"},
        // The engine's reader would drop everything after the NUL byte, the
        // missing folder with it.
        {"NulByte.app", std::string("# a \0 note\n", 11) + good + "[Extra]\nFileSystem=mediaGone\n", 1,
         "resources.cfg: line 1 holds a NUL byte: the line is read without it\n",
         "NulByte.app/Contents/MacOS/mediaGone, which does not exist"},
    };
    for (const auto& c : cases) {
        const std::string bundle = bundleWithResourceList(c.bundle, c.list);
        Process::Options options;
        options.workingDir = bundle + "/Contents/MacOS";
        options.env = programEnvironment(x);
        options.env["KLEINWALK_BUNDLE"] = bundle;
        options.stdoutPath = artefactDir() + "/" + c.bundle + ".out";
        options.stderrPath = artefactDir() + "/" + c.bundle + ".err";
        Process program({kProgram}, options);
        ASSERT_TRUE(waitForText(options.stdoutPath, "setup D0ne")) << c.bundle;
        // Enter once the options menu is drawn.
        shotShowing(x, artefactDir() + "/" + c.bundle + "-menu.png", kGrey[0], kGrey[1], kGrey[2], 0.02);
        // Return, pressed again until the menu takes it (a loaded machine may
        // draw the menu before it reads keys).
        int status = -1;
        bool taken = false;
        for (int i = 0; i < 8 && !taken; ++i) {
            ASSERT_TRUE(pressKey(x, "Return")) << c.bundle;
            if (c.status == 0)
                taken = waitForText(options.stdoutPath, "FOVY->", 10000);
            else
                taken = (status = program.wait(std::chrono::seconds(10))) != -1;
        }
        if (c.status == 0) {
            ASSERT_TRUE(waitForText(options.stdoutPath, "FOVY->", 60000)) << c.bundle;
            // The first world frame builds the start world; keys are read once it stands.
            ASSERT_TRUE(waitForText(options.stdoutPath, "\nINDIALOG\nREAD\nSHOWN", 120000)) << c.bundle;
            ASSERT_TRUE(holdKeyUntilExit(x, "Escape", program, options.stdoutPath, status));
        } else if (status == -1) {
            status = program.wait(std::chrono::seconds(60));
        }
        EXPECT_EQ(status, c.status) << c.bundle;
        const std::string err = readFile(options.stderrPath);
        EXPECT_NE(err.find(c.onStderr), std::string::npos) << c.bundle << ": " << err;
        EXPECT_EQ(err.find(c.onStderr, err.find(c.onStderr) + 1), std::string::npos) << c.bundle << ": " << err;
        if (!c.thenOnStderr.empty()) {
            const std::size_t later = err.find(c.thenOnStderr);
            EXPECT_TRUE(later != std::string::npos && later > err.find(c.onStderr)) << c.bundle << ": " << err;
        }
    }
}

// A bundle that cannot take the engine's log nor a screenshot: the folder is
// read-only, and since that does not stop the superuser, the log's and the
// first screenshot's places are taken by folders as well. The run says so
// once for the log and once for Y, and goes on.
TEST(ProgramWindow, ABundleThatCannotTakeTheLogNorAScreenshotSaysSoAndRunsOn)
{
    XvfbSession x(1024, 768);
    ASSERT_TRUE(x.ok());
    const std::string name = "ReadOnly.app";
    const std::string macos = artefactDir() + "/" + name + "/Contents/MacOS";
    chmod(macos.c_str(), 0755); // left read-only by an earlier run
    const std::string bundle = bundleWithResourceList(name, readFile(kMacOS + "/resources.cfg"));
    mkdir((macos + "/Ogre.log").c_str(), 0755);
    mkdir((macos + "/screenshot_1.png").c_str(), 0755);
    ASSERT_EQ(chmod(macos.c_str(), 0555), 0);

    Process::Options options;
    options.workingDir = macos;
    options.env = programEnvironment(x);
    options.env["KLEINWALK_BUNDLE"] = bundle;
    options.stdoutPath = artefactDir() + "/" + name + ".out";
    options.stderrPath = artefactDir() + "/" + name + ".err";
    Process program({kProgram}, options);
    ASSERT_TRUE(waitForText(options.stdoutPath, "setup D0ne", 60000)) << readFile(options.stderrPath);
    shotShowing(x, artefactDir() + "/" + name + "-menu.png", kGrey[0], kGrey[1], kGrey[2], 0.02);
    bool taken = false;
    for (int i = 0; i < 8 && !taken; ++i) {
        ASSERT_TRUE(pressKey(x, "Return"));
        taken = waitForText(options.stdoutPath, "FOVY->", 10000);
    }
    ASSERT_TRUE(waitForText(options.stdoutPath, "\nINDIALOG\nREAD\nSHOWN", 120000));
    // Y, held long enough for a frame to poll it, until the run reports it.
    const std::string screenshotLine = "KleinWalk: the screenshot screenshot_1.png cannot be written into " + macos +
                                       " (Is a directory): the run goes on\n";
    for (int i = 0; i < 8 && !waitForText(options.stderrPath, screenshotLine, i == 0 ? 0 : 10000); ++i) {
        x.xdotool({"search", "--name", kWindowName, "windowfocus", "--sync", "keydown", "y"});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        x.xdotool({"keyup", "y"});
    }
    ASSERT_TRUE(waitForText(options.stderrPath, screenshotLine, 10000)) << readFile(options.stderrPath);
    int status = -1;
    ASSERT_TRUE(holdKeyUntilExit(x, "Escape", program, options.stdoutPath, status));
    EXPECT_EQ(status, 0);
    chmod(macos.c_str(), 0755);

    EXPECT_EQ(readFile(options.stderrPath), "KleinWalk: the engine log " + macos +
                                                "/Ogre.log cannot be written (Is a directory): the run goes on "
                                                "without it\n" + screenshotLine);
}

// A bare server resets whenever its last client leaves (xvfb-run, xinit, a
// kiosk session), and the program is often its only client. Start after
// start, the options window gives way to the main window, which builds the
// start world, and Escape ends the run.
TEST(ProgramWindow, OnABareServerEveryStartReachesTheStartWorld)
{
    XvfbSession x(1024, 768, ServerReset::WhenLastClientLeaves);
    ASSERT_TRUE(x.ok());
    const std::string bundle = bundleWithResourceList("BareServer.app", readFile(kMacOS + "/resources.cfg"));
    for (int start = 1; start <= 6; ++start) {
        const std::string name = "bare-server-" + std::to_string(start);
        Process::Options options;
        options.workingDir = bundle + "/Contents/MacOS";
        options.env = programEnvironment(x);
        options.env["KLEINWALK_BUNDLE"] = bundle;
        options.stdoutPath = artefactDir() + "/" + name + ".out";
        options.stderrPath = artefactDir() + "/" + name + ".err";
        Process program({kProgram}, options);
        ASSERT_TRUE(waitForText(options.stdoutPath, "setup D0ne", 60000)) << name << ": " << readFile(options.stderrPath);
        shotShowing(x, artefactDir() + "/" + name + "-menu.png", kGrey[0], kGrey[1], kGrey[2], 0.02);
        int status = -1;
        bool taken = false;
        for (int i = 0; i < 8 && !taken && status == -1; ++i) {
            ASSERT_TRUE(pressKey(x, "Return")) << name;
            taken = waitForText(options.stdoutPath, "FOVY->", 10000);
            status = taken ? -1 : program.wait(std::chrono::milliseconds(0));
        }
        ASSERT_EQ(status, -1) << name << " ended after the options window: " << readFile(options.stderrPath);
        ASSERT_TRUE(waitForText(options.stdoutPath, "\nINDIALOG\nREAD\nSHOWN", 120000))
            << name << ": " << readFile(options.stderrPath);
        EXPECT_EQ(count(readFile(options.stdoutPath), "setup D0ne"), 2u) << name;
        ASSERT_TRUE(holdKeyUntilExit(x, "Escape", program, options.stdoutPath, status));
        EXPECT_EQ(status, 0) << name << ": " << readFile(options.stderrPath);
        EXPECT_EQ(readFile(options.stderrPath), "") << name;
    }
}
