/*
 * Opens an OpenGL window and keeps it drawing for a limited time. The caller loops on nextFrame()
 * and calls render() while it is true; the first render() tells a waiting process that there is a
 * picture to look at.
 */
#include "ProbeWindow.h"

#include <Bites/OgreWindowEventUtilities.h>
#include <Ogre.h>

#include <cstdio>
#include <stdexcept>

ProbeWindow::ProbeWindow(const std::string& title, unsigned width, unsigned height, const std::string& readyLine,
                         double seconds)
    : readyLine_(readyLine)
{
    // A log manager made before (the application's own) is used as it is.
    if (!Ogre::LogManager::getSingletonPtr()) {
        log_ = std::make_unique<Ogre::LogManager>();
        log_->createLog("probe.log", true, false, true); // no console, no file
    }
    root_ = std::make_unique<Ogre::Root>("", "", "");
    root_->loadPlugin(KW_OGRE_PLUGIN_DIR "/RenderSystem_GL");
    Ogre::RenderSystem* rs = root_->getRenderSystemByName("OpenGL Rendering Subsystem");
    if (!rs)
        throw std::runtime_error("no OpenGL render system");
    root_->setRenderSystem(rs);
    // False: no automatic window, as the next step makes one with the wanted title and size.
    root_->initialise(false);
    window_ = root_->createRenderWindow(title, width, height, false);
    OgreBites::WindowEventUtilities::_addRenderWindow(window_);
    // The time starts once the window is open, so a slow start does not shorten the run.
    end_ = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  std::chrono::duration<double>(seconds));
}

// The window leaves the message pump before the root destroys it, and the log goes after the root,
// which writes to it.
ProbeWindow::~ProbeWindow()
{
    if (window_)
        OgreBites::WindowEventUtilities::_removeRenderWindow(window_);
    root_.reset();
    log_.reset();
}

bool ProbeWindow::nextFrame()
{
    if (std::chrono::steady_clock::now() >= end_)
        return false;
    OgreBites::WindowEventUtilities::messagePump();
    // Asked after the pump, which is what handles a request to close.
    return !window_->isClosed();
}

void ProbeWindow::render()
{
    root_->renderOneFrame();
    if (!announced_) {
        std::printf("%s %u %u\n", readyLine_.c_str(), window_->getWidth(), window_->getHeight());
        std::fflush(stdout);
        announced_ = true;
    }
}
