#pragma once
// What every motion state shares: finding the agent's shape, composing the
// agent's recorded steps into one matrix and applying it, and the sliding
// advance. Each step multiplies from the left, so the first step acts first
// on a vertex.

#include "geometry/sdvMatrix4.h"

#include <cstddef>

class VrnEnemyAI;
class sdvShape;

namespace agentStates {

// The sliding family rescales the matrix after every step and ignores world
// moves; the world-anchored family never rescales and replays world moves
// ("gm") on the shape itself, negated.
enum class Family { sliding, worldAnchored };

// The registered shape bearing the agent's name, or null.
sdvShape* shapeOf(const VrnEnemyAI& agent);

// The number of complete steps: the four lists are parallel when they are
// filled through addTr, but a step counts only when every list holds it.
std::size_t stepCount(const VrnEnemyAI& agent);

// The composed matrix of the agent's steps. "lm" is a boost to the Klein point
// of its world-unit vector (skipped when the vector is zero), "lr" a rotation
// by its angle about its axis, "gm" (world-anchored family only) the shape's
// translate by the negated vector in the step's order; other kinds are skipped.
sdvMatrix4 composeSteps(const VrnEnemyAI& agent, sdvShape& shape, Family family);

// Every current vertex q of the shape becomes divideW(m * q).
void applyToCurrent(sdvShape& shape, const sdvMatrix4& m);

// The replay of a sliding state: the shape's current vertices become the
// composed matrix applied to its rest vertices. Returns the shape, or null
// when there is none or the agent holds fewer than stepsRead steps (the state
// then leaves the agent alone).
sdvShape* replaySliding(const VrnEnemyAI& agent, std::size_t stepsRead);

// The replay of a world-anchored state: the shape back to its zero pose, the
// state's line on standard output, then the composed matrix applied on top of
// the current vertices. Returns the shape, or null as above (nothing printed).
sdvShape* replayWorldAnchored(const VrnEnemyAI& agent, std::size_t stepsRead, const char* line);

// The sliding advance of the first step's x: down by speed * dt while it is
// above -20 and the frame is shorter than a second (a longer frame, such as
// the one after the loader, freezes it), back to 20 once -20 is reached.
void slideFirstStep(VrnEnemyAI& agent, float speed, float dt);

} // namespace agentStates
