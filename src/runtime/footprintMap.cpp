// The footprint map that only the minimap camera sees: under every shape of
// the mesh manager a flat fan through its base ring, green for a shape with
// an interaction file, black for the others; and the two compass markers
// whose direction gives the compass its heading. The polygons are drawn
// together, by the footprint batch.

#include "runtime/sdvListener.h"

#include "runtime/shapeRemoval.h"
#include "shapes/kinds/sdvPolygon.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/sdvShape.h"

#include <OgreEntity.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr Ogre::uint32 kMinimapOnly = 2;

// A fan around the centroid of the shape's base ring as it stands now
// (Klein coordinates, the ring's own height).
std::vector<PlimoVector4> footprintOf(sdvShape& shape)
{
    const std::size_t n = shape.basePolygon.size();
    std::vector<PlimoVector4> points{PlimoVector4(0, 0, 0, 1)};
    std::vector<PlimoVector4>& current = shape.vertices();
    for (std::size_t k = 0; k < n && k < current.size(); ++k)
        points.push_back(current[k].divideW());
    double sx = 0, sy = 0, sz = 0;
    for (const PlimoVector4& p : points) {
        sx += static_cast<double>(p.x);
        sy += static_cast<double>(p.y);
        sz += static_cast<double>(p.z);
    }
    points[0] = PlimoVector4(sx / static_cast<double>(n), sy / static_cast<double>(n), sz / static_cast<double>(n), 1);
    return points;
}

} // namespace

void sdvListener::createPolyMapa()
{
    std::printf("createPolyMapa:\n");
    // A map built over an earlier one (a world added without teardown): the
    // earlier footprints and markers go first, so that the names are free.
    footprintBatch.clear();
    for (sdvShape* old : footprintShapes) {
        const auto at = std::find(meshManager->shapes.begin(), meshManager->shapes.end(), old);
        if (at == meshManager->shapes.end())
            continue;
        meshManager->del(static_cast<int>(at - meshManager->shapes.begin()));
        removeShapeEngineObjects(*old, sceneManager);
        delete old;
    }
    footprintShapes.clear();
    compassMarkerA = compassMarkerB = nullptr;

    std::vector<sdvFan*> footprints;
    for (std::size_t i = 0; i < meshManager->shapes.size(); ++i) {
        sdvShape* shape = meshManager->shapes[i];
        if (shape->basePolygon.empty() || shape->typeName.find("sdvPolygonFloor") != std::string::npos)
            continue;
        if (shape->vertices().size() < shape->basePolygon.size())
            continue; // not created: nothing to lay a footprint under
        std::printf("%s\n", shape->name.c_str());
        auto* footprint = new sdvPolygon("mapa0101-" + std::to_string(i), 'y', 0.5, 1, 4, 10.0);
        footprint->setMat("Sondravela/todonegro");
        if (shape->interactFile != "SDV-NOINTERACTION")
            footprint->setMat("Sondravela/todoverde");
        footprint->setHeight(1);
        footprint->setDelta(1);
        footprint->setBaseManually(footprintOf(*shape));
        footprint->setTexRepeat(1);
        footprint->create();
        footprint->draw(shapeRootNode, sceneManager);
        if (footprint->entity)
            footprint->entity->setVisibilityFlags(kMinimapOnly);
        footprints.push_back(footprint);
    }
    for (sdvShape* footprint : footprints)
        meshManager->add(footprint, footprint->name, true);
    footprintShapes.assign(footprints.begin(), footprints.end());
    footprintBatch.take(footprints, sceneManager, shapeRootNode, "footprintBatch", kMinimapOnly);

    const std::vector<PlimoVector4> markerBase = {PlimoVector4(0, 0, 0), PlimoVector4(0.1, 0, 0),
                                                  PlimoVector4(0, 0, -0.1), PlimoVector4(-0.1, 0, 0)};
    sdvShape** markers[] = {&compassMarkerA, &compassMarkerB};
    for (int m = 0; m < 2; ++m) {
        std::vector<PlimoVector4> base = markerBase;
        for (PlimoVector4& p : base)
            p.x += 10 * m;
        auto* marker = new sdvExtrude(m == 0 ? "compassReference01" : "compassReference02", 'y', 0.5, 1, 1, 10.0);
        marker->setMat("Sondravela/colugn2");
        marker->setHeight(1);
        marker->setDelta(1);
        marker->setBaseManually(base);
        marker->setTexPerFace(false);
        marker->setTexRepeat(1);
        marker->create();
        marker->draw(shapeRootNode, sceneManager);
        marker->setIsCollide(false);
        *markers[m] = marker;
        meshManager->add(marker, marker->name, true);
        footprintShapes.push_back(marker);
    }
    std::fflush(stdout);
}
