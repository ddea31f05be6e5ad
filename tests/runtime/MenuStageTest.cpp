// The menu stage: the resource list, the loader for at least a second, the
// title scene behind it, and the first world frame that ends the loader.

#include "ListenerFixture.h"

#include "gui/Window.h"
#include "shapes/sdvMeshManager.h"

#include <OgreCamera.h>
#include <OgreResourceGroupManager.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>

TEST_F(ListenerTest, LoaderStaysForASecondOfFramesThenTheTitleSceneIsSetUpBehindIt)
{
    // A frame of zero length does the setup without using up any of the loader's second.
    ASSERT_TRUE(frame(0));
    EXPECT_TRUE(Ogre::ResourceGroupManager::getSingleton().isResourceGroupInitialised("SONDRAVELARES"));
    EXPECT_TRUE(Ogre::ResourceGroupManager::getSingleton().isResourceGroupInitialised("Custom"));
    ASSERT_NE(overlay("LoadAll"), nullptr);
    EXPECT_TRUE(overlay("LoadAll")->isVisible());
    ASSERT_NE(listener->loaderPanel, nullptr);
    EXPECT_EQ(listener->loaderPanel->getName(), "LoadOver/allBeforeLoader");
    EXPECT_EQ(listener->loaderAnimation->getName(), "LoadOver/allBeforeLoader/allBeforeLoader128");
    EXPECT_TRUE(listener->loaderPanel->isVisible());

    // Three frames of 0.3 s make 0.9 s, so the stage must still be 1 after each of them and the
    // title scene must not exist.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(frame(0.3f));
        EXPECT_EQ(listener->menuStage, 1) << "after " << 0.3 * (i + 1) << " s";
        EXPECT_EQ(overlay("TopAnuncio"), nullptr) << "no title scene yet";
    }
    ASSERT_TRUE(frame(0.1f)); // 1.0 s: the countdown ends in this call
    // Stage 0 is the world stage. The call that switches to it does not run a world frame itself,
    // which is why firstFrame is still set and the journal empty.
    EXPECT_EQ(listener->menuStage, 0);
    EXPECT_TRUE(listener->firstFrame);
    EXPECT_NE(overlay("TopAnuncio"), nullptr) << "the title scene is set up in the same call";
    EXPECT_TRUE(listener->loaderPanel->isVisible()) << "the loader covers it until the first world frame ends";
    EXPECT_TRUE(journal.empty()) << "no world frame yet";

    // The first world frame reports its setup on standard output, so the capture has to begin
    // before that frame.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(frame(0.02f));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(listener->loaderPanel->isVisible());
    EXPECT_FALSE(listener->firstFrame);
    EXPECT_NE(out.find("FOVY->"), std::string::npos) << out;
    EXPECT_NE(out.find("\nGOT THE FLOOR\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\nINDIALOG\nREAD\nSHOWN"), std::string::npos) << out;
    EXPECT_EQ(meshManager->camera, camera);
    EXPECT_NE(listener->compassNode, nullptr);
    EXPECT_NE(listener->heliPivotNode, nullptr);
    EXPECT_NE(listener->heliCameraNode, nullptr);
    ASSERT_NE(listener->floorTexture, nullptr);
    // The request is raised and served within one frame, so it must already be cleared here.
    EXPECT_FALSE(listener->footprintRequest) << "the footprint map was built by the same frame";
}

TEST_F(ListenerTest, TheFirstWorldFrameShowsTheGreetingAndMovesThePanel)
{
    reachWorld();
    EXPECT_TRUE(listener->middleDialogArea->isVisible());
    EXPECT_EQ(listener->middleDialogArea->getMaterialName(), "sdv/yellowAnuncio");
    // rfind with position 0 tests only whether the caption begins with this text; what follows the
    // greeting's first lines is left open.
    EXPECT_EQ(listener->middleDialogText->getCaption().asUTF8().rfind("Welcome to KleinWalk.\n\n", 0), 0u)
        << listener->middleDialogText->getCaption().asUTF8();
    // The value is 12.98: the world frame that sets the timer to 13 also lowers it by its own 0.02
    // s.
    EXPECT_FLOAT_EQ(listener->middleDialogTimer, 13 - 0.02f) << "set first, then counted down by the same frame";
    EXPECT_EQ(listener->guiWindow->x, 20u);
    EXPECT_EQ(listener->guiWindow->y, 20u);
    EXPECT_FLOAT_EQ(listener->guiWindow->panel->getLeft(), 20);
    ASSERT_NE(listener->heightText, nullptr);
    // The start world asks for the raised eye, which this first frame grants.
    EXPECT_EQ(listener->heightText->getCaption().asUTF8(), "5 mts");
}

TEST_F(ListenerTest, AnyOtherStageEndsTheRun)
{
    // Stages 0 and 1 are the world and the loader. With 2 the frame returns false, which ends the
    // run, and the empty journal shows that no world frame was started.
    listener->menuStage = 2;
    EXPECT_FALSE(frame(0.02f));
    EXPECT_TRUE(journal.empty());
}
