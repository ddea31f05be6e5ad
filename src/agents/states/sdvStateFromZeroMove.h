#pragma once
// Slides its shape from the rest pose: the first step's x runs down at 2 world
// units per second to -20, jumps to 20 and runs down again, for ever.

#include "agents/VrnEnemyAI.h"
#include "agents/VrnState.h"

class sdvStateFromZeroMove : public VrnState<VrnEnemyAI> {
public:
    // The one instance every agent in this state shares.
    static sdvStateFromZeroMove* Instance();

    void Enter(VrnEnemyAI*) override {}
    void Execute(VrnEnemyAI* agent) override;
    void Exit(VrnEnemyAI*) override {}

private:
    sdvStateFromZeroMove() = default;
};
