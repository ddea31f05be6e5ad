/*
 * Moves a shape's vertices in two ways: at once while the world is built, or by recording one owed
 * matrix per frame. Building moves first settle that matrix and then change the vertex lists in
 * place. The first per-frame operation copies the placed vertices as the rest pose, from which
 * later frames start, so placement belongs before it. Redraws follow either immediately, or once
 * for several world motions through the owed flag, and the frame pass shares out the redraws that
 * can be computed on their own.
 */
#include "shapes/sdvShape.h"

#include "agents/VrnEnemyAI.h"
#include "geometry/hyperbolic.h"
#include "shapes/kleinPoints.h"
#include "shapes/leftProducts.h"
#include "shapes/shapeWorkers.h"

#include <OgreLogManager.h>
#include <OgreMatrix4.h>
#include <OgreQuaternion.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>

sdvShape::sdvShape() = default;

sdvShape::~sdvShape()
{
    // The agent is the one raw pointer owned here. The scene node and entity need the scene
    // manager, so destroy has to run earlier.
    delete ai;
}

// ---- Letter sequences and steps ---------------------------------------------

std::string sdvShape::letterSequence(const std::string& order)
{
    // Three characters that contain x, y and z hold each of them once, so the test also refuses
    // repeats: "yzx" is kept, while "xxy" and "xy" both become "zxy".
    const std::string head = order.substr(0, 3);
    if (head.size() == 3 && head.find('x') != std::string::npos && head.find('y') != std::string::npos &&
        head.find('z') != std::string::npos)
        return head;
    return "zxy";
}

// Each letter gets its own step because hyperbolic translations along different axes do not
// commute. For v = (0, 2, 0) only the letter y yields a step; for x and z the result is false and
// step is left untouched.
bool sdvShape::axisStep(char letter, const PlimoVector4& v, sdvMatrix4& step)
{
    const long double c = letter == 'x' ? v.x : letter == 'y' ? v.y : v.z;
    if (c == 0)
        return false;
    const long double r = signof(c) * eDistance2SdvDistance(c);
    step.setTranslation(letter == 'x' ? r : 0, letter == 'y' ? r : 0, letter == 'z' ? r : 0);
    return true;
}

void sdvShape::applyTo(const sdvMatrix4& m, std::vector<PlimoVector4>& points)
{
    for (PlimoVector4& p : points)
        p = (m * p).divideW();
}

// ---- Placement moves ----------------------------------------------------------

void sdvShape::trMove(PlimoVector4 v, std::string order, bool redrawAfter)
{
    // Goes through the virtual translateMove, so a kind that overrides that one changes this move
    // as well.
    translateMove(v, order, redrawAfter);
}

void sdvShape::translateMove(PlimoVector4 v, std::string order, bool redrawAfter)
{
    moveVertices(v, order);
    if (drawn && redrawAfter)
        redrawNow(true);
}

void sdvShape::translateMoveWithWorld(const PlimoVector4& v, const std::string& order)
{
    moveVertices(v, order);
    oweRedraw();
}

void sdvShape::moveVertices(const PlimoVector4& v, const std::string& order)
{
    // Work still owed from the rest vertices would overwrite this move if it were applied
    // afterwards. The working base is not moved here.
    settle();
    // Each letter's step carries the current vertices and as many of the file
    // vertices, one step after the other.
    const std::size_t carriedFiles = std::min(fileVertices.size(), currentVertices.size());
    for (char letter : letterSequence(order)) {
        sdvMatrix4 step;
        if (!axisStep(letter, v, step))
            continue;
        // Gives 0, 1 or 2 for x, y or z.
        const int axisIndex = letter - 'x';
        boostPoints(axisIndex, step, currentVertices.data(), currentVertices.size());
        boostPoints(axisIndex, step, fileVertices.data(), carriedFiles);
    }
}

