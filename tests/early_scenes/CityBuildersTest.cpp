// The early streets, esplanade, buildings and advert on a fresh scene: the
// shapes each builder registers, in order, with their kinds and settings; no
// world motion and mu untouched; and where the characteristic pieces stand.

#include "EarlySceneFixture.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvWorldTrs.h"
#include "shapes/kinds/sdvAnySquareTube.h"
#include "shapes/kinds/sdvExplode.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

#include <OgreMaterialManager.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

using early::boost;

namespace {

const PlimoVector4 kOrigin(0, 0, 0);

// What one registered shape must be.
struct Expected {
    std::string name;
    std::string kind;
    char axis;
    std::string material;
    int height;
    int delta;
    bool texPerFace;
    int texRepeat;
    bool collide = true;
    unsigned int flags = 16;
};

std::string fmt(const char* format, int a, int b = 0)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

using Shapes = std::vector<Expected>;

const char* const kTube = "sdvAnySquareTube";
const char* const kPrism = "sdvExtrude";

// Every head first, then every post.
void lamps(Shapes& out, const char* head, const char* post, int count, int postHeight, int n = -1)
{
    for (int k = 0; k < count; ++k)
        out.push_back({n < 0 ? fmt(head, k) : fmt(head, n, k), kTube, 'y', "Sondravela/coppertile", 1, 1, true, 1,
                       false});
    for (int k = 0; k < count; ++k)
        out.push_back({n < 0 ? fmt(post, k) : fmt(post, n, k), kTube, 'y', "Sondravela/colugn2", postHeight, 2, true,
                       1});
}

Shapes street()
{
    Shapes out;
    lamps(out, "Cube%i", "Tuve%i", 38, 3);
    for (const char* name : {"pavement1", "pavement2"})
        out.push_back({name, kTube, 'x', "Sondravela/pave3-2", 60, 1, true, 20, false});
    return out;
}

Shapes perpStreet()
{
    Shapes out;
    lamps(out, "CubePerp%i", "TuvePerp%i", 76, 3);
    for (const char* name : {"pavementperp1", "pavementperp2"})
        out.push_back({name, kTube, 'z', "Sondravela/pave3-2t", 50, 1, true, 20, false});
    return out;
}

Shapes complexStreets(int n)
{
    Shapes out;
    lamps(out, "CubeCompl1%i%i", "TuveCompl1%i%i", 18, 4, n);
    out.push_back({fmt("pavementComp12-%i", n), kTube, 'x', "Sondravela/pave3-2", 60, 1, true, 20, false});
    return out;
}

Shapes complexHouses()
{
    Shapes out;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 6; ++i) {
            out.push_back({fmt("jausrow1-11%i%i", i, j), kPrism, 'y', "Sondravela/kared1guu2", 2, 1, true, 1});
            out.push_back({fmt("jausrow1-12%i%i", i, j), kPrism, 'y', "Sondravela/kared1guu", 4, 1, true, 1});
            out.push_back({fmt("jausrow1-13%i%i", i, j), kPrism, 'y', "Sondravela/stonetile11", 2, 1, true, 2});
        }
    return out;
}

Shapes complex()
{
    Shapes out = complexStreets(12);
    for (const Shapes& more : {complexStreets(32), complexHouses()})
        out.insert(out.end(), more.begin(), more.end());
    return out;
}

Shapes esplanade()
{
    Shapes out;
    for (int i = 0; i <= 20; i += 2)
        out.push_back({fmt("theExplanada%8i", i), kTube, 'z', "Sondravela/pave-explanada", 20, 1, true, 10, false});
    const struct {
        const char* name;
        int height;
    } park[] = {{"spirePark1", 80},  {"spirePark2", 80},  {"spirePark3", 80},  {"spirePark11", 60},
                {"spirePark12", 70}, {"spirePark13", 80}, {"spirePark21", 40}, {"spirePark22", 30},
                {"spirePark23", 70}, {"spirePark31", 70}, {"spirePark32", 30}, {"spirePark33", 50}};
    for (const auto& c : park)
        out.push_back({c.name, kTube, 'y', "Sondravela/colugn3", c.height, 1, true, 15});
    return out;
}

Shapes wideTower()
{
    Shapes out;
    const int heights[] = {7, 30, 50};
    for (int k = 0; k < 3; ++k)
        out.push_back({fmt("WideTower%i", k + 1), kPrism, 'y', "Sondravela/pared1", heights[k], 1, true, 1});
    for (int k = 4; k <= 7; ++k)
        out.push_back({fmt("WideTower%i", k), kPrism, 'y', "Sondravela/colugnwex", 45, 1, false, 1});
    return out;
}

