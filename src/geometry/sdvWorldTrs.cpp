/*
 * Accumulates motions by multiplying each new one on the left of a matrix and its inverse on the
 * right of the matching inverse. World turns collect in tmpRotation and wait there until the next
 * non-zero move folds them into worldMatrix and rocketMatrix, while the move itself goes to
 * viewMatrix. Camera motions skip the waiting and act on viewMatrix and floorMatrix at once.
 */
#include "geometry/sdvWorldTrs.h"

#include "geometry/hyperbolic.h"

namespace {

const std::size_t kHistoryLimit = 10;

bool isZero(const PlimoVector4& v)
{
    return v.x == 0 && v.y == 0 && v.z == 0;
}

bool sameAxis(const PlimoVector4& a, const PlimoVector4& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// T carries the origin to the per-axis converted v; ti is its inverse motion.
void translations(const PlimoVector4& v, sdvMatrix4& t, sdvMatrix4& ti)
{
    const PlimoVector4 s = eVector2SdvVector(v);
    t.setTranslation(s);
    // The boost to the opposite point undoes the first up to a common scale, which the callers
    // remove with wexnormalise.
    ti.setTranslation(-s.x, -s.y, -s.z);
}

} // namespace

void sdvWorldTrs::record(const std::string& kind, const std::string& order, const PlimoVector4& v,
                         long double value)
{
    // Only the latest entry can absorb a new one: turns of 10 and 20 degrees about one axis become
    // a single 30, but a move between them keeps them apart.
    if (!kinds.empty() && kinds.back() == kind) {
        if (kind == "gm" && orders.back() == order) {
            PlimoVector4& last = vectors.back();
            last.x += v.x;
            last.y += v.y;
            last.z += v.z;
            return;
        }
        if ((kind == "gr" || kind == "gn") && sameAxis(vectors.back(), v)) {
            values.back() += value;
            return;
        }
    }
    // The test runs before the push, so a list of 11 is emptied and the twelfth entry starts it
    // again alone.
    if (kinds.size() > kHistoryLimit) {
        kinds.clear();
        orders.clear();
        vectors.clear();
        values.clear();
    }
    kinds.push_back(kind);
    orders.push_back(order);
    vectors.push_back(v);
    values.push_back(value);
}

void sdvWorldTrs::addYaw(long double value)
{
    yaw = static_cast<float>(yaw + value);
    // One correction is enough for turns of up to 360 degrees: 350 plus 20 gives 370, then 10.
    if (yaw > 360)
        yaw -= 360;
    if (yaw < -360)
        yaw += 360;
}

void sdvWorldTrs::addTr(std::string kind, std::string order, PlimoVector4 v, long double value)
{
    // Recording and counting come before the zero test, so a move by nothing still counts.
    record(kind, order, v, value);
    if (kind == "gm")
        ++recordedMoves;
    else if (kind == "gr")
        ++recordedTurns;
    else if (kind == "gn")
        ++recordedNodeTurns;

    if (kind == "gm") {
        if (isZero(v))
            return;
        sdvMatrix4 t, ti;
        translations(v, t, ti);
        if (pending) {
            // Pending turns are folded in and then reset, or the next fold would apply them twice.
            // A zero move has returned already and leaves them waiting.
            worldMatrix = tmpRotation * worldMatrix;
            rocketMatrix = tmpRotation * rocketMatrix;
            worldInverse = worldInverse * tmpInverse;
            tmpIdentitySet();
            pending = false;
        }
        viewMatrix = t * viewMatrix;
        viewInverse = viewInverse * ti;
        viewMatrix.wexnormalise();
        viewInverse.wexnormalise();
    } else if (kind == "gr") {
        addYaw(value);
        tmpRotation = sdvRotation(value, v) * tmpRotation;
        tmpInverse = tmpInverse * sdvRotation(-value, v);
        pending = true;
    } else if (kind == "gn") {
        addYaw(value);
        tmpRotation = sdvRotation(value, v) * tmpRotation;
        pending = true;
    }
}

void sdvWorldTrs::addCamTr(std::string kind, std::string /*order*/, PlimoVector4 v, long double value)
{
    if (kind == "cm") {
        if (isZero(v))
            return;
        sdvMatrix4 t, ti;
        translations(v, t, ti);
        viewMatrix = t * viewMatrix;
        floorMatrix = t * floorMatrix;
        viewInverse = viewInverse * ti;
        floorMatrix.wexnormalise();
        viewMatrix.wexnormalise();
        viewInverse.wexnormalise();
        // The rover ignores level moves, but a move with a vertical part reaches it whole, its x
        // and z included.
        if (v.y != 0) {
            roverMatrix = t * roverMatrix;
            roverMatrix.wexnormalise();
        }
    } else if (kind == "cr") {
        addYaw(value);
        const sdvMatrix4 turn = sdvRotation(value, v);
        viewMatrix = turn * viewMatrix;
        viewMatrix.wexnormalise();
        floorMatrix = turn * floorMatrix;
        floorMatrix.wexnormalise();
        viewInverse = viewInverse * sdvRotation(-value, v);
        viewInverse.wexnormalise();
    }
}

PlimoVector4 sdvWorldTrs::viewedOriginAfterMove(const PlimoVector4& v) const
{
    // The fourth column is the image of the origin (0, 0, 0, 1), so no full product is needed. The
    // registry stays unchanged, which lets a move be tried before it is made.
    const PlimoVector4 origin(viewMatrix.m[3], viewMatrix.m[7], viewMatrix.m[11], viewMatrix.m[15]);
    if (isZero(v))
        return origin.divideW();
    sdvMatrix4 t;
    t.setTranslation(eVector2SdvVector(v));
    return (t * origin).divideW();
}

bool sdvWorldTrs::carries(const PlimoVector4& p)
{
    return 1 - p.plimosqlen() >= kLeastCarriedRimGap; // false for NaN
}

void sdvWorldTrs::indentitySet()
{
    // The history, the counts and roverMatrix are left alone.
    worldMatrix = sdvMatrix4();
    tmpRotation = sdvMatrix4();
    tmpInverse = sdvMatrix4();
    rocketMatrix = sdvMatrix4();
    viewMatrix = worldMatrix;
    worldInverse = worldMatrix;
    viewInverse = worldMatrix;
    floorMatrix = worldMatrix;
    yaw = 0;
}

void sdvWorldTrs::floorIdentitySet()
{
    floorMatrix = sdvMatrix4();
}

void sdvWorldTrs::rocketIdentitySet()
{
    rocketMatrix = sdvMatrix4();
}

void sdvWorldTrs::tmpIdentitySet()
{
    tmpRotation = sdvMatrix4();
    tmpInverse = sdvMatrix4();
}

void sdvWorldTrs::rocketInUse(bool b)
{
    // The reset happens on switching on and off alike, so each call starts rocketMatrix from the
    // identity.
    rocketIdentitySet();
    rocketUse = b;
}

void sdvWorldTrs::delTrs()
{
    kinds.clear();
    orders.clear();
    vectors.clear();
    values.clear();
    worldMatrix = sdvMatrix4();
    viewMatrix = worldMatrix;
    floorMatrix = worldMatrix;
    roverMatrix = worldMatrix;
}
