// The viewer room of the early scenes: the two flying carpets.

#include "app/sdvApp.h"

#include "worlds/kit/shapeRecipe.h"

void sdvApp::createViewerRoom()
{
    kit::viewerRoom(earlyScene());
}

kit::Scene sdvApp::earlyScene() const
{
    return kit::Scene{mSceneMgr, mShapeNode, mMeshManager};
}
