// The dialog areas' text rules and the question-mark edge test.

#include "runtime/dialogText.h"

#include <gtest/gtest.h>

#include <fstream>

// Pins down three plain rules with no engine fixture: how raw text becomes a caption, how a dialog
// file is read into a string, and when an edge counts as crossing the line of sight. Several tests
// walk a table of named rows and print the row's name on failure, so a new case is usually one
// more row. Reading and captioning are separate steps: readDialogFile keeps bars and line ends,
// and dialogCaption turns the first into breaks and drops the second.
TEST(DialogCaption, BarsBreakLinesAndFileLineEndsAreDropped)
{
    const struct {
        const char* name;
        std::string text;
        std::string shown;
    } cases[] = {
        {"a bar breaks the line", "Hola|mundo", "Hola\nmundo"},
        {"line ends run the words together", "Hola\nmundo\r\n", "Holamundo"},
        {"a lone carriage return is dropped", "a\rb", "ab"},
        {"two bars give an empty line", "a||b", "a\n\nb"},
        {"empty stays empty", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dialogCaption(c.text), c.shown) << c.name;
}

TEST(DialogCaption, ShowsAtMost2999Characters)
{
    EXPECT_EQ(dialogCaption(std::string(2999, 'x')).size(), 2999u);
    EXPECT_EQ(dialogCaption(std::string(5000, 'x')), std::string(2999, 'x'));
    // The limit counts the bytes of the text as given: what lies beyond it is not looked at.
    EXPECT_EQ(dialogCaption(std::string(2999, 'x') + "|tail"), std::string(2999, 'x'));
    // With 2998 letters the bar is byte 2999, the last inside the limit, so it still becomes a
    // line break; "tail" starts at byte 3000 and is cut.
    EXPECT_EQ(dialogCaption(std::string(2998, 'x') + "|tail"), std::string(2998, 'x') + "\n");
}

TEST(DialogCaption, TellsUtf8FromOtherBytesAtTheEdgesOfEachForm)
{
    // Rows sit on both sides of a limit: E0 A0 80 is the lowest three-byte form, while E0 9F BF
    // would stand for U+07FF, which fits in two bytes, and is refused. Testing just the lead and
    // continuation bits would let the overlong and surrogate rows through.
    const struct {
        const char* name;
        std::string bytes;
        bool utf8;
    } cases[] = {
        {"plain ASCII", "Hola|mundo", true},
        {"two bytes, lowest", "\xC2\x80", true},
        {"two bytes, overlong lead C1", "\xC1\xBF", false},
        {"three bytes, lowest", "\xE0\xA0\x80", true},
        {"three bytes, overlong", "\xE0\x9F\xBF", false},
        {"last before the surrogates", "\xED\x9F\xBF", true},
        {"a surrogate half", "\xED\xA0\x80", false},
        {"four bytes, lowest", "\xF0\x90\x80\x80", true},
        {"four bytes, overlong", "\xF0\x8F\xBF\xBF", false},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", true},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
        {"lead F5", "\xF5\x80\x80\x80", false},
        {"a stray continuation byte", "a\x80", false},
        {"a character cut short by the end", "caf\xC3", false},
        {"a character cut short by ASCII", "\xE2\x82" "a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isUtf8(c.bytes), c.utf8) << c.name;
}

TEST(DialogFile, WholeFileOfLongLinesAndAMissingFile)
{
    const std::string path = testing::TempDir() + "/dialog.txt";
    // Longer than the caption's 2999 bytes, so a read that applied the caption's cut would fail
    // the comparison below.
    const std::string longLine(4500, 'y');
    std::ofstream(path) << "uno\ndos|" << longLine << "\n";
    std::string contents;
    ASSERT_TRUE(readDialogFile(path, contents));
    EXPECT_EQ(contents, "uno\ndos|" + longLine + "\n");
    EXPECT_EQ(dialogCaption(contents).substr(0, 8), "unodos\ny");

    contents = "old";
    EXPECT_FALSE(readDialogFile(testing::TempDir() + "/no-such-dialog.txt", contents));
}

TEST(DialogFile, NulBytesAreDroppedAndTheRestOfTheLineKept)
{
    const std::string path = testing::TempDir() + "/dialog-nul.txt";
    // Each text with a NUL inside is built with its length, since a bare literal would end at the
    // first NUL.
    const struct {
        const char* name;
        std::string bytes;
        std::string contents;
    } cases[] = {
        {"inside a line", std::string("Hola\0 mundo\nadios\n", 18), "Hola mundo\nadios\n"},
        {"first and last byte", std::string("\0a|b\0", 5), "a|b"},
        {"several in a row", std::string("x\0\0\0y\r\n", 7), "xy\r\n"},
        {"past a long piece", std::string(2500, 'z') + std::string("\0tail", 5), std::string(2500, 'z') + "tail"},
        {"nothing but NUL", std::string(3, '\0'), ""},
    };
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary) << c.bytes;
        // The old text makes the row of nothing but NUL meaningful: an empty result there shows
        // that the contents are replaced, not added to.
        std::string contents = "old";
        ASSERT_TRUE(readDialogFile(path, contents)) << c.name;
        EXPECT_EQ(contents, c.contents) << c.name;
    }
}

TEST(QuestionMark, EdgeCrossingsAlongTheLineOfSight)
{
    const float range = 5;
    // The line of sight runs from the origin along +x. An edge counts when its ends lie on
    // different sides of z = 0 and it meets z = 0 strictly between 0.01 and the range. From (1, z
    // -1) to (7, z 1) the meeting point is x = 4, inside 5, though one end is not.
    const struct {
        const char* name;
        Ogre::Vector4 a, b;
        bool hit;
    } cases[] = {
        {"crossing 2 ahead", {2, 0, -1, 1}, {2, 0, 1, 1}, true},
        {"either end first", {2, 0, 1, 1}, {2, 0, -1, 1}, true},
        {"slanted edge meets z = 0 at 3", {2, 0, -1, 1}, {4, 0, 1, 1}, true},
        {"exactly at the range is out", {5, 0, -1, 1}, {5, 0, 1, 1}, false},
        {"exactly at 0.01 is out", {0.01f, 0, -1, 1}, {0.01f, 0, 1, 1}, false},
        {"behind the viewer", {-2, 0, -1, 1}, {-2, 0, 1, 1}, false},
        {"both ends beyond the range", {6, 0, -1, 1}, {7, 0, 1, 1}, false},
        {"one end beyond, crossing inside", {1, 0, -1, 1}, {7, 0, 1, 1}, true},
        {"not crossing: both ahead in z", {2, 0, 1, 1}, {3, 0, 2, 1}, false},
        {"not crossing: both behind in z", {2, 0, -1, 1}, {3, 0, -2, 1}, false},
        {"touching z = 0 counts as the z >= 0 side", {2, 0, 0, 1}, {2, 0, -1, 1}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(edgeCrossesLineOfSight(c.a, c.b, range), c.hit) << c.name;
}
