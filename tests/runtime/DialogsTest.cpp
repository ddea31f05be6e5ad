// The dialog areas and the question-mark pointer on the title scene's overlays.

#include "ListenerFixture.h"

#include "BuildLogLines.h"

#include "../shapes/ProbeShape.h"
#include "gui/GUI.h"
#include "shapes/sdvMeshManager.h"

#include <OgreLogManager.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <fstream>

namespace {

// Drives the listener's dialog areas and question pointer and reads the outcome off the overlay
// elements: visibility, caption and pointer material, along with the listener's timers. Text
// reaches an area either directly or from a file. A question takes a longer path: a probe shape
// lies across the line of sight, checkQuestionMark stores its file and turns the pointer, and
// startQuestioning shows that file in the middle area. Because an area stays open until it is
// cleared, tests that show several texts clear it in between.
class Dialogs : public ListenerTest {
protected:
    void SetUp() override
    {
        frame(0);
        listener->sdvStartup();
    }
    // A shape whose collision outline crosses the line of sight at x.
    ProbeShape* questionShape(const std::string& name, float x, const std::string& file)
    {
        auto* shape = new ProbeShape(name);
        // The first edge goes from z = -1 to z = 1 at x and so crosses there; the second stays at
        // z = 1 and does not. An edge closing the outline would cross at x + 0.5, so for a shape
        // ahead x remains the nearest crossing.
        shape->collisionOutline = {{x, 0, -1, 1}, {x, 0, 1, 1}, {x + 1, 0, 1, 1}};
        shape->questionFile = file;
        meshManager->add(shape, name, true);
        return shape;
    }
};

} // namespace

TEST_F(Dialogs, ATextIsShownAtOnceAndClearedWithItsArea)
{
    listener->showInDialog("uno|dos", listener->topDialogText, listener->topDialogArea);
    EXPECT_TRUE(listener->topDialogArea->isVisible());
    EXPECT_EQ(listener->topDialogText->getCaption().asUTF8(), "uno\ndos");
    EXPECT_FLOAT_EQ(listener->topDialogTimer, -1) << "showing does not touch the timer";
    listener->clearDialog(listener->topDialogText, listener->topDialogArea);
    EXPECT_FALSE(listener->topDialogArea->isVisible());
    EXPECT_EQ(listener->topDialogText->getCaption().asUTF8(), "");
}

TEST_F(Dialogs, AFileIsShownWithItsLineEndsDroppedAndAMissingOneShowsNothing)
{
    const std::string path = testing::TempDir() + "/question.txt";
    std::ofstream(path) << "two\nwords\n";
    listener->showInDialogFile(path, listener->middleDialogText, listener->middleDialogArea);
    EXPECT_EQ(listener->middleDialogText->getCaption().asUTF8(), "twowords");

    // Hides the area the first file opened; without this the visibility check at the end would say
    // nothing about the missing file.
    listener->clearDialog(listener->middleDialogText, listener->middleDialogArea);
    testing::internal::CaptureStdout();
    listener->showInDialogFile(testing::TempDir() + "/missing.txt", listener->middleDialogText,
                               listener->middleDialogArea);
    // The trace is printed even when the file cannot be read, and the exact comparison fails on
    // any further output.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nINDIALOG");
    EXPECT_FALSE(listener->middleDialogArea->isVisible());
}

// Whatever the bytes of a file, the engine takes the caption: UTF-8 as it
// stands, anything else as Latin-1, the cut on a character boundary.
TEST_F(Dialogs, AFileOfAnyBytesReachesTheAreaAsUtf8)
{
    const std::string path = testing::TempDir() + "/greeting.txt";
    // Fillers that end just short of the 2999-byte limit. After 2998 letters a two-byte character
    // would end at byte 3000, so it is dropped whole; after 2997 it ends exactly at 2999 and
    // stays, while a four-byte one would end at 3001 and goes.
    const std::string x2997(2997, 'x'), x2998(2998, 'x');
    // Some literals are split after a hex escape because a following letter such as the c of
    // "calo" is itself a hex digit and would be read into the escape. The 3100-byte row shows that
    // the limit counts bytes of the file, not of the caption: 2999 of them remain and become 5998
    // bytes of UTF-8.
    const struct {
        const char* name;
        std::string bytes;
        std::string shown; // UTF-8
    } cases[] = {
        {"Latin-1 accents", "Bienvenido al Z\xF3" "calo. Caf\xE9 y m\xE1s.", "Bienvenido al Zócalo. Café y más."},
        {"UTF-8 accents", "Bienvenido al Zócalo. Café y más.", "Bienvenido al Zócalo. Café y más."},
        {"Latin-1 with bars and line ends", "Ca\xF1\xF3n|adi\xF3s\r\n", "Cañón\nadiós"},
        {"a cut inside a two-byte character", x2998 + "é fin", x2998},
        {"a two-byte character ending at the cut", x2997 + "é fin", x2997 + "é"},
        {"a cut inside a four-byte character", x2997 + "\U0001F600", x2997},
        {"Latin-1 past the cut, a byte a character", std::string(3100, '\xE9'), [] {
             std::string s;
             for (int i = 0; i < 2999; ++i)
                 s += "é";
             return s;
         }()},
        {"an overlong slash", "a\xC0\xAF" "b", "a\u00C0\u00AF" "b"},
        {"an overlong three-byte form", "\xE0\x80\xAF", "\u00E0\u0080\u00AF"},
        {"a stray continuation byte", "Caf\xA9", "Caf\u00A9"},
        {"a character cut short by the end of the file", "caf\xC3", "caf\u00C3"},
        {"a surrogate half", "\xED\xA0\x80", "\u00ED\u00A0\u0080"},
    };
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        // The previous row left the area open, so it is cleared to make the visibility check
        // belong to this row.
        listener->clearDialog(listener->middleDialogText, listener->middleDialogArea);
        ASSERT_NO_THROW(listener->showInDialogFile(path, listener->middleDialogText, listener->middleDialogArea))
            << c.name;
        EXPECT_TRUE(listener->middleDialogArea->isVisible()) << c.name;
        EXPECT_EQ(listener->middleDialogText->getCaption().asUTF8(), c.shown) << c.name;
    }
}

