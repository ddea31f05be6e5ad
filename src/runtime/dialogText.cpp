#include "runtime/dialogText.h"

#include <cstdio>

namespace {

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character at text[i], or 0.
std::size_t utf8Length(const std::string& text, std::size_t i)
{
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = at(0);
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // shorter forms
        else if (lead == 0xED)
            high = 0x9F; // surrogate halves
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F; // beyond U+10FFFF
    } else
        return 0; // a continuation byte, an overlong lead or no lead at all
    if (text.size() - i < length || at(1) < low || at(1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (!continuation(at(k)))
            return 0;
    return length;
}

void appendShown(std::string& shown, char c)
{
    if (c == '|')
        shown += '\n';
    else if (c != '\r' && c != '\n')
        shown += c;
}

} // namespace

bool isUtf8(const std::string& text)
{
    for (std::size_t i = 0, n; i < text.size(); i += n)
        if ((n = utf8Length(text, i)) == 0)
            return false;
    return true;
}

std::string dialogCaption(const std::string& text)
{
    std::string shown;
    std::size_t n = text.size() < kDialogTextLimit ? text.size() : kDialogTextLimit;
    if (isUtf8(text)) {
        // "|", CR and LF never stand inside a character: bytes are copied as they come.
        while (n < text.size() && n > 0 && continuation(static_cast<unsigned char>(text[n])))
            --n;
        shown.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            appendShown(shown, text[i]);
    } else {
        shown.reserve(2 * n);
        for (std::size_t i = 0; i < n; ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c < 0x80) {
                appendShown(shown, text[i]);
            } else {
                shown += static_cast<char>(0xC0 | (c >> 6));
                shown += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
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
