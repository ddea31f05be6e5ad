// The rover: what the helicopter view shows of the viewer. A model with a
// thin tube under it, both moved by the mesh manager with the rover matrix,
// and a camera model that stays where it was drawn. Made at the end of every
// world build when none exists; a teardown removes it.

#include "runtime/sdvListener.h"

#include "shapes/kinds/sdvExternal.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

void sdvListener::createHyperRover()
{
    roverShape = new sdvExternal("hyperRover", 'y', 0.5, 1, 4, 10.0);
    roverShape->setMat("Sondravela/RoverMaterial");
    roverShape->load("./meshes/hyperrover01.ase", 3, "zxy");
    roverShape->create();
    roverShape->draw(sceneManager->getRootSceneNode(), sceneManager);
    meshManager->add(roverShape, "hyperRover", true);

    if (!roverCamShape) {
        roverCamShape = new sdvExternal("hyperRoverCam", 'x', 0.5, 1, 4, 10.0);
        roverCamShape->setMat("Sondravela/RoverCamMaterial");
        roverCamShape->load("./meshes/hyperroverCam.ase", 9, "zxy");
        roverCamShape->create();
        roverCamShape->draw(sceneManager->getRootSceneNode(), sceneManager);
    }
    if (roverCamShape->sceneNode)
        roverCamShape->sceneNode->setVisible(false, true);

    roverTubeShape = new sdvExtrude("hyperRoverTubo", 'y', 0.5, 1, 1, 10.0);
    roverTubeShape->setMat("Sondravela/RoverMaterialTubo");
    roverTubeShape->setHeight(1);
    roverTubeShape->setDelta(1);
    roverTubeShape->setBaseManually({PlimoVector4(0.01, 0, 0.01), PlimoVector4(-0.01, 0, 0.01),
                                     PlimoVector4(-0.01, 0, -0.01), PlimoVector4(0.01, 0, -0.01)});
    roverTubeShape->setTexPerFace(false);
    roverTubeShape->setTexRepeat(1);
    roverTubeShape->create();
    roverTubeShape->draw(shapeRootNode, sceneManager);
    meshManager->add(roverTubeShape, "hyperRoverTubo", true);

    for (sdvShape* shape : {static_cast<sdvShape*>(roverTubeShape), static_cast<sdvShape*>(roverCamShape)})
        if (shape->sceneNode)
            shape->sceneNode->setVisible(false, true);
    roverShapes = {roverShape, roverTubeShape, roverCamShape};
}