namespace {

// A text element that refuses every caption but the empty one, as the
// engine's string refuses bytes it cannot read.
class RefusingText : public Ogre::TextAreaOverlayElement {
public:
    RefusingText() : Ogre::TextAreaOverlayElement("refusingText") {}
    void setCaption(const Ogre::DisplayString& text) override
    {
        // The empty caption still reaches the base class, so the element can be emptied; the
        // message thrown here is the one expected at the end of the log line.
        if (!text.empty())
            throw Ogre::UTFString::invalid_data("bad UTF-8 continuation byte");
        Ogre::TextAreaOverlayElement::setCaption(text);
    }
};

} // namespace

TEST_F(Dialogs, ACaptionTheEngineRefusesIsLoggedAndTheAreaShowsWithoutIt)
{
    // Stands in for the area's own text element while the area itself is the real one, so the two
    // can be checked apart: the area opens although its text was refused.
    RefusingText text;
    BuildLogLines logged("the dialog text");
    Ogre::LogManager::getSingleton().getDefaultLog()->addListener(&logged);
    ASSERT_NO_THROW(listener->showInDialog("Hola", &text, listener->middleDialogArea));
    // The log holds a pointer to this local listener, so it has to be taken off before the test
    // ends.
    Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(&logged);
    EXPECT_TRUE(listener->middleDialogArea->isVisible());
    EXPECT_EQ(text.getCaption().asUTF8(), "");
    EXPECT_EQ(logged.lines, std::vector<std::string>{"the dialog text could not be shown: bad UTF-8 continuation byte"});
}

TEST_F(Dialogs, TheFirstShapeAheadWithAQuestionTurnsThePointerAndAClickShowsItsFile)
{
    const std::string first = testing::TempDir() + "/first.txt";
    std::ofstream(first) << "first question";
    // The nearest shape of the four, but with no question file, so it must be passed over.
    auto* noFile = questionShape("noFile", 1, "");
    (void)noFile;
    questionShape("far", 7, "far.txt");
    // The order of adding decides, not the distance: this shape at 3 wins over the next one at 2
    // because it comes earlier in the list.
    questionShape("firstAhead", 3, first);
    questionShape("secondAhead", 2, "second.txt");

    listener->checkQuestionMark();
    EXPECT_TRUE(listener->questionPointerOn);
    EXPECT_EQ(listener->questionFile, first);
    EXPECT_EQ(listener->overlayGui->pointer->getMaterialName(), "sdv/questionPointer");

    listener->startQuestioning();
    EXPECT_TRUE(listener->middleDialogArea->isVisible());
    EXPECT_EQ(listener->middleDialogText->getCaption().asUTF8(), "first question");
    EXPECT_FLOAT_EQ(listener->middleDialogTimer, 13);
    // Plays the part of time gone by, so that a restart to 13 can be told from a timer left alone.
    listener->middleDialogTimer = 4;
    listener->startQuestioning();
    EXPECT_FLOAT_EQ(listener->middleDialogTimer, 13) << "a second click restarts the 13 seconds";

    listener->endQuestionMark();
    EXPECT_FALSE(listener->questionPointerOn);
    EXPECT_EQ(listener->questionFile, "");
    EXPECT_EQ(listener->overlayGui->pointer->getMaterialName(), "sdv/mousePointer");
}

TEST_F(Dialogs, NothingAheadKeepsTheOrdinaryPointerAndAClickDoesNothing)
{
    // The whole outline lies behind the viewer, from x = -3 to -2.
    questionShape("behind", -3, "behind.txt");
    // A crossing at exactly 5 is already out of reach.
    questionShape("beyond", 5, "beyond.txt");
    listener->checkQuestionMark();
    EXPECT_FALSE(listener->questionPointerOn);
    EXPECT_EQ(listener->questionFile, "");
    // No file has been stored, so the click has nothing to show and the area stays hidden.
    listener->startQuestioning();
    EXPECT_FALSE(listener->middleDialogArea->isVisible());
}
