#pragma once
// Slides its shape from the rest pose like sdvStateFromZeroMove, at 0.5 world
// units per second.

#include "agents/VrnEnemyAI.h"
#include "agents/VrnState.h"

class sdvStateFromZeroMovePromo : public VrnState<VrnEnemyAI> {
public:
    // The one instance every agent in this state shares.
    static sdvStateFromZeroMovePromo* Instance();

    void Enter(VrnEnemyAI*) override {}
    void Execute(VrnEnemyAI* agent) override;
    void Exit(VrnEnemyAI*) override {}

private:
    sdvStateFromZeroMovePromo() = default;
};
