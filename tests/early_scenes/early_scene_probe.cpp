// Opens a real window, builds one early builder of the application on its
// scene with the bundle's media and renders it from the origin, looking
// along +x, until the given seconds pass:
//   early_scene_probe <builder> [seconds [mu [pitch [yaw]]]]
// builder: one of the table below (the rooms, the entrance hub, the streets,
// the esplanade, the buildings, the advert, the grounds and the sky); mu: the scale the builder finds in
// force (0.5, the program's own at start, when not given); pitch: degrees
// the camera looks up (negative: down) from +x, 0 when not given; yaw:
// degrees it turns to the left first, 0 when not given. Every frame
// starts from the shapes as the builder left them, lowers them by the
// program's eye height of 1.5·mu and projects them for rendering, as the
// program's frame does (the view matrix left out); a builder of plain
// engine objects is seen from 1.5 above the origin. Prints "early scene ready <w> <h>"
// once the first frame with the shapes is drawn. The application's log goes
// into the test artefacts.

#include "EarlyApp.h"
#include "ProbeWindow.h"

#include "geometry/hyperbolic.h"
#include "shapes/sdvMeshManager.h"

#include <Ogre.h>
#include <OgreScriptCompiler.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace {

struct Builder {
    const char* name;
    void (sdvApp::*call)();
};

const Builder kBuilders[] = {{"createViewerRoom", &sdvApp::createViewerRoom},
                             {"createFirstRoom", &sdvApp::createFirstRoom},
                             {"createTesselRooms", &sdvApp::createTesselRooms},
                             {"createEntrance", &sdvApp::createEntrance},
                             {"createQuorvaBuild", &sdvApp::createQuorvaBuild},
                             {"createStreet", &sdvApp::createStreet},
                             {"createPerpStreet", &sdvApp::createPerpStreet},
                             {"createComplex", &sdvApp::createComplex},
                             {"createExplanada", &sdvApp::createExplanada},
                             {"createBuilding", &sdvApp::createBuilding},
                             {"createBuildingOld", &sdvApp::createBuildingOld},
                             {"createSpires", &sdvApp::createSpires},
                             {"createExplodeBuild", &sdvApp::createExplodeBuild},
                             {"createBard", &sdvApp::createBard},
                             {"createNeubauten1", &sdvApp::createNeubauten1},
                             {"createAnuncio", &sdvApp::createAnuncio},
                             {"createSdvGround", &sdvApp::createSdvGround},
                             {"createGround", &sdvApp::createGround},
                             {"createEasyGround", &sdvApp::createEasyGround},
                             {"createCuatroVientos", &sdvApp::createCuatroVientos},
                             {"createSky", &sdvApp::createSky}};

} // namespace

int main(int argc, char** argv)
{
    const Builder* builder = nullptr;
    for (const Builder& b : kBuilders)
        if (argc > 1 && std::strcmp(argv[1], b.name) == 0)
            builder = &b;
    if (!builder) {
        std::fprintf(stderr, "usage: %s <builder> [seconds]\n", argv[0]);
        return 2;
    }
    const double seconds = argc > 2 ? std::atof(argv[2]) : 30.0;
    if (argc > 3)
        wexmu::setmu(std::strtold(argv[3], nullptr));
    const float pitch = argc > 4 ? static_cast<float>(std::atof(argv[4])) : 0.0f;
    const float yaw = argc > 5 ? static_cast<float>(std::atof(argv[5])) : 0.0f;
    try {
        std::unique_ptr<EarlyApp> app = EarlyApp::make(KW_ARTEFACT_DIR "/early-scene-probe.app", KW_BUNDLE_DIR);
        ProbeWindow probe("KleinWalk early scene probe", 640, 480, "early scene ready", seconds);
        probe.root().loadPlugin(KW_OGRE_PLUGIN_DIR "/Codec_STBI");
        if (!loadBundleMedia(KW_BUNDLE_DIR))
            return 1;
        // The hand-made floor's group, as the program's resource list makes it,
        // and the engine's own shadow programs, which texture shadows need on
        // this engine.
        auto& groups = Ogre::ResourceGroupManager::getSingleton();
        if (!groups.resourceGroupExists("Custom"))
            groups.createResourceGroup("Custom", true);
        groups.addResourceLocation("/usr/share/OGRE/Media/ShadowVolume", "FileSystem", Ogre::RGN_INTERNAL);
        Ogre::DataStreamPtr programs = groups.openResource("ShadowVolumeExtude.program", Ogre::RGN_INTERNAL);
        Ogre::ScriptCompilerManager::getSingleton().parseScript(programs, Ogre::RGN_INTERNAL);
        Ogre::SceneManager* scene = probe.root().createSceneManager();
        scene->setAmbientLight(Ogre::ColourValue(0.7f, 0.7f, 0.7f));
        Ogre::Light* light = scene->createLight("probeLight");
        light->setType(Ogre::Light::LT_DIRECTIONAL);
        scene->getRootSceneNode()->createChildSceneNode()->attachObject(light);
        light->getParentSceneNode()->setDirection(Ogre::Vector3(1, -1, 0.5f).normalisedCopy());
        Ogre::Camera* camera = scene->createCamera("PlayerCam");
        Ogre::Viewport* viewport = probe.window()->addViewport(camera);
        viewport->setBackgroundColour(Ogre::ColourValue(0.1f, 0.1f, 0.3f));
        camera->setAspectRatio(static_cast<float>(viewport->getActualWidth()) /
                               static_cast<float>(viewport->getActualHeight()));
        app->attach(scene, camera);
        camera->getParentSceneNode()->yaw(Ogre::Degree(yaw), Ogre::Node::TS_WORLD);
        camera->getParentSceneNode()->pitch(Ogre::Degree(pitch), Ogre::Node::TS_LOCAL);
        (app.get()->*builder->call)();
        // The grounds and the sky make plain engine objects, which the eye
        // height does not lower: the camera rises to it instead.
        if (app->meshManager()->shapes.empty())
            camera->getParentSceneNode()->translate(0, 1.5f, 0, Ogre::Node::TS_WORLD);
        std::printf("built %zu shapes\n", app->meshManager()->shapes.size());
        std::fflush(stdout);
        sdvMeshManager* shapes = app->meshManager();
        while (probe.nextFrame()) {
            shapes->prepareForWorking();
            shapes->moveAllCameraAlt(PlimoVector4(0, -1.5 * wexmu::getmu(), 0), false);
            shapes->prepareForRendering();
            probe.render();
        }
        app->detach();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "early scene probe failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
