#pragma once
// The agent of one shape: a list of recorded steps that its state replays
// every frame, and the few numbers the states advance between frames. The
// agent is named after its shape; the states move the shape it points to.
//
// Set-up order: the shape's create(), sdvShape::createAI(), then
// stateMachine->setCurrentState(<state>::Instance()) and addTr() for each step,
// before the first tick.

#include "agents/VrnStateMachine.h"
#include "geometry/PlimoVector4.h"

#include <string>
#include <vector>

class sdvShape;

class VrnEnemyAI {
public:
    explicit VrnEnemyAI(std::string shapeName);
    ~VrnEnemyAI();
    VrnEnemyAI(const VrnEnemyAI&) = delete;
    VrnEnemyAI& operator=(const VrnEnemyAI&) = delete;

    VrnStateMachine<VrnEnemyAI>* stateMachine; // owned
    bool enterPending = true;                  // cleared by the first tick
    std::string name;
    sdvShape* shape = nullptr;                 // the shape it moves; set by sdvShape::createAI

    // The steps, four parallel lists in the order they were added.
    std::vector<std::string> trKinds;   // "lm" move, "lr" rotation, "gm" world move
    std::vector<std::string> trOrders;  // axis order, such as "yxz"
    std::vector<PlimoVector4> trVectors; // move in world units, or rotation axis
    std::vector<long double> trAngles;  // degrees; 0 for moves

    // Projectile flight; the throw state's Enter sets them.
    float flightTime = 0;
    float speedX = 0; // world units per second
    float speedY = 0;
    // Drop speed of the falling state.
    float fallSpeed = 0;

    // One frame: the current state's Enter on the very first tick only, then
    // the state machine's update.
    void update();

    void addTr(std::string kind, std::string order, PlimoVector4 vector, long double angle);
    void delTrs();

    // Actions kept for agents that would fight; they do nothing.
    void shoot() {}
    void hitted() {}
    void startWalk() {}
    void stopMotion() {}
    void stopWalk() {}
    void startTurn() {}
    void stopTurn() {}
    void receiveDamage(int) {}
};
