#include "ProgramInWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace {

const std::string kWindowName = "OGRE Render Window";

// Two shots of a picture that stands still differ by less than this.
constexpr double kStill = 0.5;

// A key held this long with no frame reading it is pressed again.
constexpr int kPressAgainMs = 20000;
// How often the output is read while a key is down: the key is let go this
// soon after the frame that read it.
constexpr int kPressPollMs = 10;
// A toggle key still down after this much frame time acts again.
constexpr double kToggleRest = 0.5;

// The main window's report of each pass of the loop, made before the frame
// is drawn.
const std::string kPass = "\nREND a";
// A program that draws no frame for this long is waited for no longer (a
// still shot of it is still).
constexpr int kFrameWaitMs = 20000;

// The file from byte offset on.
std::string readFrom(const std::string& path, std::size_t offset)
{
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::size_t fileSize(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return in ? static_cast<std::size_t>(in.tellg()) : 0;
}

// The last lines of text, for a failure message.
std::string tail(const std::string& text)
{
    std::size_t at = text.size();
    for (int lines = 0; lines < 12 && at != std::string::npos && at > 0; ++lines)
        at = text.rfind('\n', at - 1);
    return text.substr(at == std::string::npos ? 0 : at);
}

::testing::AssertionResult waited(bool held, const std::string& what, const std::string& file, int timeoutMs)
{
    if (held)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waited " << timeoutMs / 1000 << " s for " << what << " in " << file
                                         << "; it ends:" << tail(readFile(file));
}

// The milliseconds every probe frame lasts at least, as the environment asks
// (KW_FRAME_AT_LEAST_MS); empty for frames at full speed.
std::string frameAtLeast()
{
    const char* least = std::getenv("KW_FRAME_AT_LEAST_MS");
    return least ? least : "";
}

// The same in milliseconds; 0 at full speed.
int slowedFrameMs()
{
    return std::atoi(frameAtLeast().c_str());
}

// The work folder of a test: a run with slowed frames has its own, so that it
// may run beside the full-speed one.
std::string workFolder(const std::string& folder)
{
    return artefactDir() + "/" + folder + (frameAtLeast().empty() ? "" : "-slow-frames");
}

} // namespace

void pause(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool lastPortalReport(const std::string& out, double& x, double& z)
{
    const std::size_t at = out.rfind("PORTAL AT ");
    if (at == std::string::npos)
        return false;
    std::istringstream in(out.substr(at + 10));
    return static_cast<bool>(in >> x >> z);
}

double meanDifference(const RgbImage& a, const RgbImage& b)
{
    if (a.empty() || a.width != b.width || a.height != b.height)
        return 0;
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        sum += std::abs(a.pixels[i] - b.pixels[i]);
    return sum / static_cast<double>(a.pixels.size());
}

int darkStrokes(const RgbImage& a, int x0, int y0, int x1, int y1)
{
    if (a.empty())
        return 0;
    const auto lightness = [](const std::uint8_t* p) { return (p[0] + p[1] + p[2]) / 3.0; };
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0 + 1; x < x1; ++x)
            n += lightness(a.at(x - 1, y)) > 170 && lightness(a.at(x, y)) < 110;
    return n;
}

ProgramInWindow::ProgramInWindow(int width, int height, Rests rests) : x(width, height), rests(rests) {}

bool ProgramInWindow::copyBundle(const std::string& folder, const std::vector<std::string>& leftOut)
{
    work = workFolder(folder);
    bundle = work + "/KleinWalk.app";
    macOS = bundle + "/Contents/MacOS";
    std::string copy = "rm -rf '" + work + "' && mkdir -p '" + work + "' && cp -rs '" KW_BUNDLE_DIR "' '" + bundle +
                       "' && rm -f '" + macOS + "/Ogre.log'";
    for (const std::string& file : leftOut)
        copy += " '" + macOS + "/" + file + "'";
    return std::system(copy.c_str()) == 0;
}

void ProgramInWindow::useStagedBundle(const std::string& folder)
{
    work = workFolder(folder);
    bundle = KW_BUNDLE_DIR;
    macOS = bundle + "/Contents/MacOS";
    std::system(("rm -rf '" + work + "' && mkdir -p '" + work + "'").c_str());
}

void ProgramInWindow::linkScripts() const
{
    std::system(("ln -s '" + macOS + "/sdvScripts' '" + work + "/sdvScripts'").c_str());
}

