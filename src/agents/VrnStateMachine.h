#pragma once
// The state machine of one agent: an optional global state and the current
// state, both executed on every update. Changing the current state runs
// neither the old state's Exit nor the new one's Enter; the agent runs Enter
// itself, once, on its first tick.

#include "agents/VrnState.h"

template <class entity_type>
class VrnStateMachine {
public:
    explicit VrnStateMachine(entity_type* o) : owner(o) {}
    VrnStateMachine(const VrnStateMachine&) = delete;
    VrnStateMachine& operator=(const VrnStateMachine&) = delete;

    entity_type* owner;                           // not owned
    VrnState<entity_type>* currentState = nullptr; // shared instance, not owned
    VrnState<entity_type>* globalState = nullptr;  // shared instance, not owned

    void setCurrentState(VrnState<entity_type>* s) { currentState = s; }

    void currentStateEnter()
    {
        if (currentState)
            currentState->Enter(owner);
    }

    void update()
    {
        if (globalState)
            globalState->Execute(owner);
        if (currentState)
            currentState->Execute(owner);
    }
};
