// The eye-height boost is multiplied onto each distinct owed matrix once a
// frame: every product handed back is the plain product, to the last bit.

#include "shapes/leftProducts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void expectSameBits(const sdvMatrix4& got, const sdvMatrix4& want, const char* what)
{
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(got.m[i], want.m[i]) << what << " entry " << i;
        EXPECT_EQ(std::signbit(got.m[i]), std::signbit(want.m[i])) << what << " entry " << i;
    }
}

TEST(LeftProducts, EveryProductIsThePlainOneWhateverWasKept)
{
    sdvMatrix4 eye;
    eye.setTranslation(0, -0.36L, 0);
    sdvMatrix4 view;
    view.setTranslation(0.2L, 0, -0.1L);
    view = view * sdvRotation(33, 0, 1, 0);
    sdvMatrix4 floor;
    floor.setTranslation(0.05L, 0, 0);
    // Equal to the identity but for the sign of one zero: not the same factor.
    sdvMatrix4 negativeZero;
    negativeZero.m[1] = -0.0L;
    sdvMatrix4 others[5];
    for (int k = 0; k < 5; ++k)
        others[k].setTranslation(0.01L * (k + 1), 0.02L, 0);

    LeftProducts products(eye);
    expectSameBits(products.left(), eye, "left");
    const struct {
        const char* what;
        const sdvMatrix4* right;
    } run[] = {
        {"view", &view},          {"view again", &view},   {"floor", &floor},
        {"identity but a negative zero", &negativeZero}, {"view after the floor", &view},
        {"other 0", &others[0]},  {"other 1", &others[1]}, {"other 2", &others[2]},
        {"other 3", &others[3]},  {"other 4", &others[4]}, {"view once pushed out", &view},
        {"floor once pushed out", &floor},
    };
    const sdvMatrix4 identity;
    expectSameBits(products.times(identity), eye * identity, "the identity");
    for (const auto& r : run)
        expectSameBits(products.times(*r.right), eye * *r.right, r.what);
    expectSameBits(products.times(identity), eye * identity, "the identity, not its negative-zero twin");
}

} // namespace
