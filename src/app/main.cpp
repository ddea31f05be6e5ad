// The program's entry: one application object, one run. An error that ends
// the run is reported on standard error and gives exit status 1.

#include "app/reportedRun.h"
#include "app/sdvApp.h"

int main(int, char**)
{
    return reportedRun([] {
        sdvApp app;
        return app.go();
    });
}
