// The colours that the unlit materials of the screens, the panel and the
// rover draw, worked out from their texture units as the fixed-function
// pipeline combines them (an unlit pass ignores its diffuse colour), and the
// faces the footprints draw.

#include "ListenerFixture.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

Ogre::Pass* firstPass(const std::string& material)
{
    Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(material, "SONDRAVELARES");
    return m ? m->getTechnique(0)->getPass(0) : nullptr;
}

// One stage of the fixed-function combiner: the texture's texel and the
// colour so far give the stage's colour and alpha. NaN for an operation this
// test does not know.
float combine(const Ogre::LayerBlendModeEx& mode, float texel, float texelAlpha, float current, float manual1,
              float manual2)
{
    auto source = [&](Ogre::LayerBlendSource s, float manual) {
        switch (s) {
        case Ogre::LBS_TEXTURE: return texel;
        case Ogre::LBS_MANUAL: return manual;
        default: return current; // the colour so far (the vertex colour, white, at the first stage)
        }
    };
    const float a = source(mode.source1, manual1), b = source(mode.source2, manual2);
    switch (mode.operation) {
    case Ogre::LBX_SOURCE1: return a;
    case Ogre::LBX_SOURCE2: return b;
    case Ogre::LBX_MODULATE: return a * b;
    case Ogre::LBX_BLEND_TEXTURE_ALPHA: return a * texelAlpha + b * (1 - texelAlpha);
    default: return std::nanf("");
    }
}

// What the pass draws where each unit's texture has the given texel (one per
// unit; a plain white texture gives white, opaque).
Ogre::ColourValue drawn(const Ogre::Pass& pass, const std::vector<Ogre::ColourValue>& texels)
{
    Ogre::ColourValue c = Ogre::ColourValue::White;
    for (unsigned short i = 0; i < pass.getNumTextureUnitStates() && i < texels.size(); ++i) {
        const Ogre::TextureUnitState& unit = *pass.getTextureUnitState(i);
        const Ogre::LayerBlendModeEx& colour = unit.getColourBlendMode();
        const Ogre::LayerBlendModeEx& alpha = unit.getAlphaBlendMode();
        const Ogre::ColourValue t = texels[i];
        const Ogre::ColourValue next(combine(colour, t.r, t.a, c.r, colour.colourArg1.r, colour.colourArg2.r),
                                     combine(colour, t.g, t.a, c.g, colour.colourArg1.g, colour.colourArg2.g),
                                     combine(colour, t.b, t.a, c.b, colour.colourArg1.b, colour.colourArg2.b),
                                     combine(alpha, t.a, t.a, c.a, alpha.alphaArg1, alpha.alphaArg2));
        c = next;
    }
    return c;
}

const Ogre::ColourValue kPlainWhite = Ogre::ColourValue::White;
const Ogre::ColourValue kClear(0, 0, 0, 0);

} // namespace

// An unlit pass with a colour but no texture draws plain white: the colour
// must come from a texture unit's colour operations instead.
TEST_F(ListenerTest, NoUnlitMaterialLeansOnItsDiffuseColour)
{
    frame(0); // the menu stage reads the resource list and loads the world media
    std::vector<std::string> white;
    std::size_t unlit = 0;
    auto materials = Ogre::MaterialManager::getSingleton().getResourceIterator();
    while (materials.hasMoreElements()) {
        auto* material = static_cast<Ogre::Material*>(materials.getNext().get());
        for (Ogre::Technique* technique : material->getTechniques())
            for (Ogre::Pass* pass : technique->getPasses()) {
                if (pass->getLightingEnabled())
                    continue;
                ++unlit;
                const Ogre::ColourValue d = pass->getDiffuse();
                if (pass->getNumTextureUnitStates() == 0 && !pass->hasFragmentProgram() &&
                    (d.r < 1 || d.g < 1 || d.b < 1 || d.a < 1))
                    white.push_back(material->getName());
            }
    }
    EXPECT_GT(unlit, 50u) << "the bundle's materials were read";
    EXPECT_TRUE(white.empty()) << ::testing::PrintToString(white);
}

