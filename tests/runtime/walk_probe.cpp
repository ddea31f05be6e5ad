// The program with a small test world in front of the viewer: a tiled ground
// disc and a few green blocks ahead, built right after the first world frame
// (the start world is empty on this branch). Otherwise the program as it is.

#include "app/reportedRun.h"
#include "app/sdvApp.h"
#include "runtime/sdvListener.h"
#include "shapes/kinds/sdvPolygonFloor.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

#include <OgreRoot.h>

#include <cmath>
#include <cstdio>

namespace {

class ProbeListener : public sdvListener {
public:
    using sdvListener::sdvListener;

    bool updateOneFrame(const Ogre::FrameEvent& evt) override
    {
        const bool go = sdvListener::updateOneFrame(evt);
        if (!built_ && menuStage == 0 && !firstFrame) {
            built_ = true;
            build();
        }
        return go;
    }
    // The probe's own world stands in for the start world.
    void trua() override {}

private:
    void build()
    {
        walkFactor = 1;
        auto* ground = new sdvPolygonFloor("probeGround", 'y', 0, 0, 0, 10);
        std::vector<PlimoVector4> disc{PlimoVector4(0, 0, 0)};
        ground->texCoords.push_back(Ogre::Vector2(0, 0));
        for (int i = 0; i <= 24; ++i) {
            const double a = 2 * M_PI * i / 24;
            disc.push_back(PlimoVector4(40 * std::cos(a), 0, 40 * std::sin(a)));
            ground->texCoords.push_back(Ogre::Vector2(static_cast<float>(20 * std::cos(a)),
                                                      static_cast<float>(20 * std::sin(a))));
        }
        ground->setBaseManually(disc);
        ground->setMat("Sondravela/newfloorchido");
        ground->create();
        ground->draw(meshManager->node, sceneManager);
        meshManager->add(ground, "probeGround", true);
        groundShape = ground;

        int n = 0;
        for (const auto& [x, z] : {std::pair{3.0, -1.5}, {3.0, 1.5}, {6.0, 0.0}, {9.0, -2.5}, {9.0, 2.5}}) {
            auto* block = new sdvExtrude("probeBlock" + std::to_string(n++), 'y', 0, 0, 0, 10);
            block->setBaseManually({PlimoVector4(x - 0.5, 0, z - 0.5), PlimoVector4(x + 0.5, 0, z - 0.5),
                                    PlimoVector4(x + 0.5, 0, z + 0.5), PlimoVector4(x - 0.5, 0, z + 0.5)});
            block->setHeight(3);
            block->setDelta(2);
            block->setMat("Sondravela/todoverde");
            block->create();
            block->draw(meshManager->node, sceneManager);
            meshManager->add(block, block->name, true);
        }
        std::printf("\nPROBE WORLD BUILT\n");
        std::fflush(stdout);
    }

    bool built_ = false;
};

class ProbeApp : public sdvApp {
protected:
    void createFrameListener() override
    {
        mFrameListener = new ProbeListener(mWindow, mCamera, mSceneMgr);
        mRoot->addFrameListener(mFrameListener);
        mFrameListener->setMeshManager(mMeshManager);
    }
};

} // namespace

int main(int, char**)
{
    return reportedRun([] {
        ProbeApp app;
        return app.go();
    });
}
