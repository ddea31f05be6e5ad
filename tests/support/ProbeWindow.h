#pragma once
// The engine side of a window probe: a log kept off the console, a root with
// the OpenGL render system and one window on the current display, in the
// message pump, rendered until it closes or the given time has passed.

#include <chrono>
#include <memory>
#include <string>

namespace Ogre {
class LogManager;
class RenderWindow;
class Root;
}

class ProbeWindow {
public:
    // Throws when the OpenGL render system cannot be loaded. readyLine is
    // printed, followed by the window's width and height, once the first
    // frame is drawn.
    ProbeWindow(const std::string& title, unsigned width, unsigned height, const std::string& readyLine,
                double seconds);
    ~ProbeWindow();
    ProbeWindow(const ProbeWindow&) = delete;
    ProbeWindow& operator=(const ProbeWindow&) = delete;

    Ogre::Root& root() const { return *root_; }
    Ogre::RenderWindow* window() const { return window_; }

    // Pumps window messages; false once the window is closed or the time is up.
    bool nextFrame();
    // Renders one frame; after the first one prints the ready line.
    void render();

private:
    std::unique_ptr<Ogre::LogManager> log_;
    std::unique_ptr<Ogre::Root> root_;
    Ogre::RenderWindow* window_ = nullptr;
    std::string readyLine_;
    bool announced_ = false;
    std::chrono::steady_clock::time_point end_;
};
