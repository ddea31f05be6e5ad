// The districts, streets and billboard of the start world that are still to
// come: each builds nothing yet.

#include "runtime/sdvListener.h"

void sdvListener::opera(std::vector<PlimoVector4>, long double, int) {}
void sdvListener::gobierno(std::vector<PlimoVector4>, long double, int) {}
void sdvListener::necropolis(std::vector<PlimoVector4>, long double, int) {}
void sdvListener::tumbas(std::vector<PlimoVector4>, long double, int) {}
void sdvListener::piramide(std::vector<PlimoVector4>, long double, int) {}
void sdvListener::createTruaStreet(std::vector<PlimoVector4>, int) {}
void sdvListener::createTruaUglyAnuncio() {}
