// Imported models: loading through the folder seam, progress lines and
// diagnostics, scaling by mu, placement by ordered boosts, and the mesh.

#include "ShapeTestSupport.h"

#include "shapes/kinds/sdvExternal.h"
#include "shapes/kinds/sdvMeshTextFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <ostream>

namespace {

// Writes small model files into a temporary bundle and follows them through load, create, draw and
// later moves. load reads and parses the text and settles the boost order, create scales the file
// vertices and places them, and draw fills one engine vertex per face corner. The fixture points
// the global folder source at the bundle, so a model has to be written before load is called, and
// the source is cleared again after each test. A file that is missing or has no extent must pass
// through the same calls and end as an empty mesh.
class ExternalTest : public ShapeTest {
protected:
    void SetUp() override
    {
        ShapeTest::SetUp();
        // The process id keeps test processes that run at the same time from writing to, or
        // removing, each other's folder.
        bundle = std::filesystem::path(::testing::TempDir()) / ("kinds_bundle_" + std::to_string(::getpid()));
        std::filesystem::create_directories(bundle / "Contents/MacOS/meshes");
        const std::string folder = bundle.string();
        // The lambda holds its own copy of the path, so the global source does not depend on the
        // fixture's members.
        setMeshTextFolderSource([folder] { return folder; });
    }
    void TearDown() override
    {
        // The source is global and would outlive this test, so it is cleared before its folder
        // goes.
        setMeshTextFolderSource(nullptr);
        std::filesystem::remove_all(bundle);
        ShapeTest::TearDown();
    }

    void writeModel(const std::string& name, const std::string& text)
    {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before a load follows. Binary mode keeps the line ends as written.
        std::ofstream(bundle / "Contents/MacOS/meshes" / name, std::ios::binary) << text;
    }

    // Loads ./meshes/<name> and returns what it printed.
    std::string load(sdvExternal& shape, const std::string& name, int scale, const char* order)
    {
        // load takes a writable char pointer, hence the local copy. The buffer dies when this
        // helper returns, while the tests read shape.order afterwards, so the shape has to keep
        // its own letters.
        std::string o = order;
        ::testing::internal::CaptureStdout();
        shape.load("./meshes/" + name, scale, o.data());
        return ::testing::internal::GetCapturedStdout();
    }

    std::filesystem::path bundle;
};

// A triangle whose largest absolute coordinate is 35.
const char* const kTriangle35 =
    "*MESH_VERTEX:0:35:0:0\n*MESH_VERTEX:1:0:-7:0\n*MESH_VERTEX:2:0:0:14\n"
    "*MESH_FACEDECL:0:A:0:B:1:C:2\n*MESH_FACENORMAL:0:0:0:1\n"
    "*MESH_TVERT:0:0:0:0\n*MESH_TVERT:1:1:0:0\n*MESH_TVERT:2:1:1:0\n*MESH_TFACE:0:0:1:2\n";

TEST_F(ExternalTest, LoadReadsTheBundleFileAndPrintsItsProgress)
{
    writeModel("tri.ase", kTriangle35);
    sdvExternal shape("model", 'y', 0.5, 1, 4, 10);
    const std::string out = load(shape, "tri.ase", 70, "zxy");
    // The "./" of the requested name stays in the path: the folder and the name are joined as
    // text, not normalised.
    const std::string path = bundle.string() + "/Contents/MacOS/./meshes/tri.ase";
    EXPECT_EQ(out, "\nexternal load1\nexternal load2\nexternal load3\n" + path + "\n\nexternal load4\nexternal load5");
    EXPECT_FALSE(shape.isCollide);
    EXPECT_EQ(shape.fileVertices.size(), 3u);
    EXPECT_EQ(shape.cornerNormals.size(), 3u);
    EXPECT_EQ(shape.cornerTexCoords.size(), 3u);
    EXPECT_DOUBLE_EQ(static_cast<double>(shape.modelExtent), 35.0);
    // The scale of 70 times the mu of 0.5. It happens to equal the extent of this model, so its
    // scaling factor is 1.
    EXPECT_DOUBLE_EQ(static_cast<double>(shape.modelScale), 35.0);
    // Three characters are read by count, so the check needs no terminator after them.
    EXPECT_EQ(std::string(shape.order, 3), "zxy");
    EXPECT_EQ(shape.typeName, "sdvExternal");
}

// One order string passed to load, the three letters the shape should then hold, and whether the
// fallback is announced.
struct OrderCase {
    const char* given;
    const char* used;
    bool message;
};

// Test names show the case, not its bytes.
void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << "order \"" << c.given << "\"";
}

