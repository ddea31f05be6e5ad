/*
 * Replays the steps on the rest vertices, then moves the first step's x, so each change shows at
 * the next replay.
 */
#include "agents/states/sdvStateFromZeroMove.h"

#include "agents/states/stepReplay.h"
#include "geometry/sdvMainGlobals.h"

sdvStateFromZeroMove* sdvStateFromZeroMove::Instance()
{
    static sdvStateFromZeroMove instance;
    return &instance;
}

void sdvStateFromZeroMove::Execute(VrnEnemyAI* agent)
{
    if (!agentStates::replaySliding(*agent, 1))
        return;
    agentStates::slideFirstStep(*agent, 2.0f, sdvMainGlobals::Instance()->frameTime);
}
