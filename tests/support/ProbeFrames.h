#pragma once
// The world frames of a probe program as the real-window tests drive them
// (ProgramInWindow.h). Around the probe's own listener:
//   - the moment a frame has read the keyboard, before it acts on the keys,
//     a line for each key that went down or up since the frame before:
//     "KEY DOWN <name>" and "KEY UP <name> held <s>", named as the key's X
//     key symbol (r, F6, Escape, Up); held is the frame time that passed
//     between the first frame that read it down and the frame that read it
//     up, the time a toggle key's timer counted down while it was held;
//   - with --frame-at-least MS on the probe's command line, every frame of
//     the main window lasts at least MS milliseconds (a sleep in the frame),
//     as it would on a machine too busy to draw faster.

#include <OIS/OISKeyboard.h>
#include <OgreFrameListener.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

// Reads "--frame-at-least MS" at argv[i], moving i to its value: false when
// argv[i] is another option or MS is not a count of milliseconds.
inline bool readFrameOption(int argc, char** argv, int& i, std::chrono::milliseconds& least)
{
    if (std::strcmp(argv[i], "--frame-at-least") != 0 || i + 1 >= argc)
        return false;
    char* end = nullptr;
    const long ms = std::strtol(argv[i + 1], &end, 10);
    if (end == argv[i + 1] || *end != '\0' || ms < 0 || ms > 60000)
        return false;
    least = std::chrono::milliseconds(ms);
    ++i;
    return true;
}

template <class Listener> class ProbeFrames : public Listener {
public:
    template <class... Args>
    explicit ProbeFrames(std::chrono::milliseconds least, Args&&... args)
        : Listener(std::forward<Args>(args)...), least_(least)
    {
    }

    bool updateOneFrame(const Ogre::FrameEvent& evt) override
    {
        const auto end = std::chrono::steady_clock::now() + least_;
        const bool go = Listener::updateOneFrame(evt);
        std::this_thread::sleep_until(end);
        return go;
    }

    bool processUnbufferedKeyInput(const Ogre::FrameEvent& evt) override
    {
        reportKeys(evt.timeSinceLastFrame);
        return Listener::processUnbufferedKeyInput(evt);
    }

private:
    void reportKeys(float frameTime)
    {
        OIS::Keyboard* keyboard = this->keyboard;
        if (!keyboard)
            return;
        bool reported = false;
        for (std::size_t code = 1; code < held_.size(); ++code) {
            const bool down = keyboard->isKeyDown(static_cast<OIS::KeyCode>(code));
            float& held = held_[code];
            if (down && held >= 0) {
                held += frameTime;
                continue;
            }
            if (down == (held >= 0))
                continue;
            const char* name = keyboard->getAsString(static_cast<OIS::KeyCode>(code)).c_str();
            if (down)
                std::printf("\nKEY DOWN %s\n", name);
            else
                std::printf("\nKEY UP %s held %.3f\n", name, held);
            held = down ? 0 : -1;
            reported = true;
        }
        if (reported)
            std::fflush(stdout);
    }

    std::chrono::milliseconds least_;
    // For each key code, the frame time since a frame first read it down; -1 while it is up.
    std::array<float, 256> held_ = filled(-1);

    static std::array<float, 256> filled(float value)
    {
        std::array<float, 256> a;
        a.fill(value);
        return a;
    }
};
