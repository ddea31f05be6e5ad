#include "shapes/sdvShape.h"

#include "agents/VrnEnemyAI.h"
#include "geometry/hyperbolic.h"

#include <OgreLogManager.h>
#include <OgreMatrix4.h>
#include <OgreQuaternion.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cmath>
#include <iostream>

sdvShape::sdvShape() = default;

sdvShape::~sdvShape()
{
    delete ai;
}

// ---- Letter sequences and steps ---------------------------------------------

std::string sdvShape::letterSequence(const std::string& order)
{
    const std::string head = order.substr(0, 3);
    if (head.size() == 3 && head.find('x') != std::string::npos && head.find('y') != std::string::npos &&
        head.find('z') != std::string::npos)
        return head;
    return "zxy";
}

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
    translateMove(v, order, redrawAfter);
}

void sdvShape::translateMove(PlimoVector4 v, std::string order, bool redrawAfter)
{
    const std::string seq = letterSequence(order);
    sdvMatrix4 steps[3];
    int used = 0;
    for (char letter : seq)
        if (axisStep(letter, v, steps[used]))
            ++used;
    for (std::size_t i = 0; i < currentVertices.size(); ++i) {
        for (int s = 0; s < used; ++s) {
            currentVertices[i] = (steps[s] * currentVertices[i]).divideW();
            if (i < fileVertices.size())
                fileVertices[i] = (steps[s] * fileVertices[i]).divideW();
        }
    }
    if (drawn && redrawAfter)
        redraw(true);
}

