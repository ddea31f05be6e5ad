#pragma once
// The interface of an agent state. A state keeps no per-agent data: everything
// it reads or advances lives in the agent, so one shared instance of each
// concrete state serves every agent.

template <class entity_type>
class VrnState {
public:
    virtual ~VrnState() = default;

    virtual void Enter(entity_type* owner) = 0;
    virtual void Execute(entity_type* owner) = 0;
    virtual void Exit(entity_type* owner) = 0;
};
