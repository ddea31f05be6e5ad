// The small worlds in the real program, in a private X server: a script run
// once the start world stands adds Tessels, Ryleh, Tolven and Urania to it
// one after the other, with waits between them; a screenshot after each. The
// program runs on a copy of the bundle (files linked to the staged bundle,
// the script and the engine log its own).

#include "ProgramInWindow.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The mean channel difference over the picture but its top bar (the
// interaction hint) and the greeting's area in the middle, which come and go.
double worldDifference(const RgbImage& a, const RgbImage& b)
{
    if (a.empty() || a.width != b.width || a.height != b.height)
        return 0;
    double sum = 0;
    std::size_t n = 0;
    for (int y = a.height / 8; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (x >= a.width / 10 && x < a.width * 9 / 10 && y >= a.height * 3 / 10 && y < a.height * 7 / 10)
                continue;
            for (int c = 0; c < 3; ++c, ++n)
                sum += std::abs(a.at(x, y)[c] - b.at(x, y)[c]);
        }
    return n ? sum / static_cast<double>(n) : 0;
}

struct SmallWorld {
    const char* word;
    const char* built; // a line of the output once the builder has run
    bool inView;       // whether it must show from where the viewer stands
};

// Tolven's tables stand beside the view. Tessels comes last: at its mu of
// 0.7 every control point of the start world would lie within reach of the
// viewer, but they were made at the start world's mu and stay out of play,
// so its statues at the world's origin stand in the view.
const SmallWorld kWorlds[] = {{"RYLEH", "/meshes/rylehtower0102.ASE", true},
                              {"TOLVEN", "tolven()", false},
                              {"URANIA", "urania6", true},
                              {"TESSELS", "/meshes/cutichico.ase", true}};

class PlacedWorldsInWindow : public ProgramInWindow {
protected:
    PlacedWorldsInWindow() : ProgramInWindow(800, 600) {}

    void SetUp() override
    {
        ASSERT_TRUE(x.ok());
        ASSERT_TRUE(copyBundle("tessels-to-urania-window"));
        // Four waits of two seconds before each key word.
        std::ofstream script(macOS + "/sdvScripts/smallworlds.txt");
        for (const SmallWorld& w : kWorlds)
            script << "0011 wait\n0011 wait\n0011 wait\n0011 wait\n0090 " << w.word << "\n";
        script << "0011 wait\n0000 end\n";
        script.close();
        linkScripts();
        // The portal's reports, once a second of world frames, mark frames drawn.
        start({KW_TRUA_PROBE_PATH, "--calm", "--portal-report", "--script", "smallworlds.txt"});
        ASSERT_TRUE(leaveTheTitle("START WORLD BUILT")) << err();
    }
};

} // namespace

TEST_F(PlacedWorldsInWindow, EachKeyWordAddsItsWorldToTheStartWorld)
{
    // The eye down from the start world's high eye: the small worlds stand
    // around the viewer's feet. Keys are read once world frames run.
    ASSERT_TRUE(waitForOutput("PORTAL AT"));
    key("c");
    hold("s", 1000);
    ASSERT_TRUE(waitForMore("PORTAL AT")) << "a frame with the eye down";
    RgbImage last = shot("start");
    for (const SmallWorld& w : kWorlds) {
        ASSERT_TRUE(waitForOutput(w.built)) << w.word << "\n" << readFile(options.stderrPath);
        // A few frames with the new world, before the next key word.
        ASSERT_TRUE(waitForMore("PORTAL AT", 2)) << w.word << "\n" << readFile(options.stderrPath);
        ASSERT_TRUE(program->running()) << w.word << "\n" << readFile(options.stderrPath);
        const RgbImage now = shot(std::string("after-") + w.word);
        if (w.inView) {
            EXPECT_GT(worldDifference(last, now), 1) << w.word << " shows";
        }
        last = now;
    }
    ASSERT_TRUE(waitForOutput("\n0  ")) << "the script's end";
    EXPECT_TRUE(waitForMore("PORTAL AT", 2)) << "the world goes on after the script";
    EXPECT_TRUE(program->running()) << "the world goes on after the script";

    const int status = quit();
    finished = status != -1;
    EXPECT_EQ(status, 0) << readFile(options.stderrPath);
}