void sdvShape::translateRebuilding(const PlimoVector4& v, const std::string& order,
                                  std::vector<PlimoVector4>& carried)
{
    bool rebuilt = false;
    for (char letter : letterSequence(order)) {
        sdvMatrix4 step;
        const bool moves = axisStep(letter, v, step);
        if (!rebuilt) {
            if (moves)
                applyTo(step, workingBase);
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
        redraw(true);
}

void sdvShape::translate(PlimoVector4 v, std::string order)
{
    translateRebuilding(v, order, currentVertices);
}

void sdvShape::translateOrig(PlimoVector4 v, std::string order)
{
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
    const sdvMatrix4 r = sdvRotation(degrees, axisPoint);
    for (auto* list : {&workingBase, &fileVertices, &currentVertices})
        for (PlimoVector4& p : *list)
            p = r * p;
    if (drawn)
        redraw(true);
}

void sdvShape::originNodeRotate(PlimoVector4 axisPoint, long double degrees)
{
    const sdvMatrix4 r = sdvRotation(degrees, axisPoint);
    for (auto* list : {&workingBase, &currentVertices, &fileVertices})
        for (PlimoVector4& p : *list)
            p = r * p;
    Ogre::Quaternion q;
    q.FromAngleAxis(Ogre::Radian(Ogre::Degree(static_cast<Ogre::Real>(degrees))),
                    Ogre::Vector3(static_cast<Ogre::Real>(axisPoint.x), static_cast<Ogre::Real>(axisPoint.y),
                                  static_cast<Ogre::Real>(axisPoint.z)));
    Ogre::Matrix4 engineMatrix;
    engineMatrix.makeTransform(Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_SCALE, q);
    for (Ogre::Vector4& p : renderPositions)
        p = engineMatrix * p;
}

// ---- Per-frame operations -------------------------------------------------------

namespace {

// dst[i] := (m * src[i]) / w. Two shapes of matrix come every frame and are
// worth their own loop: the identity and the pure boost along y (the eye
// height). Their loops skip only products with entries that are exactly 0, so
// they give the same points as the full product.
enum class MatrixShape { identity, boostY, general };

MatrixShape shapeOf(const sdvMatrix4& m)
{
    const long double* e = m.m;
    const bool offY = e[1] == 0 && e[2] == 0 && e[3] == 0 && e[4] == 0 && e[6] == 0 && e[8] == 0 && e[9] == 0 &&
                      e[11] == 0 && e[12] == 0 && e[14] == 0;
    if (!offY)
        return MatrixShape::general;
    if (e[0] == 1 && e[5] == 1 && e[7] == 0 && e[10] == 1 && e[13] == 0 && e[15] == 1)
        return MatrixShape::identity;
    return MatrixShape::boostY;
}

void transformPoints(const sdvMatrix4& m, const PlimoVector4* src, PlimoVector4* dst, std::size_t n)
{
    const long double* e = m.m;
    switch (shapeOf(m)) {
    case MatrixShape::identity:
        for (std::size_t i = 0; i < n; ++i)
            dst[i] = src[i].w == 1 ? src[i] : src[i].divideW();
        return;
    case MatrixShape::boostY:
        for (std::size_t i = 0; i < n; ++i) {
            const PlimoVector4 p = src[i];
            const long double w = e[13] * p.y + e[15] * p.w;
            dst[i] = PlimoVector4(e[0] * p.x / w, (e[5] * p.y + e[7] * p.w) / w, e[10] * p.z / w, 1);
        }
        return;
    case MatrixShape::general:
        for (std::size_t i = 0; i < n; ++i)
            dst[i] = (m * src[i]).divideW();
        return;
    }
}

} // namespace

void sdvShape::multiplyByMatrix(const sdvMatrix4& m)
{
    if (restVertices.empty())
        restVertices = currentVertices;
    currentVertices.resize(restVertices.size());
    transformPoints(m, restVertices.data(), currentVertices.data(), restVertices.size());
}

void sdvShape::multiplyByMatrixCummulative(const sdvMatrix4& m)
{
    if (restVertices.empty())
        restVertices = currentVertices;
    transformPoints(m, currentVertices.data(), currentVertices.data(), currentVertices.size());
}

void sdvShape::prepareForWorking()
{
    if (restVertices.empty())
        restVertices = currentVertices;
    currentVertices = restVertices;
}

void sdvShape::prepareForRendering(bool depthMode)
{
    if (name == "hyperRoverTubo") {
        const std::size_t n = currentVertices.size();
        for (std::size_t i = n < 4 ? 0 : n - 4; i < n; ++i)
            currentVertices[i].y = -0.001L;
    }
    if (!drawn)
        return;
    redraw(depthMode);
}

std::vector<PlimoVector4>& sdvShape::vertices()
{
    return currentVertices;
}

// ---- Rarely used operations -------------------------------------------------------

void sdvShape::inverseOrder()
{
    std::cout << "\n\n\n\n\n\n\n\nIIIIIIINVERSING\n\n\n";
    const std::size_t n = workingBase.size();
    if (n == 0)
        return;
    std::vector<PlimoVector4> out;
    out.reserve(currentVertices.size());
    for (std::size_t start = 0; start < currentVertices.size(); start += n) {
        const std::size_t end = std::min(start + n, currentVertices.size());
        for (std::size_t i = end; i > start; --i)
            out.push_back(currentVertices[i - 1]);
    }
    currentVertices.swap(out);
}

bool sdvShape::checkInverseOrder()
{
    if (currentVertices.empty())
        return false;
    long double sum = 0;
    for (const PlimoVector4& p : currentVertices)
        sum += p.x;
    return sum / currentVertices.size() < 0;
}

void sdvShape::destroy(Ogre::SceneManager* sceneManager)
{
    const bool hasNode = sceneManager->hasSceneNode(nodeName());
    const bool hasEntity = sceneManager->hasEntity(name);
    if (auto* log = Ogre::LogManager::getSingletonPtr()) {
        log->logMessage("Destroying " + nodeName());
        log->logMessage(std::string("Really Destroying") + (hasNode ? "true" : "false"));
        log->logMessage(std::string("Really Destroying Ent") + (hasEntity ? "true" : "false"));
    }
    if (hasNode)
        sceneManager->destroySceneNode(nodeName());
    if (hasEntity)
        sceneManager->destroyEntity(name);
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
    centreCulling = false;
    return this;
}

void sdvShape::createAI()
{
    if (!ai)
        ai = new VrnEnemyAI(name);
}

void sdvShape::update()
{
    if (ai)
        ai->update();
}

void sdvShape::returnZero()
{
    if (!savedCurrentVertices.empty())
        currentVertices = savedCurrentVertices;
    if (!savedFileVertices.empty())
        fileVertices = savedFileVertices;
}
