#pragma once
// The engine log's lines of a world being built, in their order: the first
// round of the control points, each loader step (kept as "loader"), and the
// lines that start with the given prefix (none when it is empty).

#include <OgreLog.h>

#include <string>
#include <utility>
#include <vector>

class BuildLogLines : public Ogre::LogListener {
public:
    explicit BuildLogLines(std::string prefix = "") : prefix_(std::move(prefix)) {}

    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override
    {
        if ((!prefix_.empty() && message.rfind(prefix_, 0) == 0) || message == "FirstRound of PTOC" ||
            message == "UPDATE LOAD 04")
            lines.push_back(message == "UPDATE LOAD 04" ? "loader" : message);
    }

    std::vector<std::string> lines;

private:
    std::string prefix_;
};