Shapes monoliths()
{
    return {{"monolith", kPrism, 'y', "Sondravela/build", 40, 1, true, 40},
            {"monolith2", kPrism, 'y', "Sondravela/build", 40, 1, true, 40}};
}

Shapes spires()
{
    Shapes out;
    for (int k = 1; k <= 3; ++k)
        out.push_back({fmt("spireTall%i", k), kPrism, 'y', "Sondravela/squareonion", 70, 1, true, 35});
    return out;
}

Shapes explodeBuild()
{
    return {{"explodeFirst", "sdvExplode", 'y', "Sondravela/colugn2", 30, 1, false, 1},
            {"explodeFirst2", "sdvExplode", 'y', "Sondravela/colugn3", 30, 1, false, 1},
            {"explodeFirst3", "sdvExplode", 'y', "Sondravela/colugnwex", 50, 1, false, 1}};
}

Shapes bard()
{
    return {{"yard1", kTube, 'x', "Sondravela/cared1", 50, 1, true, 5, true, 4},
            {"yard2", kTube, 'x', "Sondravela/cared1", 50, 1, true, 5, true, 4},
            {"nottoseeahole1", kTube, 'y', "Sondravela/steelpops1", 2, 1, true, 2},
            {"nottoseeahole2", kTube, 'y', "Sondravela/steelpops1", 2, 1, true, 2}};
}

Shapes neubauten()
{
    Shapes out = {{"neubauten1", kTube, 'y', "Sondravela/pared2", 13, 1, true, 1},
                  {"neubauten2", kTube, 'y', "Sondravela/pared2", 13, 1, true, 1}};
    for (int k = 0; k < 26; ++k)
        for (const char* format : {"ColNeubauten1%i", "ColNeubauten2%i"})
            out.push_back({fmt(format, k), kTube, 'y', "Sondravela/steelpops1", 15, 1, true, 10});
    return out;
}

Shapes advert()
{
    return {{"anunciopost1", kPrism, 'y', "Sondravela/colugn2", 15, 1, false, 1},
            {"anunciopost2", kPrism, 'y', "Sondravela/colugn2", 15, 1, false, 1},
            {"anuncioSalut", kPrism, 'y', "Sondravela/sdvAnuncio19-t", 4, 2, true, 1, false}};
}

Shapes none() { return {}; }

struct Builder {
    const char* name;
    void (*call)(sdvApp&);
    Shapes (*shapes)();
};

void PrintTo(const Builder& b, std::ostream* os) { *os << b.name; }

const Builder kBuilders[] = {
    {"createStreet", [](sdvApp& a) { a.createStreet(); }, street},
    {"createPerpStreet", [](sdvApp& a) { a.createPerpStreet(); }, perpStreet},
    {"createComplex", [](sdvApp& a) { a.createComplex(); }, complex},
    {"createComplexStreets0", [](sdvApp& a) { a.createComplexStreets(0); }, [] { return complexStreets(0); }},
    {"createComplexHouses", [](sdvApp& a) { a.createComplexHouses(); }, complexHouses},
    {"createExplanada", [](sdvApp& a) { a.createExplanada(); }, esplanade},
    {"createBuilding", [](sdvApp& a) { a.createBuilding(); }, wideTower},
    {"createBuildingOld", [](sdvApp& a) { a.createBuildingOld(); }, monoliths},
    {"createSpires", [](sdvApp& a) { a.createSpires(); }, spires},
    {"createExplodeBuild", [](sdvApp& a) { a.createExplodeBuild(); }, explodeBuild},
    {"createBard", [](sdvApp& a) { a.createBard(); }, bard},
    {"createNeubauten1", [](sdvApp& a) { a.createNeubauten1(); }, neubauten},
    {"createNeubauten2", [](sdvApp& a) { a.createNeubauten2(); }, none},
    {"createBuilding2", [](sdvApp& a) { a.createBuilding2(); }, none},
    {"createAnuncio", [](sdvApp& a) { a.createAnuncio(); }, advert},
};

class EachCityBuilder : public EarlySceneTest, public ::testing::WithParamInterface<Builder> {};

// The settings of either kind, read through the kind.
struct Settings {
    char axis;
    std::string material;
    int height, delta;
    bool texPerFace;
    int texRepeat;
};