// The fixture already derives from the test base class, so the parameter comes in through the
// interface alone; TestWithParam would add a second copy of that base.
class ExternalOrder : public ExternalTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ExternalOrder, FallsBackToXyz)
{
    writeModel("tri.ase", kTriangle35);
    sdvExternal shape("model", 'y', 0.5, 1, 4, 10);
    const std::string out = load(shape, "tri.ase", 3, GetParam().given);
    EXPECT_EQ(std::string(shape.order, 3), GetParam().used);
    // Comparing two flags also fails a case that prints the message when it should stay quiet.
    EXPECT_EQ(out.find("\nExternal Order not right: falling back to xyz\n") != std::string::npos, GetParam().message);
}

// Only the first three letters count, so "yzxq" works as yzx. Fewer than three fall back silently;
// three that repeat an axis or name none fall back with the message.
INSTANTIATE_TEST_SUITE_P(Table, ExternalOrder,
                         ::testing::Values(OrderCase{"zxy", "zxy", false}, OrderCase{"yzxq", "yzx", false},
                                           OrderCase{"zx", "xyz", false}, OrderCase{"", "xyz", false},
                                           OrderCase{"xzx", "xyz", true}, OrderCase{"abc", "xyz", true}));

TEST_F(ExternalTest, AMissingFileIsReportedAndDrawsNothing)
{
    sdvExternal shape("ghost", 'y', 0.5, 1, 4, 10);
    const std::string out = load(shape, "absent.ase", 3, "zxy");
    // The last progress line shows that load runs to its end without the file and does not throw.
    EXPECT_NE(out.find("external load5"), std::string::npos);
    EXPECT_NE(out.find("cannot read the mesh text file " + bundle.string() + "/Contents/MacOS/./meshes/absent.ase"),
              std::string::npos);
    shape.create();
    shape.draw(parent, scene());
    shape.prepareForRendering(true);
    EXPECT_EQ(shape.subMesh->vertexData->vertexCount, 0u);
    EXPECT_EQ(shape.subMesh->indexData->indexCount, 0u);
    // The entity exists even with an empty mesh, so the scene can still find the shape by name.
    EXPECT_TRUE(scene()->hasEntity("ghost"));
}

TEST_F(ExternalTest, AModelWithoutExtentDrawsNothing)
{
    // All three corners use the one vertex at the origin. The largest coordinate is 0, and a
    // scaling factor of scale * mu / 0 would not be finite.
    writeModel("flat.ase", "*MESH_VERTEX:0:0:0:0\n*MESH_FACEDECL:0:A:0:B:0:C:0\n");
    sdvExternal shape("point", 'y', 0.5, 1, 4, 10);
    load(shape, "flat.ase", 3, "zxy");
    shape.create();
    for (const PlimoVector4& v : shape.vertices())
        EXPECT_EQ(v.plimosqlen(), 0);
    shape.draw(parent, scene());
    EXPECT_EQ(shape.subMesh->indexData->indexCount, 0u);
}