void ProgramInWindow::start(const std::vector<std::string>& argv)
{
    options.workingDir = work;
    options.env = x.environment();
    const char* asan = std::getenv("ASAN_OPTIONS");
    options.env["ASAN_OPTIONS"] =
        std::string(asan && *asan ? std::string(asan) + ":" : "") + "alloc_dealloc_mismatch=0";
    options.env["KLEINWALK_BUNDLE"] = bundle;
    options.stdoutPath = work + "/run.out";
    options.stderrPath = work + "/run.err";
    std::vector<std::string> args = argv;
    if (!frameAtLeast().empty())
        args.insert(args.end(), {"--frame-at-least", frameAtLeast()});
    program = std::make_unique<Process>(args, options);
}

bool ProgramInWindow::leaveTheTitle(const std::string& line)
{
    if (!waitFor("setup D0ne", kPatienceMs))
        return false;
    pause(1500);
    for (int i = 0; i < 10 && !waitFor(line, i == 0 ? 0 : 15000); ++i)
        tap("Return");
    return waitFor(line, kPatienceMs);
}

::testing::AssertionResult ProgramInWindow::waitForOutput(const std::string& text, std::size_t from,
                                                          int timeoutMs) const
{
    const bool held = waitUntil([&] { return out().find(text, from) != std::string::npos; }, timeoutMs);
    return waited(held, "\"" + text + "\"", options.stdoutPath, timeoutMs);
}

::testing::AssertionResult ProgramInWindow::waitForOutputCount(const std::string& text, std::size_t n,
                                                               int timeoutMs) const
{
    const bool held = waitForCount(options.stdoutPath, text, n, timeoutMs);
    return waited(held, std::to_string(n) + " times \"" + text + "\"", options.stdoutPath, timeoutMs);
}

::testing::AssertionResult ProgramInWindow::waitForMore(const std::string& text, std::size_t n, int timeoutMs) const
{
    return waitForOutputCount(text, count(out(), text) + n, timeoutMs);
}

::testing::AssertionResult ProgramInWindow::waitForLog(const std::string& text, int timeoutMs) const
{
    const std::string log = macOS + "/Ogre.log";
    return waited(waitForText(log, text, timeoutMs), "\"" + text + "\"", log, timeoutMs);
}

RgbImage ProgramInWindow::waitForShot(const std::string& name, const std::function<bool(const RgbImage&)>& seen,
                                      int timeoutMs) const
{
    return x.screenshotWhen(work + "/" + name + ".png", seen, timeoutMs);
}

RgbImage ProgramInWindow::waitForStillShot(const std::string& name, const std::function<bool(const RgbImage&)>& seen,
                                           int timeoutMs) const
{
    // Two shots within one frame are alike however the picture moves from
    // frame to frame, and a slow frame leaves the picture before it on the
    // screen (the loader's, while the first world frame is built): such
    // shots are two drawn frames apart.
    RgbImage last;
    return waitForShot(
        name,
        [&](const RgbImage& now) {
            const bool still = !last.empty() && meanDifference(last, now) < kStill;
            last = now;
            if (still && (!seen || seen(now)))
                return true;
            waitForFrames(2);
            return false;
        },
        timeoutMs);
}

void ProgramInWindow::waitForFrames(std::size_t n) const
{
    waitForOutputCount(kPass, count(out(), kPass) + n, kFrameWaitMs);
}

bool ProgramInWindow::press(const std::string& k, int ms) const
{
    const std::string down = "\nKEY DOWN " + k + "\n", up = "\nKEY UP " + k + " held ";
    const std::size_t from = fileSize(options.stdoutPath);
    std::string since;
    const auto read = [&](const std::string& line) {
        since = readFrom(options.stdoutPath, from);
        return since.find(line) != std::string::npos;
    };
    bool taken = false;
    for (int i = 0; i < kPatienceMs / kPressAgainMs && !taken; ++i) {
        pressAnew(k);
        taken = waitUntil([&] { return read(down); }, kPressAgainMs, kPressPollMs);
    }
    // The frame that reads the key down moves by its own frame time: with
    // slowed frames that is already a frame's length of the hold.
    if (taken)
        pause(std::max(0, ms - slowedFrameMs()));
    x.xdotool({"keyup", k});
    if (!taken || !waitUntil([&] { return read(up); }, kPatienceMs, kPressPollMs))
        return false;
    const double held = std::atof(since.c_str() + since.find(up) + up.size());
    return ms > 0 || held < kToggleRest;
}

