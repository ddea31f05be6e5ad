// The earlier Ombra district: the Ombra world's look (rain seen by the main
// view only, sky, grey fog and its flashes at mu 0.24), its plaza, streets
// and building rings, and one visible control-point marker "ptoControl3" 7·mu
// along +x with no view snapshot: the control-point check passes over it.
// No cars, promoter, portals or ground disc, no loader frames; the world's
// name, walk factor and metres per unit stay as they were, and the street
// turns stay recorded in the registry. Nothing calls it.

#include "runtime/sdvListener.h"
#include "worlds/ombra/ombraLook.h"

#include "geometry/hyperbolic.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

void sdvListener::ombradistroRaro()
{
    WorldPrologue prologue;
    setOmbraLook(prologue);
    prologue.worldName = worldName; // left as they are
    prologue.walkFactor = walkFactor;
    prologue.metresPerUnit = metresPerUnit;
    kitPrologue(prologue);

    const std::vector<PlimoVector4> base = {PlimoVector4(0, 0, 0), PlimoVector4(0, 0, -0.5),
                                            PlimoVector4(-0.5, 0, 0), PlimoVector4(0, 0, 0.5)};
    auto* marker = new sdvExtrude("ptoControl3", 'y', 0.5, 1, 1, 10.0);
    kitPrism(marker, "Sondravela/colugn2", 1, base, false, 1, false, false);
    marker->translate(PlimoVector4(7 * wexmu::getmu(), 0, 0), "zxy");
    kitRegister(marker);
    meshManager->addPtoControl(marker);

    std::vector<PlimoVector4> H, S;
    kitPlazaHexagon(H, S, false);

    for (int i = 0; i <= 5; ++i) {
        kitTurn(60);
        createOmbraStreet(H, i);
    }

    ombraBuildingRings(H, false);
}
