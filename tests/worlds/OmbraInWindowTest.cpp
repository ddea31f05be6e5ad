// The Ombra world in a private X server: once the start world stands, a
// script that names OMBRA runs as a portal's would (the probe starts it; the
// bundle is a linked copy with that script written into its scripts folder);
// the district shows its streets and buildings, its cars move between two
// screenshots a second apart, and a portal slab of its ring, reached with
// real key presses, leads back to the start world. The probe
// (ombra_probe.cpp) stills the rain and the fog flashes and reports where the
// portals are.

#include "ProgramInWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// The last "SHAPE <name> AT x z" line after position from; false when there is none.
bool lastReport(const std::string& out, const std::string& name, std::size_t from, double& x, double& z)
{
    const std::string tag = "SHAPE " + name + " AT ";
    const std::size_t at = out.rfind(tag);
    if (at == std::string::npos || at < from)
        return false;
    std::istringstream in(out.substr(at + tag.size()));
    return static_cast<bool>(in >> x >> z);
}

int channelGap(const std::uint8_t* p, const std::uint8_t* q)
{
    return std::max({std::abs(p[0] - q[0]), std::abs(p[1] - q[1]), std::abs(p[2] - q[2])});
}

// Share of the pixels of the rows [y0, y1) that differ by more than 40 in a
// channel from the pixel three to the right: the edges of faces, windows and
// tiles. Sky and fog have almost none.
double edgeShare(const RgbImage& img, int y0, int y1)
{
    long n = 0, total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x + 3 < img.width; ++x, ++total)
            if (channelGap(img.at(x, y), img.at(x + 3, y)) > 40)
                ++n;
    return total ? static_cast<double>(n) / total : 0;
}

// Share of the pixels below the overlays' top band (the hint, the height
// display) that changed by more than 30 in a channel.
double changedShare(const RgbImage& a, const RgbImage& b)
{
    if (a.empty() || a.width != b.width || a.height != b.height)
        return 0;
    long n = 0;
    for (int y = a.height / 5; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (channelGap(a.at(x, y), b.at(x, y)) > 30)
                ++n;
    return static_cast<double>(n) / (static_cast<double>(a.width) * a.height);
}

class OmbraInWindow : public ProgramInWindow {
protected:
    OmbraInWindow() : ProgramInWindow(800, 600) {}

    void SetUp() override
    {
        ASSERT_TRUE(x.ok());
        ASSERT_TRUE(copyBundle("ombra-window"));
        std::ofstream(macOS + "/sdvScripts/toOmbra.txt") << "// to the Ombra world\n0090 OMBRA\n0000 end\n";
        start({KW_OMBRA_PROBE_PATH, "--calm", "--script", "toOmbra.txt", "--report", "endoftheworldPort24"});
        ASSERT_TRUE(leaveTheTitle("WORLD zocalo")) << err();
    }

    // Turns towards the reported shape, walks to it and presses E until the
    // script's path shows in the output (after position from).
    bool steerTo(const std::string& shape, const std::string& script, std::size_t from)
    {
        std::string turnLeft = "Left", turnRight = "Right";
        double lastAngle = 0;
        bool turned = false;
        for (int i = 0; i < 200; ++i) {
            if (out().find(script, from) != std::string::npos)
                return true;
            double px = 0, pz = 0;
            if (!lastReport(out(), shape, from, px, pz)) {
                waitForMore("\nWORLD "); // the next second's reports
                continue;
            }
            const double angle = std::atan2(pz, px) * 180 / M_PI;
            // A turn that made the bearing worse means the keys turn the other way.
            if (turned && std::abs(angle) > std::abs(lastAngle) + 1 && std::abs(angle) < 170)
                std::swap(turnLeft, turnRight);
            turned = false;
            const double distance = std::hypot(px, pz);
            if (distance > 2 && std::abs(angle) > 12) {
                hold(angle > 0 ? turnRight : turnLeft, std::abs(angle) > 45 ? 600 : 200);
                turned = true;
            } else if (distance > 2.5) {
                hold("Up", distance > 6 ? 4000 : 1500);
            }
            lastAngle = angle;
            key("e");
            // The next report, or the script the press started.
            const std::size_t reports = count(out(), "\nWORLD ");
            waitUntil([&] { return count(out(), "\nWORLD ") > reports || out().find(script, from) != std::string::npos; });
        }
        return out().find(script, from) != std::string::npos;
    }
};

} // namespace

TEST_F(OmbraInWindow, AScriptBuildsTheDistrictWhoseCarsDriveAndAPortalLeadsBack)
{
    ASSERT_TRUE(waitForOutput("/sdvScripts/toOmbra.txt")) << "the script started";
    ASSERT_TRUE(waitForOutput("WORLD ombradistro", 0, 180000)) << readFile(options.stderrPath);
    const std::string built = out();
    EXPECT_NE(built.find("/meshes/fabrica01.ASE"), std::string::npos) << "the models read";
    EXPECT_EQ(built.find("cannot read the mesh text file"), std::string::npos);
    // Two more seconds of the district's frames: the loader gone, the high eye lifted.
    ASSERT_TRUE(waitForMore("WORLD ombradistro", 2));

    // The streets and buildings: edges of faces, windows and paving below the
    // horizon and above it.
    const RgbImage first = waitForShot("ombra-district", [](const RgbImage& s) {
        return edgeShare(s, s.height / 2, s.height) > 0.01 && edgeShare(s, s.height / 4, s.height / 2) > 0.005;
    });
    ASSERT_FALSE(first.empty());
    EXPECT_GT(edgeShare(first, first.height / 2, first.height), 0.01) << "the streets and the ground";
    EXPECT_GT(edgeShare(first, first.height / 4, first.height / 2), 0.005) << "the buildings";

    // Only the cars and the promoter move in the still world.
    auto moved = [](const RgbImage& a, const RgbImage& b) { return changedShare(a, b) > 0.0005; };
    const RgbImage second = waitForShot("ombra-a-second-later", [&](const RgbImage& s) { return moved(first, s); });
    EXPECT_TRUE(moved(first, second)) << "the cars moved: " << changedShare(first, second);
    const RgbImage third = waitForShot("ombra-two-seconds-later", [&](const RgbImage& s) { return moved(second, s); });
    EXPECT_TRUE(moved(second, third)) << "and go on moving: " << changedShare(second, third);

    // A slab of the portal ring leads back to the start world.
    const std::size_t inOmbra = out().size();
    ASSERT_TRUE(steerTo("endoftheworldPort24", "/sdvScripts/trua.txt", inOmbra)) << "the slab's script";
    EXPECT_TRUE(waitForOutput("WORLD zocalo", inOmbra)) << "back in the start world";
    EXPECT_EQ(count(out(), "/sdvScripts/toOmbra.txt"), 1u) << "the script ran once";
}
