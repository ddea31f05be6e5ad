// The world-building kit: the shape recipe, placement by world moves and the
// district placement. Every world,
// district and block builder is made of these steps; the order of the calls is
// the contract, since every world motion moves every shape registered so far.

#include "runtime/sdvListener.h"

#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/sdvShape.h"

#include <cstdarg>
#include <cstdio>

std::string sdvListener::kitName(const char* format, ...)
{
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

sdvExtrude* sdvListener::kitPrism(sdvExtrude* shape, const std::string& material, int height,
                                  const std::vector<PlimoVector4>& base, bool texPerFace, int texRepeat,
                                  bool centre, bool zeroTranslate, const char* interactFile)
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

void sdvListener::kitRegister(sdvShape* shape)
{
    shape->draw(shapeRootNode, sceneManager);
    meshManager->add(shape, std::string(shape->name), true);
}

void sdvListener::countMovedPoints()
{
    for (sdvShape* shape : meshManager->shapes)
        kitPointsMoved += static_cast<long>(shape->vertices().size());
}

void sdvListener::kitTurn(long double degrees)
{
    meshManager->originRotateAll(PlimoVector4(0, 1, 0), degrees, true);
    ++kitTurnsRecorded;
    countMovedPoints();
}

void sdvListener::kitMove(const PlimoVector4& v)
{
    meshManager->moveAll(v, true);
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
