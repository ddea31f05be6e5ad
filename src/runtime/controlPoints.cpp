// Control points re-anchor the accumulated view: when the marker of a control
// point other than the active one comes within 15 mu of the viewer
// (horizontally, on its first render position), the view matrix is replaced
// by the snapshot taken when the marker was registered, the world is turned
// so that the viewer keeps its heading relative to the marker, and a move
// along the line of sight is left for the frame loop to apply.
//
// A snapshot carries the viewer to its marker at the mu it was taken at, so a
// control point is only taken while that mu is in force: a world added on top
// with another mu leaves the markers below it alone.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/sdvShape.h"

#include <OgreSceneNode.h>

#include <cmath>
#include <cstdio>

void sdvListener::checkPtoControl()
{
    const std::vector<sdvShape*>& markers = meshManager->controlShapes;
    const long double mu = wexmu::getmu();
    const float range = static_cast<float>(15 * mu);
    for (std::size_t i = 0; i < markers.size(); ++i) {
        if (static_cast<int>(i) == meshManager->activeControl)
            continue;
        // A marker without its snapshot or without an edge cannot re-anchor.
        if (!markers[i] || i >= meshManager->viewSnapshots.size())
            continue;
        if (i >= meshManager->snapshotMus.size() || meshManager->snapshotMus[i] != mu)
            continue;
        const std::vector<Ogre::Vector4>& positions = markers[i]->shownPositions();
        if (positions.size() < 2)
            continue;
        const Ogre::Vector4 p0 = positions[0];
        const Ogre::Vector4 p1 = positions[1];
        const float d = std::sqrt(p0.x * p0.x + p0.z * p0.z);
        if (!(d < range))
            continue;

        const Ogre::Vector3 edge(p1.x - p0.x, 0, p1.z - p0.z);
        const Ogre::Quaternion q = edge.getRotationTo(Ogre::Vector3::UNIT_X, Ogre::Vector3::ZERO);
        const long double a = q.getYaw(true).valueDegrees();
        sdvMainGlobals::Instance()->worldTrs->viewMatrix = meshManager->viewSnapshots[i];
        meshManager->originRotateAllCamera(PlimoVector4(0, 1, 0), -a, true);
        meshManager->activeControl = static_cast<int>(i);
        if (p0.x != 0)
            controlPointShift = PlimoVector4((p0.x < 0 ? -1 : 1) * eDistance2SdvDistance(d), 0, 0);
        std::printf("\nPTO CONTROL ACTIVE%d\n", static_cast<int>(i));
        std::fflush(stdout);
        if (helpScreenDelay <= 0 && !helpScreenShown) {
            if (helpScreenNode)
                helpScreenNode->setVisible(true, true);
            helpScreenShown = true;
        }
        return;
    }
}
