// The world-building kit: the shape recipe, placement by world moves and the
// district placement. Every world,
// district and block builder is made of these steps; the order of the calls is
// the contract, since every world motion moves every shape registered so far.

#include "runtime/sdvListener.h"

#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/sdvShape.h"
#include "worlds/kit/shapeRecipe.h"

#include <cstdarg>

std::string sdvListener::kitName(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string name = kit::shapeNameV(format, args);
    va_end(args);
    return name;
}

sdvExtrude* sdvListener::kitPrism(sdvExtrude* shape, const std::string& material, int height,
                                  const std::vector<PlimoVector4>& base, bool texPerFace, int texRepeat,
                                  bool centre, bool zeroTranslate, const char* interactFile)
{
    return kit::prism(shape, material, height, base, texPerFace, texRepeat, centre, zeroTranslate, interactFile);
}

kit::Scene sdvListener::kitScene() const
{
    return kit::Scene{sceneManager, shapeRootNode, meshManager};
}

void sdvListener::kitRegister(sdvShape* shape)
{
    kit::registerShape(kitScene(), shape);
}

void sdvListener::countMovedPoints()
{
    for (sdvShape* shape : meshManager->shapes)
        kitPointsMoved += static_cast<long>(shape->vertices().size());
}

void sdvListener::kitTurn(long double degrees)
{
    kit::turnWorld(kitScene(), degrees);
    ++kitTurnsRecorded;
    countMovedPoints();
}

void sdvListener::kitMove(const PlimoVector4& v)
{
    kit::moveWorld(kitScene(), v);
    ++kitMovesRecorded;
    countMovedPoints();
}

void sdvListener::kitPlace(sdvShape* shape, long double angle, const PlimoVector4& v, const char* order)
{
    kitTurn(angle);
    shape->translate(v, order);
    kitRegister(shape);
    kitTurn(-angle);
}
