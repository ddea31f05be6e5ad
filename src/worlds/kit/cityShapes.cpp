// The shapes the city builders share.

#include "worlds/kit/cityShapes.h"

#include "shapes/kinds/sdvAnySquareTube.h"
#include "shapes/kinds/sdvExplode.h"
#include "geometry/hyperbolic.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"
#include "worlds/kit/shapeRecipe.h"

namespace city {

// Builds the street furniture, houses and towers of the cities as prisms and square tubes, giving
// them to the scene by pointer. Tubes come from one helper that configures and creates them but
// leaves them unregistered, so its callers place each one and then register it; extruded prisms
// follow the same order of recipe, translation, registration. Most sizes are multiples of the mu
// in force at the call, so mu must be set beforehand. Bases given in plain world units do not
// follow it.
sdvAnySquareTube* tube(const std::string& name, char axis, const Tube& t)
{
    auto* shape = new sdvAnySquareTube(name, axis, 0.5, 1, 1, 10);
    shape->setMat(t.material);
    shape->setHeight(t.height);
    shape->setDelta(t.delta);
    // Explicit corners win over the half-width: with corners given, t.half is never read, which is
    // why callers still fill that slot with 0.5.
    if (t.corners)
        shape->setBaseManually(t.corners[0], t.corners[1], t.corners[2], t.corners[3]);
    else
        shape->setHalf(t.half);
    // A zero entflag leaves whatever the shape was constructed with; collision below is likewise
    // only ever switched off.
    if (t.entflag)
        shape->setEntflag(t.entflag);
    shape->setTexPerFace(true);
    shape->setTexRepeat(t.texRepeat);
    if (!t.collide)
        shape->setIsCollide(false);
    shape->create();
    return shape;
}

// Takes two shapes already created and placed. Both are drawn before either is added to the mesh
// manager, each under its own name.
void registerPair(const kit::Scene& scene, sdvShape* first, sdvShape* second)
{
    first->draw(scene.shapeRoot, scene.sceneManager);
    second->draw(scene.shapeRoot, scene.sceneManager);
    scene.meshManager->add(first, std::string(first->name), true);
    scene.meshManager->add(second, std::string(second->name), true);
}

// All heads are made first, then all posts, both from the same positions. The name callbacks
// receive the lamp's index and must keep heads and posts apart. An empty list builds nothing.
void lamps(const kit::Scene& scene, const std::vector<PlimoVector4>& at, const std::function<std::string(int)>& headName,
           const std::function<std::string(int)>& postName, const PlimoVector4 (&head)[4], int postHeight,
           const char* order, int postDelta)
{
    for (std::size_t k = 0; k < at.size(); ++k) {
        sdvAnySquareTube* shape =
            tube(headName(static_cast<int>(k)), 'y', {"Sondravela/coppertile", 1, 1, false, head, 0.5, 0});
        shape->translate(at[k], order);
        kit::registerShape(scene, shape);
    }
    // Zeroes y and keeps x, z and w, so a post stays on the ground even where its head's position
    // is raised: (3, 4, 5) places the head at height 4 and the post at (3, 0, 5).
    PlimoVector4 mask(1, 0, 1, 1);
    for (std::size_t k = 0; k < at.size(); ++k) {
        sdvAnySquareTube* shape =
            tube(postName(static_cast<int>(k)), 'y', {"Sondravela/colugn2", postHeight, 1, true, nullptr, 0.05, 0, postDelta});
        shape->translate(at[k] * mask, order);
        kit::registerShape(scene, shape);
    }
}

// Here x, z and h are world units, not multiples of mu. The position is built into the base, so no
// translation follows.
void explodingBuilding(const kit::Scene& scene, const char* name, const char* material, long double x, long double z,
                       long double h, int height)
{
    const std::vector<PlimoVector4> square = {PlimoVector4(x + h, 0, z + h), PlimoVector4(x + h, 0, z - h),
                                              PlimoVector4(x - h, 0, z - h), PlimoVector4(x - h, 0, z + h)};
    auto* shape = new sdvExplode(name, 'y', 0.5, 1, 1, 10.0);
    kit::prism(shape, material, height, square, false, 1, false, false);
    kit::registerShape(scene, shape);
}

// The sign of s sets the winding, not the outline: 1 visits +x, +z, -x, -z, while -1 visits +x,
// -z, -x, +z. With r = 2 and mu = 0.5 the corners lie 1 unit from the centre.
std::vector<PlimoVector4> diamond(long double r, int s)
{
    const long double mu = wexmu::getmu();
    return {PlimoVector4(r * mu, 0, 0 * mu), PlimoVector4(0 * mu, 0, s * r * mu), PlimoVector4(-r * mu, 0, 0 * mu),
            PlimoVector4(0 * mu, 0, -s * r * mu)};
}

// Opposite corners in units of mu. Swapping only x0 with x1, or only z0 with z1, reverses the
// winding.
std::vector<PlimoVector4> rectangle(double x0, double z0, double x1, double z1)
{
    const long double mu = wexmu::getmu();
    return {PlimoVector4(x0 * mu, 0, z0 * mu), PlimoVector4(x0 * mu, 0, z1 * mu), PlimoVector4(x1 * mu, 0, z1 * mu),
            PlimoVector4(x1 * mu, 0, z0 * mu)};
}

// The returned shape is already placed and registered, so callers must not register it again.
sdvExtrude* placedPrism(const kit::Scene& scene, const std::string& name, const char* material, int height,
                        const std::vector<PlimoVector4>& base, bool texPerFace, int texRepeat, const PlimoVector4& at,
                        const char* order)
{
    auto* shape = new sdvExtrude(name, 'y', 0.5, 1, 1, 10.0);
    kit::prism(shape, material, height, base, texPerFace, texRepeat, false, false);
    shape->translate(at, order);
    kit::registerShape(scene, shape);
    return shape;
}

// Every part gets the same shift, which keeps the house together: house i stands 7·mu further
// along -x than the one before, at x = -7 for i = 2 and mu = 0.5. The index j only enters the
// names.
void house(const kit::Scene& scene, const std::vector<HousePart>& parts, int i, int j)
{
    for (const HousePart& part : parts)
        placedPrism(scene, kit::shapeName(part.format, i, j), part.material, part.height, part.base, true,
                    part.texRepeat, PlimoVector4(-7 * i * wexmu::getmu(), 0, 0));
}

// The shape names are fixed, so a second call in one scene would repeat them. The lift is in units
// of mu.
void advert(const kit::Scene& scene, int postHeight, int boardDelta, long double lift)
{
    const long double mu = wexmu::getmu();
    const long double d = 0.2 * mu;
    const std::vector<PlimoVector4> post = {PlimoVector4(d, 0, 0), PlimoVector4(0, 0, -d), PlimoVector4(-d, 0, 0),
                                            PlimoVector4(0, 0, d)};
    const struct {
        const char* name;
        long double z;
    } posts[] = {{"anunciopost1", -10}, {"anunciopost2", -12}};
    for (const auto& p : posts) {
        auto* shape = new sdvExtrude(p.name, 'y', 0.5, 1, 1, 10.0);
        kit::prism(shape, "Sondravela/colugn2", postHeight, post, false, 1, false, false);
        shape->translate(PlimoVector4(20 * wexmu::getmu(), 0, p.z * wexmu::getmu()), "zxy");
        kit::registerShape(scene, shape);
    }
    // The board's x and z are part of its base, leaving only the lift to translate. It is 2t =
    // 0.4·mu thick and 2h = 8·mu long, from z = -11·mu to -3·mu.
    const long double a = 20 * mu, m = -7 * mu, h = 4 * mu, t = 0.2 * mu;
    auto* board = new sdvExtrude("anuncioSalut", 'y', 0.5, 1, 1, 10.0);
    board->setMat("Sondravela/sdvAnuncio19-t");
    board->setHeight(4);
    board->setDelta(boardDelta);
    board->setBaseManually({PlimoVector4(a - t, 0, m + h), PlimoVector4(a - t, 0, m - h),
                            PlimoVector4(a + t, 0, m - h), PlimoVector4(a + t, 0, m + h)});
    board->setTexPerFace(true);
    board->setTexRepeat(1);
    board->setIsCollide(false);
    board->create();
    board->translate(PlimoVector4(0, lift * wexmu::getmu(), 0), "zxy");
    kit::registerShape(scene, board);
}

// Fills the caller's array with a level square of side mu, in the four-corner form that the lamp
// heads take. With mu = 0.5 and a height of 8, the corners are at y = 4 and 0.25 from the axis in
// x and z.
void squareLampHead(PlimoVector4 (&q)[4], long double heightInMu)
{
    const long double mu = wexmu::getmu();
    q[0] = PlimoVector4(0.5 * mu, heightInMu * mu, 0.5 * mu);
    q[1] = PlimoVector4(-0.5 * mu, heightInMu * mu, 0.5 * mu);
    q[2] = PlimoVector4(-0.5 * mu, heightInMu * mu, -0.5 * mu);
    q[3] = PlimoVector4(0.5 * mu, heightInMu * mu, -0.5 * mu);
}

void pavements(const kit::Scene& scene, const char* first, const char* second, char axis, const char* material,
               int height, const PlimoVector4 (&section)[4], const PlimoVector4& shift)
{
    // Both pavements use one section and do not collide; only the second is shifted.
    const Tube t{material, height, 20, false, section, 0.5, 0};
    sdvAnySquareTube* a = tube(first, axis, t);
    sdvAnySquareTube* b = tube(second, axis, t);
    b->translate(shift, "yzx");
    registerPair(scene, a, b);
}

// The offsets are world units added after the outline is scaled by mu.
void blockColumns(const kit::Scene& scene, long double offsetX, long double offsetZ)
{
    const long double mu = wexmu::getmu();
    std::vector<PlimoVector4> outline;
    // Columns stand every 4·mu: 8 rows along the two long sides, then 5 along the two short ones,
    // giving 26 entries.
    for (int i = 0; i <= 2 * 14; i += 4) {
        outline.push_back(PlimoVector4(8 * mu, 0, i * mu - 14 * mu));
        outline.push_back(PlimoVector4(-8 * mu, 0, i * mu - 14 * mu));
    }
    for (int j = 0; j <= 2 * 8; j += 4) {
        outline.push_back(PlimoVector4(j * mu - 8 * mu, 0, 14 * mu));
        outline.push_back(PlimoVector4(j * mu - 8 * mu, 0, -14 * mu));
    }
    const PlimoVector4 section[4] = {PlimoVector4(0.1, 0, 0), PlimoVector4(0, 0, -0.1), PlimoVector4(-0.1, 0, 0),
                                     PlimoVector4(0, 0, 0.1)};
    const Tube column{"Sondravela/steelpops1", 15, 10, true, section, 0.5, 0};
    for (std::size_t k = 0; k < outline.size(); ++k) {
        // The second position mirrors the first in x = 0. With mu = 0.5 and offsetX = 10, an
        // outline x of 4 gives columns at 14 and -14.
        const PlimoVector4 at[2] = {PlimoVector4(outline[k].x + offsetX, 0, outline[k].z + offsetZ),
                                    PlimoVector4(-outline[k].x - offsetX, 0, outline[k].z + offsetZ)};
        for (int side = 0; side < 2; ++side) {
            sdvAnySquareTube* shape = tube(
                kit::shapeName(side == 0 ? "ColNeubauten1%i" : "ColNeubauten2%i", static_cast<int>(k)), 'y', column);
            shape->translate(at[side], "yxz");
            kit::registerShape(scene, shape);
        }
    }
}

// The three towers share one base and differ only in name and position, which is given in units of
// mu.
void spires(const kit::Scene& scene)
{
    const long double mu = wexmu::getmu();
    const std::vector<PlimoVector4> base = diamond(2, -1);
    const struct {
        const char* name;
        long double x, z;
    } all[] = {{"spireTall1", 20, -20}, {"spireTall2", 15, -13}, {"spireTall3", 25, -24}};
    for (const auto& s : all)
        placedPrism(scene, s.name, "Sondravela/squareonion", 70, base, true, 35, PlimoVector4(s.x * mu, 0, s.z * mu));
}

void yardPosts(const kit::Scene& scene)
{
    const long double mu = wexmu::getmu();
    const std::vector<PlimoVector4> square = diamond(0.5, -1);
    // The tube description holds a bare pointer into square, so that vector must keep its four
    // corners and outlive the loop below.
    const Tube post{"Sondravela/steelpops1", 2, 2, true, square.data(), 0.5, 0};
    const struct {
        const char* name;
        long double x;
    } posts[] = {{"nottoseeahole1", 2}, {"nottoseeahole2", -2}};
    for (const auto& p : posts) {
        sdvAnySquareTube* shape = tube(p.name, 'y', post);
        shape->translate(PlimoVector4(p.x * mu, 0, -2 * mu), "yzx");
        kit::registerShape(scene, shape);
    }
}

} // namespace city