TEST_F(ExternalTest, ScalesTheLargestCoordinateToScaleTimesMu)
{
    writeModel("tri.ase", kTriangle35);
    for (const int scale : {70, 3}) {
        sdvExternal shape("m" + std::to_string(scale), 'y', 0.5, 1, 4, 10);
        load(shape, "tri.ase", scale, "zxy");
        shape.create();
        // For scale 70 the factor is 35 / 35 = 1. For scale 3 it is 1.5 / 35, about 0.043, which
        // puts the three vertices at distances 1.5, 0.3 and 0.6.
        const long double k = scale * 0.5L / 35;
        // File (35, 0, 0), (0, -7, 0), (0, 0, 14) are stored as (p, r, q).
        EXPECT_NEAR(static_cast<double>(shape.fileVertices[0].x), static_cast<double>(35 * k), 1e-12);
        EXPECT_NEAR(static_cast<double>(shape.fileVertices[1].z), static_cast<double>(-7 * k), 1e-12);
        EXPECT_NEAR(static_cast<double>(shape.fileVertices[2].y), static_cast<double>(14 * k), 1e-12);
        // Each vertex lies on one axis: its world distance from the origin is its coordinate.
        // (Far from the origin the Klein radius is within 1e-16 of 1: a relative tolerance.)
        EXPECT_NEAR(static_cast<double>(worldLengthFromOrigin(shape.vertices()[0])),
                    static_cast<double>(35 * k), 1e-4 * static_cast<double>(35 * k));
        EXPECT_NEAR(static_cast<double>(worldLengthFromOrigin(shape.vertices()[1])),
                    static_cast<double>(7 * k), 1e-9);
        EXPECT_LT(shape.vertices()[1].z, 0);
        // A second create does not scale again.
        shape.create();
        // Only scale 3 can reveal a repeated scaling: it would take 1.5 down to about 0.064, while
        // the factor of 1 at scale 70 would change nothing.
        EXPECT_NEAR(static_cast<double>(shape.fileVertices[0].x), static_cast<double>(35 * k), 1e-12);
    }
}

TEST_F(ExternalTest, PlacesEachVertexByBoostsInTheLoadOrder)
{
    // The file's second and third coordinates swap on loading, so the last vertex (0, 0, 1)
    // becomes (0, 1, 0) and has an x of exactly zero. With the largest coordinate 2 and scale 1,
    // the factor is 0.5 / 2 = 0.25.
    writeModel("corner.ase", "*MESH_VERTEX:0:2:1:0\n*MESH_VERTEX:1:0:0:0\n*MESH_VERTEX:2:0:0:1\n"
                             "*MESH_FACEDECL:0:A:0:B:1:C:2\n");
    // Boosts along different axes do not commute, so the two orders give different points and a
    // shape that ignored its order would fail one of them.
    for (const char* order : {"xyz", "zxy"}) {
        sdvExternal shape(std::string("c") + order, 'y', 0.5, 1, 4, 10);
        load(shape, "corner.ase", 1, order);
        shape.create();
        // The vertex (2, 0, 1) scaled to (1, 0, 0.5) * mu: boost along x, then z (or z, then x).
        const PlimoVector4 g = shape.generatedVertices[0];
        sdvMatrix4 bx, bz;
        bx.setTranslation(g.x, 0, 0);
        bz.setTranslation(0, 0, g.z);
        // The innermost boost acts first. Each product is divided by w before the next one, so
        // every boost starts from a point with w = 1.
        const PlimoVector4 origin(0, 0, 0, 1);
        const PlimoVector4 expected = order[0] == 'x' ? (bz * (bx * origin).divideW()).divideW()
                                                      : (bx * (bz * origin).divideW()).divideW();
        EXPECT_NEAR(static_cast<double>(shape.vertices()[0].x), static_cast<double>(expected.x), 1e-15);
        EXPECT_NEAR(static_cast<double>(shape.vertices()[0].z), static_cast<double>(expected.z), 1e-15);
        EXPECT_EQ(shape.vertices()[0].y, 0);
        EXPECT_EQ(shape.vertices()[1].plimosqlen(), 0); // the origin stays
        EXPECT_EQ(shape.vertices()[2].x, 0);            // a zero x takes no x boost
    }
}