void sdvShape::translateRebuilding(const PlimoVector4& v, const std::string& order,
                                  std::vector<PlimoVector4>& carried)
{
    settle();
    bool rebuilt = false;
    for (char letter : letterSequence(order)) {
        sdvMatrix4 step;
        const bool moves = axisStep(letter, v, step);
        // With order "yzx" and axis 'z', the y and z steps move only the working base, create()
        // then rebuilds the vertices, and the x step moves the base, the carried list and the file
        // vertices.
        if (!rebuilt) {
            if (moves)
                applyTo(step, workingBase);
            // The rebuild happens at the axis letter even when its component is 0, so a step along
            // the other axes alone still reaches the generated vertices.
            if (letter == axis) {
                create();
                rebuilt = true;
            }
        } else if (moves) {
            applyTo(step, workingBase);
            applyTo(step, carried);
            applyTo(step, fileVertices);
        }
    }
    if (drawn)
        redrawNow(true);
}

void sdvShape::translate(PlimoVector4 v, std::string order)
{
    translateRebuilding(v, order, currentVertices);
}

void sdvShape::translateOrig(PlimoVector4 v, std::string order)
{
    // The letters after the rebuild carry the rest vertices, from which the next multiplyByMatrix
    // starts, instead of the current ones.
    translateRebuilding(v, order, restVertices);
}

void sdvShape::translate(Ogre::Vector4 v, std::string order)
{
    translate(PlimoVector4(v.x, v.y, v.z, v.w), order);
}

void sdvShape::translate(Ogre::Vector3 v, std::string order)
{
    translate(PlimoVector4(v.x, v.y, v.z), order);
}

void sdvShape::rotate(PlimoVector4, long double) {}

void sdvShape::originRotate(PlimoVector4 axisPoint, long double degrees)
{
    turnVertices(axisPoint, degrees);
    if (drawn)
        redrawNow(true);
}

void sdvShape::originRotateWithWorld(const PlimoVector4& axisPoint, long double degrees)
{
    turnVertices(axisPoint, degrees);
    oweRedraw();
}

void sdvShape::turnVertices(const PlimoVector4& axisPoint, long double degrees)
{
    settle();
    const sdvMatrix4 r = sdvRotation(degrees, axisPoint);
    // The working base turns too, so that a later create() rebuilds the shape in its turned
    // position.
    for (auto* list : {&workingBase, &fileVertices, &currentVertices})
        turnPoints(r, list->data(), list->size());
}

void sdvShape::oweRedraw()
{
    // An undrawn shape has no mesh to refresh, so it owes nothing.
    if (!drawn)
        return;
    for (PlimoVector4& p : currentVertices)
        if (p.w != 1)
            p = p.divideW();
    redrawOwed = true;
}

void sdvShape::settleRedraw()
{
    if (redrawOwed)
        redrawNow(true);
}

void sdvShape::originNodeRotate(PlimoVector4 axisPoint, long double degrees)
{
    settleRedraw(); // the render positions are turned as they stand
    settle();
    const sdvMatrix4 r = sdvRotation(degrees, axisPoint);
    for (auto* list : {&workingBase, &currentVertices, &fileVertices})
        turnPoints(r, list->data(), list->size());
    Ogre::Quaternion q;
    // The engine builds the quaternion on the assumption that the axis has unit length.
    q.FromAngleAxis(Ogre::Radian(Ogre::Degree(static_cast<Ogre::Real>(degrees))),
                    Ogre::Vector3(static_cast<Ogre::Real>(axisPoint.x), static_cast<Ogre::Real>(axisPoint.y),
                                  static_cast<Ogre::Real>(axisPoint.z)));
    Ogre::Matrix4 engineMatrix;
    engineMatrix.makeTransform(Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_SCALE, q);
    // The vertex buffer is not rewritten; sdvMeshManager::originNodeRotateAll yaws the node that
    // carries the mesh. The outline is left as it was.
    for (Ogre::Vector4& p : renderPositions)
        p = engineMatrix * p;
}

// ---- Per-frame operations -------------------------------------------------------
//
// These record what the frame asks instead of doing it: multiplyByMatrix owes
// m times the rest vertices, multiplyByMatrixCummulative composes its matrix
// onto whatever is owed. Composing is exact up to extended-precision rounding,
// since every point is brought back to w = 1 anyway.

void sdvShape::captureRestVertices()
{
    // Captured once. Taking the rest pose again later would bake an earlier frame's motion into
    // it.
    if (!restVertices.empty())
        return;
    settle();
    restVertices = currentVertices;
}

