/*
 * Turns mesh text into a model in one forward pass: the text is cut into lines, each line into
 * fields, and the first field picks the handler that appends to the model's lists. Faces copy from
 * the vertices gathered so far, so a vertex has to come before the faces that use it. The lists
 * grow independently, so a skipped record leaves its own list shorter and the lists of corners
 * need not match in length. A file without usable records still counts as opened, unlike one that
 * cannot be read.
 */
#include "shapes/kinds/sdvMeshTextFile.h"

#include "platform/plimoMacBundlePath.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>

namespace {

std::string_view trimmed(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A finite decimal real filling the whole field (blanks around it allowed).
std::optional<double> realField(std::string_view field)
{
    field = trimmed(field);
    // from_chars takes no leading plus, so one is dropped here. The look at the next character
    // keeps "+-5" from being read as -5.
    if (field.size() > 1 && field[0] == '+' && field[1] != '-')
        field.remove_prefix(1);
    double value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value, std::chars_format::general);
    // The end test refuses trailing text such as "1.5x", and the finite test refuses "inf" and
    // "nan", which from_chars accepts.
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// An unsigned decimal integer filling the whole field.
std::optional<std::uint32_t> indexField(std::string_view field)
{
    field = trimmed(field);
    // No look at the next character is needed here, because from_chars takes no minus for an
    // unsigned type. A value beyond 32 bits comes back as an error and is refused too.
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    std::uint32_t value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value, 10);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::vector<std::string_view> fieldsOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    // "a::b:" gives the fields "a" and "b": the empty stretch between the colons and the one after
    // the last colon are passed over. A field made of blanks is kept and counts. The fields are
    // views into the line, so its text must outlive them.
    while (start <= line.size()) {
        std::size_t colon = line.find(':', start);
        if (colon == std::string_view::npos)
            colon = line.size();
        if (colon > start)
            fields.push_back(line.substr(start, colon - start));
        start = colon + 1;
    }
    return fields;
}

bool startsWith(std::string_view s, std::string_view prefix)
{
    return s.substr(0, prefix.size()) == prefix;
}

// (p, q, r) of the fields 2..4 after the keyword, or nothing when malformed.
std::optional<PlimoVector4> triple(const std::vector<std::string_view>& f)
{
    if (f.size() < 5)
        return std::nullopt;
    const auto p = realField(f[2]);
    const auto q = realField(f[3]);
    const auto r = realField(f[4]);
    if (!p || !q || !r)
        return std::nullopt;
    return PlimoVector4(*p, *q, *r, 1);
}

// The triple of a record whose numbers go to the engine's vertex buffer in
// single precision: nothing when one lies beyond the float range.
std::optional<PlimoVector4> floatTriple(const std::vector<std::string_view>& f)
{
    const auto v = triple(f);
    // A double can hold 1e300 but a float cannot, so a number that passed realField may still be
    // refused here.
    const auto fits = [](long double c) { return std::fabs(c) <= std::numeric_limits<float>::max(); };
    if (!v || !fits(v->x) || !fits(v->y) || !fits(v->z))
        return std::nullopt;
    return v;
}

// The three indices a face record holds in the given fields, each naming one
// of the known records before it; nothing when a field is missing or malformed
// or an index is not below known.
std::optional<std::array<std::uint32_t, 3>> cornerIndices(const std::vector<std::string_view>& f,
                                                          const std::array<std::size_t, 3>& fields,
                                                          std::size_t known)
{
    std::array<std::uint32_t, 3> out{};
    for (std::size_t c = 0; c < 3; ++c) {
        if (fields[c] >= f.size())
            return std::nullopt;
        const auto i = indexField(f[fields[c]]);
        // known is the number of records read so far, so this test is what keeps the callers' list
        // lookups in range.
        if (!i || *i >= known)
            return std::nullopt;
        out[c] = *i;
    }
    return out;
}

// Keeps a reference to the model it fills, so the model must outlive the reader.
class Reader {
public:
    explicit Reader(sdvMeshTextModel& m) : model(m) {}

