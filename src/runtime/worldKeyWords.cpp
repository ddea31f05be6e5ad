// The world key words of script code 90: each names a world builder, and
// the large worlds tear the current one down first. The others add their
// shapes to the world in place.

#include "runtime/sdvListener.h"

namespace {

struct KeyWord {
    const char* text;
    bool teardown;
    void (sdvListener::*builder)();
};

// In the order they are tried; the text must match whole (a trailing
// carriage return matches nothing).
const KeyWord kKeyWords[] = {
    {"ASTRAY", true, &sdvListener::astray},   {"TESSELS", false, &sdvListener::tessels},
    {"UGLY", true, &sdvListener::ugly},       {"SANDBOX", false, &sdvListener::trua},
    {"URANIA", false, &sdvListener::urania},  {"TOLVEN", false, &sdvListener::tolven},
    {"GARDEN", false, &sdvListener::garden}, {"DEADWORLD", false, &sdvListener::deadworld},
    {"RYLEH", false, &sdvListener::ryleh},    {"OMBRA", true, &sdvListener::ombradistro},
    {"TRUA", true, &sdvListener::trua},       {"ASSINTERIOR", false, &sdvListener::assinteriorKeyWord},
};

} // namespace

void sdvListener::runWorldKeyWord(const std::string& text)
{
    for (const KeyWord& word : kKeyWords) {
        if (text != word.text)
            continue;
        if (word.teardown)
            intelligentDestroyAll();
        (this->*word.builder)();
        endLoader();
        return;
    }
}
