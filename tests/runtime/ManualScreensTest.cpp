// The manual and the help screen.

#include "ListenerFixture.h"

#include <OgreRectangle2D.h>
#include <OgreRenderQueue.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

TEST_F(ListenerTest, TwoHiddenScreensMadeOnceOverTheMiddleOfTheView)
{
    frame(0);
    listener->createManual();
    Ogre::SceneNode* manual = listener->manualNode;
    Ogre::SceneNode* help = listener->helpScreenNode;
    ASSERT_NE(manual, nullptr);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(manual->getName(), "manualNode");
    EXPECT_EQ(help->getName(), "regendematNode");
    // Both the unchanged pointer and the count of root children matter: a repeated call that built
    // new nodes would show in one or the other.
    listener->createManual();
    EXPECT_EQ(listener->manualNode, manual) << "a second call does nothing";
    EXPECT_EQ(scene()->getRootSceneNode()->numChildren(), 4u) << "sdvNode, PlayerCamNode and the two screens";

    const struct {
        Ogre::SceneNode* node;
        const char* material;
        // Ogre draws an object only in views whose visibility mask shares a bit with these flags.
        // The help screen is limited to bit 1, while the manual keeps the engine's default.
        Ogre::uint32 flags;
    } screens[] = {
        {manual, "Sondravela/manualito", Ogre::MovableObject::getDefaultVisibilityFlags()},
        {help, "Sondravela/regendemat", 1},
    };
    for (const auto& s : screens) {
        ASSERT_EQ(s.node->numAttachedObjects(), 1u);
        auto* screen = static_cast<Ogre::Rectangle2D*>(s.node->getAttachedObject(0));
        EXPECT_EQ(screen->getMaterial()->getName(), s.material);
        EXPECT_EQ(screen->getRenderQueueGroup(), Ogre::RENDER_QUEUE_OVERLAY);
        EXPECT_EQ(screen->getVisibilityFlags(), s.flags) << s.material;
        EXPECT_FALSE(screen->getCastShadows());
        EXPECT_FALSE(screen->isVisible()) << "hidden at first";
        // The rectangle is placed in screen coordinates but culled by its world box, so a huge box
        // keeps it drawn wherever the camera looks.
        EXPECT_EQ(screen->getBoundingBox().getMaximum(), Ogre::Vector3(100000, 100000, 100000));
    }
}
