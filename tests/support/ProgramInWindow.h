#pragma once
// The real program in a private X server for one test: a work folder under
// the artefacts (the staged bundle used as it is, or copied with links so
// the test may change files of its own), a probe program started there on
// the server's display, the title scene left with Return, keys pressed and
// clicks made with xdotool, screenshots, and Escape to end the run. Each
// test keeps its own steps and checks.
//
// A probe reads the keyboard once a frame and says which keys it read down
// and up (ProbeFrames.h); a key is held until the program has read it, so no
// press is lost to a slow frame, and let go at once, so that a toggle key
// acts once. With KW_FRAME_AT_LEAST_MS set in the environment every probe
// frame lasts at least that many milliseconds.

#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A fixed pause: only to pace key presses and pointer moves, never before a
// check (a check waits for its condition).
void pause(int ms);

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
    // until line shows in the output. False when the setup never ends or
    // the line never shows.
    bool leaveTheTitle(const std::string& line);

    std::string out() const { return readFile(options.stdoutPath); }
    std::string err() const { return readFile(options.stderrPath); }
    bool waitFor(const std::string& text, int timeoutMs) const
    {
        return waitForText(options.stdoutPath, text, timeoutMs);
    }

    // The waits a check stands on. Each returns as soon as its condition
    // holds; a failure names what it waited for, how long, and how the
    // output (or the log) ends.
    // The output holds text after position from.
    ::testing::AssertionResult waitForOutput(const std::string& text, std::size_t from = 0,
                                             int timeoutMs = kPatienceMs) const;
    // The output holds text at least n times.
    ::testing::AssertionResult waitForOutputCount(const std::string& text, std::size_t n,
                                                  int timeoutMs = kPatienceMs) const;
    // The output holds text n more times than it does now: after a once-a-
    // second report, the frames of the seconds since.
    ::testing::AssertionResult waitForMore(const std::string& text, std::size_t n = 1,
                                           int timeoutMs = kPatienceMs) const;
    // n more passes of the main window's loop have begun: the frame of the
    // pass before them is on the screen (up to 20 s).
    void waitForFrames(std::size_t n) const;
    // The engine log of the bundle the program runs on holds text.
    ::testing::AssertionResult waitForLog(const std::string& text, int timeoutMs = kPatienceMs) const;
    // Screenshots until one satisfies seen: the first that does, else the
    // last one taken when timeoutMs has passed (the check after it fails).
    RgbImage waitForShot(const std::string& name, const std::function<bool(const RgbImage&)>& seen,
                         int timeoutMs = kPatienceMs) const;
    // Screenshots until two in a row are alike and the second satisfies
    // seen: the picture has stopped changing (keys, builds and fades done);
    // the shots are two drawn frames apart.
    RgbImage waitForStillShot(const std::string& name, const std::function<bool(const RgbImage&)>& seen = {},
                              int timeoutMs = kPatienceMs) const;

    // A press of k: held down until a frame of the program has read it (made
    // again while none does), let go at once, and done when a frame has read
    // it up; then the rest. True when the program read the press and the
    // release within the frame time after which a held toggle key would act
    // a second time.
    bool key(const std::string& k) const;
    // The same, held ms longer once the program has read it (with slowed
    // frames, the frame that read it counts as a frame's length of that).
    void hold(const std::string& k, int ms) const;
    WindowOrigin origin() const;
    // A left click at window pixel (wx, wy), the pointer moved there first.
    void click(int wx, int wy) const;
    RgbImage shot(const std::string& name) const { return x.screenshot(work + "/" + name + ".png"); }

    // Turns until the billboard portal lies ahead (+x), walks, presses E;
    // until script's path shows in the output, each step on the report after
    // the one before. lastView is the view before the last E. False when no
    // portal is reported or the script never runs.
    bool enterThePortal(const std::string& script, RgbImage& lastView);

    // Holds Escape until a frame of the program reads it (or wait passes),
    // then until the run ends (within the patience); its status or -1.
    int quit(std::chrono::seconds wait = std::chrono::seconds(90));
    // Ends a run still going with Escape.
    void TearDown() override
    {
        if (program && !finished)
            quit();
    }

private:
    // Presses k as key() does, held ms longer once read; true as key() says.
    bool press(const std::string& k, int ms) const;
    // Puts k down in the program's window, its focus made first, released
    // first: the X server turns a second press of a key still down into an
    // auto-repeat, which the input library drops, so a press the program
    // missed would never be seen however often it was repeated.
    void pressAnew(const std::string& k) const;
    // A plain press of 400 ms, for the options window, whose frames do not
    // report their keys.
    void tap(const std::string& k) const;

protected:
    XvfbSession x;
    Rests rests;
    std::string work, bundle, macOS;
    Process::Options options;
    std::unique_ptr<Process> program;
    bool finished = false; // set by a test that ended the run itself
};
