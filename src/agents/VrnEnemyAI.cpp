/*
 * Ticks an agent's state machine and keeps its steps in four parallel lists, where one index names
 * one step.
 */
#include "agents/VrnEnemyAI.h"

#include <utility>

VrnEnemyAI::VrnEnemyAI(std::string shapeName)
    : stateMachine(new VrnStateMachine<VrnEnemyAI>(this)), name(std::move(shapeName))
{
}

VrnEnemyAI::~VrnEnemyAI()
{
    delete stateMachine;
}

void VrnEnemyAI::update()
{
    // The flag is spent even with no state set, so a state must be in place before the first tick
    // to get its Enter.
    if (enterPending) {
        enterPending = false;
        stateMachine->currentStateEnter();
    }
    stateMachine->update();
}

void VrnEnemyAI::addTr(std::string kind, std::string order, PlimoVector4 vector, long double angle)
{
    trKinds.push_back(std::move(kind));
    trOrders.push_back(std::move(order));
    trVectors.push_back(vector);
    trAngles.push_back(angle);
}

void VrnEnemyAI::delTrs()
{
    trKinds.clear();
    trOrders.clear();
    trVectors.clear();
    trAngles.clear();
}
