// Normals are worked out only for shapes whose material reads them: a lit
// pass, a GPU program or an environment map. The positions are the same
// either way, and a shape whose material turns lit has its normals from the
// next redraw on.

#include "ShapeTestSupport.h"

#include "shapes/kinds/sdvAnySquareTube.h"
#include "shapes/materialNormals.h"
#include "shapes/sdvExtrude.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <functional>
#include <memory>

namespace {

// Checks that a shape's normals are worked out only when its material reads them, first on the
// predicate and then on drawn shapes. The first test edits fresh materials and asks
// materialReadsNormals about each. The second builds an unlit and a lit twin, puts both through
// the same frames and compares the vertices read back from the engine. Then it lights the unlit
// twin and expects the two to agree after one more frame.
class MaterialNormalsTest : public ShapeTest {
protected:
    void SetUp() override
    {
        ShapeTest::SetUp();
        // Set after the base class has set up, so nothing done there can replace this value.
        wexmu::setmu(0.24L);
    }

    // A fresh material: one technique of one pass, lit, as the engine makes it.
    Ogre::MaterialPtr material(const std::string& name)
    {
        return Ogre::MaterialManager::getSingleton().create(name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    }

    // One frame's motion of a shape on its own, then its redraw.
    static void frame(sdvShape& s, int k)
    {
        // The step grows with k: frame 1 shifts by (-0.03, 0, 0.01) and turns by 2, frame 2 shifts
        // by (-0.06, 0, 0.02) and turns by 4. Twins stay comparable only if both get the same k in
        // the same order.
        sdvMatrix4 m;
        m.setTranslation(-0.03L * k, 0, 0.01L * k);
        s.multiplyByMatrix(m * sdvRotation(2.0L * k, 0, 1, 0));
        s.prepareForRendering(false);
    }
};

TEST_F(MaterialNormalsTest, APassReadsNormalsWhenLitProgrammedOrEnvironmentMapped)
{
    // Each entry edits a material whose one pass is already lit, so an entry about anything but
    // lighting has to switch lighting off first, or the default pass alone would give true.
    const struct {
        const char* what;
        std::function<void(Ogre::Material&)> make;
        bool reads;
    } cases[] = {
        {"the engine's default pass is lit", [](Ogre::Material&) {}, true},
        {"lighting off", [](Ogre::Material& m) { m.setLightingEnabled(false); }, false},
        {"lighting off with a plain texture", [](Ogre::Material& m) {
             m.setLightingEnabled(false);
             m.getTechnique(0)->getPass(0)->createTextureUnitState("plain.png");
         }, false},
        {"lighting off with an environment map", [](Ogre::Material& m) {
             m.setLightingEnabled(false);
             m.getTechnique(0)->getPass(0)->createTextureUnitState("plain.png");
             // The environment map sits on the second texture unit, so looking at the first unit
             // alone would miss it.
             m.getTechnique(0)->getPass(0)->createTextureUnitState("sky.png")->setEnvironmentMap(true);
         }, true},
        {"a second pass lit", [](Ogre::Material& m) {
             m.setLightingEnabled(false);
             m.getTechnique(0)->createPass()->setLightingEnabled(true);
         }, true},
        {"a second technique lit", [](Ogre::Material& m) {
             // Lighting goes off only on the passes that exist at this moment. The pass created
             // next keeps the engine's lit default, and swapping the two lines would leave nothing
             // lit.
             m.setLightingEnabled(false);
             m.createTechnique()->createPass();
         }, true},
        {"no technique", [](Ogre::Material& m) { m.removeAllTechniques(); }, false},
    };
    // Ogre refuses a second material of the same name in a group, so the number keeps the names
    // apart: "normals case 0", "normals case 1" and so on.
    int n = 0;
    for (const auto& c : cases) {
        Ogre::MaterialPtr m = material("normals case " + std::to_string(n++));
        c.make(*m);
        EXPECT_EQ(materialReadsNormals(*m), c.reads) << c.what;
    }
    EXPECT_TRUE(entityReadsNormals(nullptr)) << "no entity: written as ever";
}

TEST_F(MaterialNormalsTest, UnlitShapesKeepTheirDrawnNormalsAndTakeNewOnesOnceLit)
{
    // Holds a factory and not a shape, because the loop needs two separate shapes of each kind,
    // alike but for name and material.
    struct Kind {
        const char* name;
        std::function<std::unique_ptr<sdvShape>(const std::string&, const std::string&)> make;
    };
    const Kind kinds[] = {
        {"prism", [this](const std::string& name, const std::string& mat) -> std::unique_ptr<sdvShape> {
             auto e = std::make_unique<sdvExtrude>(name, 'y', 0.5L, 3, 2, 10.0L);
             e->setMat(mat);
             e->setBaseManually(polygonBase(5, 0.5L));
             e->create();
             e->translate(PlimoVector4(3, 0, 3), "yzx");
             e->draw(parent, scene());
             return e;
         }},
        {"square tube", [this](const std::string& name, const std::string& mat) -> std::unique_ptr<sdvShape> {
             auto t = std::make_unique<sdvAnySquareTube>(name, 'x', 0.3L, 2, 2, 10.0L);
             t->setMat(mat);
             t->create();
             t->translate(PlimoVector4(0, 0, -4), "yzx");
             t->draw(parent, scene());
             return t;
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::string name = kind.name;
        auto unlit = kind.make(name + " unlit", "BaseWhiteNoLighting");
        auto lit = kind.make(name + " lit", "BaseWhite");
        // Read from the unlit twin before any motion, and used below as the baseline for the
        // normals of both twins.
        const std::vector<EngineVertex> drawn = readVertices(*unlit);
        ASSERT_FALSE(drawn.empty());
        ASSERT_EQ(readVertices(*lit).size(), drawn.size());

        frame(*unlit, 1);
        frame(*lit, 1);
        std::vector<EngineVertex> u = readVertices(*unlit), l = readVertices(*lit);
        bool turned = false;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(u[i].position, l[i].position) << i;
            EXPECT_EQ(u[i].normal, drawn[i].normal) << "unlit keeps its drawn normal " << i;
            // One changed normal is enough, as the motion need not alter the normal at every
            // vertex.
            turned = turned || l[i].normal != drawn[i].normal;
        }
        EXPECT_TRUE(turned) << "the lit shape's normals follow it";

        // The material changes on the entity itself and nothing is redrawn here, so the normals
        // are still those of the first drawing. Frame 2 must work them out from the present
        // positions, or the turn of frame 1 would be missing from them.
        unlit->entity->setMaterialName("BaseWhite");
        frame(*unlit, 2);
        frame(*lit, 2);
        u = readVertices(*unlit);
        l = readVertices(*lit);
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(u[i].position, l[i].position) << i;
            EXPECT_EQ(u[i].normal, l[i].normal) << "lit now " << i;
        }
    }
}

} // namespace
