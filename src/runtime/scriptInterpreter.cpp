// Interaction scripts: finding the sign or portal next to the viewer,
// starting its script, and the interpreter that runs one action per frame.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "platform/plimoMacBundlePath.h"
#include "runtime/frameRules.h"
#include "runtime/scriptMoves.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/sdvShape.h"

#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>

#include <cstdio>
#include <sstream>

namespace {

// Carries its own slash at both ends, as it is joined directly between the bundle path and the
// script name.
const char* const kScriptsFolder = "/Contents/MacOS/sdvScripts/";

// A script is named by a shape's interaction file and must lie in the
// bundle's scripts folder itself.
bool plainScriptName(const std::string& name)
{
    // Either kind of slash is refused anywhere in the name, but dots only when they are the whole
    // name: "a..b" passes.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

// Null both when there is no overlay manager yet and when no overlay bears the name; callers must
// test for it.
Ogre::Overlay* introOverlay()
{
    auto* overlays = Ogre::OverlayManager::getSingletonPtr();
    return overlays ? overlays->getByName("Zel/DialogOverlay") : nullptr;
}

} // namespace

// Joins the parts without checking the name; checkForInteraction does that before it calls.
std::string sdvListener::scriptInBundle(const std::string& name)
{
    return macBundlePath_plimo() + kScriptsFolder + name;
}

// The reach grows with the world's scale: at a mu of 0.24 it is 3.6. A refused name returns before
// scriptPath is changed, so a script already running goes on.
void sdvListener::checkForInteraction()
{
    sdvShape* shape = shapeToInteractWith(meshManager->shapes, 15 * wexmu::getmu());
    if (!shape)
        return;
    if (!plainScriptName(shape->interactFile)) {
        std::printf("\nthe script name %s is not in the scripts folder: nothing is run\n",
                    shape->interactFile.c_str());
        std::fflush(stdout);
        return;
    }
    scriptPath = scriptInBundle(shape->interactFile);
    std::printf("\n %s", scriptPath.c_str());
    std::fflush(stdout);
    run_script();
}

// The interpreter object is made once, reused for later scripts and deleted with the listener. A
// failed parse also ends whatever script was running.
void sdvListener::run_script()
{
    if (!scripter)
        scripter = new ZelScripter;
    if (scripter->parse(scriptPath)) {
        scriptRunning = true;
        return;
    }
    scriptRunning = false;
    std::printf("\ncant parse script:  %s\n", scriptPath.c_str());
    std::fflush(stdout);
}

bool sdvListener::introShown() const
{
    Ogre::Overlay* intro = introOverlay();
    return intro && intro->isVisible();
}

// Clearing worldMenu is what opens introGate again, so the builder's next call gets through.
bool sdvListener::dismissIntro()
{
    if (!introShown())
        return false;
    introOverlay()->hide();
    worldMenu = 0;
    return true;
}

// The first call clears pending, shows the intro and returns true. Further calls return true while
// worldMenu is not 0, and false once dismissIntro has cleared it. The menu number must therefore
// not be 0, or the second call would already build.
bool sdvListener::introGate(bool& pending, int menu)
{
    if (pending) {
        // The running script is stopped along with its wait and move, so that no further action
        // runs behind the intro.
        scriptWait = 0;
        timedMoveActive = false;
        scriptRunning = false;
        pending = false;
        if (Ogre::Overlay* intro = introOverlay()) {
            intro->show();
            worldMenu = menu;
        } else {
            // An intro that never showed cannot be dismissed: it stays
            // closed and the next key word builds.
            std::printf("\nno overlay \"Zel/DialogOverlay\": the intro is not shown\n");
            std::fflush(stdout);
        }
        return true;
    }
    return worldMenu != 0;
}

// scriptWait must be cleared too: the timed branch of scriptMode never lowers it, and no new
// action is taken until it is 0.
void sdvListener::endTimedMove()
{
    timedMoveLeft = 0;
    timedMoveActive = false;
    scriptWait = 0;
}

// One call either spends the frame on a wait or timed move, or takes a single action. An action
// that sets a wait takes effect from the next call on.
void sdvListener::scriptMode()
{
    if (!scripter) {
        scriptRunning = false;
        return;
    }
    if (scriptWait != 0) {
        if (timedMoveActive) {
            timedMoveLeft -= frameTime;
            double step = frameTime;
            if (timedMoveLeft < 0) {
                // The last step is cut to the time that was left: with 0.010 left and a frame of
                // 0.016, the timer falls to -0.006 and the step is 0.010. It is worked out before
                // endTimedMove resets the timer, and the shortened move is still made below.
                step = frameTime + timedMoveLeft;
                endTimedMove();
            }
            const long double s = step;
            const PlimoVector4 move(timedMoveVelocity.x * s, timedMoveVelocity.y * s, timedMoveVelocity.z * s);
            // A step the world cannot carry ends the move: the steps after it
            // would be as long.
            if (scriptMoveAllowed(move, *sdvMainGlobals::Instance()->worldTrs))
                meshManager->moveAll(move, true);
            else
                endTimedMove();
        } else if (scriptWait > 0) {
            scriptWait -= frameTime;
            if (scriptWait <= 0) {
                std::printf("\nless than bloody naught\n");
                std::fflush(stdout);
                scriptWait = 0;
            }
        }
        return;
    }
    currentAction = scripter->nextAction();
    std::ostringstream taken;
    taken << currentAction.code << "  " << currentAction.value;
    std::printf("%s\n", taken.str().c_str());
    std::fflush(stdout);
    // Script positions are in units of mu, converted with the mu in force when the action is
    // taken: 5 at a mu of 0.24 is 1.2 world units.
    const long double mu = wexmu::getmu();
    const PlimoVector4& p = currentAction.position;
    const PlimoVector4 move(p.x * mu, p.y * mu, p.z * mu);
    switch (currentAction.code) {
    case 0:
        scriptWait = 0;
        timedMoveActive = false;
        scriptRunning = false;
        break;
    case 10: {
        if (scriptMoveAllowed(move, *sdvMainGlobals::Instance()->worldTrs))
            meshManager->moveAll(move, true);
        break;
    }
    case 11:
        scriptWait = 2;
        break;
    case 12: {
        // A time of 0 would divide by zero, so such an action makes no move at all. Otherwise a
        // move of 1.2 over 4 seconds gives a velocity of 0.3, and the first step comes in the next
        // frame.
        if (currentAction.value != 0) { // each step is guarded as it is made
            const long double seconds = currentAction.value;
            timedMoveVelocity = PlimoVector4(move.x / seconds, move.y / seconds, move.z / seconds);
            timedMoveActive = true;
            timedMoveLeft = currentAction.value;
            scriptWait = currentAction.value;
        }
        break;
    }
    case 80:
        intelligentDestroyAll();
        break;
    case 90:
        // A world builder may stop this script through introGate, so the script's state is not
        // touched after this call.
        runWorldKeyWord(currentAction.text);
        break;
    default: // 13, 14, 30, 31, 50, 51 and the codes without a meaning: no wait
        break;
    }
}