bool settingsOf(sdvShape* s, Settings& out)
{
    if (auto* prism = dynamic_cast<sdvExtrude*>(s)) {
        out = {prism->axisLetter, prism->mat, prism->height, prism->delta, prism->texPerFace, prism->texRepeat};
        return true;
    }
    if (auto* tube = dynamic_cast<sdvAnySquareTube*>(s)) {
        out = {tube->axisLetter, tube->mat, tube->height, tube->delta, tube->texPerFace, tube->texRepeat};
        return true;
    }
    return false;
}

} // namespace

TEST_P(EachCityBuilder, RegistersItsShapesInOrderWithoutWorldMotion)
{
    const Builder& b = GetParam();
    b.call(app());
    EXPECT_TRUE(registry()->kinds.empty()) << "no world motion";
    EXPECT_EQ(wexmu::getmu(), 0.5L) << "no builder sets mu";

    const Shapes expected = b.shapes();
    std::vector<std::string> names;
    for (const Expected& e : expected)
        names.push_back(e.name);
    ASSERT_EQ(meshManager()->names, names);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        sdvShape* s = meshManager()->shapes[i];
        Settings got;
        ASSERT_TRUE(settingsOf(s, got)) << e.name;
        EXPECT_EQ(s->name, e.name);
        if (e.kind == "sdvExplode") // an extrusion by its type name
            EXPECT_NE(dynamic_cast<sdvExplode*>(s), nullptr) << e.name;
        else
            EXPECT_EQ(s->typeName, e.kind) << e.name;
        EXPECT_EQ(got.axis, e.axis) << e.name;
        EXPECT_EQ(got.material, e.material) << e.name;
        EXPECT_EQ(got.height, e.height) << e.name;
        EXPECT_EQ(got.delta, e.delta) << e.name;
        EXPECT_EQ(got.texPerFace, e.texPerFace) << e.name;
        EXPECT_EQ(got.texRepeat, e.texRepeat) << e.name;
        EXPECT_EQ(s->isCollide, e.collide) << e.name;
        EXPECT_EQ(s->queryFlags, e.flags) << e.name;
        EXPECT_EQ(s->interactFile, "SDV-NOINTERACTION") << e.name;
        EXPECT_TRUE(s->drawn) << e.name;
        ASSERT_FALSE(s->vertices().empty()) << e.name;
        for (const PlimoVector4& v : s->vertices())
            ASSERT_TRUE(std::isfinite(static_cast<double>(v.x + v.y + v.z + v.w))) << e.name;
        EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists(e.material, "SONDRAVELARES"))
            << e.material << " of " << e.name;
    }
}

INSTANTIATE_TEST_SUITE_P(EarlyCity, EachCityBuilder, ::testing::ValuesIn(kBuilders),
                         [](const ::testing::TestParamInfo<Builder>& info) { return std::string(info.param.name); });

TEST_F(EarlySceneTest, StreetLampsStandOnTheirPostsAlongThePavementsEdge)
{
    const long double mu = wexmu::getmu();
    app().createStreet();
    // Position k of the table: (±2.5·mu·i, 0, 2·mu); the translate's z step
    // comes before its x step.
    const struct {
        const char* post;
        const char* head;
        long double x;
    } at[] = {{"Tuve0", "Cube0", 1.25}, {"Tuve1", "Cube1", -1.25}, {"Tuve36", "Cube36", 23.75},
              {"Tuve37", "Cube37", -23.75}};
    for (const auto& p : at) {
        sdvShape* post = shape(p.post);
        sdvShape* head = shape(p.head);
        ASSERT_TRUE(post && head) << p.post;
        const PlimoVector4 foot = early::ringCentre(post, 0, 4);
        EXPECT_LT(early::distance(foot, boost(boost(kOrigin, 'z', 2 * mu), 'x', p.x)), 1e-7L) << p.post;
        // Three units of two rings each: the top ring carries the head.
        ASSERT_EQ(post->vertices().size(), 4u * 7);
        const PlimoVector4 top = early::ringCentre(post, 24, 4);
        EXPECT_LT(early::distance(early::ringCentre(head, 0, 4), top), 0.01 * mu) << p.head << " on its post";
    }
    // The post's square keeps its half side 0.05 in world units, whatever mu.
    const auto& v = shape("Tuve0")->vertices();
    EXPECT_NEAR(static_cast<double>(early::distance(v[0], v[2])), 0.1 * std::sqrt(2.0), 1e-3) << "its diagonal";
    // The second pavement ends where the first begins, 60·mu back along x
    // (up to the rounding of sixty ring steps).
    const auto& first = shape("pavement1")->vertices();
    const auto& second = shape("pavement2")->vertices();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_LT(early::distance(second[second.size() - 4 + k], first[k]), 1e-4L) << "corner " << k;
}

