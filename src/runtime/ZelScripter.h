#pragma once
// The reader of interaction scripts: a plain text file of lines "CCCC text",
// CCCC four digits naming the action. Lines that do not start with four
// digits are comments. The interpreter (scriptInterpreter.cpp) takes one
// action at a time with nextAction().

#include "geometry/PlimoVector4.h"

#include <string>
#include <vector>

// One action of an interaction script.
struct _ZelScriptAction {
    int code = 0;
    std::string text;
    PlimoVector4 position; // world units, before scaling by mu
    float value = 1.0f;    // duration
};

class ZelScripter {
public:
    // At most this many characters of a line are read; the rest of a longer
    // line is dropped and the reading goes on with the next line.
    static constexpr std::size_t kLineLength = 248;

    ZelScripter() = default;

    // False when the file cannot be opened (the lists stay as they were) or
    // when no line was accepted (the lists are empty).
    bool parse(const std::string& path);
    // Strips leading blanks and tabs of every text but those of code 31.
    void clean();
    // The value rule: "<number> <text of two or more characters>".
    bool reparse();
    // The action at the cursor; past the last line an action of code 0.
    _ZelScriptAction nextAction();

    // Reads the lines of any stream of text (parse's body; tests feed it).
    bool parseText(const std::string& text);

    int cursor = 0;
    std::vector<int> codes;
    std::vector<std::string> texts;
    std::vector<float> values;
};

// "x:y:z" in world units; empty pieces are skipped, missing ones and pieces
// that are not finite numbers count 0.
PlimoVector4 stringToVector3(const std::string& text);
