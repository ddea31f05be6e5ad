/*
 * Checks the numbers HDRListener computes for the two bloom blurs: 15 weights, and 15 offsets per
 * direction scaled by one texture width. Some tests set that width directly with setBloomSize; the
 * fixture tests let notifyCompositor find it among a technique's texture definitions or hand over
 * a real material. Results are read straight from the listener's public arrays, so nothing has to
 * be drawn.
 */
#include "app/HDRListener.h"

#include "HeadlessEngine.h"

#include <OgreCompositionTechnique.h>
#include <OgreMaterialManager.h>
#include <OgreTechnique.h>

#include <gtest/gtest.h>

TEST(HDRListener, GaussianWeightsAndSymmetricOffsets)
{
    HDRListener l;
    l.setBloomSize(128);
    const float expected[8] = {0.132981f, 0.157243f, 0.133103f, 0.100821f,
                               0.068338f, 0.041449f, 0.022496f, 0.010926f};
    float sum = 0;
    for (int i = 0; i < 15; ++i) {
        // Sample 0 is the centre, 1 to 7 lie on one side and 8 to 14 mirror them, so eight values
        // cover all fifteen: i = 8 reads expected[1] and i = 14 reads expected[7].
        const float w = expected[i < 8 ? i : i - 7];
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(l.bloomWeights[i][c], w, 1e-6) << i;
        EXPECT_EQ(l.bloomWeights[i][3], 1.0f);
        sum += l.bloomWeights[i][0];
    }
    // The centre counts once and the other seven values twice: 0.132981 + 2 * 0.534376 = 1.201733.
    EXPECT_NEAR(sum, 1.2017f, 1e-4);

    EXPECT_EQ(l.bloomOffsetsHorizontal[0][0], 0.0f);
    EXPECT_EQ(l.bloomOffsetsVertical[0][1], 0.0f);
    for (int i = 1; i < 8; ++i) {
        EXPECT_FLOAT_EQ(l.bloomOffsetsHorizontal[i][0], i / 128.0f);
        EXPECT_FLOAT_EQ(l.bloomOffsetsVertical[i][1], i / 128.0f);
        EXPECT_EQ(l.bloomOffsetsHorizontal[i + 7][0], -l.bloomOffsetsHorizontal[i][0]);
        EXPECT_EQ(l.bloomOffsetsVertical[i + 7][1], -l.bloomOffsetsVertical[i][1]);
        EXPECT_EQ(l.bloomOffsetsHorizontal[i][1], 0.0f);
        EXPECT_EQ(l.bloomOffsetsVertical[i][0], 0.0f);
        // Components the programs receive but nothing computes stay 0.
        EXPECT_EQ(l.bloomOffsetsHorizontal[i][2], 0.0f);
        EXPECT_EQ(l.bloomOffsetsVertical[i + 7][3], 0.0f);
    }
}

TEST(HDRListener, ZeroWidthGivesCentreOffsetsNotInfinities)
{
    HDRListener l;
    l.setBloomSize(0);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(l.bloomOffsetsHorizontal[i][0], 0.0f) << i;
        EXPECT_EQ(l.bloomOffsetsVertical[i][1], 0.0f) << i;
    }
    // The weights do not depend on the width: sample 1 has the same value here as at 128.
    EXPECT_NEAR(l.bloomWeights[1][0], 0.157243f, 1e-6);
}

// Only the texture named "rt_bloom0" sizes the samples, wherever it stands.
class HDRCompositor : public HeadlessEngineTest {};

TEST_F(HDRCompositor, BloomTextureSizesTheSamples)
{
    Ogre::CompositionTechnique technique(nullptr);
    technique.createTextureDefinition("rt_other")->width = 64;
    Ogre::CompositorInstance instance(&technique, nullptr);

    HDRListener l;
    l.notifyCompositor(&instance);
    // No definition is called rt_bloom0 yet, so the size stays 0 and the weights are not computed
    // either, whereas setBloomSize(0) does fill them.
    EXPECT_EQ(l.bloomSize, 0);
    EXPECT_EQ(l.bloomWeights[0][0], 0.0f);

    technique.createTextureDefinition("rt_bloom0")->width = 128;
    technique.createTextureDefinition("rt_bloom1")->width = 32;
    l.notifyCompositor(&instance);
    EXPECT_EQ(l.bloomSize, 128);
    EXPECT_FLOAT_EQ(l.bloomOffsetsHorizontal[1][0], 1 / 128.0f);
}

TEST(HDRListener, StartsWithNoBloomAndIgnoresOtherPasses)
{
    HDRListener listener;
    EXPECT_EQ(listener.bloomSize, 0);
    EXPECT_EQ(listener.bloomWeights[0][0], 0.0f);
    Ogre::MaterialPtr none;
    listener.notifyMaterialSetup(702, none); // would dereference the material if it were read
    listener.notifyMaterialRender(700, none);
}

// A blur material with no technique this render system supports (here: no
// render system at all) leaves the listener with nothing to set.
TEST_F(HeadlessEngineTest, ABlurMaterialWithoutASupportedTechniqueIsLeftAlone)
{
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create("hdr/unsupportedBlur", "General");
    material->getTechnique(0)->createPass();
    HDRListener l;
    l.setBloomSize(64);
    EXPECT_NO_THROW(l.notifyMaterialSetup(HDRListener::kHorizontalBlurPass, material));
}
