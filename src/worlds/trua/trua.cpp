// The start world: built on the first world frame, and again for TRUA and
// SANDBOX. Empty for now.

#include "runtime/sdvListener.h"

void sdvListener::trua() {}
