#pragma once
// Turns its shape from its created pose: the last step's angle grows by 2
// degrees per second, wrapping above 360; the shape is then carried by the
// registry's world matrix and lifted by 10 mu.

#include "agents/VrnEnemyAI.h"
#include "agents/VrnState.h"

class sdvStatePromoter : public VrnState<VrnEnemyAI> {
public:
    // The one instance every agent in this state shares.
    static sdvStatePromoter* Instance();

    void Enter(VrnEnemyAI*) override {}
    void Execute(VrnEnemyAI* agent) override;
    void Exit(VrnEnemyAI*) override {}

private:
    sdvStatePromoter() = default;
};
