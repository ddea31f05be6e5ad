/*
 * Calls the run inside a chain of handlers that turn its result or its exception into an exit
 * status.
 */
#include "app/reportedRun.h"

#include "platform/bundleFiles.h"

#include <OgreException.h>

#include <cstdio>
#include <exception>

int reportedRun(const std::function<bool()>& run)
{
    int status = 0;
    try {
        status = run() ? 0 : 1;
    } catch (const BundleError& e) {
        std::fprintf(stderr, "KleinWalk: %s\n", e.what());
        status = 1;
    } catch (const Ogre::Exception& e) {
        // This handler must stand before the std::exception one, which is its base and would catch
        // it first.
        std::fprintf(stderr, "An exception has occured: %s\n", e.getFullDescription().c_str());
        status = 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "An exception has occured: %s\n", e.what());
        status = 1;
    }
    std::fflush(stdout);
    return status;
}
