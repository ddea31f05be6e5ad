// Script moves in the start world that add up: the guard judges where each
// move leaves the view of the world's origin, so moves out and back leave
// the world as it was.

#include "ListenerFixture.h"
#include "LorentzRulers.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "runtime/ZelScripter.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/sdvShape.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kRefused = "refused: it reaches the rim of the world";

// The rapidity beyond which the registry no longer carries the view:
// cosh d = 2^20.
const long double kLimit = std::acosh(std::ldexp(1.0L, 20));

std::size_t count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class StartWorldScriptMoves : public ListenerTest {
protected:
    void SetUp() override
    {
        listener->realHooks = true;
        reachWorld();
        ASSERT_EQ(wexmu::getmu(), static_cast<long double>(0.24));
        ASSERT_LT(viewOffBy(0), FLT_EPSILON) << "the built world's view starts at the origin";
    }
    sdvWorldTrs& registry() { return *sdvMainGlobals::Instance()->worldTrs; }
    // The rapidity of a script move of p (the script's own units).
    static long double rapidity(long double p) { return p * wexmu::getmu() * std::atanh(wexmu::getmu()); }
    static long double scriptUnits(long double rapidity)
    {
        return rapidity / (wexmu::getmu() * std::atanh(wexmu::getmu()));
    }
    // Runs the script to its end, a frame per action; what it printed.
    std::string run(const std::string& text)
    {
        if (!listener->scripter)
            listener->scripter = new ZelScripter;
        EXPECT_TRUE(listener->scripter->parseText(text));
        listener->scriptRunning = true;
        testing::internal::CaptureStdout();
        for (int i = 0; i < 400 && listener->scriptRunning; ++i)
            frame(0.02f);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(listener->scriptRunning);
        return out;
    }
    std::vector<std::vector<Ogre::Vector4>> renderPositions() const
    {
        std::vector<std::vector<Ogre::Vector4>> all;
        for (sdvShape* s : meshManager->shapes)
            all.push_back(s->renderPositions);
        return all;
    }
    // The view matrix against the boost by this rapidity along z.
    long double viewOffBy(long double rapidity)
    {
        return rulers::normalisedDifference(registry().viewMatrix, rulers::lorentzBoost(2, rapidity));
    }
};

std::string times(int n, const std::string& line)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += line;
    return text;
}

} // namespace

TEST_F(StartWorldScriptMoves, FiveMovesOutAndFiveBackLeaveTheWorldWhole)
{
    const auto before = renderPositions();
    std::size_t footprints = 0;
    for (sdvShape* s : meshManager->shapes)
        footprints += s->name.rfind("mapa0101-", 0) == 0;
    ASSERT_GT(footprints, 100u);

    // Each move is rapidity 4.70: the fourth and fifth would take the view
    // to 18.8 and 23.5, beyond 14.56.
    const std::string out = run(times(5, "0010 0:0:80\n") + times(5, "0010 0:0:-80\n"));
    EXPECT_EQ(count(out, kRefused), 2u) << out;
    const long double step = rapidity(80);
    EXPECT_LT(viewOffBy(-2 * step), FLT_EPSILON);
    EXPECT_LT(rulers::isometryDrift(registry().viewMatrix), FLT_EPSILON);
    std::size_t positions = 0;
    for (sdvShape* s : meshManager->shapes)
        for (const Ogre::Vector4& p : s->renderPositions) {
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << s->name;
            ASSERT_LE(Ogre::Vector3(p.x, p.y, p.z).length(), static_cast<float>(s->renderScale) * (1 + FLT_EPSILON))
                << s->name;
            ++positions;
        }
    EXPECT_GT(positions, 20000u);

    // The two moves the guard let through, undone: every shape, footprints
    // and all, stands where it stood.
    EXPECT_EQ(count(run("0010 0:0:160\n"), kRefused), 0u);
    EXPECT_LT(viewOffBy(0), FLT_EPSILON);
    const auto after = renderPositions();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        ASSERT_EQ(after[i].size(), before[i].size()) << meshManager->shapes[i]->name;
        for (std::size_t k = 0; k < after[i].size(); ++k)
            ASSERT_LT((after[i][k] - before[i][k]).length(), 1e-4f) << meshManager->shapes[i]->name << " " << k;
    }
}

struct MoveRow {
    const char* label;
    // Script lines made of rapidities along z: "0010" moves and "0012 1" timed
    // moves of one second.
    std::vector<std::pair<int, long double>> moves;
    std::size_t refusals;
    long double endsAt; // the view's rapidity at the end (NaN: just inside the limit)
    // A move is carried by its Klein radius r, so its rapidity is held only to
    // the long double's epsilon over 1 - r: about 1e-3 for a rapidity of 19.5.
    double within = 1e-6;
};
void PrintTo(const MoveRow& row, std::ostream* os)
{
    *os << row.label;
}

class ScriptMoveLimit : public StartWorldScriptMoves, public ::testing::WithParamInterface<MoveRow> {};

TEST_P(ScriptMoveLimit, TheViewStopsAtTheRadiusTheRegistryCarries)
{
    std::ostringstream script;
    script.precision(21);
    for (const auto& move : GetParam().moves)
        script << (move.first == 10 ? "0010 0:0:" : "0012 1 0:0:") << scriptUnits(move.second) << "\n";
    const std::string out = run(script.str());
    EXPECT_EQ(count(out, kRefused), GetParam().refusals) << out;
    const PlimoVector4 origin = registry().viewedOriginAfterMove(PlimoVector4(0, 0, 0));
    const long double at = std::atanh(origin.z);
    if (std::isnan(GetParam().endsAt)) {
        // A timed move stops at its last step inside the limit: its steps
        // are 0.02 s of a rapidity of 6 a second.
        EXPECT_LE(at, kLimit);
        EXPECT_GT(at, kLimit - 6 * 0.02L);
    } else {
        EXPECT_NEAR(static_cast<double>(at), static_cast<double>(GetParam().endsAt), GetParam().within);
    }
    EXPECT_LT(viewOffBy(at), FLT_EPSILON);
}

const long double kNaN = std::nanl("");

INSTANTIATE_TEST_SUITE_P(
    BothSides, ScriptMoveLimit,
    ::testing::Values(
        MoveRow{"one move to just inside", {{10, kLimit - 1e-3L}}, 0, kLimit - 1e-3L},
        MoveRow{"one move to just beyond", {{10, kLimit + 1e-3L}}, 1, 0},
        MoveRow{"one move back from just beyond", {{10, -kLimit - 1e-3L}}, 1, 0},
        MoveRow{"two moves that reach just inside together", {{10, 10}, {10, kLimit - 10 - 1e-3L}}, 0,
                kLimit - 1e-3L},
        MoveRow{"two moves that reach just beyond together", {{10, 10}, {10, kLimit - 10 + 1e-3L}}, 1, 10},
        MoveRow{"a long move back through the origin to just inside the other side",
                {{10, 5}, {10, -5 - kLimit + 0.02L}}, 0, -kLimit + 0.02L, 0.01},
        MoveRow{"a long move back through the origin to just beyond the other side",
                {{10, 5}, {10, -5 - kLimit - 0.02L}}, 1, 5},
        MoveRow{"a timed move stops at its last step inside", {{10, 10}, {12, 6}}, 1, kNaN}),
    [](const auto& info) {
        std::string name;
        for (const char* c = info.param.label; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });
