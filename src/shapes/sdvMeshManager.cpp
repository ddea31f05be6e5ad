/*
 * Keeps the registered shapes and carries them through world building, viewer motion and the
 * per-frame passes, then deletes them at teardown. Building moves change the placed vertices,
 * while viewer motion hands each shape a matrix that the shape applies later, when it is projected
 * or read. Viewer motion takes its matrices from the shared registry, so a recorded step goes in
 * there before the shapes receive anything. Names and shapes are matched by index, so both lists
 * change together.
 */
#include "shapes/sdvMeshManager.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "shapes/leftProducts.h"
#include "shapes/sdvShape.h"
#include "shapes/shapeWorkers.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>

#include <unordered_set>

namespace {

// Every recorded step and turn names this axis order.
const char* const kOrder = "yzx";

sdvWorldTrs& registry()
{
    return *sdvMainGlobals::Instance()->worldTrs;
}

bool isRover(const std::string& name)
{
    return name == "hyperRover" || name == "hyperRoverTubo";
}

// Asked once, by add, so typeName and name must be set before registration; a later rename leaves
// the motion as it was. The floor test comes first and accepts the kind's name anywhere in
// typeName, whereas a rover must match its name exactly.
sdvShape::ViewerMotion viewerMotionOf(const sdvShape& shape)
{
    if (shape.typeName.find("sdvPolygonFloor") != std::string::npos)
        return sdvShape::ViewerMotion::floor;
    if (isRover(shape.name))
        return sdvShape::ViewerMotion::rover;
    return sdvShape::ViewerMotion::view;
}

} // namespace

// The orientation the node has at this moment is the one restoreOrientation goes back to.
sdvMeshManager::sdvMeshManager(Ogre::SceneNode* n) : node(n), savedOrientation(n->getOrientation()) {}

void sdvMeshManager::restoreOrientation()
{
    node->setOrientation(savedOrientation);
}

// ---- Registration ----------------------------------------------------------------------

void sdvMeshManager::add(sdvShape* shape, std::string name, bool flag)
{
    shape->registered = flag;
    shape->viewerMotion = viewerMotionOf(*shape);
    // Nothing refuses a repeated name or shape. With a repeated name, get returns the first one
    // added and del by name removes them all.
    shapes.push_back(shape);
    names.push_back(std::move(name));
}

// A linear search that gives nullptr when no name matches, so callers have to test the result.
sdvShape* sdvMeshManager::get(std::string name)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return shapes[i];
    return nullptr;
}

// There is no range check: i must lie between 0 and shapes.size() - 1.
sdvShape* sdvMeshManager::get(int i)
{
    return shapes[static_cast<std::size_t>(i)];
}

void sdvMeshManager::del(int i)
{
    // Off the lists, the shape no longer takes the frame's redraw.
    shapes[static_cast<std::size_t>(i)]->settleRedraw();
    erase(static_cast<std::size_t>(i));
}

void sdvMeshManager::erase(std::size_t i)
{
    shapes.erase(shapes.begin() + static_cast<std::ptrdiff_t>(i));
    names.erase(names.begin() + static_cast<std::ptrdiff_t>(i));
}

void sdvMeshManager::del(std::string name)
{
    // Walking backwards keeps the indices still to visit valid after an erase. With names a, b, a,
    // deleting a removes index 2 and then index 0.
    for (std::size_t i = names.size(); i > 0; --i)
        if (names[i - 1] == name)
            del(static_cast<int>(i - 1));
}

void sdvMeshManager::destroyAll(Ogre::SceneManager* sceneManager)
{
    // A control point's marker is one of the shapes.
    delPtoControlAll();
    // Holds addresses for comparison and never reads through them, so meeting an already deleted
    // shape again does no harm.
    std::unordered_set<sdvShape*> deleted;
    while (!shapes.empty()) {
        sdvShape* shape = shapes.back();
        erase(shapes.size() - 1);
        // A shape registered twice is destroyed and deleted once.
        if (!deleted.insert(shape).second)
            continue;
        // The node and entity are found through names stored in the shape, so this has to run
        // before the delete; the destructor does not remove them.
        shape->destroy(sceneManager);
        delete shape;
    }
}

// ---- Per-frame passes ------------------------------------------------------------------

void sdvMeshManager::updateAll()
{
    // The loop walks the live list, so an agent must not add or remove shapes during its update.
    for (sdvShape* s : shapes)
        s->update();
}

void sdvMeshManager::prepareForWorking()
{
    // Starts each shape again from its rest pose. Without this, the matrices composed onto a shape
    // with an agent would pile up from frame to frame.
    for (sdvShape* s : shapes)
        s->prepareForWorking();
}

void sdvMeshManager::prepareForRendering()
{
    sdvShape::prepareAllForRendering(shapes, sdvMainGlobals::Instance()->depthMode);
}

// ---- World building -------------------------------------------------------------------

void sdvMeshManager::moveAll(PlimoVector4 v, bool record)
{
    restoreOrientation();
    restoreOrientation();
    if (record)
        registry().addTr("gm", kOrder, v, 0);
    // Each call works on its own shape's vertex lists and leaves the redraw owed instead of
    // writing an engine buffer.
    forEachShapeAtOnce(shapes, [&v](sdvShape& s) { s.translateMoveWithWorld(v, kOrder); });
}

void sdvMeshManager::moveAllNotCreate(PlimoVector4 v, bool record)
{
    restoreOrientation();
    if (record)
        registry().addTr("gm", kOrder, v, 0);
    // Passing false means no redraw is made or owed for this move; the mesh shows it at the
    // shape's next redraw.
    for (sdvShape* s : shapes)
        s->trMove(v, kOrder, false);
}