    void record(std::string_view line)
    {
        const auto f = fieldsOf(line);
        if (f.empty())
            return;
        const std::string_view key = f[0];
        if (startsWith(key, "*MESH_VERTEX"))
            vertex(f);
        else if (startsWith(key, "*MESH_FACEDECL"))
            face(f);
        else if (startsWith(key, "*MESH_FACENORMAL"))
            faceNormal(f);
        else if (startsWith(key, "*MESH_TVERT"))
            textureVertex(f);
        else if (startsWith(key, "*MESH_TFACE"))
            textureFace(f);
    }

private:
    sdvMeshTextModel& model;

    void vertex(const std::vector<std::string_view>& f)
    {
        // The second and third numbers change places here and in faceNormal alike, which keeps
        // positions and normals in the same axes.
        if (const auto v = triple(f))
            model.modelVertices.emplace_back(v->x, v->z, v->y, 1);
    }

    void face(const std::vector<std::string_view>& f)
    {
        // Fields 2, 4 and 6 are the labels between the indices. As empty fields are not counted, a
        // missing label would shift the indices behind it to other positions.
        const auto corners = cornerIndices(f, {3, 5, 7}, model.modelVertices.size());
        if (!corners)
            return;
        for (const std::uint32_t i : *corners) {
            model.faceVertexIndices.push_back(static_cast<std::int32_t>(i));
            model.fileVertices.push_back(model.modelVertices[i]);
            // The size before the push is the position of the corner just added to fileVertices,
            // so each corner refers to its own copy even when faces share a model vertex.
            model.indices.push_back(static_cast<std::uint32_t>(model.indices.size()));
        }
    }

    void faceNormal(const std::vector<std::string_view>& f)
    {
        const auto v = floatTriple(f);
        if (!v)
            return;
        PlimoVector4 normal(v->x, v->z, v->y, 1);
        // Tested after the exchange of axes, so it is the file's third number that counts. Only an
        // exact 1 is changed; -1 or 0.999 stay, and x and z are not rescaled.
        if (normal.y == 1)
            normal.y = 0.99L;
        for (int corner = 0; corner < 3; ++corner)
            model.cornerNormals.push_back(normal);
    }

    void textureVertex(const std::vector<std::string_view>& f)
    {
        if (const auto v = floatTriple(f))
            model.textureVertices.emplace_back(v->x, v->y, 0, 1);
    }

    void textureFace(const std::vector<std::string_view>& f)
    {
        const auto corners = cornerIndices(f, {2, 3, 4}, model.textureVertices.size());
        if (!corners)
            return;
        for (const std::uint32_t i : *corners)
            model.cornerTexCoords.push_back(model.textureVertices[i]);
    }
};

// The static lives inside the function so that it is constructed on first use, even when that
// happens while other statics are being initialised.
std::function<std::string()>& folderSource()
{
    static std::function<std::string()> source;
    return source;
}

} // namespace

sdvMeshTextModel parseMeshText(const std::string& text)
{
    sdvMeshTextModel model;
    model.opened = true;
    Reader reader(model);
    const std::string_view all(text);
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = all.size();
        reader.record(all.substr(start, end - start));
        // CRLF is one line end; a lone CR or LF is one too.
        if (end < all.size() && all[end] == '\r' && end + 1 < all.size() && all[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return model;
}

sdvMeshTextModel readMeshTextFile(const std::string& path)
{
    std::error_code error;
    // On some platforms a stream opens on a directory without an error, so directories are turned
    // away first. The overload with an error code does not throw for a missing path, which then
    // fails at the open below.
    if (std::filesystem::is_directory(path, error))
        return {};
    // Binary mode leaves the line ends as they are; parseMeshText handles all three kinds.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return {};
    return parseMeshText(text.str());
}

std::string meshTextFolder()
{
    const auto& source = folderSource();
    return source ? source() : macBundlePath_plimo();
}

void setMeshTextFolderSource(std::function<std::string()> source)
{
    folderSource() = std::move(source);
}
