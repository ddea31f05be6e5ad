/*
 * Hands out one shared globals object, built once even under concurrent first calls.
 */
#include "geometry/sdvMainGlobals.h"

sdvMainGlobals* sdvMainGlobals::Instance()
{
    static sdvMainGlobals* instance = new sdvMainGlobals;
    return instance;
}
