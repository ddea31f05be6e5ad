/*
 * Reads a model from a mesh text file, scales it, places each corner by boosts and draws the
 * result as an indexed triangle list. The calls must run in the order load, create, draw: load
 * appends corners and measures their extent, create scales them and fills currentVertices, and
 * draw projects those into the engine stream. Positions, normals and texture coordinates are
 * parallel lists in which entry i belongs to corner i. redraw rewrites positions and normals only.
 */
#include "shapes/kinds/sdvExternal.h"

#include "geometry/hyperbolic.h"
#include "shapes/kinds/sdvMeshTextFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Flushing at once means the last line printed shows how far a load got.
void say(const char* line)
{
    std::printf("%s", line);
    std::fflush(stdout);
}

template <class T>
void append(std::vector<T>& to, const std::vector<T>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

} // namespace

sdvExternal::sdvExternal(std::string shapeName, char axisChar, long double halfWidth, int h, int d, long double scale)
    : axisLetter(axisChar), half(halfWidth), height(h), delta(d)
{
    name = std::move(shapeName);
    axis = axisChar;
    renderScale = scale;
    typeName = "sdvExternal";
}

void sdvExternal::setMat(std::string material)
{
    mat = std::move(material);
}

void sdvExternal::load(std::string path, int size, const char* orderArg)
{
    say("\nexternal load1");
    const std::string fullPath = meshTextFolder() + "/Contents/MacOS/" + path;
    isCollide = false;
    // After create has divided by modelExtent, the largest coordinate lies at this distance from
    // zero.
    modelScale = size * wexmu::getmu();

    // Only the first three letters count, so "zyxw" becomes zyx. A null or shorter order such as
    // "zy" silently becomes xyz, while "xxy" has the right length but is reported and replaced.
    const std::string given = orderArg ? std::string(orderArg, strnlen(orderArg, 3)) : std::string();
    std::string chosen = given.size() < 3 ? std::string("xyz") : given;
    if (!std::is_permutation(chosen.begin(), chosen.end(), "xyz")) {
        say("\nExternal Order not right: falling back to xyz\n");
        chosen = "xyz";
    }
    std::copy(chosen.begin(), chosen.end(), order);

    say("\nexternal load2");
    const sdvMeshTextModel model = readMeshTextFile(fullPath);
    say("\nexternal load3");
    std::printf("\n%s\n", fullPath.c_str());
    if (!model.opened)
        std::printf("\nexternal: cannot read the mesh text file %s: the model is empty\n", fullPath.c_str());
    std::fflush(stdout);

    // Corner numbers continue after what an earlier load appended.
    const auto first = static_cast<std::uint32_t>(fileVertices.size());
    // first was taken before these appends: after an earlier load of 30 corners, index 0 of the
    // new file becomes 30.
    append(modelVertices, model.modelVertices);
    append(fileVertices, model.fileVertices);
    for (const std::uint32_t i : model.indices)
        indexList.push_back(first + i);
    append(cornerNormals, model.cornerNormals);
    append(textureVertices, model.textureVertices);
    append(cornerTexCoords, model.cornerTexCoords);
    faceVertexIndices.insert(faceVertexIndices.end(), model.faceVertexIndices.begin(), model.faceVertexIndices.end());

    say("\nexternal load4");
    // A mismatch is only reported; corners beyond the normal list get a substitute when the stream
    // is written.
    if (fileVertices.size() != cornerNormals.size())
        say("\norasenorms != orasevecs!");

    // The extent is the largest absolute coordinate over everything loaded so far: a lone corner
    // (1, -4, 2) gives 4.
    modelExtent = 0;
    for (const PlimoVector4& v : fileVertices)
        for (const long double c : {v.x, v.y, v.z})
            modelExtent = std::max(modelExtent, static_cast<long double>(std::fabs(static_cast<double>(c))));
    say("\nexternal load5");
}

