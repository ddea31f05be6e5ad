// The program with the start world, for real-window tests and the frame-rate
// benchmark. The world is the program's own; the probe only adds what a test
// or a measurement needs, chosen on its command line:
//   --calm           after the start world is built, its rain stops and is
//                    hidden, the fog flashes are off and the help page stays
//                    away unless --help-now asks for it (a still picture, also
//                    on a machine slow enough to spend a minute of frames
//                    before a control point)
//   --stats          every second of world frames, a line
//                    "FRAME STATS frames <n> seconds <s> work <w>": the frames
//                    drawn, the wall time they took and the time spent in the
//                    listener's world frame (the shape pipeline and the rest
//                    of the frame's listener work)
//   --skip-pipeline  once the world is built, the world frame only polls the
//                    keyboard (Escape still ends the run): the renderer draws
//                    the same scene with no shape work, for its own cost
//   --portal-report  every second of world frames, a line
//                    "PORTAL AT <x> <z>": the billboard portal's drawn vertex
//                    nearest the viewer, on the ground plane (the viewer looks
//                    along +x), so that a test can steer to it with keys
//   --script NAME    once the start world is built, the script NAME of the
//                    bundle's scripts folder runs, as a portal would run it
//   --minimap-report once the minimap stands, a line for each of its two
//                    textures: "CORNER VIEW <texture> <group> <width>x<height>
//                    <format> mipmaps <n> rendertarget <0|1> auto <0|1>
//                    viewports <n> camera <name> mask <m> background <r g b a>
//                    clears <0|1> overlays <0|1> skies <0|1> shadows <0|1>",
//                    and "MAIN VIEW mask <m>"
//   --switch-round   once the start world is built, the portal scripts of the
//                    four main worlds run one after the other (Ugly, back,
//                    Ombra, back, Astray, back), each a second after the
//                    world before it stands, their intros never in the way;
//                    for each switch a line "WORLD SWITCH <script> seconds
//                    <s>": from the start of the frame whose script says the
//                    key word to the end of the new world's first frame, and
//                    "SWITCH ROUND DONE" after the last
//   --loader-shot N  in each world switch of the round, the window as the
//                    N-th loader frame drew it, written to
//                    loader-<switch>.png in the working folder
//   --loader-overlays  at the first loader frame of each switch, the
//                    overlays shown, each as <name>:<z-order>, before the
//                    frame ("LOADER OVERLAYS before ..."), while the window
//                    draws it ("LOADER OVERLAYS during ...") and after it
//                    ("LOADER OVERLAYS after ...")
//   --help-now       once the start world is built, the help screen's delay
//                    has run out: the next control point the viewer reaches
//                    shows the help page, as it would after a minute
//   --view-report    after every world frame whose view state differs from
//                    the last one reported, a line "VIEW heli <0|1> flight
//                    <0|1> camera <x> <y> <z> rover <0|1> box <none|rover|
//                    helicopter|both> heliButton <0|1><s|h> freeze <0|1><s|h>
//                    top <flight|helicopter|other> eye <height>": the
//                    helicopter view and the Euclidean flight flags, the
//                    camera's place, whether the rover is drawn, the corner
//                    box shown, each button's pressed state and whether it is
//                    shown, which view the top dialog names, and the eye height
//   --frame-at-least MS  every frame lasts at least MS milliseconds
// and the key lines of ProbeFrames.h.
// It prints "START WORLD BUILT" once the world stands, and "UGLY WORLD BUILT"
// once the Ugly world does.

#include "app/reportedRun.h"
#include "app/sdvApp.h"
#include "gui/Button.h"
#include "runtime/sdvListener.h"
#include "shapes/kinds/sdvExternal.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/sdvShape.h"

#include "ProbeApp.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreParticleSystem.h>
#include <OgreRenderWindow.h>
#include <OgreRenderTargetListener.h>
#include <OgreRenderTexture.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

#include <OIS/OISKeyboard.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct ProbeOptions {
    bool calm = false;
    bool stats = false;
    bool skipPipeline = false;
    bool portalReport = false;
    std::string script;
    bool minimapReport = false;
    bool helpNow = false;
    bool viewReport = false;
    bool switchRound = false;
    int loaderShot = 0;
    bool loaderOverlays = false;
    std::chrono::milliseconds frameAtLeast{0};
};

