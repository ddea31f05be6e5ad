// The shapes the Ugly world's block builders share.

#include "worlds/ugly/cityShapes.h"

#include "runtime/sdvListener.h"
#include "shapes/kinds/sdvAnySquareTube.h"
#include "shapes/kinds/sdvExplode.h"
#include "shapes/sdvMeshManager.h"

namespace city {

// Returns a created shape that is neither placed, drawn nor registered: the caller translates it
// and then hands it to kitRegister or registerPair. The setters all run before create().
sdvAnySquareTube* tube(const std::string& name, char axis, const Tube& t)
{
    auto* shape = new sdvAnySquareTube(name, axis, 0.5, 1, 1, 10);
    shape->setMat(t.material);
    shape->setHeight(t.height);
    shape->setDelta(1);
    // A non-null corners array takes precedence and half is then ignored, so callers that pass
    // corners fill half with a placeholder 0.5. The array must hold four points, since indices 0
    // to 3 are read.
    if (t.corners)
        shape->setBaseManually(t.corners[0], t.corners[1], t.corners[2], t.corners[3]);
    else
        shape->setHalf(t.half);
    if (t.entflag)
        shape->setEntflag(t.entflag);
    shape->setTexPerFace(true);
    shape->setTexRepeat(t.texRepeat);
    if (!t.collide)
        shape->setIsCollide(false);
    shape->create();
    return shape;
}

// Takes shapes that are already placed. Use it in place of two kitRegister calls when the second
// shape must be drawn before the first enters the mesh manager. Each is added under its own name.
void registerPair(sdvListener& world, sdvShape* first, sdvShape* second)
{
    first->draw(world.shapeRootNode, world.sceneManager);
    second->draw(world.shapeRootNode, world.sceneManager);
    world.meshManager->add(first, std::string(first->name), true);
    world.meshManager->add(second, std::string(second->name), true);
}

void lamps(sdvListener& world, const std::vector<PlimoVector4>& at, const std::function<std::string(int)>& headName,
           const std::function<std::string(int)>& postName, const PlimoVector4 (&head)[4], int postHeight,
           const char* order)
{
    // The index k numbers the names, so headName and postName must give a different string for
    // each k. A head gets its height above the ground from its corners, not from its position in
    // at.
    for (std::size_t k = 0; k < at.size(); ++k) {
        sdvAnySquareTube* shape =
            tube(headName(static_cast<int>(k)), 'y', {"Sondravela/coppertile", 1, 1, false, head, 0.5, 0});
        shape->translate(at[k], order);
        world.kitRegister(shape);
    }
    // The zero drops the y of a lamp position, so a post starts at the ground even when its head
    // is raised: (3, 2, 4) gives (3, 0, 4).
    PlimoVector4 mask(1, 0, 1, 1);
    for (std::size_t k = 0; k < at.size(); ++k) {
        sdvAnySquareTube* shape =
            tube(postName(static_cast<int>(k)), 'y', {"Sondravela/colugn2", postHeight, 1, true, nullptr, 0.05, 0});
        shape->translate(at[k] * mask, order);
        world.kitRegister(shape);
    }
}

void explodingBuilding(sdvListener& world, const char* name, const char* material, long double x, long double z,
                       long double h)
{
    // The corners run round the edge of the square; swapping two neighbours would make the outline
    // cross itself.
    const std::vector<PlimoVector4> square = {PlimoVector4(x + h, 0, z + h), PlimoVector4(x + h, 0, z - h),
                                              PlimoVector4(x - h, 0, z - h), PlimoVector4(x - h, 0, z + h)};
    auto* shape = new sdvExplode(name, 'y', 0.5, 1, 1, 10.0);
    world.kitPrism(shape, material, 30, square, false, 1, false, false);
    world.kitRegister(shape);
}

} // namespace city
