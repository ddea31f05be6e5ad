// The entrance hub: a billboard (post and board), a row of six portal slabs,
// each with the script of its destination, and a square tower. Every shape
// is placed by its own translations only; every length is a multiple of the
// mu in force.
//
// Kept as intended: the slab with the tessel material runs the Ombra script,
// and each slab moves along x and then along z in two separate translations
// (one translation would take z first and put it elsewhere).

#include "app/sdvApp.h"

#include "geometry/hyperbolic.h"
#include "geometry/printFlushed.h"
#include "shapes/sdvExtrude.h"
#include "worlds/kit/shapeRecipe.h"

#include <cstdio>
#include <vector>

namespace {

struct Portal {
    const char* name;
    const char* material;
    const char* script;
    bool movesAlongZ;
    long double z; // times mu
};

const Portal kPortals[] = {
    {"Entrance-Astray-port", "Sondravela/portalAst01", "astray.txt", true, -1.5},
    {"Entrance-Garden-port", "Sondravela/portalAst01", "garden.txt", true, -3},
    {"Entrance-Tessel-port", "Sondravela/portalTessel01", "ombradistro.txt", false, 0},
    {"Entrance-Ugly-port", "Sondravela/portalUgly01", "ugly.txt", true, 1.5},
    {"Sandbox-Ugly-port", "Sondravela/portalUgly01", "sandbox.txt", true, 3},
    {"Sandbox-Extra-port", "Sondravela/portalUgly01", "asint.txt", true, 4.5},
};

void buildPortal(const kit::Scene& scene, const Portal& p, const std::vector<PlimoVector4>& slab)
{
    const std::string name = kit::shapeName("%s", p.name);
    auto* shape = new sdvExtrude(name, 'y', 0.5, 1, 1, 10.0);
    kit::prism(shape, p.material, 2, slab, true, 1, false, false, p.script);
    shape->translate(PlimoVector4(0, 0, 0), "yzx");
    shape->translate(PlimoVector4(3 * wexmu::getmu(), 0, 0), "yzx");
    if (p.movesAlongZ)
        shape->translate(PlimoVector4(0, 0, p.z * wexmu::getmu()), "yzx");
    kit::registerShape(scene, shape);
}

} // namespace

void sdvApp::createEntrance()
{
    const kit::Scene scene = earlyScene();
    printFlushed("\n\nENTRANCE 01\n\n");
    createAnuncioEntrance();
    printFlushed("\n\nENTRANCE 02\n\n");
    const long double mu = wexmu::getmu();
    const std::vector<PlimoVector4> slab = {PlimoVector4(0.01 * mu, 0, 0.4 * mu), PlimoVector4(-0.01 * mu, 0, 0.4 * mu),
                                            PlimoVector4(-0.01 * mu, 0, -0.4 * mu),
                                            PlimoVector4(0.01 * mu, 0, -0.4 * mu)};
    buildPortal(scene, kPortals[0], slab);
    printFlushed("\n\nENTRANCE 03\n\n");
    for (std::size_t k = 1; k < sizeof kPortals / sizeof kPortals[0]; ++k)
        buildPortal(scene, kPortals[k], slab);
}

void sdvApp::createAnuncioEntrance()
{
    const kit::Scene scene = earlyScene();
    const long double mu = wexmu::getmu();
    const long double h = 0.2 * mu;
    std::vector<PlimoVector4> points = {PlimoVector4(h, 0, 0), PlimoVector4(0, 0, -h), PlimoVector4(-h, 0, 0),
                                        PlimoVector4(0, 0, h)};
    auto* post = new sdvExtrude("anunciopostEnt1", 'y', 0.5, 1, 1, 10.0);
    kit::prism(post, "Sondravela/colugn2", 3, points, false, 1, false, false);
    post->translate(PlimoVector4(7 * wexmu::getmu(), 0, 0), "zxy");
    kit::registerShape(scene, post);

    const long double X = 7 * mu;
    points.clear();
    points = {PlimoVector4(X - h, 0, 2 * mu), PlimoVector4(X - h, 0, -2 * mu), PlimoVector4(X + h, 0, -2 * mu),
              PlimoVector4(X + h, 0, 2 * mu)};
    auto* board = new sdvExtrude("anuncioSalutEnt", 'y', 0.5, 1, 1, 10.0);
    board->setIsCollide(false);
    kit::prism(board, "Sondravela/sdvAnuncio19-t", 2, points, true, 1, false, false);
    board->translate(PlimoVector4(0, 3 * wexmu::getmu(), 0), "zxy");
    kit::registerShape(scene, board);
}

void sdvApp::createQuorvaBuild()
{
    const kit::Scene scene = earlyScene();
    const long double s = 2 * wexmu::getmu();
    const std::vector<PlimoVector4> square = {PlimoVector4(-s, 0, s), PlimoVector4(-s, 0, -s), PlimoVector4(s, 0, -s),
                                              PlimoVector4(s, 0, s)};
    auto* tower = new sdvExtrude("quorva", 'y', 0.5, 1, 1, 10.0);
    kit::prism(tower, "Sondravela/squareonion", 30, square, true, 15, false, false);
    tower->translate(PlimoVector4(50 * wexmu::getmu(), 0, 20 * wexmu::getmu()), "yzx");
    kit::registerShape(scene, tower);
}
