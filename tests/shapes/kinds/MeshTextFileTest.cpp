// The mesh text file's records, line ends and malformed input.

#include "shapes/kinds/sdvMeshTextFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <ostream>

namespace {

// Pins down how mesh text becomes a model: which records are kept, how their coordinates are
// stored and what is dropped. Most tests pass a string to parseMeshText and look at the sizes and
// points of the result, with a table of cases for line ends and malformed records. The last two go
// through the file system, reading the same text from disk and choosing the folder. Points are
// compared as doubles, and a stored point must have w = 1.
void expectPoint(const PlimoVector4& p, long double x, long double y, long double z)
{
    EXPECT_DOUBLE_EQ(static_cast<double>(p.x), static_cast<double>(x));
    EXPECT_DOUBLE_EQ(static_cast<double>(p.y), static_cast<double>(y));
    EXPECT_DOUBLE_EQ(static_cast<double>(p.z), static_cast<double>(z));
    EXPECT_EQ(p.w, 1);
}

// The face names its corners as 2, 0, 1, out of file order, so that storage by corner can be told
// from storage by vertex. The 9 in the first texture vertex is there to be dropped.
const char* const kTriangle =
    "*MESH_VERTEX:0:1:2:3\n"
    "*MESH_VERTEX:1:4:5:6\n"
    "*MESH_VERTEX:2:7:8:9\n"
    "*MESH_FACEDECL:0:A:2:B:0:C:1\n"
    "*MESH_FACENORMAL:0:0:0:1\n"
    "*MESH_TVERT:0:0.25:0.75:9\n"
    "*MESH_TVERT:1:1:0:0\n"
    "*MESH_TFACE:0:1:0:1\n";

TEST(MeshTextFile, RecordsAreStoredWithTheFileSecondAndThirdCoordinatesSwapped)
{
    const sdvMeshTextModel m = parseMeshText(kTriangle);
    // Text parsed from memory counts as opened, though no file is involved.
    EXPECT_TRUE(m.opened);
    ASSERT_EQ(m.modelVertices.size(), 3u);
    expectPoint(m.modelVertices[0], 1, 3, 2);
    ASSERT_EQ(m.fileVertices.size(), 3u);
    // There is one entry per face corner, not per vertex. Corner A names vertex 2, written 7:8:9,
    // which is stored as (7, 9, 8).
    expectPoint(m.fileVertices[0], 7, 9, 8);
    expectPoint(m.fileVertices[1], 1, 3, 2);
    expectPoint(m.fileVertices[2], 4, 6, 5);
    // Each corner has a vertex of its own, so these indices simply count up, while
    // faceVertexIndices keeps the numbers the face record gave.
    EXPECT_EQ(m.indices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(m.faceVertexIndices, (std::vector<std::int32_t>{2, 0, 1}));
    // One face normal for all three corners; its y of exactly 1 becomes 0.99.
    ASSERT_EQ(m.cornerNormals.size(), 3u);
    // The record says 0:0:1, and the swap of the last two coordinates is what puts the 1 into y.
    for (const PlimoVector4& n : m.cornerNormals)
        expectPoint(n, 0, 0.99L, 0);
    ASSERT_EQ(m.textureVertices.size(), 2u);
    // Texture vertices are not swapped; their third coordinate is replaced by 0.
    expectPoint(m.textureVertices[0], 0.25, 0.75, 0);
    ASSERT_EQ(m.cornerTexCoords.size(), 3u);
    // The texture face reads 1:0:1, so its first corner takes texture vertex 1 and its second
    // takes vertex 0.
    expectPoint(m.cornerTexCoords[0], 1, 0, 0);
    expectPoint(m.cornerTexCoords[1], 0.25, 0.75, 0);
}

struct LineCase {
    const char* what;
    std::string text;
    // The table fills these by position. A kept face adds three to corners, a kept face normal
    // three to normals and a kept texture face three to texCorners.
    std::size_t vertices, corners, normals, texCorners;
};

// Test names show the case, not its bytes.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.what;
}

class MeshTextLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(MeshTextLines, CountsWhatIsKept)
{
    const LineCase& c = GetParam();
    const sdvMeshTextModel m = parseMeshText(c.text);
    EXPECT_EQ(m.modelVertices.size(), c.vertices) << c.what;
    EXPECT_EQ(m.fileVertices.size(), c.corners) << c.what;
    EXPECT_EQ(m.indices.size(), c.corners) << c.what;
    EXPECT_EQ(m.cornerNormals.size(), c.normals) << c.what;
    EXPECT_EQ(m.cornerTexCoords.size(), c.texCorners) << c.what;
}

// Three vertices and no face; the case without a final newline adds the face record itself.
const std::string kThree = "*MESH_VERTEX:0:0:0:0\n*MESH_VERTEX:1:1:0:0\n*MESH_VERTEX:2:0:1:0\n";

// Faces refer to vertices by their place among those kept so far, not by the number in the record.
// In the float range case the first three texture vertices are dropped, the third for its unused
// 1e300, so the one written as 3 becomes number 0. Face 0:0:0 is then kept and face 1:1:1 dropped,
// which leaves 3 corners. In the case of faces naming unread vertices, the first face wants vertex
// 1 too early and the next two are out of range, so only the last adds its 3 corners.
INSTANTIATE_TEST_SUITE_P(
    Table, MeshTextLines,
    ::testing::Values(
        LineCase{"runs of separators and separators at both ends", ":::*MESH_VERTEX::0:::1:2::3:::\n", 1, 0, 0, 0},
        LineCase{"the keyword is a prefix", "*MESH_VERTEXNORMAL:0:1:2:3\n*MESH_TVERTEX:0:1:2:3\n", 1, 0, 0, 0},
        LineCase{"other first fields are ignored", "MESH_VERTEX:0:1:2:3\n x*MESH_VERTEX:0:1:2:3\n", 0, 0, 0, 0},
        LineCase{"too few fields", "*MESH_VERTEX:0:1:2\n*MESH_VERTEX_LIST {\n", 0, 0, 0, 0},
        LineCase{"malformed and non-finite numbers", "*MESH_VERTEX:0:1:two:3\n*MESH_VERTEX:0:1:nan:3\n"
                                                     "*MESH_VERTEX:0:1,5:2:3\n*MESH_VERTEX:0: 1.5e1 :+2:-3\n",
                 1, 0, 0, 0},
        LineCase{"CR line ends", "*MESH_VERTEX:0:0:0:0\r*MESH_VERTEX:1:1:0:0\r*MESH_VERTEX:2:0:1:0\r"
                                 "*MESH_FACEDECL:0:A:0:B:1:C:2\r",
                 3, 3, 0, 0},
        LineCase{"CRLF line ends", "*MESH_VERTEX:0:0:0:0\r\n*MESH_VERTEX:1:1:0:0\r\n\r\n*MESH_VERTEX:2:0:1:0\r\n"
                                   "*MESH_FACEDECL:0:A:0:B:1:C:2\r\n",
                 3, 3, 0, 0},
        LineCase{"a last line without a newline", kThree + "*MESH_FACEDECL:0:A:0:B:1:C:2", 3, 3, 0, 0},
        LineCase{"faces naming vertices not read before them",
                 "*MESH_VERTEX:0:0:0:0\n*MESH_FACEDECL:0:A:0:B:0:C:1\n*MESH_VERTEX:1:1:0:0\n"
                 "*MESH_FACEDECL:0:A:0:B:1:C:-1\n*MESH_FACEDECL:0:A:0:B:1:C:99999999999\n"
                 "*MESH_FACEDECL:0:A:0:B:1:C:1\n",
                 2, 3, 0, 0},
        LineCase{"texture faces naming texture vertices not read before them",
                 "*MESH_TVERT:0:0:0:0\n*MESH_TFACE:0:0:0:1\n*MESH_TVERT:1:1:1:0\n*MESH_TFACE:0:0:1:1\n"
                 "*MESH_TVERT:2:1:1\n*MESH_TFACE:0:0:1:2\n",
                 0, 0, 0, 3},
        LineCase{"normals and texture coordinates beyond the float range",
                 "*MESH_FACENORMAL:0:0:1e39:0\n*MESH_FACENORMAL:0:-3.5e38:0:1\n*MESH_FACENORMAL:0:0:0:3.4e38\n"
                 "*MESH_TVERT:0:1e39:0:0\n*MESH_TVERT:1:0:-1e39:0\n*MESH_TVERT:2:0:0:1e300\n*MESH_TVERT:3:3.4e38:0:0\n"
                 "*MESH_TFACE:0:0:0:0\n*MESH_TFACE:0:1:1:1\n",
                 0, 0, 3, 3},
        LineCase{"a face normal per record", "*MESH_FACENORMAL:0:0:1:0\n*MESH_FACENORMAL:1:0:1\n", 0, 0, 3, 0}));

TEST(MeshTextFile, ReadsLinesOfAnyLength)
{
    // The line is 25,019 characters long, yet it still splits into the keyword and four numbers,
    // because a run of separators counts as one.
    std::string line = "*MESH_VERTEX" + std::string(20000, ':') + "0:1:2:3";
    line += std::string(5000, ':');
    const sdvMeshTextModel m = parseMeshText(line + "\n" + line);
    ASSERT_EQ(m.modelVertices.size(), 2u);
    expectPoint(m.modelVertices[1], 1, 3, 2);
}

TEST(MeshTextFile, AFileIsReadWholeAndAMissingOneIsReportedAsNotOpened)
{
    const std::string path = ::testing::TempDir() + "kinds_mesh_text_file.ase";
    {
        // Binary mode keeps the line ends as written, and the inner block closes the stream so
        // that the whole text is on disk before it is read.
        std::ofstream out(path, std::ios::binary);
        out << kTriangle << "*MESH_VERTEX:3:0:0:1"; // no newline at the end
    }
    const sdvMeshTextModel m = readMeshTextFile(path);
    EXPECT_TRUE(m.opened);
    EXPECT_EQ(m.modelVertices.size(), 4u);
    EXPECT_EQ(m.fileVertices.size(), 3u);
    std::remove(path.c_str());

    // The file was removed just above, so the same path now serves as the missing one.
    const sdvMeshTextModel missing = readMeshTextFile(path);
    EXPECT_FALSE(missing.opened);
    EXPECT_TRUE(missing.modelVertices.empty());
    EXPECT_FALSE(readMeshTextFile(::testing::TempDir()).opened); // a folder is no file
}

TEST(MeshTextFile, TheFolderSourceCanBeReplacedAndRestored)
{
    // The source is shared by the whole process, so it has to be put back before another test asks
    // for the folder. Passing nullptr restores the default, which looks at KLEINWALK_BUNDLE.
    setMeshTextFolderSource([] { return std::string("/fixtures"); });
    EXPECT_EQ(meshTextFolder(), "/fixtures");
    setMeshTextFolderSource(nullptr);
    // The bundle named by the environment must be there.
    const std::string bundle = ::testing::TempDir() + "/FromEnv.app";
    // mkdir makes one level at a time, so parents come first. Its result is not read, and folders
    // left by an earlier run do not matter.
    for (const std::string& d : {bundle, bundle + "/Contents", bundle + "/Contents/MacOS"})
        mkdir(d.c_str(), 0755);
    setenv("KLEINWALK_BUNDLE", bundle.c_str(), 1);
    EXPECT_EQ(meshTextFolder(), bundle);
    unsetenv("KLEINWALK_BUNDLE");
}

} // namespace
