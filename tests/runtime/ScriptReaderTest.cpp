// The script reader's rules, one line of script text per case.

#include "runtime/ZelScripter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Runs script text through ZelScripter and checks both what it stores and what it hands out.
// parseText fills the parallel lists codes, texts and values, one item for each accepted line, and
// nextAction then walks them with cursor, turning an item into an action. The table covers the
// rules for a single line through its first action; the tests after it cover long lines, the end
// of the script and a file that cannot be opened.
struct ReaderCase {
    const char* label;
    std::string script;
    // False when no line is accepted; the code lists must then be empty.
    bool parses;
    int code;            // of the first action
    std::string text;    // of the first accepted line (the reader's list)
    // Stays 1 unless the line has a leading number that counts as a value: "0012 3 1:0:0" gives 3
    // and leaves "1:0:0" as the text.
    float value;
    PlimoVector4 position; // of the first action, for codes 0 to 29
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReaderCase; without it a failure would print the raw bytes of the case.
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.label; }

const std::string kLong = std::string(300, 'x');

// A refused value stays in the text and so reaches the position: "-3 1:0:0" splits at the colons
// into "-3 1", "0" and "0", and the first piece reads as -3. The sixty nines are refused as too
// large for a float.
const ReaderCase kCases[] = {
    {"FourDigitsAndTheFifthDropped", "0090 UGLY\n", true, 90, "UGLY", 1, {}},
    {"AnySeparatorIsDropped", "0090xUGLY\n", true, 90, "UGLY", 1, {}},
    {"ThreeDigitsAreSkipped", "009 UGLY\n", false, 0, "", 1, {}},
    {"CommentsAreSkipped", "// only a comment\n\n", false, 0, "", 1, {}},
    {"QuestionLinesAreDropped", "0090 ?UGLY\n0090 TRUA\n", true, 90, "TRUA", 1, {}},
    {"LeadingBlanksAndTabsAreStripped", "0090  \t UGLY\n", true, 90, "UGLY", 1, {}},
    {"Code31KeepsItsBlanks", "0031   said\n", true, 31, "  said", 1, {}},
    {"AValueAndItsText", "0012 3 1:0:0\n", true, 12, "1:0:0", 3, {1, 0, 0}},
    {"NoBlankNoValue", "0010 1:0:0\n", true, 10, "1:0:0", 1, {1, 0, 0}},
    {"OneCharacterAfterTheBlankIsNoValue", "0080 7 x\n", true, 80, "7 x", 1, {}},
    {"ANegativeTokenIsNoValue", "0012 -3 1:0:0\n", true, 12, "-3 1:0:0", 1, {-3, 0, 0}},
    {"APointAloneIsNoNumber", "0012 . 1:0:0\n", true, 12, ". 1:0:0", 1, {}},
    {"AnOverflowingTokenIsNoNumber", "0080 " + std::string(60, '9') + " xy\n", true, 80,
     std::string(60, '9') + " xy", 1, {}},
    {"NonFinitePiecesCountZero", "0010 inf:2:nan\n", true, 10, "inf:2:nan", 1, {0, 2, 0}},
    {"MissingPiecesCountZero", "0010 1:2\n", true, 10, "1:2", 1, {1, 2, 0}},
    {"EmptyPiecesAreSkipped", "0010 ::1::2:3\n", true, 10, "::1::2:3", 1, {1, 2, 3}},
    {"FourDigitsAloneGiveAnEmptyText", "0013\n", true, 13, "", 1, {}},
    {"ACarriageReturnStays", "0090 TRUA\r\n", true, 90, "TRUA\r", 1, {}},
};

class ReaderTable : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderTable, ReadsTheLineByItsRules)
{
    const ReaderCase& c = GetParam();
    ZelScripter reader;
    ASSERT_EQ(reader.parseText(c.script), c.parses);
    // Leaves before the at(0) calls, which would throw on empty lists.
    if (!c.parses) {
        EXPECT_TRUE(reader.codes.empty());
        return;
    }
    EXPECT_EQ(reader.texts.at(0), c.text);
    EXPECT_FLOAT_EQ(reader.values.at(0), c.value);
    const _ZelScriptAction a = reader.nextAction();
    EXPECT_EQ(a.code, c.code);
    // From code 30 up the position is not compared, so those rows leave it as {}.
    if (c.code <= 29) {
        EXPECT_EQ(a.position.x, c.position.x);
        EXPECT_EQ(a.position.y, c.position.y);
        EXPECT_EQ(a.position.z, c.position.z);
    }
}

// The labels become test names, so each must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Lines, ReaderTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ScriptReader, ALongLineIsCutAndTheReadingGoesOn)
{
    ZelScripter reader;
    ASSERT_TRUE(reader.parseText("0031 " + kLong + "\n0090 TRUA\n"));
    ASSERT_EQ(reader.codes.size(), 2u);
    // The limit covers the whole line: four digits and the separator take 5 characters and the
    // text gets the rest. What is cut off must not spill into the next line, which still reads as
    // 0090.
    EXPECT_EQ(reader.texts[0].size(), ZelScripter::kLineLength - 5);
    EXPECT_EQ(reader.texts[1], "TRUA");
}

TEST(ScriptReader, ActionsCarryTheirTextsByCodeAndPastTheEndCode0)
{
    ZelScripter reader;
    ASSERT_TRUE(reader.parseText("0050 anything\n0070 shown\n0014 hidden\n"));
    // Code 50 ignores the text of its line and gives a fixed one, 70 passes its own on, and 14
    // gives none.
    EXPECT_EQ(reader.nextAction().text, "SDV-MOVEFLOOR100");
    EXPECT_EQ(reader.nextAction().text, "shown");
    EXPECT_EQ(reader.nextAction().text, "");
    EXPECT_EQ(reader.cursor, 3);
    // Reading past the end can be repeated: it gives code 0 and leaves the cursor at 3.
    EXPECT_EQ(reader.nextAction().code, 0);
    EXPECT_EQ(reader.cursor, 3);
}

TEST(ScriptReader, AFileThatCannotBeOpenedKeepsTheLists)
{
    ZelScripter reader;
    // Fills the lists first, so that the failed parse has something it could wrongly clear.
    ASSERT_TRUE(reader.parseText("0090 TRUA\n"));
    EXPECT_FALSE(reader.parse("/nonexistent/kleinwalk/script.txt"));
    EXPECT_EQ(reader.codes.size(), 1u);
}

} // namespace
