// The program with its start world, for the Ombra world's real-window test.
// The world is the program's own; the probe only adds, on its command line:
//   --calm           every world's rain stopped and hidden, no fog flashes,
//                    no help page (a still picture, so that only the moving
//                    shapes change)
//   --report NAME    every second of world frames, a line
//                    "SHAPE NAME AT <x> <z>": that shape's drawn vertex
//                    nearest the viewer on the ground plane (the viewer looks
//                    along +x), while the shape exists; may be repeated
//   --script NAME    once the start world has run 30 world frames, the
//                    script NAME of the bundle's scripts folder starts as a
//                    portal's would (its path printed first)
//   --frame-at-least MS  every frame lasts at least MS milliseconds
// and every second a line "WORLD <name> SHAPES <n>", and the key lines of
// ProbeFrames.h.

#include "app/reportedRun.h"
#include "app/sdvApp.h"
#include "runtime/sdvListener.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/sdvShape.h"

#include "ProbeApp.h"

#include <OgreParticleSystem.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct ProbeOptions {
    bool calm = false;
    std::vector<std::string> reported;
    std::string script;
    std::chrono::milliseconds frameAtLeast{0};
};

using Clock = std::chrono::steady_clock;

class OmbraProbeListener : public sdvListener {
public:
    OmbraProbeListener(Ogre::RenderWindow* w, Ogre::Camera* c, Ogre::SceneManager* s, const ProbeOptions& o)
        : sdvListener(w, c, s), options_(o)
    {
    }

    bool updateOneFrame(const Ogre::FrameEvent& evt) override
    {
        if (options_.calm)
            calm();
        if (menuStage == 0 && !options_.script.empty() && !scriptStarted_ && ++worldFrames_ > 30) {
            scriptStarted_ = true;
            scriptPath = scriptInBundle(options_.script);
            std::printf("\n %s", scriptPath.c_str());
            std::fflush(stdout);
            run_script();
        }
        const bool go = sdvListener::updateOneFrame(evt);
        const Clock::time_point now = Clock::now();
        if (menuStage == 0 && std::chrono::duration<double>(now - reported_).count() >= 1) {
            report();
            reported_ = now;
        }
        return go;
    }

private:
    void calm()
    {
        fogFlashes = false;
        helpScreenShown = true;
        if (!sceneManager->hasParticleSystem("astrayPsys1"))
            return;
        Ogre::ParticleSystem* rain = sceneManager->getParticleSystem("astrayPsys1");
        if (rain->getEmitting() || rain->isVisible()) {
            rain->setEmitting(false);
            rain->clear();
            rain->setVisible(false);
        }
    }

    void report() const
    {
        if (!meshManager)
            return;
        std::printf("\nWORLD %s SHAPES %zu\n", worldName.c_str(), meshManager->shapes.size());
        for (const std::string& name : options_.reported) {
            sdvShape* shape = meshManager->get(name);
            if (!shape)
                continue;
            const Ogre::Vector4* nearest = nullptr;
            for (const Ogre::Vector4& p : shape->renderPositions)
                if (!nearest || std::hypot(p.x, p.z) < std::hypot(nearest->x, nearest->z))
                    nearest = &p;
            if (nearest)
                std::printf("\nSHAPE %s AT %.4f %.4f\n", name.c_str(), nearest->x, nearest->z);
        }
        std::fflush(stdout);
    }

    ProbeOptions options_;
    Clock::time_point reported_;
    bool scriptStarted_ = false;
    int worldFrames_ = 0;
};

using OmbraProbeApp = ProbeApp<OmbraProbeListener, ProbeOptions>;

} // namespace

int main(int argc, char** argv)
{
    ProbeOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--calm") == 0) {
            options.calm = true;
        } else if (std::strcmp(argv[i], "--report") == 0 && i + 1 < argc) {
            options.reported.push_back(argv[++i]);
        } else if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
            options.script = argv[++i];
        } else if (!readFrameOption(argc, argv, i, options.frameAtLeast)) {
            std::fprintf(stderr, "usage: %s [--calm] [--report NAME]... [--script NAME] [--frame-at-least MS]\n",
                         argv[0]);
            return 2;
        }
    }
    return reportedRun([&] {
        OmbraProbeApp app(options);
        return app.go();
    });
}
