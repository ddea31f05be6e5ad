#pragma once
// The media generator's file writers. The images: a square picture of size x
// size pixels (or width x height), pixel (x, y) from at(x, y) with row 0 at the top, saved
// through the engine's codec (the file's extension picks the format); each
// tool maps pixels to its own coordinates in a small adapter. The text files
// (the mesh text files): written byte for byte, or an error thrown.

#include <OgreImage.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

namespace kwmedia {

struct Rgb {
    std::uint8_t r, g, b;
};

struct Rgba {
    std::uint8_t r, g, b, a;
};

// v clamped to 0..255, then truncated.
inline std::uint8_t clampByte(double v)
{
    return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

namespace detail {

// The picture at(x, y) gives, in the engine's format of the same channels.
template <class Pixel>
void writeImage(const std::string& path, Ogre::PixelFormat format, std::uint32_t width, std::uint32_t height,
                const std::function<Pixel(std::uint32_t, std::uint32_t)>& at)
{
    Ogre::Image image(format, width, height);
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            const Pixel c = at(x, y);
            std::uint8_t* p = image.getData(x, y);
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            if constexpr (sizeof(Pixel) == 4)
                p[3] = c.a;
        }
    image.save(path);
}

} // namespace detail

inline void writeRgbImage(const std::string& path, std::uint32_t size,
                          const std::function<Rgb(std::uint32_t, std::uint32_t)>& at)
{
    detail::writeImage(path, Ogre::PF_BYTE_RGB, size, size, at);
}

// A picture of width x height pixels.
inline void writeRgbaImage(const std::string& path, std::uint32_t width, std::uint32_t height,
                           const std::function<Rgba(std::uint32_t, std::uint32_t)>& at)
{
    detail::writeImage(path, Ogre::PF_BYTE_RGBA, width, height, at);
}

inline void writeRgbaImage(const std::string& path, std::uint32_t size,
                           const std::function<Rgba(std::uint32_t, std::uint32_t)>& at)
{
    writeRgbaImage(path, size, size, at);
}

inline void writeTextFile(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

} // namespace kwmedia