void sdvMeshManager::originRotateAll(PlimoVector4 axis, long double degrees, bool record)
{
    if (record)
        registry().addTr("gr", kOrder, axis, degrees);
    forEachShapeAtOnce(shapes, [&axis, degrees](sdvShape& s) { s.originRotateWithWorld(axis, degrees); });
}

void sdvMeshManager::originNodeRotateAll(PlimoVector4 axis, long double degrees, bool record)
{
    // The yaw stays on the node until a move calls restoreOrientation.
    node->yaw(Ogre::Radian(Ogre::Degree(static_cast<Ogre::Real>(degrees))), Ogre::Node::TS_LOCAL);
    if (record)
        registry().addTr("gn", kOrder, axis, degrees);
    for (sdvShape* s : shapes)
        s->originNodeRotate(axis, degrees);
}

void sdvMeshManager::matrixMove(PlimoVector4 v)
{
    sdvMatrix4 t;
    t.setTranslation(v.x, 0, 0);
    const sdvMatrix4 copy = t;
    (void)copy;
}

// ---- Viewer motion ----------------------------------------------------------------------

void sdvMeshManager::moveAllCamera(PlimoVector4 v, bool record)
{
    restoreOrientation();
    restoreOrientation();
    sdvWorldTrs& trs = registry();
    // A zero step is not recorded, which lets originRotateAllCamera reuse this method without
    // adding an empty entry.
    if (record && !(v.x == 0 && v.y == 0 && v.z == 0)) {
        trs.addCamTr("cm", kOrder, v, 0);
        trs.addTr("gm", kOrder, v, 0);
    }
    for (sdvShape* s : shapes) {
        if (s->ai) {
            // Composed onto what the shape already owes, so a motion its agent made this frame is
            // kept. The other shapes have their owed matrix replaced and start from the rest
            // vertices.
            s->multiplyByMatrixCummulative(trs.viewMatrix);
            continue;
        }
        switch (s->viewerMotion) {
        case sdvShape::ViewerMotion::view:
            s->multiplyByMatrix(trs.viewMatrix);
            break;
        case sdvShape::ViewerMotion::floor:
            s->multiplyByMatrix(trs.floorMatrix);
            break;
        case sdvShape::ViewerMotion::rover:
            s->multiplyByMatrix(trs.roverMatrix);
            break;
        }
    }
}

void sdvMeshManager::originRotateAllCamera(PlimoVector4 axis, long double degrees, bool record)
{
    // The turn is recorded before moveAllCamera reads the registry's matrices.
    if (record) {
        registry().addCamTr("cr", kOrder, axis, degrees);
        registry().addTr("gr", kOrder, axis, degrees);
    }
    // Every shape, agent shapes included, ends the turn like any other frame:
    // its pose with the view matrix applied once.
    moveAllCamera(PlimoVector4(0, 0, 0), true);
}

void sdvMeshManager::originRotateAllCameraAbove(PlimoVector4 axis, long double degrees, Ogre::SceneNode* turned,
                                                Ogre::SceneNode* offset, bool record)
{
    sdvWorldTrs& trs = registry();
    if (record) {
        trs.addCamTr("cr", kOrder, axis, degrees);
        trs.addTr("gr", kOrder, axis, degrees);
    }
    for (sdvShape* s : shapes)
        if (s->viewerMotion != sdvShape::ViewerMotion::rover)
            s->multiplyByMatrix(trs.viewMatrix);
    turned->yaw(Ogre::Radian(Ogre::Degree(static_cast<Ogre::Real>(-degrees))), Ogre::Node::TS_LOCAL);
    // The camera is placed through the node that carries it.
    if (camera && camera->getParentSceneNode()) {
        Ogre::SceneNode* eye = camera->getParentSceneNode();
        // Swings the offset around the origin by the turned node's orientation. With that node
        // starting unrotated and degrees = -90, it yaws by +90, and an offset of (0, 10, 5) puts
        // the eye at (5, 10, 0), from where it looks back at the origin.
        eye->setPosition(turned->getOrientation() * offset->getPosition());
        eye->lookAt(Ogre::Vector3::ZERO, Ogre::Node::TS_WORLD);
    }
}

void sdvMeshManager::moveAllCameraAlt(PlimoVector4 v, bool)
{
    sdvMatrix4 t;
    t.setTranslation(eVector2SdvVector(v));
    // Every shape owes one of a few matrices: each product is taken once.
    LeftProducts products(t);
    // The step goes on top of whatever each shape owes, so a multiplyByMatrix made afterwards
    // would discard it. Nothing is recorded.
    for (sdvShape* s : shapes)
        s->multiplyByShared(products);
}

// ---- Control points ---------------------------------------------------------------------

void sdvMeshManager::addPtoControl(sdvShape* marker)
{
    controlShapes.push_back(marker);
}

void sdvMeshManager::addPtoControlMat(sdvMatrix4 view, sdvMatrix4 viewInverse)
{
    // The three snapshot lists grow together: index i gives the view, its inverse and the mu of
    // one control point.
    viewSnapshots.push_back(view);
    viewInverseSnapshots.push_back(viewInverse);
    snapshotMus.push_back(wexmu::getmu());
}

void sdvMeshManager::delPtoControlAll()
{
    // The markers are not deleted here, because this list does not own them. activeControl keeps
    // its value.
    controlShapes.clear();
    viewSnapshots.clear();
    viewInverseSnapshots.clear();
    snapshotMus.clear();
}
