// The viewer room and the muse room of the earlier Astray builders. The
// viewer room's two flying carpets are the kit's, shared with the
// application's early scenes; the muse room builds nothing.

#include "runtime/sdvListener.h"

#include "worlds/kit/shapeRecipe.h"

void sdvListener::createViewerRoom()
{
    kit::viewerRoom(kitScene());
}

void sdvListener::createMusaRoom() {}
