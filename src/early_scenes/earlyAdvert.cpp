// The early advert: a board on two posts, 15·mu tall, the board lifted by
// 8·mu and 4·mu high in rings of half a unit.

#include "app/sdvApp.h"

#include "worlds/kit/cityShapes.h"
#include "worlds/kit/shapeRecipe.h"

void sdvApp::createAnuncio() { city::advert(earlyScene(), 15, 2, 8); }
