#pragma once
// A private X server for one test: Xvfb on a free display with Mesa's
// software GL, key and mouse events through xdotool, screenshots of the
// whole screen.

#include "Process.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct RgbImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels; // RGB, row by row

    bool empty() const { return width == 0 || height == 0; }
    const std::uint8_t* at(int x, int y) const { return &pixels[3 * (static_cast<std::size_t>(y) * width + x)]; }
    // Share of pixels in the rectangle whose colour differs from (r, g, b) by
    // more than tolerance in some channel.
    double differingShare(int x0, int y0, int x1, int y1, int r, int g, int b, int tolerance) const;
};

// Pixels of the greeting's yellow (sdv/yellowAnuncio over whatever lies behind it).
long yellowPixels(const RgbImage& shot);

// How long a window test waits for a line or a picture it checks. A loaded
// machine may take this long to build a world or draw a frame; every wait
// ends as soon as its condition holds.
constexpr int kPatienceMs = 120000;

// Whether the server resets when its last client leaves, as a bare server
// does (xvfb-run, xinit), or never (-noreset, as a desktop that keeps clients
// of its own).
enum class ServerReset { Never, WhenLastClientLeaves };

class XvfbSession {
public:
    explicit XvfbSession(int width = 1024, int height = 768, ServerReset reset = ServerReset::Never);
    ~XvfbSession();

    bool ok() const { return display_ >= 0; }
    std::string display() const { return ":" + std::to_string(display_); }
    // The environment a program started on this display needs.
    std::map<std::string, std::string> environment() const;

    // xdotool with the given arguments on this display; returns its status.
    int xdotool(const std::vector<std::string>& args, std::string* output = nullptr) const;
    // Captures the screen to path (PNG) and returns the pixels.
    RgbImage screenshot(const std::string& pngPath) const;
    // Captures the screen to path until a shot satisfies seen or timeoutMs
    // passes: the first shot that does, else the last one taken.
    RgbImage screenshotWhen(const std::string& pngPath, const std::function<bool(const RgbImage&)>& seen,
                            int timeoutMs = kPatienceMs) const;
    // The size of the first window whose name matches, or {0,0}.
    std::pair<int, int> windowSize(const std::string& name) const;

private:
    std::unique_ptr<Process> server_;
    int display_ = -1;
};

// Polls condition every pollMs until it holds or timeoutMs passes; whether it held.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = kPatienceMs, int pollMs = 50);

// How often what occurs in text.
std::size_t count(const std::string& text, const std::string& what);

// Polls until file contains text or the timeout passes.
bool waitForText(const std::string& file, const std::string& text, int timeoutMs = kPatienceMs);
// Polls until file contains text at least n times or the timeout passes.
bool waitForCount(const std::string& file, const std::string& text, std::size_t n, int timeoutMs = kPatienceMs);

// The folder under the build tree where tests keep their artefacts.
std::string artefactDir();