// The colour each unlit surface of the screens and the rover shows on its
// plain white texture, and its blending.
TEST_F(ListenerTest, UnlitScreensAndTheRoversTubeShowTheirColour)
{
    frame(0);
    const struct {
        const char* material;
        Ogre::ColourValue colour;
        bool translucent;
    } cases[] = {
        {"sdv/blancuzco", Ogre::ColourValue(1, 1, 1, 0.15f), true},       // the veil over the Euclidean flight
        {"sdv/TopAnuncioMatTrans", Ogre::ColourValue(0, 0, 0, 0.5f), true}, // behind the helicopter view's box
        {"Sondravela/RoverMaterialTubo", Ogre::ColourValue(0, 0, 0, 1), false},
    };
    for (const auto& c : cases) {
        const Ogre::Pass* pass = firstPass(c.material);
        ASSERT_NE(pass, nullptr) << c.material;
        ASSERT_GE(pass->getNumTextureUnitStates(), 1u) << c.material;
        EXPECT_EQ(pass->getTextureUnitState(0)->getTextureName(), "kwPlain.png") << c.material;
        const Ogre::ColourValue shown = drawn(*pass, {kPlainWhite});
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(shown[k], c.colour[k], 1e-4) << c.material << " channel " << k;
        EXPECT_EQ(pass->isTransparent(), c.translucent) << c.material;
        if (c.translucent) {
            EXPECT_FALSE(pass->getDepthWriteEnabled()) << c.material;
        }
    }
}

// The rover view's frame: its rim texel drawn faint over the view.
TEST_F(ListenerTest, TheRoverViewsFrameIsAFaintLine)
{
    frame(0);
    const Ogre::Pass* pass = firstPass("sdv/roverVision");
    ASSERT_NE(pass, nullptr);
    EXPECT_TRUE(pass->isTransparent());
    const Ogre::ColourValue rim = drawn(*pass, {Ogre::ColourValue(0.47f, 0.9f, 1, 200 / 255.0f)});
    EXPECT_GT(rim.a, 0.15f) << "seen";
    EXPECT_LT(rim.a, 0.5f) << "the view shows through it";
    EXPECT_EQ(drawn(*pass, {kClear}).a, 0) << "clear inside";
}

// The helicopter and Euclidean-flight buttons, in all four states each: the
// button's colour where the icon is clear, the icon's own where it is drawn.
TEST_F(ListenerTest, TheViewButtonsLayTheirIconOverTheirColour)
{
    frame(0);
    for (const char* base : {"pgui.camaro", "pgui.activecamaro", "pgui.freeze", "pgui.activefreeze"})
        for (const std::string& material : {std::string(base), std::string(base) + ".active"}) {
            const Ogre::Pass* pass = firstPass(material);
            ASSERT_NE(pass, nullptr) << material;
            ASSERT_EQ(pass->getNumTextureUnitStates(), 2u) << material;
            const bool freeze = material.find("freeze") != std::string::npos;
            EXPECT_EQ(pass->getTextureUnitState(1)->getTextureName(),
                      freeze ? "kwIconFreeze.png" : "kwIconHelicopter.png")
                << material;
            const Ogre::ColourValue plain = drawn(*pass, {kPlainWhite});
            const Ogre::ColourValue ground = drawn(*pass, {kPlainWhite, kClear});
            EXPECT_EQ(ground, plain) << material << ": the button's own colour around the icon";
            EXPECT_GT(ground.a, 0.5f) << material;
            EXPECT_LT((ground.r + ground.g + ground.b) / 3, 0.7f) << material << ": a colour the icon stands out on";
            EXPECT_EQ(drawn(*pass, {kPlainWhite, Ogre::ColourValue(1, 1, 1, 1)}), Ogre::ColourValue::White)
                << material << ": the icon's strokes";
        }
}

// The footprint fans run either way round: both of their faces are drawn.
TEST_F(ListenerTest, FootprintsDrawBothFaces)
{
    frame(0);
    for (const char* material : {"Sondravela/todoverde", "Sondravela/todonegro"}) {
        const Ogre::Pass* pass = firstPass(material);
        ASSERT_NE(pass, nullptr) << material;
        EXPECT_EQ(pass->getCullingMode(), Ogre::CULL_NONE) << material;
        EXPECT_EQ(pass->getManualCullingMode(), Ogre::MANUAL_CULL_NONE) << material;
    }
}
