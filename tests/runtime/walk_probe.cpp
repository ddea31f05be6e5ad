// The program with a small test world in front of the viewer: a tiled ground
// disc and a few green blocks ahead, built right after the first world frame
// in place of the start world. Otherwise the program as it is, with the key
// lines of ProbeFrames.h and, on its command line:
//   --frame-at-least MS  every frame lasts at least MS milliseconds

#include "app/reportedRun.h"
#include "app/sdvApp.h"
#include "runtime/sdvListener.h"
#include "shapes/kinds/sdvPolygonFloor.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

#include "ProbeApp.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

struct WalkOptions {
    std::chrono::milliseconds frameAtLeast{0};
};

class ProbeListener : public sdvListener {
public:
    ProbeListener(Ogre::RenderWindow* w, Ogre::Camera* c, Ogre::SceneManager* s, const WalkOptions&)
        : sdvListener(w, c, s)
    {
    }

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

} // namespace

int main(int argc, char** argv)
{
    WalkOptions options;
    for (int i = 1; i < argc; ++i)
        if (!readFrameOption(argc, argv, i, options.frameAtLeast)) {
            std::fprintf(stderr, "usage: %s [--frame-at-least MS]\n", argv[0]);
            return 2;
        }
    return reportedRun([&] {
        ProbeApp<ProbeListener, WalkOptions> app(options);
        return app.go();
    });
}
