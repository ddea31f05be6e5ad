#pragma once
// Headless fixture for the motion states: a mesh manager registered in the
// globals, extruded shapes with agents, one frame's agent work, and the
// hyperbolic motions written out independently (Lorentz boosts, Rodrigues
// rotations) to check the shapes' vertices against.

#include "HeadlessEngine.h"
#include "ProcessState.h"

#include "agents/VrnEnemyAI.h"
#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

struct Step {
    std::string kind;
    std::string order;
    PlimoVector4 vector;
    long double angle;
};

// A plain row-major 4x4 acting on column vectors.
struct Mat {
    std::array<long double, 16> e{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    Mat operator*(const Mat& b) const
    {
        Mat r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                long double s = 0;
                for (int k = 0; k < 4; ++k)
                    s += e[4 * i + k] * b.e[4 * k + j];
                r.e[4 * i + j] = s;
            }
        return r;
    }
    PlimoVector4 apply(const PlimoVector4& p) const
    {
        const long double in[4] = {p.x, p.y, p.z, p.w};
        long double out[4];
        for (int i = 0; i < 4; ++i)
            out[i] = e[4 * i] * in[0] + e[4 * i + 1] * in[1] + e[4 * i + 2] * in[2] + e[4 * i + 3] * in[3];
        return PlimoVector4(out[0] / out[3], out[1] / out[3], out[2] / out[3]);
    }
};

// Klein coordinate of a signed world length under the current mu.
inline long double klein(long double worldLength)
{
    const long double r = tanhl(fabsl(worldLength) * atanhl(wexmu::getmu()));
    return worldLength < 0 ? -r : r;
}

// The Lorentz boost carrying the origin to the Klein point of the world-unit
// vector v (components converted one by one).
inline Mat boostWorld(const PlimoVector4& v)
{
    const long double p[3] = {klein(v.x), klein(v.y), klein(v.z)};
    const long double len = sqrtl(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    Mat b;
    if (len == 0)
        return b;
    const long double d = atanhl(len), ch = coshl(d), sh = sinhl(d);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            b.e[4 * i + j] = (i == j ? 1 : 0) + (ch - 1) * p[i] * p[j] / (len * len);
        b.e[4 * i + 3] = sh * p[i] / len;
        b.e[12 + i] = sh * p[i] / len;
    }
    b.e[15] = ch;
    return b;
}

// Right-handed rotation by degrees about the unit axis a.
inline Mat rotation(const PlimoVector4& a, long double degrees)
{
    const long double t = degrees * 3.14159265358979323846L / 180, c = cosl(t), s = sinl(t);
    const long double u[3] = {a.x, a.y, a.z};
    const long double k[3][3] = {{0, -u[2], u[1]}, {u[2], 0, -u[0]}, {-u[1], u[0], 0}};
    Mat r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.e[4 * i + j] = (i == j ? c : 0) + s * k[i][j] + (1 - c) * u[i] * u[j];
    return r;
}

inline Mat fromMatrix(const sdvMatrix4& m)
{
    Mat r;
    for (int i = 0; i < 16; ++i)
        r.e[i] = m.m[i];
    return r;
}

inline sdvMatrix4 toMatrix(const Mat& m)
{
    sdvMatrix4 r;
    for (int i = 0; i < 16; ++i)
        r.m[i] = m.e[i];
    return r;
}

// The steps' motion as the agent replays them: the first step acts first.
inline Mat composed(const std::vector<Step>& steps)
{
    Mat m;
    for (const Step& s : steps) {
        if (s.kind == "lm")
            m = boostWorld(s.vector) * m;
        else if (s.kind == "lr")
            m = rotation(s.vector, s.angle) * m;
    }
    return m;
}

class AgentStateTest : public HeadlessEngineTest {
protected:
    void SetUp() override
    {
        resetProcessState();
        node = scene()->getRootSceneNode()->createChildSceneNode("sdvNode");
        manager = std::make_unique<sdvMeshManager>(node);
        sdvMainGlobals::Instance()->meshManager = manager.get();
    }
    void TearDown() override { resetProcessState(); }

    // A drawn, registered prism driven by an agent in the given state, set up
    // in the order the world builders follow.
    sdvExtrude* addAgentShape(const std::string& name, VrnState<VrnEnemyAI>* state, const std::vector<Step>& steps)
    {
        auto shape = std::make_unique<sdvExtrude>(name, 'y', 0.5L, 1, 2, 10);
        shape->setMat("BaseWhite");
        shape->setBaseManually({PlimoVector4(0.5L, 0, 0.5L), PlimoVector4(-0.5L, 0, 0.5L),
                                PlimoVector4(-0.5L, 0, -0.5L), PlimoVector4(0.5L, 0, -0.5L)});
        shape->setHeight(1);
        shape->setDelta(2);
        shape->create();
        shape->createAI();
        shape->ai->stateMachine->setCurrentState(state);
        for (const Step& s : steps)
            shape->ai->addTr(s.kind, s.order, s.vector, s.angle);
        shape->draw(node, scene());
        manager->add(shape.get(), name, true);
        shapes.push_back(std::move(shape));
        return shapes.back().get();
    }

    // The agents' part of one world frame.
    void frame(float dt)
    {
        sdvMainGlobals::Instance()->frameTime = dt;
        manager->prepareForWorking();
        manager->updateAll();
    }

    static std::vector<PlimoVector4> transformed(const Mat& m, const std::vector<PlimoVector4>& points)
    {
        std::vector<PlimoVector4> out;
        for (const PlimoVector4& p : points)
            out.push_back(m.apply(p));
        return out;
    }

    static void expectVertices(const std::vector<PlimoVector4>& expected, sdvShape& shape,
                               long double tolerance = 1e-6L)
    {
        ASSERT_EQ(expected.size(), shape.vertices().size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const PlimoVector4& got = shape.vertices()[i];
            EXPECT_NEAR(static_cast<double>(got.x), static_cast<double>(expected[i].x), static_cast<double>(tolerance)) << "vertex " << i;
            EXPECT_NEAR(static_cast<double>(got.y), static_cast<double>(expected[i].y), static_cast<double>(tolerance)) << "vertex " << i;
            EXPECT_NEAR(static_cast<double>(got.z), static_cast<double>(expected[i].z), static_cast<double>(tolerance)) << "vertex " << i;
        }
    }

    Ogre::SceneNode* node = nullptr;
    std::unique_ptr<sdvMeshManager> manager;
    std::vector<std::unique_ptr<sdvExtrude>> shapes; // released before the engine
};
