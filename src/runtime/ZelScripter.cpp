/*
 * Reads a script of numbered lines and hands it out one action at a time. parse loads the file and
 * parseText fills codes, texts and values with one entry per accepted line; clean and then reparse
 * edit those entries in place. The three lists must keep equal lengths, because nextAction uses
 * one cursor to index them all. What a text means depends on its code, and positions are decoded
 * only when their action is fetched.
 */
#include "runtime/ZelScripter.h"

#include <OgreVector.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal number at the start of the text, read without the locale;
// false when there is none or it is not finite (an endless run of digits
// overflows).
bool finiteNumber(const std::string& text, long double& out)
{
    bool digit = false;
    for (char c : text)
        digit = digit || isDigit(c);
    if (!digit)
        return false;
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    long double v = 0;
    in >> v;
    if (in.fail()) {
        // The stream refuses what overflows; strtold says inf for it.
        char* end = nullptr;
        v = std::strtold(text.c_str(), &end);
        // strtold converted nothing, as for "x5", which has a digit but does not start with a
        // number.
        if (end == text.c_str())
            return false;
    }
    if (!std::isfinite(v))
        return false;
    out = v;
    return true;
}

} // namespace

bool ZelScripter::parse(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream all;
    all << file.rdbuf();
    return parseText(all.str());
}

// A line is four digits, one separator character that is dropped unread, and the rest. Other lines
// are skipped, as are those whose rest starts with '?'. Returns false when no line is left.
bool ZelScripter::parseText(const std::string& text)
{
    codes.clear();
    texts.clear();
    values.clear();
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() > kLineLength)
            line.resize(kLineLength);
        if (line.size() < 4 || !isDigit(line[0]) || !isDigit(line[1]) || !isDigit(line[2]) || !isDigit(line[3]))
            continue;
        const std::string rest = line.size() > 5 ? line.substr(5) : std::string();
        if (!rest.empty() && rest[0] == '?')
            continue;
        // Four digits were checked above, so stoi can neither throw nor overflow.
        codes.push_back(std::stoi(line.substr(0, 4)));
        texts.push_back(rest);
        values.push_back(1.0f);
    }
    if (codes.empty())
        return false;
    // clean must come first: reparse ignores a text that starts with a blank, so an indented
    // number would be missed.
    clean();
    reparse();
    cursor = 0;
    return true;
}

void ZelScripter::clean()
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Code 31 keeps its leading blanks as part of the text.
        if (codes[i] == 31)
            continue;
        std::string& t = texts[i];
        const std::size_t first = t.find_first_not_of(" \t");
        t.erase(0, first == std::string::npos ? t.size() : first);
    }
}

// Moves a leading number from the text into values: "2.5 1:2:3" becomes 2.5 and "1:2:3". At least
// two characters must follow the blank, so "2.5 x" stays whole and keeps the value 1.
bool ZelScripter::reparse()
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string& t = texts[i];
        const std::size_t blank = t.find(' ');
        if (blank == std::string::npos || blank == 0 || t.size() - blank - 1 < 2)
            continue;
        const std::string token = t.substr(0, blank);
        bool plain = true;
        for (char c : token)
            plain = plain && (isDigit(c) || c == '.');
        long double v = 0;
        if (!plain || !finiteNumber(token, v) || !std::isfinite(static_cast<float>(v)))
            continue;
        values[i] = static_cast<float>(v);
        t.erase(0, blank + 1);
    }
    return true;
}

// Past the end it returns code 0 and leaves the cursor where it is, so further calls give the
// same. Each call also prints the action to standard output.
_ZelScriptAction ZelScripter::nextAction()
{
    _ZelScriptAction action;
    if (cursor < 0 || static_cast<std::size_t>(cursor) >= codes.size()) {
        action.code = 0;
    } else {
        const std::size_t i = static_cast<std::size_t>(cursor++);
        action.code = codes[i];
        action.value = values[i];
        // Codes up to 29 carry a position, and those listed below carry text. Any other code
        // passes on just its number and value.
        if (action.code <= 29)
            action.position = stringToVector3(texts[i]);
        else if ((action.code >= 70 && action.code <= 73) || action.code == 80 || action.code == 90)
            action.text = texts[i];
        else if (action.code == 50 || action.code == 51)
            action.text = "SDV-MOVEFLOOR100";
    }
    std::ostringstream line;
    line << action.code << "->" << action.value << "-->";
    if (action.code <= 29)
        line << Ogre::Vector3(static_cast<float>(action.position.x), static_cast<float>(action.position.y),
                              static_cast<float>(action.position.z));
    else
        line << action.text;
    std::printf("%s\n", line.str().c_str());
    std::fflush(stdout);
    return action;
}

// "1:2:3" gives (1, 2, 3) with a fourth component of 1. Empty pieces take no slot, so "1::3" gives
// (1, 3, 0), while an unreadable piece fills its slot with 0. Pieces after the third are ignored.
PlimoVector4 stringToVector3(const std::string& text)
{
    long double xyz[3] = {0, 0, 0};
    int n = 0;
    std::size_t start = 0;
    while (start <= text.size() && n < 3) {
        std::size_t colon = text.find(':', start);
        if (colon == std::string::npos)
            colon = text.size();
        const std::string piece = text.substr(start, colon - start);
        if (!piece.empty()) {
            long double v = 0;
            xyz[n++] = finiteNumber(piece, v) ? v : 0;
        }
        // When no colon is left this steps past the end of the text, which ends the loop.
        start = colon + 1;
    }
    return PlimoVector4(xyz[0], xyz[1], xyz[2], 1);
}
