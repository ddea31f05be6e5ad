#pragma once
// Feeds the two blur passes of a bloom compositor: Gaussian sample weights
// and sample offsets sized by the compositor's "rt_bloom0" texture.

#include <OgreCompositorInstance.h>

class HDRListener : public Ogre::CompositorInstance::Listener {
public:
    static constexpr Ogre::uint32 kVerticalBlurPass = 700;
    static constexpr Ogre::uint32 kHorizontalBlurPass = 701;

    HDRListener() = default;
    ~HDRListener() override = default;

    void notifyViewportSize(int width, int height);
    void notifyCompositor(Ogre::CompositorInstance* instance);
    void notifyMaterialSetup(Ogre::uint32 passId, Ogre::MaterialPtr& material) override;
    void notifyMaterialRender(Ogre::uint32 passId, Ogre::MaterialPtr& material) override;

    // Takes width as the bloom texture's size and computes the weights and
    // offsets for it. A width of 0 (no usable texture) gives offsets of 0,
    // so every sample reads the centre.
    void setBloomSize(int width);

    // Fifteen samples of four floats each: the centre, seven on one side,
    // seven on the other. Everything starts at 0.
    int viewportWidth = 0;
    int viewportHeight = 0;
    int bloomSize = 0;
    float bloomWeights[15][4] = {};
    float bloomOffsetsHorizontal[15][4] = {};
    float bloomOffsetsVertical[15][4] = {};
};
