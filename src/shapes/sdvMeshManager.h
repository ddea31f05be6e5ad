#pragma once
// The owner of every shape of the current world. The viewer stays at the
// origin: steps and turns move the whole world around it, are recorded in the
// world-transform registry, and every frame each shape is recomputed from its
// rest vertices with the accumulated matrix of its kind. Also keeps the control
// points with their matrix snapshots and the mu each snapshot was taken at.
//
// Shapes are created with new by the world builders and handed to the manager
// by add: from then on they are the manager's. destroyAll is the one place
// that deletes them (with their agents), after removing their engine objects;
// whoever keeps a pointer to a registered shape lets it go before. del only
// takes a shape off the lists and hands it back to the caller.
//
// The world-building moves and turns (moveAll, originRotateAll) leave each
// drawn shape's redraw owed to the next frame's prepareForRendering; a shape
// handed back by del has it done first.

#include "geometry/PlimoVector4.h"
#include "geometry/sdvMatrix4.h"

#include <OgreQuaternion.h>

#include <string>
#include <vector>

namespace Ogre {
class Camera;
class SceneManager;
class SceneNode;
}

class sdvShape;

class sdvMeshManager {
public:
    explicit sdvMeshManager(Ogre::SceneNode* node);

    std::vector<sdvShape*> shapes;               // registration order
    std::vector<std::string> names;              // parallel to shapes
    std::vector<sdvShape*> controlShapes;        // marker of each control point
    std::vector<sdvMatrix4> viewSnapshots;       // view matrix of each control point
    std::vector<sdvMatrix4> viewInverseSnapshots;
    std::vector<long double> snapshotMus;        // mu in force when each snapshot was stored
    int activeControl = -1;                      // owned by the frame listener
    Ogre::SceneNode* node;                       // carries every shape, not owned
    Ogre::Quaternion savedOrientation;
    Ogre::Camera* camera = nullptr;              // set by the frame listener

    void add(sdvShape* shape, std::string name, bool flag);
    sdvShape* get(std::string name);
    sdvShape* get(int i);
    void del(int i);
    void del(std::string name);
    // Every shape's node and entity, from the last shape to the first, then
    // the shapes themselves; the lists and the control points end empty.
    void destroyAll(Ogre::SceneManager* sceneManager);

    void updateAll();
    void prepareForWorking();
    void prepareForRendering();

    void moveAll(PlimoVector4 v, bool record);
    void moveAllNotCreate(PlimoVector4 v, bool record);
    void originRotateAll(PlimoVector4 axis, long double degrees, bool record);
    void originNodeRotateAll(PlimoVector4 axis, long double degrees, bool record);
    void matrixMove(PlimoVector4 v);
    void moveAllCamera(PlimoVector4 v, bool record);
    void originRotateAllCamera(PlimoVector4 axis, long double degrees, bool record);
    void originRotateAllCameraAbove(PlimoVector4 axis, long double degrees, Ogre::SceneNode* turned,
                                    Ogre::SceneNode* offset, bool record);
    void moveAllCameraAlt(PlimoVector4 v, bool flag);

    void addPtoControl(sdvShape* marker);
    void addPtoControlMat(sdvMatrix4 view, sdvMatrix4 viewInverse);
    void delPtoControlAll();

private:
    void restoreOrientation();
    // Takes shape i off both lists, nothing more.
    void erase(std::size_t i);
};
