// The dialog areas and the question-mark pointer on the title scene's overlays.

#include "ListenerFixture.h"

#include "../shapes/ProbeShape.h"
#include "gui/GUI.h"
#include "shapes/sdvMeshManager.h"

#include <Overlay/OgreOverlayContainer.h>

#include <fstream>

namespace {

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

    listener->clearDialog(listener->middleDialogText, listener->middleDialogArea);
    testing::internal::CaptureStdout();
    listener->showInDialogFile(testing::TempDir() + "/missing.txt", listener->middleDialogText,
                               listener->middleDialogArea);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nINDIALOG");
    EXPECT_FALSE(listener->middleDialogArea->isVisible());
}

TEST_F(Dialogs, TheFirstShapeAheadWithAQuestionTurnsThePointerAndAClickShowsItsFile)
{
    const std::string first = testing::TempDir() + "/first.txt";
    std::ofstream(first) << "first question";
    auto* noFile = questionShape("noFile", 1, "");
    (void)noFile;
    questionShape("far", 7, "far.txt");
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
    questionShape("behind", -3, "behind.txt");
    questionShape("beyond", 5, "beyond.txt");
    listener->checkQuestionMark();
    EXPECT_FALSE(listener->questionPointerOn);
    EXPECT_EQ(listener->questionFile, "");
    listener->startQuestioning();
    EXPECT_FALSE(listener->middleDialogArea->isVisible());
}