TEST_F(ExternalTest, MovesBeforeTheAxisLetterDoNothingAndLaterOnesMoveTheModel)
{
    writeModel("tri.ase", kTriangle35);
    sdvExternal shape("model", 'y', 0.5, 1, 4, 10);
    load(shape, "tri.ase", 3, "zxy");
    shape.create();
    // A copy, not a reference, because the moves below change the vertex in place.
    const PlimoVector4 before = shape.vertices()[1];
    // The shape's axis is y and the order starts with y, so this move of 4 must leave the vertex
    // where it was.
    shape.translate(PlimoVector4(0, 4, 0), "yxz");
    EXPECT_NEAR(static_cast<double>(shape.vertices()[1].y), static_cast<double>(before.y), 1e-15);
    // In the same order x comes after the axis letter, so this move takes effect. Vertex 1 starts
    // with x = 0, so a clearly positive x can only come from here.
    shape.translate(PlimoVector4(2, 0, 0), "yxz");
    EXPECT_GT(shape.vertices()[1].x, 0.1L);
    // The file vertices follow the move too, so after it they no longer hold the model as create
    // left it.
    EXPECT_GT(shape.fileVertices[1].x, 0.1L);
    // returnZero brings back the model as first built.
    shape.returnZero();
    EXPECT_NEAR(static_cast<double>(shape.vertices()[1].x), static_cast<double>(before.x), 1e-15);
}

TEST_F(ExternalTest, DrawsOneVertexPerCornerWithItsNormalAndTextureCoordinate)
{
    // Two faces but only one normal and one texture face: the second face's
    // corners take the defaults.
    writeModel("two.ase", std::string(kTriangle35) + "*MESH_FACEDECL:1:A:2:B:1:C:0\n");
    sdvExternal shape("model", 'y', 0.5, 1, 4, 10);
    const std::string out = load(shape, "two.ase", 3, "zxy");
    EXPECT_NE(out.find("\norasenorms != orasevecs!"), std::string::npos);
    shape.create();
    shape.setMat("sdv/test");
    shape.draw(parent, scene());
    const auto v = readVertices(shape);
    // Stops the test here on a wrong count, as the lines below index up to corner 5.
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(readIndices(shape), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
    // The value 0.99 marks a normal taken from the file; the default of corner 4 has a y of
    // exactly 1.
    EXPECT_FLOAT_EQ(v[0].normal.y, 0.99f);
    EXPECT_EQ(v[4].normal, Ogre::Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(v[2].u, 1);
    EXPECT_FLOAT_EQ(v[2].v, 1);
    EXPECT_FLOAT_EQ(v[5].u, 0);
    // The depth factor in draw; its absence in a normal-mode redraw.
    const Ogre::Vector3 drawn = v[0].position;
    // The position was copied above because this call rewrites the buffer without the depth
    // factor. The two readings must then differ by the factor of vertex 0.
    shape.redraw(false);
    const Ogre::Vector3 flat = readVertices(shape)[0].position;
    const long double d = sdvD(shape.vertices()[0]);
    EXPECT_NEAR(drawn.x, flat.x * static_cast<float>(d), 1e-4);
    EXPECT_FLOAT_EQ(readVertices(shape)[0].normal.y, 0.99f); // normals are always the file's
}

TEST_F(ExternalTest, ModelsPastSixteenBitIndicesUseThirtyTwo)
{
    std::ostringstream text;
    text << "*MESH_VERTEX:0:1:0:0\n*MESH_VERTEX:1:0:1:0\n*MESH_VERTEX:2:0:0:1\n";
    // The highest index is 65,537, while sixteen bits end at 65,535. All faces share three file
    // vertices, so it is the corners that decide the index width, not the vertices.
    const int faces = 21846; // 65,538 corners
    for (int f = 0; f < faces; ++f)
        text << "*MESH_FACEDECL:" << f << ":A:0:B:1:C:2\n";
    writeModel("big.ase", text.str());
    sdvExternal shape("big", 'y', 0.5, 1, 4, 10);
    load(shape, "big.ase", 3, "zxy");
    shape.create();
    shape.draw(parent, scene());
    EXPECT_EQ(shape.subMesh->indexData->indexBuffer->getType(), Ogre::HardwareIndexBuffer::IT_32BIT);
    const auto indices = readIndices(shape);
    ASSERT_EQ(indices.size(), 3u * faces);
    EXPECT_EQ(indices.back(), 3u * faces - 1);
    // This is the first index that does not fit sixteen bits; cut short it would read 0.
    EXPECT_EQ(indices[65536], 65536u);
}

} // namespace