void sdvShape::multiplyByMatrix(const sdvMatrix4& m)
{
    captureRestVertices();
    // Keeps the length of currentVertices right while its contents are out of date, since the
    // frame pass counts points from it before anything is settled.
    currentVertices.resize(restVertices.size());
    owedFrom = OwedFrom::rest;
    // Replaces whatever was owed, so two calls in a row leave just the second matrix in effect.
    owedMatrix = m;
}

void sdvShape::multiplyByMatrixCummulative(const sdvMatrix4& m)
{
    captureRestVertices();
    if (owedFrom == OwedFrom::nothing) {
        owedFrom = OwedFrom::current;
        owedMatrix = m;
    } else {
        // The new matrix goes on the left because it acts last: owing A and then receiving B gives
        // B * A * p. The source, rest or current, stays the same.
        owedMatrix = m * owedMatrix;
    }
}

void sdvShape::multiplyByShared(LeftProducts& products)
{
    captureRestVertices();
    if (owedFrom == OwedFrom::nothing) {
        owedFrom = OwedFrom::current;
        owedMatrix = products.left();
    } else {
        owedMatrix = products.times(owedMatrix);
    }
}

void sdvShape::prepareForWorking()
{
    // Owes the identity from the rest vertices, which puts the shape back in its rest pose.
    multiplyByMatrix(sdvMatrix4());
}

void sdvShape::beforeRendering()
{
    if (name == "hyperRoverTubo") {
        // Going through vertices() settles the owed matrix first; otherwise the projection would
        // recompute these points and lose the edit.
        std::vector<PlimoVector4>& v = vertices();
        const std::size_t n = v.size();
        // Covers the last four vertices: 6 to 9 when n is 10. With fewer than four, n - 4 would
        // wrap around as an unsigned value, so the loop starts at 0.
        for (std::size_t i = n < 4 ? 0 : n - 4; i < n; ++i)
            v[i].y = -0.001L;
    }
}

void sdvShape::prepareForRendering(bool depthMode)
{
    beforeRendering();
    if (!drawn)
        return;
    redrawNow(depthMode);
}

void sdvShape::prepareAllForRendering(const std::vector<sdvShape*>& shapes, bool depthMode)
{
    // The frame's lists, kept from frame to frame so that a frame allocates
    // nothing. The locks are emplaced in place, never moved, and destroyed
    // (bounds set, buffers unlocked) on this thread.
    struct Frame {
        std::vector<sdvShape*> alone;
        std::unique_ptr<std::optional<MovingStreamLock>[]> locks; // room of them
        std::size_t room = 0;
        bool depthMode = false;
        void unlockAll()
        {
            // Resetting an empty slot does nothing, so this also works when only some of the locks
            // were taken.
            for (std::size_t i = 0; i < alone.size(); ++i)
                locks[i].reset();
        }
    };
    // One instance serves all calls, so two calls must not overlap.
    static Frame frame;
    frame.alone.clear();
    frame.depthMode = depthMode;
    std::size_t points = 0;
    for (sdvShape* s : shapes) {
        // These shapes are redrawn here in full, before any shape on the alone list is locked.
        if (!s->computesRedrawAlone()) {
            s->prepareForRendering(depthMode);
            continue;
        }
        s->beforeRendering();
        if (!s->drawn)
            continue;
        // This path does not go through redrawNow, so the flag is cleared here; otherwise
        // settleRedraw would repeat the work.
        s->redrawOwed = false;
        frame.alone.push_back(s);
        points += s->currentVertices.size();
    }
    // Grows but never shrinks. At this point the slots are empty, so replacing the array drops no
    // lock.
    if (frame.room < frame.alone.size()) {
        frame.room = frame.alone.size();
        frame.locks = std::make_unique<std::optional<MovingStreamLock>[]>(frame.room);
    }
    Frame* const f = &frame;
    // A failure while locking or computing must still release the buffers: the frame object is
    // static and would otherwise hold the locks after the call.
    try {
        for (std::size_t i = 0; i < frame.alone.size(); ++i)
            frame.locks[i].emplace(*frame.alone[i]);
        forEachAtOnce(frame.alone.size(), points,
                      [f](std::size_t i) {
                          f->alone[i]->computeRedraw(f->depthMode, *f->locks[i]);
                          // Measuring here keeps the box computation out of the unlocking, which
                          // runs on the calling thread.
                          f->locks[i]->measure();
                      });
    } catch (...) {
        frame.unlockAll();
        throw;
    }
    frame.unlockAll();
}

