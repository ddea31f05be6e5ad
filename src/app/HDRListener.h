#pragma once
// Feeds the two blur passes of a bloom compositor: Gaussian sample weights
// and sample offsets sized by the compositor's "rt_bloom0" texture.

#include <OgreCompositorInstance.h>

// Fifteen samples of four floats: the centre, seven on one side, seven on the other.
struct BloomSamples {
    float weights[15][4] = {};
    float offsetsHorizontal[15][4] = {};
    float offsetsVertical[15][4] = {};
};

// The samples for a bloom texture of the given width. A width of 0 (no
// usable texture) gives offsets of 0, so every sample reads the centre.
void computeBloomSamples(int bloomSize, BloomSamples& samples);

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

    int bloomSize() const { return bloomSize_; }
    const BloomSamples& samples() const { return samples_; }

private:
    int viewportWidth_ = 0;
    int viewportHeight_ = 0;
    int bloomSize_ = 0;
    BloomSamples samples_;
};
