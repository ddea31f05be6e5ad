#pragma once
// The headless engine with an overlay system and the GUI tests' own media
// (flat materials and a TrueType font) in a resource group of their own.

#include "HeadlessEngine.h"

#include <memory>
#include <string>

namespace Ogre {
class OverlaySystem;
class OverlayElement;
}

class GuiEngineTest : public HeadlessEngineTest {
protected:
    GuiEngineTest();
    ~GuiEngineTest() override;

    // The element the overlay manager knows by this name, or null.
    static Ogre::OverlayElement* element(const std::string& name);

    static constexpr const char* kFont = "GuiTestSans";

private:
    std::unique_ptr<Ogre::OverlaySystem> overlays_;
};
