#pragma once
// The real program in a private X server for one test: a work folder under
// the artefacts (the staged bundle used as it is, or copied with links so
// the test may change files of its own), the probe program started there on
// the server's display, the title scene left with Return, keys held and
// clicks made with xdotool, screenshots, and Escape to end the run. Each
// test keeps its own steps and checks.

#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

void pause(int ms);

// How often what occurs in text.
std::size_t count(const std::string& text, const std::string& what);

// The last "PORTAL AT x z" line of the output; false when there is none.
bool lastPortalReport(const std::string& out, double& x, double& z);

// Mean absolute channel difference of two shots of one size (0 otherwise).
double meanDifference(const RgbImage& a, const RgbImage& b);

// Where a dark pixel follows a light one along the rows of the rectangle
// [x0, x1) x [y0, y1): the left edges of dark strokes on a light ground, as
// the letters of a page make them.
int darkStrokes(const RgbImage& a, int x0, int y0, int x1, int y1);

struct WindowOrigin {
    int x = 0, y = 0;
};

class ProgramInWindow : public ::testing::Test {
protected:
    // The waits after a key press, after a held key and after a click.
    struct Rests {
        int key = 500, hold = 500, click = 700;
    };

    ProgramInWindow(int width, int height, Rests rests);
    ProgramInWindow(int width, int height) : ProgramInWindow(width, height, Rests{}) {}

    // work = artefacts/folder, emptied; the staged bundle copied into it with
    // links (cp -rs), its engine log and the given files of Contents/MacOS
    // left out. False when the copy fails.
    bool copyBundle(const std::string& folder, const std::vector<std::string>& leftOut = {});
    // work = artefacts/folder, emptied, for a run on the staged bundle itself.
    void useStagedBundle(const std::string& folder);
    // The bundle's scripts folder linked into the work folder.
    void linkScripts() const;

    // Starts argv in the work folder on the server's display, output to
    // run.out and run.err there.
    void start(const std::vector<std::string>& argv);
    // Waits for "setup D0ne", then presses Return (as often as ten times)
    // until line shows in the output. False when the setup never ends.
    bool leaveTheTitle(const std::string& line);

    std::string out() const { return readFile(options.stdoutPath); }
    std::string err() const { return readFile(options.stderrPath); }
    bool waitFor(const std::string& text, int timeoutMs) const
    {
        return waitForText(options.stdoutPath, text, timeoutMs);
    }

    // A short press, long enough for the frame that polls the keys; the
    // status of the xdotool call that presses it.
    int key(const std::string& k) const;
    void hold(const std::string& k, int ms) const;
    WindowOrigin origin() const;
    // A left click at window pixel (wx, wy), the pointer moved there first.
    void click(int wx, int wy) const;
    RgbImage shot(const std::string& name) const { return x.screenshot(work + "/" + name + ".png"); }

    // Turns until the billboard portal lies ahead (+x), walks, presses E;
    // until script's path shows in the output. lastView is the view before
    // the last E. False when no portal is reported or the script never runs.
    bool enterThePortal(const std::string& script, RgbImage& lastView);

    // Holds Escape until the program ends (or wait passes); its status or -1.
    int quit(std::chrono::seconds wait = std::chrono::seconds(90));
    // Ends a run still going with Escape.
    void TearDown() override
    {
        if (program && !finished)
            quit();
    }

    XvfbSession x;
    Rests rests;
    std::string work, bundle, macOS;
    Process::Options options;
    std::unique_ptr<Process> program;
    bool finished = false; // set by a test that ended the run itself
};
