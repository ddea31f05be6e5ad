#pragma once
// The mesh text file: triangles with per-corner normals and texture
// coordinates in colon-separated records. The system only reads these files.
//
// One record per line (LF, CRLF or CR ends; any length). Fields are separated
// by ':' and empty fields do not count. The first field is the keyword, tested
// as a prefix in this order:
//   *MESH_VERTEX      number, p, q, r             -> model vertex (p, r, q, 1)
//   *MESH_FACEDECL    number, label, i1, label, i2, label, i3
//   *MESH_FACENORMAL  number, p, q, r             -> corner normal (p, r, q, 1) x3
//   *MESH_TVERT       number, u, v, w             -> texture vertex (u, v, 0, 1)
//   *MESH_TFACE       number, i1, i2, i3
// Numbers are read independently of the locale. A record with too few fields,
// a malformed or non-finite number, or an index naming a vertex not read
// before it is skipped; every other line is ignored.

#include "geometry/PlimoVector4.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct sdvMeshTextModel {
    bool opened = false;                         // whether the file could be read at all
    std::vector<PlimoVector4> modelVertices;     // one per vertex record
    std::vector<PlimoVector4> fileVertices;      // one model vertex per face corner
    std::vector<std::uint32_t> indices;          // 0, 1, 2, ... one per face corner
    std::vector<PlimoVector4> cornerNormals;     // each face normal three times
    std::vector<PlimoVector4> textureVertices;   // one per texture vertex record
    std::vector<PlimoVector4> cornerTexCoords;   // one per texture face corner
    std::vector<std::int32_t> faceVertexIndices; // the model vertex numbers of every face
};

// Reads the records of a whole text.
sdvMeshTextModel parseMeshText(const std::string& text);

// Reads the file at the given path; opened is false when it cannot be read.
sdvMeshTextModel readMeshTextFile(const std::string& path);

// The folder under which mesh text files are looked up (the caller appends
// "/Contents/MacOS/" and the model's path): the application bundle, unless
// another source has been set. An empty source restores the bundle.
std::string meshTextFolder();
void setMeshTextFolderSource(std::function<std::string()> source);
