#include "worlds/kit/shapeRecipe.h"

#include "geometry/hyperbolic.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/sdvShape.h"

namespace kit {

namespace {

template <class Height>
sdvExtrude* recipe(sdvExtrude* shape, const std::string& material, Height height,
                   const std::vector<PlimoVector4>& base, bool texPerFace, int texRepeat, bool centre,
                   bool zeroTranslate, const char* interactFile, int delta)
{
    shape->setMat(material);
    shape->setHeight(height);
    shape->setDelta(delta);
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

} // namespace

sdvExtrude* prism(sdvExtrude* shape, const std::string& material, int height, const std::vector<PlimoVector4>& base,
                  bool texPerFace, int texRepeat, bool centre, bool zeroTranslate, const char* interactFile, int delta)
{
    return recipe(shape, material, height, base, texPerFace, texRepeat, centre, zeroTranslate, interactFile, delta);
}

sdvExtrude* prism(sdvExtrude* shape, const std::string& material, long double height,
                  const std::vector<PlimoVector4>& base, bool texPerFace, int texRepeat, bool centre,
                  bool zeroTranslate, const char* interactFile, int delta)
{
    return recipe(shape, material, height, base, texPerFace, texRepeat, centre, zeroTranslate, interactFile, delta);
}

sdvExtrude* prism(sdvExtrude* shape, const std::string& material, double height,
                  const std::vector<PlimoVector4>& base, bool texPerFace, int texRepeat, bool centre,
                  bool zeroTranslate, const char* interactFile, int delta)
{
    return recipe(shape, material, height, base, texPerFace, texRepeat, centre, zeroTranslate, interactFile, delta);
}

void registerShape(const Scene& scene, sdvShape* shape)
{
    shape->draw(scene.shapeRoot, scene.sceneManager);
    scene.meshManager->add(shape, std::string(shape->name), true);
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
    upper->translate(PlimoVector4(0, 0, -wexmu::getmu()), "yzx");
    upper->translate(PlimoVector4(0, 5.5 * wexmu::getmu(), 0), "yzx");
    registerShape(scene, upper);
}

} // namespace kit
