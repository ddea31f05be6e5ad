#pragma once
// How a run of the application ends: what stops it is reported on standard
// error (a bundle that cannot be used as "KleinWalk: ...", an engine or other
// error as "An exception has occured: ...") and gives exit status 1.

#include <functional>

// Calls run (which makes the application object and runs it) and returns the
// exit status: 0 when run returns true, 1 when it returns false or throws.
int reportedRun(const std::function<bool()>& run);
