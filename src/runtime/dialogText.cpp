#include "runtime/dialogText.h"

#include <cstdio>

std::string dialogCaption(const std::string& text)
{
    std::string shown;
    const std::size_t n = text.size() < kDialogTextLimit ? text.size() : kDialogTextLimit;
    shown.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '|')
            shown += '\n';
        else if (c != '\r' && c != '\n')
            shown += c;
    }
    return shown;
}

bool readDialogFile(const std::string& path, std::string& contents)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    // Read as bytes: a NUL byte is dropped and the rest of its line kept.
    char piece[2000];
    contents.clear();
    std::size_t got;
    while ((got = std::fread(piece, 1, sizeof piece, file)) > 0)
        for (std::size_t i = 0; i < got; ++i)
            if (piece[i] != '\0')
                contents += piece[i];
    std::fclose(file);
    return true;
}

bool edgeCrossesLineOfSight(const Ogre::Vector4& a, const Ogre::Vector4& b, float range)
{
    const bool aAhead = a.z >= 0, bAhead = b.z >= 0;
    if (aAhead == bAhead)
        return false;
    const Ogre::Vector4& p = aAhead ? b : a; // the end with z < 0
    const Ogre::Vector4& q = aAhead ? a : b;
    if (p.x >= range && q.x >= range)
        return false;
    const float e = q.x - ((p.x - q.x) / (p.z - q.z)) * q.z;
    return 0.01f < e && e < range;
}
