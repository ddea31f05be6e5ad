/*
 * Fills in OGRE's abstract render-system interface with calls that do nothing or return fixed
 * values. Two additions reach into protected parts of the base class: raise sends an event to the
 * registered listeners, and hasListener searches the list they are kept in, so a test can check
 * registration and delivery separately. The constructor and destructor manage one capabilities
 * object that two base-class pointers share.
 */
#pragma once
// A render system that draws nothing: enough for viewports to be made on
// targets of the test's own, and for render-system events to be raised.
#include <OgreRenderSystem.h>
#include <OgreRenderSystemCapabilities.h>

#include <algorithm>
class FakeRenderSystem : public Ogre::RenderSystem {
public:
    FakeRenderSystem()
    {
        mCurrentCapabilities = new Ogre::RenderSystemCapabilities();
        mCurrentCapabilities->setCapability(Ogre::RSC_FIXED_FUNCTION);
        // Both pointers name the same object, so it must be deleted exactly once.
        mRealCapabilities = mCurrentCapabilities;
    }
    // The base destructor runs after this one. Clearing both pointers keeps it from meeting the
    // deleted object.
    ~FakeRenderSystem() override { delete mCurrentCapabilities; mCurrentCapabilities = mRealCapabilities = nullptr; }
    void raise(const Ogre::String& name) { fireEvent(name); }
    bool hasListener(Listener* l) const { return std::find(mEventListeners.begin(), mEventListeners.end(), l) != mEventListeners.end(); }


    // Returned by reference, so the string has to outlive the call.
    const Ogre::String& getName() const override { static const Ogre::String n("Fake"); return n; }
    void setConfigOption(const Ogre::String&, const Ogre::String&) override {}
    Ogre::HardwareOcclusionQuery* createHardwareOcclusionQuery() override { return nullptr; }
    Ogre::String validateConfigOptions() override { return ""; }
    // Null, as the constructor has already made the capabilities in use.
    Ogre::RenderSystemCapabilities* createRenderSystemCapabilities() const override { return nullptr; }
    Ogre::MultiRenderTarget* createMultiRenderTarget(const Ogre::String&) override { return nullptr; }
    void _setSampler(size_t, Ogre::Sampler&) override {}
    void _setTexture(size_t, bool, const Ogre::TexturePtr&) override {}
    void setColourBlendState(const Ogre::ColourBlendState&) override {}
    void _setAlphaRejectSettings(Ogre::CompareFunction, unsigned char, bool) override {}
    Ogre::DepthBuffer* _createDepthBufferFor(Ogre::RenderTarget*) override { return nullptr; }
    void _endFrame() override {}
    void _setViewport(Ogre::Viewport*) override {}
    void _setCullingMode(Ogre::CullingMode) override {}
    void _setDepthBufferParams(bool, bool, Ogre::CompareFunction) override {}
    void _setDepthBias(float, float) override {}
    // The matrix passes through unchanged, so no projection is converted to another depth range.
    // That agrees with the depth range of -1 to 1 reported below.
    void _convertProjectionMatrix(const Ogre::Matrix4& m, Ogre::Matrix4& d, bool) override { d = m; }
    void _setPolygonMode(Ogre::PolygonMode) override {}
    void setStencilCheckEnabled(bool) override {}
    void setStencilBufferParams(Ogre::CompareFunction, Ogre::uint32, Ogre::uint32, Ogre::uint32, Ogre::StencilOperation,
                                Ogre::StencilOperation, Ogre::StencilOperation, bool, bool) override {}
    void bindGpuProgramParameters(Ogre::GpuProgramType, const Ogre::GpuProgramParametersPtr&, Ogre::uint16) override {}
    void setScissorTest(bool, const Ogre::Rect&) override {}
    void clearFrameBuffer(unsigned int, const Ogre::ColourValue&, Ogre::Real, unsigned short) override {}
    Ogre::Real getHorizontalTexelOffset() override { return 0; }
    Ogre::Real getVerticalTexelOffset() override { return 0; }
    Ogre::Real getMinimumDepthInputValue() override { return -1; }
    Ogre::Real getMaximumDepthInputValue() override { return 1; }
    void _setRenderTarget(Ogre::RenderTarget*) override {}
    void beginProfileEvent(const Ogre::String&) override {}
    void endProfileEvent() override {}
    void markProfileEvent(const Ogre::String&) override {}
    void initialiseFromRenderSystemCapabilities(Ogre::RenderSystemCapabilities*, Ogre::RenderTarget*) override {}
};
