#pragma once
// The world-transform registry: every motion of the viewer and of the whole
// world accumulated as hyperbolic motions, and a short record of the last
// world transforms ("gm" move, "gr" rotation, "gn" node rotation). Camera
// moves "cm" and camera rotations "cr" are applied without being recorded.

#include "geometry/sdvMatrix4.h"

#include <cfloat>
#include <cstddef>
#include <string>
#include <vector>

class sdvWorldTrs {
public:
    // The history: parallel lists, at most 11 entries, never read by the system.
    std::vector<std::string> kinds;
    std::vector<std::string> orders;
    std::vector<PlimoVector4> vectors;
    std::vector<long double> values;

    sdvMatrix4 worldMatrix;   // only pending rotations are folded into it
    sdvMatrix4 worldInverse;
    sdvMatrix4 viewMatrix;    // applied to every ordinary shape each frame
    sdvMatrix4 viewInverse;
    sdvMatrix4 rocketMatrix;  // world rotations since the last projectile reset
    bool pending = false;
    sdvMatrix4 tmpRotation;   // rotations recorded since the last fold
    sdvMatrix4 tmpInverse;
    sdvMatrix4 floorMatrix;   // camera motion applied to the ground disc
    sdvMatrix4 roverMatrix;   // camera motion with a vertical part, for the rover
    bool rocketUse = false;
    float yaw = 0;            // degrees, kept within (-360, 360]
    // How many world transforms addTr has recorded, of each kind, since the
    // registry was made; nothing resets them and the system never reads them
    // (tests and benchmarks count a builder's motions with them).
    std::size_t recordedMoves = 0;     // "gm"
    std::size_t recordedTurns = 0;     // "gr"
    std::size_t recordedNodeTurns = 0; // "gn"

    // The view matrix is kept with its last entry 1. For a view that shows
    // the world's origin at Klein radius r its entries are of order 1, while
    // the part across the line of the move is 1/cosh d = sqrt(1 - r^2) (d
    // the hyperbolic distance), held to the long double's epsilon beside
    // them; the boost back multiplies that error by cosh^2 d. So the view is
    // carried only while coming back leaves it within a float's epsilon, the
    // most a render position holds: cosh^2 d <= FLT_EPSILON / LDBL_EPSILON,
    // that is 1 - r^2 >= 2^-40, r <= 1 - 2^-41, d <= acosh(2^20) ~ 14.556.
    static constexpr long double kLeastCarriedRimGap = static_cast<long double>(LDBL_EPSILON) / FLT_EPSILON;

    sdvWorldTrs() = default;

    // Where the view would show the world's origin after a move "gm" by v
    // (world units), as a Klein point with w = 1.
    PlimoVector4 viewedOriginAfterMove(const PlimoVector4& v) const;
    // Whether the view can carry a Klein point: 1 - |p|^2 is at least
    // kLeastCarriedRimGap (false for a point that is not finite).
    static bool carries(const PlimoVector4& kleinPoint);

    void addTr(std::string kind, std::string order, PlimoVector4 v, long double value);
    void addCamTr(std::string kind, std::string order, PlimoVector4 v, long double value);

    void indentitySet();
    void floorIdentitySet();
    void rocketIdentitySet();
    void tmpIdentitySet();
    void rocketInUse(bool b);
    void delTrs();

private:
    void record(const std::string& kind, const std::string& order, const PlimoVector4& v, long double value);
    void addYaw(long double value);
};