// The overlays shown, as "<name>:<z-order>" each after a space.
std::string shownOverlays()
{
    std::string list;
    auto overlays = Ogre::OverlayManager::getSingleton().getOverlayIterator();
    while (overlays.hasMoreElements()) {
        const Ogre::Overlay* overlay = overlays.getNext();
        if (overlay->isVisible())
            list += " " + overlay->getName() + ":" + std::to_string(overlay->getZOrder());
    }
    return list;
}

// Writes down the overlays shown when the window is about to draw, while
// armed.
class OverlaysWhenDrawn : public Ogre::RenderTargetListener {
public:
    void preRenderTargetUpdate(const Ogre::RenderTargetEvent&) override
    {
        if (armed)
            seen = shownOverlays();
    }
    bool armed = false;
    std::string seen;
};

const char* const kSwitchRound[] = {"ugly.txt", "trua.txt", "ombradistro.txt", "trua.txt", "astray.txt", "trua.txt"};
constexpr int kSwitches = sizeof kSwitchRound / sizeof kSwitchRound[0];

using Clock = std::chrono::steady_clock;

class TruaProbeListener : public sdvListener {
public:
    TruaProbeListener(Ogre::RenderWindow* w, Ogre::Camera* c, Ogre::SceneManager* s, const ProbeOptions& o)
        : sdvListener(w, c, s), options_(o)
    {
    }

    void trua() override
    {
        sdvListener::trua();
        if (options_.calm) {
            if (sceneManager->hasParticleSystem("astrayPsys1")) {
                Ogre::ParticleSystem* rain = sceneManager->getParticleSystem("astrayPsys1");
                rain->setEmitting(false);
                rain->clear();
                rain->setVisible(false);
            }
            fogFlashes = false;
            helpScreenShown = !options_.helpNow;
        }
        if (options_.helpNow)
            helpScreenDelay = 0;
        built_ = true;
        std::printf("\nSTART WORLD BUILT\n");
        std::fflush(stdout);
    }

    void ugly() override
    {
        sdvListener::ugly();
        if (worldName == "ugly" && worldMenu == 0) {
            std::printf("\nUGLY WORLD BUILT\n");
            std::fflush(stdout);
        }
    }

    // Loader frames run only while a world is built.
    void updateLoader() override
    {
        const bool reportOverlays = options_.loaderOverlays && built_ && !loaderRan_;
        if (reportOverlays) {
            std::printf("\nLOADER OVERLAYS before%s\n", shownOverlays().c_str());
            window->addListener(&overlaysWhenDrawn_);
            overlaysWhenDrawn_.armed = true;
        }
        sdvListener::updateLoader();
        if (reportOverlays) {
            overlaysWhenDrawn_.armed = false;
            window->removeListener(&overlaysWhenDrawn_);
            std::printf("LOADER OVERLAYS during%s\n", overlaysWhenDrawn_.seen.c_str());
            std::printf("LOADER OVERLAYS after%s\n", shownOverlays().c_str());
            std::fflush(stdout);
        }
        if (!loaderRan_)
            loaderFramesSeen_ = 0;
        loaderRan_ = true;
        if (options_.loaderShot > 0 && ++loaderFramesSeen_ == options_.loaderShot && built_)
            window->writeContentsToFile("loader-" + std::to_string(switchesDone_) + ".png");
    }

