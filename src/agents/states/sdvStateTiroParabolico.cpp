/*
 * Enter resets the flight; each Execute replays the steps from the zero pose, advances them for
 * the next frame and lays the rocket matrix over the replayed vertices.
 */
#include "agents/states/sdvStateTiroParabolico.h"

#include "agents/states/stepReplay.h"
#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "shapes/sdvShape.h"

sdvStateTiroParabolico* sdvStateTiroParabolico::Instance()
{
    static sdvStateTiroParabolico instance;
    return &instance;
}

void sdvStateTiroParabolico::Enter(VrnEnemyAI* agent)
{
    agent->flightTime = 0;
    agent->speedX = 0.5f;
    agent->speedY = 0.5f;
}

void sdvStateTiroParabolico::Execute(VrnEnemyAI* agent)
{
    // Two steps are demanded because the height lives in the first and the forward travel in the
    // second.
    sdvShape* shape = agentStates::replayWorldAnchored(*agent, 2, "\nstate tiro parabolico Execute\n");
    if (!shape)
        return;
    sdvMainGlobals* globals = sdvMainGlobals::Instance();
    const float dt = globals->frameTime;
    long double& height = agent->trVectors[0].y;
    if (height > -0.5L * wexmu::getmu()) {
        agent->trVectors[1].x += agent->speedX * dt;
        // The drop uses the flight time before this frame is added, so the first frame only rises:
        // 0.5 * 0.02 = 0.01.
        height += agent->speedY * dt - 0.245f * agent->flightTime * agent->flightTime;
        agent->flightTime += dt;
    } else {
        // Runs again on every later frame, since the height no longer changes.
        globals->worldTrs->rocketInUse(false);
    }
    agentStates::applyToCurrent(*shape, globals->worldTrs->rocketMatrix);
    shape->translateMove(PlimoVector4(0, 0.01L, 0), "xyz", true);
}