TEST_F(EarlySceneTest, PerpendicularLampsComeInRingsOfFour)
{
    const long double mu = wexmu::getmu();
    app().createPerpStreet();
    const struct {
        const char* name;
        long double x, z; // times mu
    } at[] = {{"TuvePerp0", 2, 2.5}, {"TuvePerp1", -2, 2.5}, {"TuvePerp2", 2, -2.5}, {"TuvePerp3", -2, -2.5},
              {"TuvePerp75", -2, -47.5}};
    for (const auto& p : at) {
        sdvShape* post = shape(p.name);
        ASSERT_NE(post, nullptr) << p.name;
        // "yxz": the x step, then the z step.
        const PlimoVector4 expected = boost(boost(kOrigin, 'x', p.x * mu), 'z', p.z * mu);
        EXPECT_LT(early::distance(early::ringCentre(post, 0, 4), expected), 1e-9L) << p.name;
    }
}

TEST_F(EarlySceneTest, ComplexStreetsNameTheirDepthAndLampsWithoutASeparator)
{
    const long double mu = wexmu::getmu();
    app().createComplexStreets(0);
    // The two rows of posts mirror each other across the pavement's centre line z = 0.
    const PlimoVector4 a = early::ringCentre(shape("TuveCompl100"), 0, 4).divideW();
    const PlimoVector4 b = early::ringCentre(shape("TuveCompl101"), 0, 4).divideW();
    EXPECT_NEAR(static_cast<double>(a.x), static_cast<double>(b.x), 1e-15);
    EXPECT_NEAR(static_cast<double>(a.z), static_cast<double>(-b.z), 1e-15);
    EXPECT_LT(early::distance(early::ringCentre(shape("TuveCompl100"), 0, 4),
                              boost(boost(kOrigin, 'z', mu), 'x', -5 * mu)),
              1e-9L);
    // A head's first three corners lie on one line: lines are straight in
    // the Klein model, so they stay collinear wherever the head is moved.
    const auto& h = shape("CubeCompl100")->vertices();
    const PlimoVector4 p = h[0].divideW(), q = h[1].divideW(), r = h[2].divideW();
    const long double ux = q.x - p.x, uy = q.y - p.y, uz = q.z - p.z;
    const long double vx = r.x - p.x, vy = r.y - p.y, vz = r.z - p.z;
    const long double cross = std::hypot(static_cast<double>(uy * vz - uz * vy),
                                         std::hypot(static_cast<double>(uz * vx - ux * vz),
                                                    static_cast<double>(ux * vy - uy * vx)));
    EXPECT_LT(static_cast<double>(cross), 1e-12);
}

TEST_F(EarlySceneTest, HouseSlabsTakeTheirBaseFromTheRowDepth)
{
    // At the worlds' mu of 0.24: at 0.5 the far houses' corners, converted
    // axis by axis, leave the Klein ball.
    const long double mu = wexmu::setmu(static_cast<long double>(0.24));
    app().createComplexHouses();
    sdvShape* slab = shape("jausrow1-1300");
    ASSERT_NE(slab, nullptr);
    const PlimoVector4 expected[4] = {PlimoVector4(-6 * mu, 0, -10.2 * mu), PlimoVector4(-6 * mu, 0, -9.7 * mu),
                                      PlimoVector4(-7 * mu, 0, -9.7 * mu), PlimoVector4(-7 * mu, 0, -10.2 * mu)};
    ASSERT_EQ(slab->basePolygon.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(static_cast<double>(slab->basePolygon[k].x), static_cast<double>(expected[k].x), 1e-12);
        EXPECT_NEAR(static_cast<double>(slab->basePolygon[k].z), static_cast<double>(expected[k].z), 1e-12);
    }
    // The houses of a row stand 7·mu apart along -x: house 5's wide block is
    // house 0's moved by -35·mu.
    EXPECT_LT(early::distance(early::ringCentre(shape("jausrow1-1150"), 0, 4),
                              boost(early::ringCentre(shape("jausrow1-1100"), 0, 4), 'x', -35 * mu)),
              1e-7L);
}

