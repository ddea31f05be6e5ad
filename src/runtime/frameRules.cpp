/*
 * Works out, from plain arguments, four small results the world frame needs: the floor's scroll, a
 * dialog timer's end, the shape in reach and the height text.
 */
#include "runtime/frameRules.h"

#include "shapes/sdvShape.h"

#include <OgreStringConverter.h>

#include <cmath>

float floorScrollAfter(float scroll, long double pendingStep, float frameTime)
{
    if (pendingStep < 0)
        scroll += 0.2f * frameTime;
    else if (pendingStep > 0)
        scroll -= 0.2f * frameTime;
    if (scroll >= 0.125f || scroll <= -0.125f)
        scroll = 0;
    return scroll;
}

bool dialogTimerRunsOut(float& timer, float frameTime)
{
    if (!(timer > 0 && frameTime < 1))
        return false;
    timer -= frameTime;
    return timer <= 0;
}

sdvShape* shapeToInteractWith(const std::vector<sdvShape*>& shapes, long double reach)
{
    for (sdvShape* shape : shapes) {
        if (!shape || shape->interactFile.find(".txt") == std::string::npos)
            continue;
        // Distance is taken from the origin with the height left out, so a single position nearer
        // than reach is enough, however high it lies.
        for (const Ogre::Vector4& p : shape->shownPositions())
            if (std::sqrt(p.x * p.x + p.z * p.z) < reach)
                return shape;
    }
    return nullptr;
}

std::string heightCaption(float eyeHeight, float metresPerUnit)
{
    return Ogre::StringConverter::toString(eyeHeight * metresPerUnit) + " mts";
}
