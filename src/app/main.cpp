// The program's entry: one application object, one run. An error that ends
// the run is reported on standard error and gives exit status 1.

#include "app/sdvApp.h"
#include "platform/bundleFiles.h"

#include <OgreException.h>

#include <cstdio>
#include <exception>

int main(int, char**)
{
    int status = 0;
    try {
        sdvApp app;
        try {
            status = app.go() ? 0 : 1;
        } catch (const BundleError& e) {
            std::fprintf(stderr, "KleinWalk: %s\n", e.what());
            status = 1;
        } catch (const Ogre::Exception& e) {
            std::fprintf(stderr, "An exception has occured: %s\n", e.getFullDescription().c_str());
            status = 1;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "An exception has occured: %s\n", e.what());
            status = 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "An exception has occured: %s\n", e.what());
        status = 1;
    }
    std::fflush(stdout);
    return status;
}