    bool updateOneFrame(const Ogre::FrameEvent& evt) override
    {
        if (!built_ || menuStage != 0) {
            const bool go = sdvListener::updateOneFrame(evt);
            loaderRan_ = false; // the start world's first build is no switch
            return go;
        }
        const Clock::time_point begin = Clock::now();
        if (options_.switchRound)
            switchRoundStep(begin);
        if (!options_.script.empty() && !scriptStarted_) {
            scriptStarted_ = true;
            scriptPath = scriptInBundle(options_.script);
            run_script();
        }
        const Clock::time_point start = Clock::now();
        bool go = true;
        if (options_.skipPipeline) {
            if (keyboard) {
                keyboard->capture();
                go = !keyboard->isKeyDown(OIS::KC_ESCAPE);
            }
        } else {
            go = sdvListener::updateOneFrame(evt);
        }
        const Clock::time_point end = Clock::now();
        if (loaderRan_ && options_.switchRound) {
            switchFrameStart_ = begin;
            switchReportDue_ = true;
        }
        loaderRan_ = false;
        if (options_.stats)
            count(start, end);
        if (options_.minimapReport && !minimapReported_ && mapCamera) {
            reportMinimap();
            minimapReported_ = true;
        }
        if (options_.viewReport)
            reportView();
        if (options_.portalReport && std::chrono::duration<double>(end - reported_).count() >= 1) {
            reportPortal();
            reported_ = end;
        }
        return go;
    }

private:
    // At the start of a frame, the frame before it drawn: the switch it made
    // ends here; a second later the next script runs.
    void switchRoundStep(Clock::time_point now)
    {
        if (switchReportDue_) {
            std::printf("\nWORLD SWITCH %s seconds %.4f\n", kSwitchRound[switchesDone_],
                        std::chrono::duration<double>(now - switchFrameStart_).count());
            switchReportDue_ = false;
            ++switchesDone_;
            nextSwitchAt_ = now + std::chrono::seconds(1);
            if (switchesDone_ == kSwitches)
                std::printf("SWITCH ROUND DONE\n");
            std::fflush(stdout);
        }
        if (switchesDone_ == kSwitches || scriptRunning || switchScriptRun_ > switchesDone_)
            return;
        if (switchScriptRun_ == 0 && nextSwitchAt_ == Clock::time_point())
            nextSwitchAt_ = now + std::chrono::seconds(1);
        if (now < nextSwitchAt_)
            return;
        introPending = IntroFlags{false, false, false, false};
        scriptPath = scriptInBundle(kSwitchRound[switchesDone_]);
        run_script();
        ++switchScriptRun_;
    }

