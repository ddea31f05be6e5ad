// The three dialog areas (top, middle, corner) and the question-mark pointer.

#include "runtime/sdvListener.h"

#include "gui/GUI.h"
#include "runtime/dialogText.h"
#include "runtime/frameRules.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/sdvShape.h"

#include <OgreLogManager.h>
#include <OgreResourceGroupManager.h>
#include <Overlay/OgreOverlayContainer.h>

#include <cstdio>
#include <exception>

// The area is shown before the caption is set, and it stays shown if setting it fails. The caption
// is the text after dialogCaption has cut it to the limit and turned "|" into line breaks. No
// timer is started here; a caller that wants the text to go away sets one.
void sdvListener::showInDialog(const std::string& text, Ogre::OverlayElement* textElement,
                               Ogre::OverlayContainer* area)
{
    area->show();
    const std::string caption = dialogCaption(text);
    try {
        textElement->setCaption(caption);
    } catch (const std::exception& e) {
        // The area shows empty and the run goes on.
        Ogre::LogManager::getSingleton().logMessage(std::string("the dialog text could not be shown: ") + e.what());
        textElement->setCaption("");
    }
}

void sdvListener::showInDialogFile(const std::string& path, Ogre::OverlayElement* textElement,
                                   Ogre::OverlayContainer* area)
{
    auto& log = Ogre::LogManager::getSingleton();
    std::printf("\nINDIALOG");
    log.logMessage("INDIALOG");
    std::string contents;
    // A file that cannot be opened leaves the area and its text as they were.
    if (!readDialogFile(path, contents))
        return;
    std::printf("\nREAD");
    log.logMessage("READ");
    std::printf("\nSHOWN");
    log.logMessage("SHOWN");
    showInDialog(contents, textElement, area);
}

// Leaves the area's timer alone.
void sdvListener::clearDialog(Ogre::OverlayElement* textElement, Ogre::OverlayContainer* area)
{
    area->hide();
    textElement->setCaption("");
}

void sdvListener::countDownDialogs()
{
    // The timer is held by reference, so the const temporaries in the loop below still stand for
    // the listener's own members and not for copies.
    struct Area {
        float& timer;
        Ogre::OverlayElement* text;
        Ogre::OverlayContainer* area;
    };
    // The timer is handled before the area is tested, so a missing area does not keep its timer
    // from being counted.
    for (const Area& a : {Area{topDialogTimer, topDialogText, topDialogArea},
                          Area{middleDialogTimer, middleDialogText, middleDialogArea},
                          Area{cornerDialogTimer, cornerDialogText, cornerDialogArea}})
        if (dialogTimerRunsOut(a.timer, frameTime) && a.area)
            clearDialog(a.text, a.area);
}

// Looks along the line of sight for the first shape with a question file
// whose outline crosses it within questionRange.
void sdvListener::checkQuestionMark()
{
    // The order of the list decides, not the distance: with two outlines in sight the earlier
    // shape wins, even if it is farther away.
    for (sdvShape* shape : meshManager->shapes) {
        const std::vector<Ogre::Vector4>& outline = shape->shownOutline();
        if (outline.empty() || shape->questionFile.empty())
            continue;
        // The modulo closes the outline: four points give the edges 0-1, 1-2, 2-3 and 3-0. A
        // single point is paired with itself, and both ends on the same side never count as a
        // crossing.
        for (std::size_t j = 0; j < outline.size(); ++j) {
            if (edgeCrossesLineOfSight(outline[j], outline[(j + 1) % outline.size()], questionRange)) {
                Ogre::LogManager::getSingleton().logMessage("Found!");
                Ogre::LogManager::getSingleton().logMessage("Amazing!");
                startQuestionMark(shape->questionFile);
                return;
            }
        }
    }
    // Reached only when no outline crossed the line of sight.
    endQuestionMark();
}

// May be called again while the pointer is already on. The pointer's material changes only on the
// switch from off to on, but the file is replaced each time, so looking from one shape straight to
// another picks up the new text.
void sdvListener::startQuestionMark(const std::string& file)
{
    Ogre::LogManager::getSingleton().logMessage("HEY!");
    if (!questionPointerOn) {
        questionPointerOn = true;
        if (overlayGui && overlayGui->pointer)
            overlayGui->pointer->setMaterialName("sdv/questionPointer",
                                                 Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    }
    questionFile = file;
}

// The counterpart of startQuestionMark: the mouse pointer comes back only if the question pointer
// was on, while the file name is cleared in either case.
void sdvListener::endQuestionMark()
{
    if (questionPointerOn) {
        Ogre::LogManager::getSingleton().logMessage("NAY!");
        questionPointerOn = false;
        if (overlayGui && overlayGui->pointer)
            overlayGui->pointer->setMaterialName("sdv/mousePointer",
                                                 Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    }
    questionFile.clear();
}

// Opens the text of the shape that the last checkQuestionMark found; without one it does nothing.
void sdvListener::startQuestioning()
{
    if (!questionPointerOn || questionFile.empty())
        return;
    middleDialogArea->setMaterialName("sdv/yellowAnuncio", Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    showInDialogFile(questionFile, middleDialogText, middleDialogArea);
    // Counted down with frameTime in countDownDialogs, which clears the middle area when it runs
    // out. Asking again starts the 13 over.
    middleDialogTimer = 13;
}
