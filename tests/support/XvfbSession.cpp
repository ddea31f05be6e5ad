/*
 * Starts a virtual X server, sends it input and captures its screen by running command-line tools,
 * and supplies the polling and counting helpers that window tests wait with. The constructor must
 * obtain a display number first, since the environment, the input and the screenshots all address
 * the server through it. A capture goes to a PNG, is converted to PPM and parsed into an RgbImage,
 * which the pixel measures then read. The timed waits for text, counts and pictures all run
 * through waitUntil.
 */
#include "XvfbSession.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#ifndef KW_ARTEFACT_DIR
#define KW_ARTEFACT_DIR "/tmp/kleinwalk-artefacts"
#endif

// The rectangle is clipped at the right and bottom only, so x0 and y0 must not be negative. A
// channel off by exactly tolerance still matches. With 25 of 100 pixels differing the result is
// 0.25; an empty image gives 0, the same as a perfect match.
double RgbImage::differingShare(int x0, int y0, int x1, int y1, int r, int g, int b, int tolerance) const
{
    long total = 0, differing = 0;
    for (int y = y0; y < y1 && y < height; ++y)
        for (int x = x0; x < x1 && x < width; ++x) {
            const std::uint8_t* p = at(x, y);
            ++total;
            if (std::abs(p[0] - r) > tolerance || std::abs(p[1] - g) > tolerance || std::abs(p[2] - b) > tolerance)
                ++differing;
        }
    return total ? static_cast<double>(differing) / total : 0.0;
}

// On failure display_ stays -1 and ok() is false; nothing is thrown for a server that exits early
// or names no display within 20 s.
XvfbSession::XvfbSession(int width, int height, ServerReset reset)
{
    // Xvfb picks a free display itself and writes its number to the pipe.
    int fds[2];
    if (pipe(fds) != 0)
        return;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    Process::Options options;
    options.stderrPath = artefactDir() + "/xvfb-" + std::to_string(getpid()) + ".log";
    std::vector<std::string> argv{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                                  "-nolisten", "tcp"};
    // Every xdotool call is a client that connects and leaves, so without this flag the server
    // could reset between two calls.
    if (reset == ServerReset::Never)
        argv.push_back("-noreset");
    // The write end is inherited by the server (no close-on-exec).
    server_ = std::make_unique<Process>(argv, options);
    close(fds[1]);
    // A blocking read would keep the loop from noticing the deadline or a server that has died.
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline && server_->running()) {
        char c;
        ssize_t n = read(fds[0], &c, 1);
        if (n == 1) {
            if (c == '\n')
                break;
            // The digits arrive one by one: 1, 0, 7 and a newline make display 107.
            number += c;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    close(fds[0]);
    if (!number.empty())
        display_ = std::stoi(number);
}

XvfbSession::~XvfbSession()
{
    if (server_) {
        server_->kill(SIGTERM);
        // A negative status means the server is still running after 5 s, so it is killed outright.
        if (server_->wait(std::chrono::seconds(5)) < 0)
            server_->kill(SIGKILL);
    }
}

std::map<std::string, std::string> XvfbSession::environment() const
{
    return {{"DISPLAY", display()}, {"LIBGL_ALWAYS_SOFTWARE", "1"}, {"XAUTHORITY", "/dev/null"}};
}

int XvfbSession::xdotool(const std::vector<std::string>& args, std::string* output) const
{
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return runCommand(argv, environment(), std::chrono::seconds(20), output);
}

namespace {

RgbImage readPpm(const std::string& data)
{
    RgbImage img;
    std::istringstream in(data);
    std::string magic;
    int maxval = 0;
    in >> magic >> img.width >> img.height >> maxval;
    if (magic != "P6" || maxval != 255 || img.width <= 0 || img.height <= 0)
        return {};
    // Exactly one whitespace byte ends the header; skipping more could swallow pixel bytes that
    // happen to equal a space or newline.
    in.get();
    img.pixels.resize(static_cast<std::size_t>(img.width) * img.height * 3);
    in.read(reinterpret_cast<char*>(img.pixels.data()), static_cast<std::streamsize>(img.pixels.size()));
    if (!in)
        return {};
    return img;
}

} // namespace

RgbImage XvfbSession::screenshot(const std::string& pngPath) const
{
    if (runCommand({"import", "-display", display(), "-window", "root", pngPath}, environment()) != 0)
        return {};
    std::string ppm;
    // Depth 8 gives the maxval of 255 that readPpm insists on.
    if (runCommand({"convert", pngPath, "-depth", "8", "ppm:-"}, {}, std::chrono::seconds(30), &ppm) != 0)
        return {};
    return readPpm(ppm);
}

std::pair<int, int> XvfbSession::windowSize(const std::string& name) const
{
    std::string ids;
    if (xdotool({"search", "--name", name}, &ids) != 0 || ids.empty())
        return {0, 0};
    std::string id = ids.substr(0, ids.find('\n'));
    std::string geometry;
    xdotool({"getwindowgeometry", "--shell", id}, &geometry);
    int w = 0, h = 0;
    std::istringstream in(geometry);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("WIDTH=", 0) == 0)
            w = std::stoi(line.substr(6));
        if (line.rfind("HEIGHT=", 0) == 0)
            h = std::stoi(line.substr(7));
    }
    return {w, h};
}

RgbImage XvfbSession::screenshotWhen(const std::string& pngPath, const std::function<bool(const RgbImage&)>& seen,
                                     int timeoutMs) const
{
    RgbImage shot;
    waitUntil(
        [&] {
            // A failed capture is empty and never reaches seen; it counts as not yet and is
            // retried.
            shot = screenshot(pngPath);
            return !shot.empty() && seen(shot);
        },
        timeoutMs, 200);
    return shot;
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs, int pollMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
    }
    // One last check after the deadline, so even a timeout of 0 tests the condition once.
    return condition();
}

std::size_t count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    // Advancing by one character counts overlapping matches: "aa" occurs twice in "aaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

bool waitForText(const std::string& file, const std::string& text, int timeoutMs)
{
    // The whole file is read again at each poll, so text written before the wait began also
    // satisfies it.
    return waitUntil([&] { return readFile(file).find(text) != std::string::npos; }, timeoutMs);
}

bool waitForCount(const std::string& file, const std::string& text, std::size_t n, int timeoutMs)
{
    return waitUntil([&] { return count(readFile(file), text) >= n; }, timeoutMs);
}

std::string artefactDir()
{
    std::string dir = KW_ARTEFACT_DIR;
    mkdir(dir.c_str(), 0755);
    return dir;
}

// Pixels of the greeting's yellow (sdv/yellowAnuncio over whatever lies behind it).
long yellowPixels(const RgbImage& shot)
{
    long n = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const std::uint8_t* p = shot.at(x, y);
            // The green band separates this yellow from its neighbours: (255, 215, 0) counts,
            // while pure yellow (255, 255, 0) and white do not.
            if (p[0] > 225 && p[1] > 195 && p[1] < 240 && p[2] < 150)
                ++n;
        }
    return n;
}
