// The world key words of script code 90: each names a world builder, and
// the large worlds tear the current one down first. The others add their
// shapes to the world in place.

#include "runtime/sdvListener.h"

namespace {

struct KeyWord {
    const char* text;
    bool teardown;
    void (sdvListener::*builder)();
    bool sdvListener::IntroFlags::*introCleared; // the first-visit flag cleared before the builder, or none
};

// In the order they are tried; the text must match whole (a trailing
// carriage return matches nothing).
const KeyWord kKeyWords[] = {
    {"ASTRAY", true, &sdvListener::astray, nullptr},
    {"TESSELS", false, &sdvListener::tessels, nullptr},
    {"UGLY", true, &sdvListener::ugly, &sdvListener::IntroFlags::ugly}, // UGLY never shows the Ugly intro
    {"SANDBOX", false, &sdvListener::trua, nullptr},
    {"URANIA", false, &sdvListener::urania, nullptr},
    {"TOLVEN", false, &sdvListener::tolven, nullptr},
    {"GARDEN", false, &sdvListener::garden, nullptr},
    {"DEADWORLD", false, &sdvListener::deadworld, nullptr},
    {"RYLEH", false, &sdvListener::ryleh, nullptr},
    {"OMBRA", true, &sdvListener::ombradistro, nullptr},
    {"TRUA", true, &sdvListener::trua, nullptr},
    {"ASSINTERIOR", false, &sdvListener::assinteriorKeyWord, nullptr},
};

} // namespace

void sdvListener::runWorldKeyWord(const std::string& text)
{
    for (const KeyWord& word : kKeyWords) {
        if (text != word.text)
            continue;
        if (word.teardown)
            intelligentDestroyAll();
        if (word.introCleared)
            introPending.*word.introCleared = false;
        (this->*word.builder)();
        endLoader();
        return;
    }
}
