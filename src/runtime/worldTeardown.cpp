// Tearing the current world down behind the loader: every shape with its
// engine objects, mesh and agent, the control points, the rover and the
// recorded world transforms go; the sky, the rain, the title scene and the
// Klein ball stay.

#include "runtime/sdvListener.h"
#include "runtime/shapeRemoval.h"

#include "geometry/sdvMainGlobals.h"
#include "gui/Button.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/kinds/sdvExplode.h"
#include "shapes/kinds/sdvExternal.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvShape.h"

#include <OgreLogManager.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>

#include <algorithm>

namespace {

const char* const kMeshGroup = "Custom";

} // namespace

void removeShapeEngineObjects(sdvShape& shape, Ogre::SceneManager* sceneManager)
{
    shape.destroy(sceneManager);
    auto& meshes = Ogre::MeshManager::getSingleton();
    const std::string mesh = shape.meshName();
    if (meshes.resourceExists(mesh, kMeshGroup))
        meshes.remove(mesh, kMeshGroup);
    shape.mesh.reset();
    shape.vertexBuffer.reset();
    shape.subMesh = nullptr;
}

// Every pointer this listener keeps to a shape of the mesh manager, let go
// before the teardown deletes them.
void sdvListener::forgetWorldShapes()
{
    groundShape = nullptr;
    compassMarkerA = compassMarkerB = nullptr;
    footprintBatch.clear();
    footprintShapes.clear();
    roverShape = nullptr;
    roverTubeShape = nullptr;
    roverShapes.clear();
    // The Sandbox lists keep the shapes that the Sandbox has not drawn yet.
    auto registered = [this](const sdvShape* shape) {
        return std::find(meshManager->shapes.begin(), meshManager->shapes.end(), shape) != meshManager->shapes.end();
    };
    sandboxExtrudes.erase(std::remove_if(sandboxExtrudes.begin(), sandboxExtrudes.end(), registered),
                          sandboxExtrudes.end());
    sandboxExplodes.erase(std::remove_if(sandboxExplodes.begin(), sandboxExplodes.end(), registered),
                          sandboxExplodes.end());
}

void sdvListener::intelligentDestroyAll()
{
    auto& log = Ogre::LogManager::getSingleton();
    log.logMessage("INT DESTROY 01");
    hyperPitch = 0;
    startLoader();
    if (eyeHeight == 5)
        eyeHeight = 1.5f;
    for (PanelGUI::Button* button : {infoButton, manualButton, wireButton, freezeButton, helicopterButton})
        if (button)
            button->pressed = false;
    log.logMessage("INT DESTROY 02");
    forgetWorldShapes();
    meshManager->delPtoControlAll();
    for (sdvShape* shape : meshManager->shapes)
        removeShapeEngineObjects(*shape, sceneManager);
    if (roverCamShape)
        removeShapeEngineObjects(*roverCamShape, sceneManager);
    log.logMessage("INT DESTROY 02");
    sceneManager->destroyAllManualObjects();
    meshManager->destroyAll(sceneManager); // the shapes, their agents, the rover and its tube
    delete roverCamShape;
    roverCamShape = nullptr;
    sdvMainGlobals::Instance()->worldTrs->delTrs();
    log.logMessage("INT DESTROY 04");
}
