#include "kw_minimapgen.h"
#include "kw_mediawrite.h"
#include "kw_meshwrite.h"

#include <OgreDefaultHardwareBufferManager.h>

#include <cmath>
#include <cstdint>
#include <functional>

namespace {

using kwmedia::Rgba;

constexpr Rgba kClear{0, 0, 0, 0};

// A picture drawn on the flat square's own plane: at(x, z) with x and z from
// -1 to 1, as the square's vertices are laid out (u follows x, v follows z).
void writePicture(const std::string& path, std::uint32_t size, const std::function<Rgba(float, float)>& at)
{
    kwmedia::writeRgbaImage(path, size, [&at, size](std::uint32_t u, std::uint32_t v) {
        return at(2 * (u + 0.5f) / size - 1, 2 * (v + 0.5f) / size - 1);
    });
}

// A point of the rose along the direction (cx, cz): a sharp triangle from
// radius 0.6 out to 0.98.
bool rosePoint(float x, float z, float cx, float cz)
{
    const float along = x * cx + z * cz, across = std::fabs(z * cx - x * cz);
    return along > 0.6f && along < 0.98f && across < 0.1f * (0.98f - along) / 0.38f;
}

// The rose: a dark ring near the rim with four points, the one along +x
// (where the world's first direction lies) blue, the others dark; clear
// inside, so that the minimap shows through.
Rgba rose(float x, float z)
{
    if (rosePoint(x, z, 1, 0))
        return {30, 80, 230, 255};
    if (rosePoint(x, z, -1, 0) || rosePoint(x, z, 0, 1) || rosePoint(x, z, 0, -1))
        return {55, 55, 65, 255};
    const float r = std::sqrt(x * x + z * z);
    if (r > 0.84f && r < 0.9f)
        return {55, 55, 65, 255};
    return kClear;
}

// The heading arrow: an orange triangle about the middle, where the viewer
// stands, its tip along -z (the way the viewer looks once the arrow is
// turned with the camera).
Rgba arrow(float x, float z)
{
    const float tip = -0.3f, base = 0.1f, halfWidth = 0.14f;
    if (z < tip || z > base)
        return kClear;
    return std::fabs(x) <= halfWidth * (z - tip) / (base - tip) ? Rgba{255, 130, 0, 255} : kClear;
}

// A square of half side h in the plane y = height, facing up, its texture
// spread over it once.
void writeSquare(const std::string& path, const std::string& name, float h, float height, const std::string& material)
{
    const kwmedia::MeshVertex vertices[] = {{-h, height, -h, 0, 1, 0, 0, 0},
                                            {-h, height, h, 0, 1, 0, 0, 1},
                                            {h, height, h, 0, 1, 0, 1, 1},
                                            {h, height, -h, 0, 1, 0, 1, 0}};
    const std::uint16_t triangles[] = {0, 1, 2, 0, 2, 3};
    kwmedia::writeMesh(path, name, vertices, 4, triangles, 6, material,
                       Ogre::AxisAlignedBox(-h, height, -h, h, height, h), std::sqrt(2 * h * h + height * height));
}

} // namespace

void writeMinimapMedia(const std::string& folder)
{
    writePicture(folder + "/kwMiniRose.png", 256, rose);
    writePicture(folder + "/kwMiniArrow.png", 128, arrow);
    Ogre::DefaultHardwareBufferManager buffers;
    writeSquare(folder, "cuatrovientosNew.mesh", 1, 0, "sdv/cuatrovientosNew");
    // Below every footprint, and wide enough to lie behind all of them as
    // the minimap camera sees them: the footprints lie within the Klein
    // ball, whose radius is 1 before the floor's scale of 10.
    writeSquare(folder, "sdvPisoRojo.mesh", 1.3f, -1.05f, "sdv/pisoRojoMapa");
}
