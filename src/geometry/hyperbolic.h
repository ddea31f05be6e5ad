#pragma once
// The scale mu and the conversions between world lengths and Klein radii.
// One world unit is the Klein radius mu; lambda = 1/atanh(mu) is the world
// length of one unit of hyperbolic distance.

#include "geometry/PlimoVector4.h"

#include <OgreVector.h>

// Inverse hyperbolic cosines of the system, evaluated in double precision on
// purpose: they bound the accuracy of lambda and of every distance conversion.
// They live here so that they never stand in for the C library's functions.
namespace sdv {
long double acoshl(long double x);
double acosh(double x);
}

// The global scale: the Klein radius of one world unit (0.5 at load).
struct wexmu {
    static long double mu;
    static long double getmu() { return mu; }
    static long double setmu(long double m) { return mu = m; }
};

// -1, 0 or 1; -0.0 gives 0 and NaN gives 1.
int signof(long double x);

Ogre::Vector3 v4to3(Ogre::Vector4& v);

// Hyperbolic distance from the origin of the Klein point (p.x, p.y, p.z); p
// must already be divided by w.
long double sdvD(PlimoVector4 p);

// lambda = 1/atanh(mu), recomputed from the mu in force on every call.
long double cLambda();

// World length to Klein radius, tanh(|d|/lambda); the sign is lost.
long double eDistance2SdvDistance(long double d);

// Klein radius to world length, atanh(|r|)/atanh(mu).
long double sdvDistance2EDistance(long double r);

// Per-axis conversion of a world-unit vector: each non-zero component becomes
// signof(c) * eDistance2SdvDistance(c), zeros stay 0, w is untouched.
PlimoVector4 eVector2SdvVector(PlimoVector4 v);