void ProgramInWindow::pressAnew(const std::string& k) const
{
    x.xdotool({"keyup", k});
    x.xdotool({"search", "--name", kWindowName, "windowfocus", "--sync", "keydown", k});
}

void ProgramInWindow::tap(const std::string& k) const
{
    // Down for 0.4 s, timed by xdotool itself: up before the program's
    // shortest toggle delay (0.5 s) has run out, however long a second
    // xdotool would take to start.
    x.xdotool({"search", "--name", kWindowName, "windowfocus", "--sync"});
    x.xdotool({"keydown", k, "sleep", "0.4", "keyup", k});
    pause(rests.key);
}

bool ProgramInWindow::key(const std::string& k) const
{
    const bool once = press(k, 0);
    pause(rests.key);
    return once;
}

void ProgramInWindow::hold(const std::string& k, int ms) const
{
    press(k, ms);
    pause(rests.hold);
}

WindowOrigin ProgramInWindow::origin() const
{
    std::string ids, shell;
    x.xdotool({"search", "--name", kWindowName}, &ids);
    x.xdotool({"getwindowgeometry", "--shell", ids.substr(0, ids.find('\n'))}, &shell);
    WindowOrigin o;
    std::istringstream in(shell);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("X=", 0) == 0)
            o.x = std::stoi(line.substr(2));
        if (line.rfind("Y=", 0) == 0)
            o.y = std::stoi(line.substr(2));
    }
    return o;
}

void ProgramInWindow::click(int wx, int wy) const
{
    const WindowOrigin o = origin();
    x.xdotool({"search", "--name", kWindowName, "windowfocus", "--sync"});
    x.xdotool({"mousemove", std::to_string(o.x + wx - 20), std::to_string(o.y + wy)});
    pause(300);
    x.xdotool({"mousemove", std::to_string(o.x + wx), std::to_string(o.y + wy)});
    pause(300);
    x.xdotool({"click", "1"});
    pause(rests.click);
}

bool ProgramInWindow::enterThePortal(const std::string& script, RgbImage& lastView)
{
    std::string turnLeft = "Left", turnRight = "Right";
    double lastAngle = 0;
    // The bearing within which the shortest turn cannot bring the portal
    // nearer ahead: half that turn, which no press makes shorter than a frame.
    double aimed = 12;
    bool turned = false, shortTurn = false;
    for (int i = 0; i < 200 && out().find(script) == std::string::npos; ++i) {
        double px = 0, pz = 0;
        if (!lastPortalReport(out(), px, pz))
            return false;
        const double angle = std::atan2(pz, px) * 180 / M_PI;
        if (turned && std::abs(angle) < 170) {
            // A turn that made the bearing worse on the same side means the
            // keys turn the other way; one that went past it was too long.
            if ((angle > 0) == (lastAngle > 0) && std::abs(angle) > std::abs(lastAngle) + 1)
                std::swap(turnLeft, turnRight);
            else if (shortTurn)
                aimed = std::max(aimed, std::abs(angle - lastAngle) / 2 + 1);
        }
        turned = false;
        if (std::hypot(px, pz) > 2 && std::abs(angle) > aimed) {
            shortTurn = std::abs(angle) <= 45;
            hold(angle > 0 ? turnRight : turnLeft, shortTurn ? 200 : 600);
            turned = true;
        } else if (std::hypot(px, pz) > 2.5) {
            hold("Up", 1500);
        }
        lastAngle = angle;
        lastView = shot("start-world");
        key("e");
        const std::size_t reports = count(out(), "PORTAL AT");
        waitUntil([&] { return count(out(), "PORTAL AT") > reports || out().find(script) != std::string::npos; });
    }
    return out().find(script) != std::string::npos;
}

int ProgramInWindow::quit(std::chrono::seconds wait)
{
    const std::size_t from = fileSize(options.stdoutPath);
    const auto read = [&] { return readFrom(options.stdoutPath, from).find("\nKEY DOWN Escape\n") != std::string::npos; };
    const auto deadline = std::chrono::steady_clock::now() + wait;
    int status = -1;
    bool taken = false;
    while (status == -1 && !taken && std::chrono::steady_clock::now() < deadline) {
        pressAnew("Escape");
        status = program->wait(std::chrono::seconds(10));
        taken = read();
    }
    if (status == -1 && taken)
        status = program->wait(std::chrono::milliseconds(kPatienceMs));
    x.xdotool({"keyup", "Escape"});
    return status;
}
