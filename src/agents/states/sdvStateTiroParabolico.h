#pragma once
// Throws its shape from its created pose: the first step's y follows a
// parabola and the second step's x grows steadily until y is no longer above
// -0.5 mu, where the shape stays. The registry's rocket matrix carries it.

#include "agents/VrnEnemyAI.h"
#include "agents/VrnState.h"

class sdvStateTiroParabolico : public VrnState<VrnEnemyAI> {
public:
    // The one instance every agent in this state shares.
    static sdvStateTiroParabolico* Instance();

    void Enter(VrnEnemyAI* agent) override;
    void Execute(VrnEnemyAI* agent) override;
    void Exit(VrnEnemyAI*) override {}

private:
    sdvStateTiroParabolico() = default;
};
