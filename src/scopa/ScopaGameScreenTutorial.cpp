/*
 * Runs the guided overlay on top of a match: one clip whose frames are the steps, with a separate
 * block of frames for each screen layout. Opening it places the clip, wires the exit and next
 * buttons and fills in the first step; next then moves on one frame and refreshes position,
 * button, text and picture. The last step and the exit button both end in closeTutorial. The
 * shared pointer to the clip doubles as the open flag, so the steps that work on the clip do
 * nothing while it is null.
 */
#include "game/DIVUUser.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "scopa/ScopaClips.h"
#include "scopa/ScopaGameScreen.h"
#include "scopa/system/ScopaSystem.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

// ---------------------------------------------------------------------- the guided first match

int ScopaGameScreen::getTutorialFrameOffset() const {
    // The result is the first frame of the layout's block: landscape starts at 1, portrait at 14,
    // and the ultra-wide block for a passport user at 27.
    if (landscape()) return 1;
    auto user = DIVUUser::getInstance();
    return Screen::isUltraWide() && user && user->passportUser() ? 27 : 14;
}

void ScopaGameScreen::maybeShowTutorial() {
    // Only the exact string "true" opens the overlay; it is also the default passed for the key.
    if (enableTutorial && !tutorial &&
        RemoteConfigFirebase::getString("SHOW_SCOPA_TUTORIAL", "true") == "true")
        showTutorial();
}

void ScopaGameScreen::showTutorial() {
    if (!enableTutorial || tutorial) return;
    tutorial = ScopaClips::tutorialScopa(landscape());
    tutorial->gotoAndStop(getTutorialFrameOffset());
    guiLayer->addChild(tutorial);
    // The exit button's own Y has to be read before adjustTutorialY runs, because that method
    // writes the button's position from this value.
    if (auto exit = tutorial->getChildByName("exit")) tutorialExitY_ = exit->y();
    adjustTutorialY();
    if (auto exit = tutorial->getChildByName("exit"))
        exit->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event& e) { exitTutorial(&e); }, owner());
    auto background = tutorial->getChild<pf::MovieClip>("background");
    if (!background) return;
    // On a tall upright screen without adverts the backdrop covers the whole height.
    const double maxH = Screen::getMaxH(), baseH = Screen::getBaseH();
    // With a base height of 1000, a maximum of 1200 stretches the backdrop by 1.2, while 1032
    // still leaves it unscaled.
    if (!landscape() && !hasAds() && maxH > baseH + 32) background->setScaleY(maxH / baseH);
    // Touches outside the overlay's buttons reach the table: the match goes on beneath it.
    background->setMouseEnabled(false);
    background->setMouseChildren(false);
    tutorial->setMouseEnabled(false);
    background->setAlpha(0);
    pf::Tween::to(*background, 0.5, {{"alpha", 1}}, {.owner = owner()});
    if (auto next = tutorial->getChildByName("realButton"))
        next->addEventListener(
            pf::MouseEvent::CLICK,
            [this](pf::Event& e) {
                e.stopPropagation();
                nextTutorialFrame();
            },
            owner());
    updateTutorialButton();
    setTutorialTexts();
    animateTutorial();
    sendInitTutorialEvent();
}

void ScopaGameScreen::animateTutorial() {
    if (!tutorial) return;
    // The step's picture loops for as long as it is on the screen.
    for (const char* name : {"char", "deck", "trinca", "possib", "same", "interroga", "goodgame"})
        if (auto picture = tutorial->getChild<pf::MovieClip>(name)) {
            AnimationPlayer::Options o;
            o.playInLoop = true;
            o.clearNotVisible = true;
            AnimationPlayer::play(picture, o);
        }
}

void ScopaGameScreen::setTutorialTexts() {
    if (!tutorial) return;
    // Steps count from 1 within the block: frame 20 with offset 14 is step 7 and takes the text
    // "tutorialScopa7".
    const int step = tutorial->currentFrame() - getTutorialFrameOffset() + 1;
    if (auto msg = tutorial->getChild<pf::TextField>("msg"))
        msg->setHtmlText(getString("tutorialScopa" + std::to_string(step)));
    if (auto next = tutorial->getChild<pf::MovieClip>("realButton"))
        setText("btnText", getString("next"), next.get());
}

void ScopaGameScreen::updateTutorialButton() {
    auto marker = tutorial ? tutorial->getChildByName("bg") : nullptr;
    auto next = tutorial ? tutorial->getChildByName("realButton") : nullptr;
    if (!marker || !next) return;
    // The marker only supplies the position for the button on this frame, so it is hidden and the
    // button is moved onto it.
    marker->setVisible(false);
    next->setX(marker->x());
    next->setY(marker->y());
    next->setVisible(true);
}

void ScopaGameScreen::adjustTutorialY() {
    if (!tutorial || orientation() != "portrait_ads") return;
    // Steps 1, 2, 7 and 10 of the portrait block stand higher; the exit button keeps its place.
    const int frame = tutorial->currentFrame();
    const bool high = frame == 14 || frame == 15 || frame == 20 || frame == 23;
    // The two shifts cancel out for the exit button: with a stored Y of 40 it moves to 140 inside
    // a clip raised by 100, and so still appears at 40.
    tutorial->setY(high ? -100 : 0);
    if (auto exit = tutorial->getChildByName("exit")) exit->setY(tutorialExitY_ + (high ? 100 : 0));
}

void ScopaGameScreen::nextTutorialFrame() {
    if (!tutorial) return;
    const std::string label = tutorial->currentFrameLabel();
    // These labels end the blocks, so the overlay must close here; one frame further would run out
    // of the block, as landscape's 13 steps are followed by portrait's first frame, 14.
    if (label == "land13" || label == "port13" || label == "port13-ultra") {
        closeTutorial(false);
        return;
    }
    // The frame has to change first, since the calls below read the current frame or look up the
    // children it holds.
    tutorial->gotoAndStop(tutorial->currentFrame() + 1);
    adjustTutorialY();
    updateTutorialButton();
    setTutorialTexts();
    animateTutorial();
}

void ScopaGameScreen::closeTutorial(bool isFromSkipButton) {
    if (!tutorial) return;
    if (isFromSkipButton)
        sendSkipTutorialEvent();
    else
        sendCompleteTutorialEvent();
    if (tutorial->parent()) tutorial->parent()->removeChild(tutorial.get());
    if (auto next = tutorial->getChildByName("realButton")) next->removeEventListeners(pf::MouseEvent::CLICK);
    // Clearing the flag keeps both maybeShowTutorial and showTutorial from opening the overlay
    // again on this screen.
    enableTutorial = false;
    ScopaSystem::tutorialEnded(gameType, ScopaFacts::fromApp());
    tutorial.reset();
}

void ScopaGameScreen::exitTutorial(pf::Event* e) {
    closeTutorial(true);
    GameScreen::exitTutorial(e);
}

}  // namespace zt
