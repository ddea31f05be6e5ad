#include "app/HDRListener.h"

#include <gtest/gtest.h>

TEST(BloomSamples, GaussianWeightsAndSymmetricOffsets)
{
    BloomSamples s;
    computeBloomSamples(128, s);
    const float expected[8] = {0.132981f, 0.157243f, 0.133103f, 0.100821f,
                               0.068338f, 0.041449f, 0.022496f, 0.010926f};
    float sum = 0;
    for (int i = 0; i < 15; ++i) {
        const float w = expected[i < 8 ? i : i - 7];
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(s.weights[i][c], w, 1e-6) << i;
        EXPECT_EQ(s.weights[i][3], 1.0f);
        sum += s.weights[i][0];
    }
    EXPECT_NEAR(sum, 1.2017f, 1e-4);

    EXPECT_EQ(s.offsetsHorizontal[0][0], 0.0f);
    EXPECT_EQ(s.offsetsVertical[0][1], 0.0f);
    for (int i = 1; i < 8; ++i) {
        EXPECT_FLOAT_EQ(s.offsetsHorizontal[i][0], i / 128.0f);
        EXPECT_FLOAT_EQ(s.offsetsVertical[i][1], i / 128.0f);
        EXPECT_EQ(s.offsetsHorizontal[i + 7][0], -s.offsetsHorizontal[i][0]);
        EXPECT_EQ(s.offsetsVertical[i + 7][1], -s.offsetsVertical[i][1]);
        EXPECT_EQ(s.offsetsHorizontal[i][1], 0.0f);
        EXPECT_EQ(s.offsetsVertical[i][0], 0.0f);
        // Components the programs receive but nothing computes stay 0.
        EXPECT_EQ(s.offsetsHorizontal[i][2], 0.0f);
        EXPECT_EQ(s.offsetsVertical[i + 7][3], 0.0f);
    }
}

TEST(BloomSamples, ZeroWidthGivesCentreOffsetsNotInfinities)
{
    BloomSamples s;
    computeBloomSamples(0, s);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(s.offsetsHorizontal[i][0], 0.0f) << i;
        EXPECT_EQ(s.offsetsVertical[i][1], 0.0f) << i;
    }
    EXPECT_NEAR(s.weights[1][0], 0.157243f, 1e-6);
}

TEST(HDRListener, StartsWithNoBloomAndIgnoresOtherPasses)
{
    HDRListener listener;
    EXPECT_EQ(listener.bloomSize(), 0);
    EXPECT_EQ(listener.samples().weights[0][0], 0.0f);
    Ogre::MaterialPtr none;
    listener.notifyMaterialSetup(702, none); // would dereference the material if it were read
    listener.notifyMaterialRender(700, none);
}
