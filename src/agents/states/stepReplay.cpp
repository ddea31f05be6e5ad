/*
 * Finds the agent's shape among the registered ones, folds the recorded steps into one matrix and
 * puts it on the vertices. The sliding replay hands that matrix to the shape, while the
 * world-anchored replay resets the shape first and multiplies its current vertices in place, so a
 * state can lay further matrices on top.
 */
#include "agents/states/stepReplay.h"

#include "agents/VrnEnemyAI.h"
#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/sdvShape.h"

#include <algorithm>
#include <cstdio>

namespace agentStates {

sdvShape* shapeOf(const VrnEnemyAI& agent)
{
    // Only a shape of the current world moves: names may repeat across
    // worlds added on top of each other, so the agent's own shape is sought.
    sdvMeshManager* manager = sdvMainGlobals::Instance()->meshManager;
    if (!manager)
        return nullptr;
    if (!agent.shape)
        return manager->get(agent.name);
    // The pointer is only compared with the registered ones and not followed, so a shape that has
    // left the list yields null.
    for (sdvShape* s : manager->shapes)
        if (s == agent.shape)
            return s;
    return nullptr;
}

std::size_t stepCount(const VrnEnemyAI& agent)
{
    return std::min({agent.trKinds.size(), agent.trOrders.size(), agent.trVectors.size(), agent.trAngles.size()});
}

sdvMatrix4 composeSteps(const VrnEnemyAI& agent, sdvShape& shape, Family family)
{
    const bool sliding = family == Family::sliding;
    sdvMatrix4 m;
    const std::size_t n = stepCount(agent);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& kind = agent.trKinds[i];
        const PlimoVector4& v = agent.trVectors[i];
        if (kind == "gm") {
            // This acts on the shape at once and not through m, so world moves land before the
            // composed matrix is applied, wherever they stand in the list.
            if (!sliding)
                shape.translate(PlimoVector4(-v.x, -v.y, -v.z, v.w), agent.trOrders[i]);
        } else if (kind == "lm") {
            if (v.x == 0 && v.y == 0 && v.z == 0)
                continue;
            sdvMatrix4 t;
            t.setTranslation(eVector2SdvVector(v));
            m = t * m;
            if (sliding)
                m.wexnormalise();
        } else if (kind == "lr") {
            m = sdvEngineRotation(agent.trAngles[i], v) * m;
            if (sliding)
                m.wexnormalise();
        }
    }
    return m;
}

void applyToCurrent(sdvShape& shape, const sdvMatrix4& m)
{
    for (PlimoVector4& q : shape.vertices())
        q = (m * q).divideW();
}

sdvShape* replaySliding(const VrnEnemyAI& agent, std::size_t stepsRead)
{
    sdvShape* shape = shapeOf(agent);
    if (!shape || stepCount(agent) < stepsRead)
        return nullptr;
    shape->multiplyByMatrix(composeSteps(agent, *shape, Family::sliding));
    return shape;
}

sdvShape* replayWorldAnchored(const VrnEnemyAI& agent, std::size_t stepsRead, const char* line)
{
    sdvShape* shape = shapeOf(agent);
    if (!shape || stepCount(agent) < stepsRead)
        return nullptr;
    // Without the reset each frame's matrix would pile up on the vertices of the frame before, as
    // applyToCurrent overwrites them.
    shape->returnZero();
    std::fputs(line, stdout);
    applyToCurrent(*shape, composeSteps(agent, *shape, Family::worldAnchored));
    return shape;
}

void slideFirstStep(VrnEnemyAI& agent, float speed, float dt)
{
    long double& x = agent.trVectors[0].x;
    // The test sees the value the previous frame left, so x may pass -20 for one replay: at speed
    // 2 and 0.1 s, -19.9 becomes -20.1, and the next call sets 20 whatever dt is.
    if (x > -20) {
        if (dt < 1)
            x -= speed * dt;
    } else {
        x = 20;
    }
}

} // namespace agentStates
