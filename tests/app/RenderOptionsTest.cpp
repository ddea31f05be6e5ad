/*
 * Checks the tables and choices that prepare rendering, all as plain data without starting an
 * engine. An option set is built for a phase from the player's StartupChoices, then offeredOptions
 * cuts it down to what a render system knows. The remaining tests cover picking the render system
 * by name, filtering the video modes shown in the menu, and the fixed list of resource folders.
 */
#include "app/renderOptions.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// In order: video mode, full screen, FSAA. Each value differs from the built-in one in both sets,
// so a replacement that did not happen shows up.
const StartupChoices kChosen{" 800 x  600", "Yes", "4"};

// Keeps the set's own order, in which capitals sort before small letters: "FSAA" comes before
// "Full Screen", and "sRGB Gamma Conversion" comes last.
std::vector<std::string> names(const OptionSet& set)
{
    std::vector<std::string> n;
    for (const auto& e : set)
        n.push_back(e.first);
    return n;
}
} // namespace

TEST(RenderOptions, StartupPhaseUsesBuiltInSetsWhateverWasChosen)
{
    const OptionSet gl = openGLOptionSet(kStartupPhase, kChosen);
    EXPECT_EQ(names(gl), (std::vector<std::string>{"Colour Depth", "Display Frequency", "FSAA", "Full Screen",
                                                   "VSync", "VSync Interval", "Video Mode",
                                                   "sRGB Gamma Conversion"}));
    EXPECT_EQ(gl.at("Video Mode"), "640 x 480");
    EXPECT_EQ(gl.at("Full Screen"), "No");
    EXPECT_EQ(gl.at("FSAA"), "0");
    const OptionSet d3d = direct3D9OptionSet(kStartupPhase, kChosen);
    EXPECT_EQ(d3d.at("Video Mode"), "640 x 480 @ 32-bit colour");
    EXPECT_EQ(d3d.at("Floating-point mode"), "Consistent");
}

TEST(RenderOptions, MainPhaseReplacesExactlyTheThreeChoicesInBothSets)
{
    for (auto build : {&openGLOptionSet, &direct3D9OptionSet}) {
        const OptionSet before = build(kStartupPhase, {});
        const OptionSet after = build(kMainPhase, kChosen);
        // Must stop the test on a mismatch, because before.at(name) below relies on both phases
        // having the same names.
        ASSERT_EQ(names(before), names(after));
        for (const auto& [name, value] : after) {
            if (name == "Video Mode")
                EXPECT_EQ(value, kChosen.videoMode);
            else if (name == "Full Screen")
                EXPECT_EQ(value, kChosen.fullScreen);
            else if (name == "FSAA")
                EXPECT_EQ(value, kChosen.fsaa);
            else
                EXPECT_EQ(value, before.at(name)) << name;
        }
    }
}

TEST(RenderOptions, EmptyChoiceKeepsTheBuiltInValue)
{
    const OptionSet gl = openGLOptionSet(kMainPhase, {"", "Yes", "2"});
    EXPECT_EQ(gl.at("Video Mode"), "640 x 480");
    // Choices are applied one by one: Full Screen changes here although Video Mode in the same
    // call keeps its start-up value.
    EXPECT_EQ(gl.at("Full Screen"), "Yes");
}

TEST(RenderOptions, OnlyOfferedOptionsAreAppliedInTheSetsOrder)
{
    // What the GL render system of this engine version offers.
    const std::vector<std::string> offered{"Display Frequency", "FSAA", "Fixed Pipeline Enabled", "Full Screen",
                                           "RTT Preferred Mode", "VSync", "Video Mode", "sRGB Gamma Conversion"};
    // Only names found on both sides survive. Of the set's eight, "Colour Depth" and "VSync
    // Interval" are not offered and drop out, leaving six; "Fixed Pipeline Enabled" and "RTT
    // Preferred Mode" are offered but not in the set, so they are not added.
    const auto applied = offeredOptions(openGLOptionSet(kMainPhase, kChosen), offered);
    std::vector<std::string> appliedNames;
    for (const auto& e : applied)
        appliedNames.push_back(e.first);
    EXPECT_EQ(appliedNames, (std::vector<std::string>{"Display Frequency", "FSAA", "Full Screen", "VSync",
                                                      "Video Mode", "sRGB Gamma Conversion"}));
    EXPECT_TRUE(offeredOptions(openGLOptionSet(kMainPhase, kChosen), {}).empty());
}

TEST(RenderOptions, Direct3D9WinsWhereverItStandsElseOpenGL)
{
    // The expected number is an index into the available list, or -1 when neither known name is in
    // it. With OpenGL at 0 and Direct3D9 at 1 the answer is 1; the "OpenGL 3+" name does not count
    // as OpenGL.
    const struct {
        std::vector<std::string> available;
        int expected;
    } cases[] = {
        {{kOpenGLRenderSystem}, 0},
        {{kOpenGLRenderSystem, kDirect3D9RenderSystem}, 1},
        {{kDirect3D9RenderSystem, kOpenGLRenderSystem}, 0},
        {{"OpenGL 3+ Rendering Subsystem", kOpenGLRenderSystem}, 1},
        {{"OpenGL 3+ Rendering Subsystem"}, -1},
        {{}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseRenderSystem(c.available), c.expected) << c.available.size();
}

TEST(RenderOptions, MenuOffersVideoModesWithout16BitInOrder)
{
    // A mode that states no colour depth is kept, and the kept strings are passed on unchanged,
    // uneven spaces included.
    EXPECT_EQ(menuVideoModes({" 640 x  480", "800 x 600 @ 16-bit colour", "800 x 600 @ 32-bit colour", "1024 x  768"}),
              (std::vector<std::string>{" 640 x  480", "800 x 600 @ 32-bit colour", "1024 x  768"}));
    EXPECT_TRUE(menuVideoModes({"640 x 480 @ 16-bit colour"}).empty());
}

TEST(ResourceLocations, TwentyFoldersInThreeGroups)
{
    const auto& locations = resourceLocations();
    // Stops the test before locations[3] or front() could read past a shorter list.
    ASSERT_EQ(locations.size(), 20u);
    EXPECT_STREQ(locations.front().group, "Bootstrap");
    EXPECT_STREQ(locations.front().folder, "mediaSdv/OgreCore");
    EXPECT_STREQ(locations[3].folder, "mediaSdv/fichas/");
    EXPECT_STREQ(locations.back().folder, "mediaZel/schemes/overlays");
    std::vector<std::string> groupOrder;
    std::set<std::string> folders;
    for (const auto& l : locations) {
        // A group is noted only when it differs from the one before, so a group split into two
        // runs would appear twice and fail the comparison below.
        if (groupOrder.empty() || groupOrder.back() != l.group)
            groupOrder.push_back(l.group);
        folders.insert(l.folder);
    }
    EXPECT_EQ(groupOrder, (std::vector<std::string>{"Bootstrap", "BeforeStart", "Popular"}));
    EXPECT_EQ(folders.size(), 20u);
}
