// The quarters of the start world that are still to come: each builds
// nothing yet.

#include "runtime/sdvListener.h"

void sdvListener::english(std::vector<PlimoVector4>, long double, int) {}
void sdvListener::barrioLatino(std::vector<PlimoVector4>, long double, int) {}
void sdvListener::HTC(std::vector<PlimoVector4>, long double, int) {}
void sdvListener::HTCwithBricks(std::vector<PlimoVector4>, long double, int) {}
void sdvListener::gothic(std::vector<PlimoVector4>, long double, int) {}
