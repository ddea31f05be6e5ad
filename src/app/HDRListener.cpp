#include "app/HDRListener.h"

#include <OgreCompositionTechnique.h>
#include <OgreGpuProgramParams.h>
#include <OgreMaterial.h>
#include <OgreMath.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

void computeBloomSamples(int bloomSize, BloomSamples& s)
{
    const float deviation = 3.0f;
    const float texel = bloomSize > 0 ? 1.0f / static_cast<float>(bloomSize) : 0.0f;
    auto setWeight = [&](int i, float w) {
        s.weights[i][0] = s.weights[i][1] = s.weights[i][2] = w;
        s.weights[i][3] = 1.0f;
    };
    setWeight(0, Ogre::Math::gaussianDistribution(0, 0, deviation));
    s.offsetsHorizontal[0][0] = s.offsetsHorizontal[0][1] = 0;
    s.offsetsVertical[0][0] = s.offsetsVertical[0][1] = 0;
    for (int i = 1; i < 8; ++i) {
        setWeight(i, Ogre::Math::gaussianDistribution(static_cast<float>(i), 0, deviation) * 1.25f);
        s.offsetsHorizontal[i][0] = static_cast<float>(i) * texel;
        s.offsetsHorizontal[i][1] = 0;
        s.offsetsVertical[i][0] = 0;
        s.offsetsVertical[i][1] = static_cast<float>(i) * texel;
    }
    for (int i = 8; i < 15; ++i) {
        setWeight(i, s.weights[i - 7][0]);
        s.offsetsHorizontal[i][0] = -s.offsetsHorizontal[i - 7][0];
        s.offsetsHorizontal[i][1] = 0;
        s.offsetsVertical[i][0] = 0;
        s.offsetsVertical[i][1] = -s.offsetsVertical[i - 7][1];
    }
}

void HDRListener::notifyViewportSize(int width, int height)
{
    viewportWidth_ = width;
    viewportHeight_ = height;
}

void HDRListener::notifyCompositor(Ogre::CompositorInstance* instance)
{
    for (const auto* definition : instance->getTechnique()->getTextureDefinitions()) {
        if (definition->name != "rt_bloom0")
            continue;
        bloomSize_ = static_cast<int>(definition->width);
        computeBloomSamples(bloomSize_, samples_);
    }
}

void HDRListener::notifyMaterialSetup(Ogre::uint32 passId, Ogre::MaterialPtr& material)
{
    Ogre::Technique* technique = nullptr;
    const float* offsets = nullptr;
    if (passId == kVerticalBlurPass) {
        material->load();
        technique = material->getTechnique(0);
        offsets = &samples_.offsetsVertical[0][0];
    } else if (passId == kHorizontalBlurPass) {
        material->load();
        technique = material->getBestTechnique(0, nullptr);
        offsets = &samples_.offsetsHorizontal[0][0];
    } else {
        return;
    }
    Ogre::GpuProgramParametersSharedPtr params = technique->getPass(0)->getFragmentProgramParameters();
    params->setNamedConstant("sampleOffsets", offsets, 15, 4);
    params->setNamedConstant("sampleWeights", &samples_.weights[0][0], 15, 4);
}

void HDRListener::notifyMaterialRender(Ogre::uint32, Ogre::MaterialPtr&) {}
