/*
 * Holds the built-in option sets and the folder table, and makes the choices that depend only on
 * text: which options to apply, which render system to use and which video modes to list. An
 * option set starts from fixed values, and applyChoices then lays the start-up menu's answers over
 * it. The results are plain values that the caller passes to the engine, so nothing here changes
 * engine state.
 */
#include "app/renderOptions.h"

#include <algorithm>

namespace {

// Overwrites up to three entries of set. The start-up phase returns early because its window opens
// before the menu has been answered, so it keeps the built-in values.
void applyChoices(int phase, const StartupChoices& choices, OptionSet& set)
{
    if (phase != kMainPhase)
        return;
    if (!choices.fsaa.empty())
        set["FSAA"] = choices.fsaa;
    if (!choices.fullScreen.empty())
        set["Full Screen"] = choices.fullScreen;
    if (!choices.videoMode.empty())
        set["Video Mode"] = choices.videoMode;
}

} // namespace

OptionSet openGLOptionSet(int phase, const StartupChoices& choices)
{
    OptionSet set{
        {"Colour Depth", "32"},
        {"Display Frequency", "60"},
        {"FSAA", "0"},
        {"Full Screen", "No"},
        {"VSync", "Yes"},
        {"VSync Interval", "1"},
        {"Video Mode", "640 x 480"},
        {"sRGB Gamma Conversion", "No"},
    };
    applyChoices(phase, choices, set);
    return set;
}

// Differs from the OpenGL set in its option names and in the form of "Video Mode", which carries
// the colour depth here. A video mode choice must therefore come from the same render system's
// list.
OptionSet direct3D9OptionSet(int phase, const StartupChoices& choices)
{
    OptionSet set{
        {"Allow NVPerfHUD", "No"},
        {"FSAA", "0"},
        {"Floating-point mode", "Consistent"},
        {"Full Screen", "No"},
        {"VSync", "Yes"},
        {"VSync Interval", "1"},
        {"Video Mode", "640 x 480 @ 32-bit colour"},
        {"sRGB Gamma Conversion", "No"},
    };
    applyChoices(phase, choices, set);
    return set;
}

std::vector<std::pair<std::string, std::string>> offeredOptions(const OptionSet& set,
                                                                const std::vector<std::string>& offeredNames)
{
    std::vector<std::pair<std::string, std::string>> applied;
    // Walking the set, not the offered names, fixes the order: offered names "VSync", "FSAA" still
    // give FSAA first. Offered names missing from the set are ignored.
    for (const auto& entry : set)
        if (std::find(offeredNames.begin(), offeredNames.end(), entry.first) != offeredNames.end())
            applied.push_back(entry);
    return applied;
}

int chooseRenderSystem(const std::vector<std::string>& names)
{
    // The outer loop runs over the preferences, so the position in names decides nothing between
    // the two: with OpenGL at 0 and Direct3D 9 at 1 the result is 1.
    for (const char* wanted : {kDirect3D9RenderSystem, kOpenGLRenderSystem}) {
        auto it = std::find(names.begin(), names.end(), wanted);
        if (it != names.end())
            return static_cast<int>(it - names.begin());
    }
    return -1;
}

std::vector<std::string> menuVideoModes(const std::vector<std::string>& possibleValues)
{
    std::vector<std::string> modes;
    // Drops values that mention 16-bit, such as "640 x 480 @ 16-bit colour"; a plain "640 x 480"
    // stays.
    for (const auto& value : possibleValues)
        if (value.find("16-bit") == std::string::npos)
            modes.push_back(value);
    return modes;
}

const std::vector<ResourceLocation>& resourceLocations()
{
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const std::vector<ResourceLocation> locations{
        {"Bootstrap", "mediaSdv/OgreCore"},
        {"BeforeStart", "mediaBeforeStart/"},
        {"BeforeStart", "mediaSdv/sdvGui/"},
        {"BeforeStart", "mediaSdv/fichas/"},
        {"Popular", "Media/"},
        {"Popular", "Media/fonts"},
        {"Popular", "Media/materials/programs"},
        {"Popular", "Media/materials/scripts"},
        {"Popular", "Media/materials/textures"},
        {"Popular", "Media/models"},
        {"Popular", "Media/overlays"},
        {"Popular", "Media/particle"},
        {"Popular", "Media/gui"},
        {"Popular", "Media/stereos"},
        {"Popular", "Media/DeferredShadingMedia"},
        {"Popular", "mediaZel/scripts"},
        {"Popular", "mediaZel/textures"},
        {"Popular", "mediaZel/backgrounds"},
        {"Popular", "mediaZel/schemes/cursors"},
        {"Popular", "mediaZel/schemes/overlays"},
    };
    return locations;
}
