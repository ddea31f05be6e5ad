#pragma once
// The application: the start-up options listener, the in-world listener and
// the root of the hyperbolic scene (the shape node with the mesh manager).

#include "app/ExampleApplication.h"

namespace Ogre {
class SceneNode;
}
class sdvMeshManager;
namespace kit {
struct Scene;
}

class sdvApp : public ExampleApplication {
public:
    sdvApp() = default;
    ~sdvApp() override = default;

    // The early scene builders (src/early_scenes): each adds its shapes to the
    // scene of the application's scene manager, "sdvNode" and mesh manager, at
    // the mu in force. Nothing in the program calls them.
    void createViewerRoom();
    // A centre room and two rings of pentagonal rooms with carpets and portal
    // pads; leaves the world turned by -36 degrees and moved along x.
    void createFirstRoom();
    void createMusaRoom(); // the muse room: nothing yet
    // Sixteen heptagonal rooms in two rings.
    void createTesselRooms();
    // The entrance hub: its billboard, then six portal slabs in a row.
    void createEntrance();
    void createAnuncioEntrance();
    // One square tower.
    void createQuorvaBuild();
    // Streets and houses.
    void createStreet();
    void createPerpStreet();
    void createComplex();
    void createComplexStreets(int n);
    void createComplexHouses();
    // The esplanade with its park of columns.
    void createExplanada();
    // Buildings; createNeubauten2 and createBuilding2 build nothing.
    void createBuilding();
    void createBuildingOld();
    void createSpires();
    void createExplodeBuild();
    void createBard();
    void createNeubauten1();
    void createNeubauten2();
    void createBuilding2();
    // The advert board on two posts.
    void createAnuncio();
    // Plain engine objects under the root scene node: the hand-made floor
    // mesh, the engine's plane, the base mesh, the compass rose, the sky with
    // its light, shadows and fog; createSceneOld prints a test line.
    void createSdvGround();
    void createGround();
    void createEasyGround();
    void createCuatroVientos();
    void createSky();
    void createSceneOld();

protected:
    void createStartupListener() override;
    void createFrameListener() override;
    void createScene() override;

    void createSdvMeshManager();
    void cameraSet();

    // The scene the early builders add to.
    kit::Scene earlyScene() const;

    sdvMeshManager* mMeshManager = nullptr; // lives until exit
    Ogre::SceneNode* mShapeNode = nullptr;  // "sdvNode", carries every shape
};