TEST_F(EarlySceneTest, EsplanadeStripsLieEdgeToEdgeUnderThePark)
{
    const long double mu = wexmu::getmu();
    app().createExplanada();
    EXPECT_NE(shape("theExplanada       0"), nullptr) << "seven blanks";
    EXPECT_NE(shape("theExplanada      20"), nullptr) << "six blanks";
    // The +x edge of each strip is the -x edge of the next (their first
    // rings share the corner on the line y = 0).
    for (int i = 0; i < 20; i += 2) {
        const auto& a = shape(fmt("theExplanada%8i", i))->vertices();
        const auto& b = shape(fmt("theExplanada%8i", i + 2))->vertices();
        EXPECT_LT(early::distance(a[1], b[0]), 1e-9L) << i;
    }
    // The first strip from (24·mu, 0, 2.5·mu): "yxz", x before z.
    EXPECT_LT(early::distance(shape(fmt("theExplanada%8i", 0))->vertices()[0],
                              boost(boost(kOrigin, 'x', 24 * mu), 'z', 2.5 * mu)),
              1e-9L);
    // The columns: "xzy", x before z; spirePark1 at (32·mu, 0, 10.5·mu),
    // spirePark33 at (39·mu, 0, 14.5·mu).
    for (const auto& c : {std::make_pair("spirePark1", std::make_pair(32.0L, 10.5L)),
                          std::make_pair("spirePark33", std::make_pair(39.0L, 14.5L))}) {
        const PlimoVector4 foot = early::ringCentre(shape(c.first), 0, 4);
        EXPECT_LT(early::distance(foot, boost(boost(kOrigin, 'x', c.second.first * mu), 'z', c.second.second * mu)),
                  1e-9L)
            << c.first;
    }
}

TEST_F(EarlySceneTest, BuildingsStandWhereTheirTranslatesPutThem)
{
    const long double mu = wexmu::getmu();
    app().createBuilding();
    app().createNeubauten1();
    // The tower at 60·mu along x, its columns about 6·mu off its axis (the
    // translate's z step comes first).
    const PlimoVector4 tower = early::ringCentre(shape("WideTower1"), 0, 4);
    EXPECT_LT(early::distance(tower, boost(kOrigin, 'x', 60 * mu)), 1e-4L);
    for (const char* column : {"WideTower4", "WideTower5", "WideTower6", "WideTower7"})
        EXPECT_NEAR(static_cast<double>(early::distance(early::ringCentre(shape(column), 0, 4), tower)),
                    static_cast<double>(6 * mu), 1e-3)
            << column;
    // Each ring of columns puts 26 columns on 22 spots: the corners twice.
    for (const auto& twins : {std::make_pair(0, 25), std::make_pair(1, 17), std::make_pair(14, 24),
                              std::make_pair(15, 16)}) {
        const PlimoVector4 a = early::ringCentre(shape(fmt("ColNeubauten1%i", twins.first)), 0, 4);
        const PlimoVector4 b = early::ringCentre(shape(fmt("ColNeubauten1%i", twins.second)), 0, 4);
        EXPECT_LT(early::distance(a, b), 1e-9L) << twins.first << " and " << twins.second;
    }
    // The columns' cross-section keeps its half diagonal of 0.1 world units.
    const auto& c = shape("ColNeubauten10")->vertices();
    EXPECT_NEAR(static_cast<double>(early::distance(c[0], c[2])), 0.2, 1e-3);
}

TEST_F(EarlySceneTest, TheAdvertsBoardSpansItsPostsAndHasNoOutline)
{
    const long double mu = wexmu::setmu(static_cast<long double>(0.24));
    app().createAnuncio();
    sdvShape* post = shape("anunciopost1");
    sdvShape* board = shape("anuncioSalut");
    ASSERT_TRUE(post && board);
    EXPECT_FALSE(post->collisionOutline.empty()) << "the posts keep their outline";
    EXPECT_TRUE(board->collisionOutline.empty()) << "the board has none";
    // Four units of two rings: 9 rings. Noticed and kept: the board's corners,
    // converted axis by axis from 20·mu along x with up to 11·mu along z,
    // lie outside the Klein ball, as the Ugly world's twin's do.
    ASSERT_EQ(board->vertices().size(), 4u * 9);
    // The posts rise in 15 rings, at z = -10·mu and -12·mu ("zxy": z first).
    ASSERT_EQ(post->vertices().size(), 4u * 16);
    EXPECT_LT(early::distance(early::ringCentre(post, 0, 4), boost(boost(kOrigin, 'z', -10 * mu), 'x', 20 * mu)),
              1e-9L);
    EXPECT_LT(early::distance(early::ringCentre(shape("anunciopost2"), 0, 4),
                              boost(boost(kOrigin, 'z', -12 * mu), 'x', 20 * mu)),
              1e-9L);
    EXPECT_EQ(wexmu::getmu(), mu);
}