void sdvExternal::create()
{
    forgetOwedWork(); // the vertices are built anew
    total = static_cast<unsigned int>(indexList.size());
    vertexCount = static_cast<int>(fileVertices.size());

    // The scaling overwrites fileVertices, so it must run once only. With extent 4 and scale 2, a
    // coordinate of -4 becomes -2; a second pass would shrink it to -1.
    const bool first = baseInWorldUnits;
    if (first) {
        // An extent of 0 means every vertex is at the origin: nothing to scale.
        if (modelExtent > 0)
            for (PlimoVector4& v : fileVertices)
                v = PlimoVector4(v.x / modelExtent * modelScale, v.y / modelExtent * modelScale,
                                 v.z / modelExtent * modelScale, 1);
        savedFileVertices = fileVertices;
    }

    generatedVertices.clear();
    for (const PlimoVector4& v : fileVertices)
        generatedVertices.push_back(eVector2SdvVector(PlimoVector4(v.x, v.y, v.z, 1)));

    currentVertices.clear();
    for (const PlimoVector4& g : generatedVertices) {
        // Each corner starts at the origin and is carried out by one boost per letter, the first
        // letter acting first. Boosts along different axes do not commute, so the order affects
        // where a corner with several nonzero coordinates lands.
        PlimoVector4 p(0, 0, 0, 1);
        for (const char letter : order) {
            sdvMatrix4 boost;
            if (letter == 'x' && g.x != 0)
                boost.setTranslation(g.x, 0, 0);
            else if (letter == 'y' && g.y != 0)
                boost.setTranslation(0, g.y, 0);
            else if (letter == 'z' && g.z != 0)
                boost.setTranslation(0, 0, g.z);
            else
                continue;
            p = (boost * p).divideW();
        }
        currentVertices.push_back(p);
    }

    // The saved lists record the first create; later calls leave them as they are.
    if (first) {
        savedCurrentVertices = currentVertices;
        baseInWorldUnits = false;
    }
}

void sdvExternal::writePositionsAndNormals(const VertexSink& sink)
{
    for (std::size_t i = 0; i < sink.size(); ++i) {
        // The stream may be longer than the projected list, and the surplus slots are cleared.
        if (i < renderPositions.size())
            sink.position(i, renderPositions[i]);
        else
            sink.clear(i);
        // A corner without a normal of its own faces up.
        const PlimoVector4 n = i < cornerNormals.size() ? cornerNormals[i] : PlimoVector4(0, 1, 0, 1);
        sink.normal(i, Ogre::Vector3(static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z)));
    }
}

void sdvExternal::draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager)
{
    drawn = true;
    projectCurrentVertices(true);
    // An empty model, or one whose extent is 0, draws nothing.
    const bool empty = fileVertices.empty() || !(modelExtent > 0);
    // An empty model still goes through the mesh build, with no vertices and no triangles.
    resizeEngineVertices(empty ? 0 : renderPositions.size());
    writePositionsAndNormals(drawingSink());
    for (std::size_t i = 0; i < engineVertexCount(); ++i) {
        // A corner without a texture coordinate takes (0, 0).
        const PlimoVector4 t = i < cornerTexCoords.size() ? cornerTexCoords[i] : PlimoVector4(0, 0, 0, 1);
        setEngineTexCoord(i, static_cast<float>(t.x), static_cast<float>(t.y));
    }
    std::vector<std::uint32_t> triangles;
    // Indices beyond the stream are dropped, so no triangle refers to a vertex that is not there.
    if (!empty)
        for (const std::uint32_t i : indexList)
            if (i < engineVertexCount())
                triangles.push_back(i);
    // Cuts the list to whole triangles: 8 indices become 6.
    triangles.resize(triangles.size() / 3 * 3);
    buildEngineMesh(parent, sceneManager, mat, triangles);
}

void sdvExternal::redraw(bool depthMode)
{
    // Projection comes before the check, so renderPositions is current even when there is no
    // stream to lock.
    projectCurrentVertices(depthMode);
    if (engineVertexCount() == 0)
        return;
    writePositionsAndNormals(MovingStreamLock(*this));
}
