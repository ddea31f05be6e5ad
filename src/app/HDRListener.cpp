/*
 * Computes the weights and offsets of a fifteen-sample Gaussian blur and writes them into the
 * fragment programs of two blur passes. notifyCompositor finds the bloom texture and sizes the
 * tables through setBloomSize; it has to run before notifyMaterialSetup, which copies whatever the
 * tables hold. Both passes share the weights and differ in the axis of their offsets.
 */
#include "app/HDRListener.h"

#include <OgreCompositionTechnique.h>
#include <OgreGpuProgramParams.h>
#include <OgreMaterial.h>
#include <OgreMath.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

void HDRListener::setBloomSize(int width)
{
    bloomSize = width;
    const float deviation = 3.0f;
    // The distance between neighbouring texels in texture coordinates: a width of 256 gives 1/256,
    // about 0.0039.
    const float texel = bloomSize > 0 ? 1.0f / static_cast<float>(bloomSize) : 0.0f;
    auto setWeight = [this](int i, float w) {
        bloomWeights[i][0] = bloomWeights[i][1] = bloomWeights[i][2] = w;
        bloomWeights[i][3] = 1.0f;
    };
    setWeight(0, Ogre::Math::gaussianDistribution(0, 0, deviation));
    bloomOffsetsHorizontal[0][0] = bloomOffsetsHorizontal[0][1] = 0;
    bloomOffsetsVertical[0][0] = bloomOffsetsVertical[0][1] = 0;
    for (int i = 1; i < 8; ++i) {
        // Samples beside the centre are scaled by 1.25, the centre is not.
        setWeight(i, Ogre::Math::gaussianDistribution(static_cast<float>(i), 0, deviation) * 1.25f);
        bloomOffsetsHorizontal[i][0] = static_cast<float>(i) * texel;
        bloomOffsetsHorizontal[i][1] = 0;
        bloomOffsetsVertical[i][0] = 0;
        bloomOffsetsVertical[i][1] = static_cast<float>(i) * texel;
    }
    // Mirrors the first side: sample 8 copies 1 and sample 14 copies 7, with the offset negated.
    // The copied weights already contain the 1.25.
    for (int i = 8; i < 15; ++i) {
        setWeight(i, bloomWeights[i - 7][0]);
        bloomOffsetsHorizontal[i][0] = -bloomOffsetsHorizontal[i - 7][0];
        bloomOffsetsHorizontal[i][1] = 0;
        bloomOffsetsVertical[i][0] = 0;
        bloomOffsetsVertical[i][1] = -bloomOffsetsVertical[i - 7][1];
    }
}

void HDRListener::notifyViewportSize(int width, int height)
{
    viewportWidth = width;
    viewportHeight = height;
}

void HDRListener::notifyCompositor(Ogre::CompositorInstance* instance)
{
    for (const auto* definition : instance->getTechnique()->getTextureDefinitions()) {
        if (definition->name != "rt_bloom0")
            continue;
        setBloomSize(static_cast<int>(definition->width));
    }
}

void HDRListener::notifyMaterialSetup(Ogre::uint32 passId, Ogre::MaterialPtr& material)
{
    Ogre::Technique* technique = nullptr;
    const float* offsets = nullptr;
    if (passId == kVerticalBlurPass) {
        // Loaded first, because Ogre works out which techniques are supported while it loads a
        // material.
        material->load();
        technique = material->getTechnique(0);
        offsets = &bloomOffsetsVertical[0][0];
    } else if (passId == kHorizontalBlurPass) {
        material->load();
        technique = material->getBestTechnique(0, nullptr);
        offsets = &bloomOffsetsHorizontal[0][0];
    } else {
        return;
    }
    // A material with no technique this render system supports has nothing
    // to set.
    if (!technique)
        return;
    Ogre::GpuProgramParametersSharedPtr params = technique->getPass(0)->getFragmentProgramParameters();
    // Fifteen entries of four floats, matching the table layout; a change to the sample count must
    // reach the tables, the loops and these calls together.
    params->setNamedConstant("sampleOffsets", offsets, 15, 4);
    params->setNamedConstant("sampleWeights", &bloomWeights[0][0], 15, 4);
}

void HDRListener::notifyMaterialRender(Ogre::uint32, Ogre::MaterialPtr&) {}