    void reportMinimap() const
    {
        for (const char* name : {"RttTex", "RttTexCompass"}) {
            Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().getByName(
                name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
            if (!texture) {
                std::printf("\nCORNER VIEW %s missing\n", name);
                continue;
            }
            Ogre::RenderTexture* target = texture->getBuffer() ? texture->getBuffer()->getRenderTarget() : nullptr;
            std::printf("\nCORNER VIEW %s %s %ux%u %s mipmaps %u rendertarget %d", name, texture->getGroup().c_str(),
                        texture->getWidth(), texture->getHeight(),
                        Ogre::PixelUtil::getFormatName(texture->getFormat()).c_str(), texture->getNumMipmaps(),
                        (texture->getUsage() & Ogre::TU_RENDERTARGET) != 0);
            if (target) {
                std::printf(" auto %d viewports %u", target->isAutoUpdated(), target->getNumViewports());
                if (target->getNumViewports() > 0) {
                    Ogre::Viewport* v = target->getViewport(0);
                    const Ogre::ColourValue c = v->getBackgroundColour();
                    std::printf(" camera %s mask %u background %g %g %g %g clears %d overlays %d skies %d shadows %d",
                                v->getCamera()->getName().c_str(), v->getVisibilityMask(), c.r, c.g, c.b, c.a,
                                v->getClearEveryFrame(), v->getOverlaysEnabled(), v->getSkiesEnabled(),
                                v->getShadowsEnabled());
                }
            }
            std::printf("\n");
        }
        if (camera->getViewport())
            std::printf("MAIN VIEW mask %u\n", camera->getViewport()->getVisibilityMask());
        std::fflush(stdout);
    }

    void reportView()
    {
        auto button = [](const PanelGUI::Button* b) {
            if (!b)
                return std::string("-");
            return std::string(b->pressed ? "1" : "0") + (b->panel && b->panel->isVisible() ? "s" : "h");
        };
        const bool roverBox = roverFrame && roverFrame->isVisible();
        const bool heliBox = helicopterFrame && helicopterFrame->isVisible();
        const char* box = roverBox ? (heliBox ? "both" : "rover") : (heliBox ? "helicopter" : "none");
        const Ogre::Vector3 at = camera->getDerivedPosition();
        const bool rover = roverShape && roverShape->entity && roverShape->entity->getVisible();
        const std::string top = topDialogText ? topDialogText->getCaption().asUTF8() : std::string();
        const char* named = top == "Volando Euclideanamente" ? "flight"
                            : top == "Vista de Helicoptero"  ? "helicopter"
                                                             : "other";
        char line[512];
        std::snprintf(line, sizeof line,
                      "VIEW heli %d flight %d camera %.1f %.1f %.1f rover %d box %s heliButton %s freeze %s top %s "
                      "eye %.1f",
                      helicopterView, freeMove, at.x, at.y, at.z, rover, box, button(helicopterButton).c_str(),
                      button(freezeButton).c_str(), named, eyeHeight);
        if (line == lastView_)
            return;
        lastView_ = line;
        std::printf("\n%s\n", line);
        std::fflush(stdout);
    }

    void reportPortal() const
    {
        sdvShape* portal = meshManager ? meshManager->get("portalalugly01") : nullptr;
        if (!portal)
            return;
        const Ogre::Vector4* nearest = nullptr;
        for (const Ogre::Vector4& p : portal->renderPositions)
            if (!nearest || std::hypot(p.x, p.z) < std::hypot(nearest->x, nearest->z))
                nearest = &p;
        if (!nearest)
            return;
        std::printf("\nPORTAL AT %.4f %.4f\n", nearest->x, nearest->z);
        std::fflush(stdout);
    }

    void count(Clock::time_point start, Clock::time_point end)
    {
        if (frames_ < 0) { // the first measured frame only starts the clock
            frames_ = 0;
            since_ = start;
            return;
        }
        ++frames_;
        work_ += std::chrono::duration<double>(end - start).count();
        const double seconds = std::chrono::duration<double>(start - since_).count();
        if (seconds >= 1) {
            std::printf("FRAME STATS frames %d seconds %.4f work %.4f\n", frames_, seconds, work_);
            std::fflush(stdout);
            frames_ = 0;
            work_ = 0;
            since_ = start;
        }
    }

    ProbeOptions options_;
    bool built_ = false;
    bool scriptStarted_ = false;
    bool minimapReported_ = false;
    std::string lastView_;
    bool loaderRan_ = false;
    OverlaysWhenDrawn overlaysWhenDrawn_;
    bool switchReportDue_ = false;
    int switchesDone_ = 0, switchScriptRun_ = 0, loaderFramesSeen_ = 0;
    Clock::time_point switchFrameStart_, nextSwitchAt_;
    Clock::time_point reported_;
    int frames_ = -1;
    double work_ = 0;
    Clock::time_point since_;
};

using TruaProbeApp = ProbeApp<TruaProbeListener, ProbeOptions>;

} // namespace

int main(int argc, char** argv)
{
    ProbeOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--calm") == 0)
            options.calm = true;
        else if (std::strcmp(argv[i], "--stats") == 0)
            options.stats = true;
        else if (std::strcmp(argv[i], "--skip-pipeline") == 0)
            options.skipPipeline = true;
        else if (std::strcmp(argv[i], "--portal-report") == 0)
            options.portalReport = true;
        else if (std::strcmp(argv[i], "--view-report") == 0)
            options.viewReport = true;
        else if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc)
            options.script = argv[++i];
        else if (std::strcmp(argv[i], "--minimap-report") == 0)
            options.minimapReport = true;
        else if (std::strcmp(argv[i], "--help-now") == 0)
            options.helpNow = true;
        else if (std::strcmp(argv[i], "--switch-round") == 0)
            options.switchRound = true;
        else if (std::strcmp(argv[i], "--loader-shot") == 0 && i + 1 < argc)
            options.loaderShot = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--loader-overlays") == 0)
            options.loaderOverlays = true;
        else if (!readFrameOption(argc, argv, i, options.frameAtLeast)) {
            std::fprintf(stderr,
                         "usage: %s [--calm] [--stats] [--skip-pipeline] [--portal-report] [--minimap-report] "
                         "[--script NAME] [--help-now] [--view-report] [--switch-round] [--loader-shot N] [--loader-overlays] "
                         "[--frame-at-least MS]\n",
                         argv[0]);
            return 2;
        }
    }
    return reportedRun([&] {
        TruaProbeApp app(options);
        return app.go();
    });
}
