// The loader in a real window: a switch out of the start world draws its
// loader frames without the overlays that lie wholly under the loader (they
// are drawn before it, and its backdrop is opaque), and shows them again
// once the frame is drawn.
//
// The program runs on a copy of the bundle (files linked to the staged
// bundle, the engine log its own).

#include "ProgramInWindow.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Overlays = std::vector<std::pair<std::string, int>>; // name and z-order, in the engine's order

// The overlays of the report line that begins with prefix.
Overlays reported(const std::string& out, const std::string& prefix)
{
    Overlays list;
    const std::size_t at = out.find(prefix);
    if (at == std::string::npos)
        return list;
    std::istringstream line(out.substr(at + prefix.size(), out.find('\n', at) - at - prefix.size()));
    for (std::string item; line >> item;) {
        const std::size_t colon = item.rfind(':');
        list.emplace_back(item.substr(0, colon), std::stoi(item.substr(colon + 1)));
    }
    return list;
}

class LoaderInWindow : public ProgramInWindow {
protected:
    LoaderInWindow() : ProgramInWindow(800, 600) {}
};

} // namespace

TEST_F(LoaderInWindow, AFrameOfTheLoaderLeavesOutTheOverlaysUnderItAndShowsThemAgain)
{
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(copyBundle("loader-window"));
    linkScripts();
    start({KW_TRUA_PROBE_PATH, "--calm", "--script", "ugly.txt", "--loader-overlays"});
    ASSERT_TRUE(leaveTheTitle("START WORLD BUILT")) << err();
    ASSERT_TRUE(waitForOutput("UGLY WORLD BUILT")) << err();
    ASSERT_TRUE(waitForOutput("LOADER OVERLAYS after"));

    const std::string report = out();
    const Overlays before = reported(report, "LOADER OVERLAYS before");
    const Overlays during = reported(report, "LOADER OVERLAYS during");
    const Overlays after = reported(report, "LOADER OVERLAYS after");
    int loader = -1;
    for (const auto& [name, z] : before)
        if (name == "LoadAll")
            loader = z;
    ASSERT_GE(loader, 0) << "the loader is shown";

    Overlays over;
    bool anyUnder = false;
    for (const auto& overlay : before) {
        if (overlay.second >= loader)
            over.push_back(overlay);
        else
            anyUnder = true;
    }
    EXPECT_TRUE(anyUnder) << "the start world shows overlays under the loader";
    EXPECT_EQ(during, over) << "the loader frame draws the loader and what lies over it";
    EXPECT_EQ(after, before) << "every overlay is shown again after the frame";
    EXPECT_EQ(quit(), 0);
}
