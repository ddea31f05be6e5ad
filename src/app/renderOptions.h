#pragma once
// The built-in render-system settings and resource folders of the
// application. Everything here is fixed data or a decision over plain
// values, so it can be checked without an engine.

#include <map>
#include <string>
#include <vector>

// Phases of a run: the start-up window and the main window.
inline constexpr int kStartupPhase = 1;
inline constexpr int kMainPhase = 0;

inline constexpr const char* kOpenGLRenderSystem = "OpenGL Rendering Subsystem";
inline constexpr const char* kDirect3D9RenderSystem = "Direct3D9 Rendering Subsystem";

// Option name to value, applied in ascending byte order of the names.
using OptionSet = std::map<std::string, std::string>;

// The three choices of the start-up menu, as text.
struct StartupChoices {
    std::string videoMode;  // a "Video Mode" value
    std::string fullScreen; // "No" or "Yes"
    std::string fsaa;       // "0", "2" or "4"
};

// The OpenGL and Direct3D 9 sets for a phase. In the main phase the three
// choices replace "FSAA", "Full Screen" and "Video Mode"; a choice left empty
// (a menu that had nothing to offer) keeps the built-in value.
OptionSet openGLOptionSet(int phase, const StartupChoices& choices);
OptionSet direct3D9OptionSet(int phase, const StartupChoices& choices);

// The entries of set whose names the render system offers, in set's order.
std::vector<std::pair<std::string, std::string>> offeredOptions(const OptionSet& set,
                                                                const std::vector<std::string>& offeredNames);

// Index of the render system to use: the first Direct3D 9 one wherever it
// stands, else the first OpenGL one, else -1.
int chooseRenderSystem(const std::vector<std::string>& names);

// The video modes the start-up menu offers, in the render system's order.
std::vector<std::string> menuVideoModes(const std::vector<std::string>& possibleValues);

struct ResourceLocation {
    const char* group;
    const char* folder; // under the bundle's Contents/MacOS folder
};

// The twenty folders registered in both phases, in registration order.
const std::vector<ResourceLocation>& resourceLocations();
