#pragma once
// The shape recipe and the world-placement step as free functions, for every
// builder that owns a scene manager, a shape root node and a mesh manager:
// the in-world listener's worlds and the application's early scenes alike.
// The order of the calls is the contract: a world turn or move moves every
// shape registered so far, and a new shape receives only the inverse motions.

#include "geometry/PlimoVector4.h"

#include <cstdarg>
#include <string>
#include <vector>

namespace Ogre {
class SceneManager;
class SceneNode;
}
class sdvExtrude;
class sdvMeshManager;
class sdvShape;

namespace kit {

// The scene a builder adds its shapes to.
struct Scene {
    Ogre::SceneManager* sceneManager = nullptr;
    Ogre::SceneNode* shapeRoot = nullptr;
    sdvMeshManager* meshManager = nullptr;
};

// setMat, setHeight, setDelta(1), setBaseManually, setTexPerFace, setTexRepeat,
// then for an interactive shape setEntflag(8) and setInteractFile; create;
// setOpCenter(origin, true) when centre; translate((0, 0, 0), "yxz") when
// zeroTranslate. Returns the shape.
sdvExtrude* prism(sdvExtrude* shape, const std::string& material, int height, const std::vector<PlimoVector4>& base,
                  bool texPerFace, int texRepeat, bool centre, bool zeroTranslate,
                  const char* interactFile = nullptr);

// A shape name formatted from a printf format ("%i", "%8i" and the like).
std::string shapeName(const char* format, ...);
std::string shapeNameV(const char* format, va_list args);

// Draw on the shape root node and register under a copy of the shape's name.
void registerShape(const Scene& scene, sdvShape* shape);
// The two halves of registerShape, for builders that make other calls
// between drawing a shape and registering it.
void drawShape(const Scene& scene, sdvShape* shape);
void addShape(const Scene& scene, sdvShape* shape);

// World motions: a turn about (0, 1, 0) in degrees, a move by v (world units).
void turnWorld(const Scene& scene, long double degrees);
void moveWorld(const Scene& scene, const PlimoVector4& v);

// The world-placement step: turn the world by degrees, move it by worldMove
// (no move when every component is zero), translate the shape by shift in
// the given axis order, draw and register it, then move the world back and
// turn it back. The shapes registered before end where they were; the new one
// stands at its shift moved by -worldMove and turned by -degrees.
void place(const Scene& scene, sdvShape* shape, long double degrees, const PlimoVector4& shift, const char* order);
void place(const Scene& scene, sdvShape* shape, long double degrees, const PlimoVector4& worldMove,
           const PlimoVector4& shift, const char* order);

// The viewer room: two flying carpets around the Klein origin of the moment,
// "flying-1-tapetito" on the ground ("levitate.txt") and "flying-2-tapetito"
// 5.5·mu above it ("levitateDown.txt"), at the mu in force. No world motion.
void viewerRoom(const Scene& scene);

} // namespace kit