std::vector<PlimoVector4>& sdvShape::vertices()
{
    // The caller gets the live list. Its edits last until the next multiplyByMatrix, which starts
    // over from the rest vertices.
    settle();
    return currentVertices;
}

void sdvShape::settle()
{
    if (owedFrom == OwedFrom::nothing)
        return;
    // The source may be currentVertices itself. The resize then changes nothing and the points are
    // transformed in place.
    const std::vector<PlimoVector4>& from = owedSource();
    currentVertices.resize(from.size());
    transformPoints(owedMatrix, from.data(), currentVertices.data(), from.size());
    // Without this, a matrix owed from the current vertices would be applied again at the next
    // call.
    owedFrom = OwedFrom::nothing;
}

// ---- Rarely used operations -------------------------------------------------------

void sdvShape::inverseOrder()
{
    std::cout << "\n\n\n\n\n\n\n\nIIIIIIINVERSING\n\n\n";
    settle();
    const std::size_t n = workingBase.size();
    // A ring length of 0 would keep the loop below from advancing.
    if (n == 0)
        return;
    std::vector<PlimoVector4> out;
    out.reserve(currentVertices.size());
    for (std::size_t start = 0; start < currentVertices.size(); start += n) {
        // Reverses the points inside each ring and keeps the rings in order. With n = 3 and points
        // 0 to 6, the result is 2 1 0, 5 4 3, 6: a short last ring is reversed on its own.
        const std::size_t end = std::min(start + n, currentVertices.size());
        for (std::size_t i = end; i > start; --i)
            out.push_back(currentVertices[i - 1]);
    }
    currentVertices.swap(out);
}

bool sdvShape::checkInverseOrder()
{
    settle();
    if (currentVertices.empty())
        return false;
    long double sum = 0;
    for (const PlimoVector4& p : currentVertices)
        sum += p.x;
    // True when the mean x is negative: x values of -3, 1 and 1 sum to -1 and give true. The early
    // return for an empty list avoids a division by zero.
    return sum / currentVertices.size() < 0;
}

void sdvShape::destroy(Ogre::SceneManager* sceneManager)
{
    // Found by name instead of through the stored pointers, and a node or entity that does not
    // exist is skipped.
    const bool hasNode = sceneManager->hasSceneNode(nodeName());
    const bool hasEntity = sceneManager->hasEntity(entityName());
    if (auto* log = Ogre::LogManager::getSingletonPtr()) {
        log->logMessage("Destroying " + nodeName());
        log->logMessage(std::string("Really Destroying") + (hasNode ? "true" : "false"));
        log->logMessage(std::string("Really Destroying Ent") + (hasEntity ? "true" : "false"));
    }
    if (hasNode)
        sceneManager->destroySceneNode(nodeName());
    if (hasEntity)
        sceneManager->destroyEntity(entityName());
    // The engine has freed these objects, so the pointers must not outlive them.
    sceneNode = nullptr;
    entity = nullptr;
}

// ---- Setters and agent -----------------------------------------------------------

sdvShape* sdvShape::setEntflag(unsigned int flags)
{
    queryFlags = flags;
    return this;
}

sdvShape* sdvShape::setIsCollide(bool value)
{
    isCollide = value;
    return this;
}

void sdvShape::setInteractFile(std::string file)
{
    interactFile = std::move(file);
}

sdvShape* sdvShape::setOpCenter(PlimoVector4 point, bool)
{
    opCenter = point;
    // Ends false whatever the second argument is.
    centreCulling = false;
    return this;
}

void sdvShape::createAI()
{
    // A second call keeps the existing agent. The agent receives the shape's name as it is now and
    // a pointer back to the shape.
    if (!ai) {
        ai = new VrnEnemyAI(name);
        ai->shape = this;
    }
}

void sdvShape::update()
{
    if (ai)
        ai->update();
}

void sdvShape::returnZero()
{
    // Clears the owed matrix first, since it would otherwise be applied on top of the restored
    // pose. An empty saved list leaves its vertices alone, and restVertices does not change.
    settle();
    if (!savedCurrentVertices.empty())
        currentVertices = savedCurrentVertices;
    if (!savedFileVertices.empty())
        fileVertices = savedFileVertices;
}
