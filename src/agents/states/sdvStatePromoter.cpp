/*
 * Replays the steps on the zero pose, turns the last step for the next frame, then applies the
 * world matrix and, after it, the lift.
 */
#include "agents/states/sdvStatePromoter.h"

#include "agents/states/stepReplay.h"
#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "shapes/sdvShape.h"

sdvStatePromoter* sdvStatePromoter::Instance()
{
    static sdvStatePromoter instance;
    return &instance;
}

void sdvStatePromoter::Execute(VrnEnemyAI* agent)
{
    sdvShape* shape = agentStates::replayWorldAnchored(*agent, 1, "\nstate Execute\n");
    if (!shape)
        return;
    sdvMainGlobals* globals = sdvMainGlobals::Instance();
    // The replay above returned a shape only if at least one step exists, so this index cannot
    // wrap below zero.
    long double& angle = agent->trAngles[agentStates::stepCount(*agent) - 1];
    angle += 2 * globals->frameTime;
    if (angle > 360)
        angle -= 360;
    agentStates::applyToCurrent(*shape, globals->worldTrs->worldMatrix);
    shape->translateMove(PlimoVector4(0, 10 * wexmu::getmu(), 0), "xyz", true);
}
