// Tearing the current world down behind the loader: every shape's engine
// objects and meshes, the control points, the rover and the recorded world
// transforms go; the sky, the rain, the title scene and the Klein ball stay.

#include "runtime/sdvListener.h"
#include "runtime/shapeRemoval.h"

#include "geometry/sdvMainGlobals.h"
#include "gui/Button.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/kinds/sdvExternal.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvShape.h"

#include <OgreLogManager.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>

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
    groundShape = nullptr;
    meshManager->delPtoControlAll();
    for (sdvShape* shape : meshManager->shapes)
        removeShapeEngineObjects(*shape, sceneManager);
    if (roverCamShape)
        removeShapeEngineObjects(*roverCamShape, sceneManager);
    log.logMessage("INT DESTROY 02");
    sceneManager->destroyAllManualObjects();
    meshManager->destroyAll(sceneManager);
    if (roverCamShape) {
        delete roverCamShape;
        roverCamShape = nullptr;
        roverShapes.clear();
    }
    footprintShapes.clear(); // removed with the others
    sdvMainGlobals::Instance()->worldTrs->delTrs();
    log.logMessage("INT DESTROY 04");
}
