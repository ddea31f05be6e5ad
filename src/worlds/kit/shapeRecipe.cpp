/*
 * Carries out the shape recipe, the naming and registering of shapes, and the world motions as
 * free functions on a Scene. A builder makes a shape with prism, then passes it to registerShape
 * or to place, which wraps the registration in a world motion and its inverse. The mesh manager
 * holds the shared state: a motion reaches only the shapes already added to it, so the moment of
 * registration decides where a shape ends up.
 */
#include "worlds/kit/shapeRecipe.h"

#include "geometry/hyperbolic.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/sdvShape.h"

#include <cstdio>

namespace kit {

sdvExtrude* prism(sdvExtrude* shape, const std::string& material, int height, const std::vector<PlimoVector4>& base,
                  bool texPerFace, int texRepeat, bool centre, bool zeroTranslate, const char* interactFile)
{
    shape->setMat(material);
    shape->setHeight(height);
    shape->setDelta(1);
    shape->setBaseManually(base);
    shape->setTexPerFace(texPerFace);
    shape->setTexRepeat(texRepeat);
    if (interactFile) {
        shape->setEntflag(8);
        shape->setInteractFile(interactFile);
    }
    shape->create();
    if (centre)
        shape->setOpCenter(PlimoVector4(0, 0, 0), true);
    if (zeroTranslate)
        shape->translate(PlimoVector4(0, 0, 0), "yxz");
    return shape;
}

std::string shapeNameV(const char* format, va_list args)
{
    // A name longer than 255 characters is cut there and still terminated.
    char buffer[256];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    return buffer;
}

std::string shapeName(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string name = shapeNameV(format, args);
    va_end(args);
    return name;
}

void drawShape(const Scene& scene, sdvShape* shape)
{
    shape->draw(scene.shapeRoot, scene.sceneManager);
}

void addShape(const Scene& scene, sdvShape* shape)
{
    scene.meshManager->add(shape, std::string(shape->name), true);
}

void registerShape(const Scene& scene, sdvShape* shape)
{
    drawShape(scene, shape);
    addShape(scene, shape);
}

void turnWorld(const Scene& scene, long double degrees)
{
    scene.meshManager->originRotateAll(PlimoVector4(0, 1, 0), degrees, true);
}

void moveWorld(const Scene& scene, const PlimoVector4& v)
{
    scene.meshManager->moveAll(v, true);
}

namespace {

// An exact comparison: a tiny component left by rounding still counts as a move. The fourth
// component is not looked at.
bool isZero(const PlimoVector4& v) { return v.x == 0 && v.y == 0 && v.z == 0; }

} // namespace

void place(const Scene& scene, sdvShape* shape, long double degrees, const PlimoVector4& shift, const char* order)
{
    place(scene, shape, degrees, PlimoVector4(0, 0, 0), shift, order);
}

// Motions are undone in reverse order. With degrees 30 and worldMove (2, 0, 0), earlier shapes get
// +30, +2, -2, -30 and return to their places, while the new shape gets only -2, then -30.
// Registering it before the first turn or after the last would lose that placement.
void place(const Scene& scene, sdvShape* shape, long double degrees, const PlimoVector4& worldMove,
           const PlimoVector4& shift, const char* order)
{
    const bool moves = !isZero(worldMove);
    turnWorld(scene, degrees);
    if (moves)
        moveWorld(scene, worldMove);
    shape->translate(shift, order);
    registerShape(scene, shape);
    if (moves)
        moveWorld(scene, PlimoVector4(-worldMove.x, -worldMove.y, -worldMove.z));
    turnWorld(scene, -degrees);
}

namespace {

// A flat cross-section in x and y, to be extruded along z: halfLength 1 gives a strip 2·mu wide
// and 0.02·mu thick. It reads mu when called, so mu must be set beforehand.
std::vector<PlimoVector4> carpetBase(long double halfLength)
{
    const long double mu = wexmu::getmu();
    return {PlimoVector4(-halfLength * mu, 0.01 * mu, 0), PlimoVector4(-halfLength * mu, -0.01 * mu, 0),
            PlimoVector4(halfLength * mu, -0.01 * mu, 0), PlimoVector4(halfLength * mu, 0.01 * mu, 0)};
}

} // namespace

void viewerRoom(const Scene& scene)
{
    const std::vector<PlimoVector4> lowerBase = carpetBase(1);
    const std::vector<PlimoVector4> upperBase = carpetBase(2);

    auto* lower = new sdvExtrude("flying-1-tapetito", 'z', 0.5, 1, 1, 10);
    prism(lower, "Sondravela/colugn2", 1, lowerBase, true, 5, false, false, "levitate.txt");
    lower->translate(PlimoVector4(0, 0, 0), "yxz");
    lower->translate(PlimoVector4(0, 0, -0.5 * wexmu::getmu()), "yxz");
    registerShape(scene, lower);

    auto* upper = new sdvExtrude("flying-2-tapetito", 'z', 0.5, 1, 1, 10);
    prism(upper, "Sondravela/colugn2", 1, upperBase, true, 5, false, false, "levitateDown.txt");
    upper->translate(PlimoVector4(0, 0, 0), "yzx");
    // Hyperbolic translations along different axes do not commute, so swapping this step with the
    // lift below would change where the carpet stands.
    upper->translate(PlimoVector4(0, 0, -wexmu::getmu()), "yzx");
    upper->translate(PlimoVector4(0, 5.5 * wexmu::getmu(), 0), "yzx");
    registerShape(scene, upper);
}

} // namespace kit
