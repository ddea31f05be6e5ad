#pragma once
// Slides its shape from the rest pose towards -x at 3.5 world units per
// second while the first step's y drops with an acceleration of 2.3 units per
// second squared; past x = -20 it starts again at x = 1, 15 mu up.

#include "agents/VrnEnemyAI.h"
#include "agents/VrnState.h"

class sdvStateFromZeroMoveFallingPromo : public VrnState<VrnEnemyAI> {
public:
    // The one instance every agent in this state shares.
    static sdvStateFromZeroMoveFallingPromo* Instance();

    void Enter(VrnEnemyAI*) override {}
    void Execute(VrnEnemyAI* agent) override;
    void Exit(VrnEnemyAI*) override {}

private:
    sdvStateFromZeroMoveFallingPromo() = default;
};
