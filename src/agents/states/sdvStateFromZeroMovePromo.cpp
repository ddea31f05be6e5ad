/*
 * Replays the steps on the rest vertices first, then slides x: a 0.02 s frame takes off 0.01,
 * which shows at the next replay.
 */
#include "agents/states/sdvStateFromZeroMovePromo.h"

#include "agents/states/stepReplay.h"
#include "geometry/sdvMainGlobals.h"

sdvStateFromZeroMovePromo* sdvStateFromZeroMovePromo::Instance()
{
    static sdvStateFromZeroMovePromo instance;
    return &instance;
}

void sdvStateFromZeroMovePromo::Execute(VrnEnemyAI* agent)
{
    if (!agentStates::replaySliding(*agent, 1))
        return;
    agentStates::slideFirstStep(*agent, 0.5f, sdvMainGlobals::Instance()->frameTime);
}
