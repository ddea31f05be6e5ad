#pragma once
// Small rules of the world frame, apart from the engine so that they can be
// tested on plain values.

#include <OgreVector.h>

#include <string>
#include <vector>

class sdvShape;

// The floor texture's scroll after a frame: a step back scrolls it by +0.2
// per second, a step forward by -0.2; it wraps to 0 at +-0.125.
float floorScrollAfter(float scroll, long double pendingStep, float frameTime);

// One frame of a dialog timer: lowered only while above 0 and only in frames
// shorter than a second (a long frame, such as a world build, freezes it).
// True when this frame ran it out, so that its area is to be cleared.
bool dialogTimerRunsOut(float& timer, float frameTime);

// The first shape (in list order) whose interaction file is a text file and
// one of whose render positions lies horizontally within reach; null if none.
sdvShape* shapeToInteractWith(const std::vector<sdvShape*>& shapes, long double reach);

// The eye-height display's text: the height in metres and " mts".
std::string heightCaption(float eyeHeight, float metresPerUnit);
