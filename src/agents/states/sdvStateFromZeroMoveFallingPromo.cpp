/*
 * Replays the steps from the rest pose, then advances the first step for the next frame as a slide
 * along x with a growing fall.
 */
#include "agents/states/sdvStateFromZeroMoveFallingPromo.h"

#include "agents/states/stepReplay.h"
#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"

sdvStateFromZeroMoveFallingPromo* sdvStateFromZeroMoveFallingPromo::Instance()
{
    static sdvStateFromZeroMoveFallingPromo instance;
    return &instance;
}

void sdvStateFromZeroMoveFallingPromo::Execute(VrnEnemyAI* agent)
{
    if (!agentStates::replaySliding(*agent, 1))
        return;
    const float dt = sdvMainGlobals::Instance()->frameTime;
    PlimoVector4& step = agent->trVectors[0];
    if (step.x > -20) {
        if (dt < 1) {
            // The speed grows before it is used: from 0, a 0.1 s frame makes it 0.23 and lowers y
            // by 0.023.
            agent->fallSpeed = agent->fallSpeed + 2.3f * dt;
            step.y -= agent->fallSpeed * dt;
            step.x -= 3.5f * dt;
        }
    } else {
        step.x = 1;
        step.y = 15 * wexmu::getmu();
        agent->fallSpeed = 0;
    }
}
