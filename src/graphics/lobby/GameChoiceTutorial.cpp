// The game choice's first-access tutorial: welcome, progress, the pairs-or-single filter, choose a game.
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/LobbyParts.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/util/LastGamesPlayedManager.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "utils/CoreServices.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

void tutorialTrack(const std::string& name) {
    CoreServices::trackCustomEvent(name, pf::Map());
}

/// A part of the clip's current frame, or null.
pf::MovieClipPtr clipPart(const pf::MovieClipPtr& clip, const std::string& name) {
    return lobbyPart<pf::MovieClip>(clip, name);
}

void playLoops(const pf::MovieClipPtr& clip, int loops) {
    if (clip) AnimationPlayer::play(clip, 1, -1, 30, true, loops);
}

}  // namespace

// The flag decides. In every environment but "prod" the second argument is true, and in "prod" it
// is false.
bool GameChoiceScreen::tutorialEnabled() {
    return RemoteConfigFirebase::isConfEnabled("SHOW_TUTORIAL_FIRST_ACCESS",
                                               Entry::getEnviroment() != "prod");
}

void GameChoiceScreen::checkTutorial() {
    // Whoever has played a game here has seen the app, whatever the card offers of it.
    if (!tutorialEnabled() || !LastGamesPlayedManager::getLastGamesPlayed().empty()) return;
    // For a known user the key is written just before the hasKey test below, so that same call
    // already returns without opening anything.
    auto& store = Register::getInstance();
    // Somebody already known on this device has seen the app before.
    if (DIVUUser::getInstance()) store.setValue("first_access_tutorial", true);
    if (store.hasKey("first_access_tutorial") || store.hasKey("first_access_tutorial_playnow_frame")) return;
    // An empty tutorialFrame means no step was shown yet. Otherwise showTutorialStep left the next
    // step's label there, so a redraw after "bemVindo" opens at "progresso".
    showTutorial(tutorialFrame.empty() ? "bemVindo" : tutorialFrame);
}

// Builds the clip for the current orientation and adds it to the display list once its first step
// is written, so it never appears blank. A tutorial that is still open is closed first.
void GameChoiceScreen::showTutorial(const std::string& step) {
    if (tutorial) exitTutorial();
    tutorialLandscape_ = isLandscape();
    tutorial = pf::ClipLibrary::createAs<pf::MovieClip>(
        tutorialLandscape_ ? "TutorialPrimeiroAcessoLandscape" : "TutorialPrimeiroAcessoPortrait");
    if (!tutorial) return;
    tutorial->setName("tutorial");
    tutorialTrack("tutorial_app_begin");
    showTutorialStep(step);
    // An unknown step label makes showTutorialStep exit and reset the clip, so the pointer has to
    // be tested again before it is scaled and added.
    if (!tutorial) return;
    scaleObj(tutorial.get());
    addChild(tutorial);
}

// Moves the open clip to the frame labelled with the step, writes its texts and wires its buttons.
// A label outside the list ends the tutorial. Parts are looked up after the frame change because
// they differ from frame to frame.
void GameChoiceScreen::showTutorialStep(const std::string& step) {
    static const char* const steps[] = {"bemVindo", "progresso", "duplasOuIndividual", "escolhaJogo"};
    if (!tutorial) return;
    if (std::find(std::begin(steps), std::end(steps), step) == std::end(steps)) {
        exitTutorial();
        return;
    }
    // Drops the clicks and the pending fade of the step before. Visibility and alpha are then
    // restored because that fade may already have hidden the clip.
    tutorialOwner_.cancelAll();
    tutorial->setVisible(true);
    tutorial->setAlpha(1);
    tutorial->gotoAndStop(step);
    const bool land = tutorialLandscape_;
    ShellLayout::onClick(lobbyPart(tutorial, "exit"), tutorialOwner_, [this] { exitTutorial(true); });
    if (auto dialog = clipPart(tutorial, "selectGameDialog")) {
        ShellLayout::onClick(dialog, tutorialOwner_, [this] { exitTutorial(true); });
        // The text is written on the frame that shows it; the bubble's own frames keep it.
        dialog->gotoAndStop(10);
        setLobbyText(dialog, "selectGameText", ResourceBundle::get("firstAccessTutorialGameSelect"));
        if (filteredGamesWhileTutorial)
            dialog->gotoAndStop("final");
        else if (land)
            AnimationPlayer::play(dialog, {.initialFrame = 1, .lastFrame = 10, .gotoFrameOnEnd = 10});
        // Out of the way once read: faded and hidden, still open until the next game tap.
        std::weak_ptr<pf::MovieClip> weak = tutorial;
        // The callback holds the clip weakly: if the tutorial was closed within the five seconds,
        // lock gives null or the clip has no parent, and nothing is faded.
        tutorialOwner_.delayedCall(5.0, [weak] {
            auto t = weak.lock();
            if (!t || !t->parent()) return;
            pf::TweenVars vars;
            vars.onComplete = [weak] {
                if (auto faded = weak.lock()) faded->setVisible(false);
            };
            pf::Tween::to(*t, 0.3, {{"alpha", 0}}, vars);
        });
    }
    std::string next;
    if (step == "bemVindo") {
        setLobbyText(tutorial, "title", ResourceBundle::get("firstAccessTutorialTitle1"));
        setLobbyText(tutorial, "description", ResourceBundle::get("firstAccessTutorialDesc1"));
        playLoops(clipPart(tutorial, "bemVindoAnim"), 20);
        next = "progresso";
    } else if (step == "progresso") {
        setLobbyText(tutorial, "title", ResourceBundle::get("firstAccessTutorialTitle2"));
        setLobbyText(tutorial, "description", ResourceBundle::get("firstAccessTutorialDesc2"));
        playLoops(clipPart(tutorial, "progressoAnim"), 20);
        playLoops(clipPart(tutorial, "setaAnim"), 30);
        // With the filter flag off there is no pairs-or-single choice to explain, so that step is
        // skipped.
        next = filterFlagOn() ? "duplasOuIndividual" : "escolhaJogo";
    } else if (step == "duplasOuIndividual") {
        if (!land) {
            setLobbyText(tutorial, "title", ResourceBundle::get("firstAccessTutorialTitle3"));
            playLoops(clipPart(tutorial, "duplasOuIndividualAnim"), 1);
        }
        setLobbyText(tutorial, "description", ResourceBundle::get("firstAccessTutorialDesc3"));
        // The shift is added to the arrow's present x: an arrow at 200 goes to 320 in landscape
        // and to 300 in portrait.
        if (auto arrow = lobbyPart(tutorial, "setaAnim")) arrow->setX(arrow->x() + (land ? 120 : 100));
        if (land)
            if (auto second = lobbyPart(tutorial, "segundaSetaAnim")) second->setX(second->x() + 60);
        playLoops(clipPart(tutorial, "segundaSetaAnim"), 30);
        next = "escolhaJogo";
    } else {
        next = "escolhaJogo";  // the choose-a-game step stays
    }
    // Held across redraws: a redraw opens the tutorial at the step that comes next.
    tutorialFrame = next;
    if (auto nextButton = lobbyPart(tutorial, "bg")) {
        setLobbyText(tutorial, "btnText", ResourceBundle::get("next"));
        ShellLayout::onClick(nextButton, tutorialOwner_, [this, next] { showTutorialStep(next); });
    }
}

// Needs a non-null tutorial, which exitTutorial checks. The fade tween is killed before the
// pointer is reset, and the parent can be null when a step fails before showTutorial has added the
// clip.
void GameChoiceScreen::dropTutorialClip() {
    tutorialOwner_.cancelAll();
    pf::Tween::killTweensOf(*tutorial);
    if (tutorial->parent()) tutorial->parent()->removeChild(tutorial.get());
    tutorial.reset();
}

// Leaving by tap stores and saves the key that checkTutorial looks for, so the tutorial does not
// open again on later visits. The other way out records completion and leaves the store alone.
void GameChoiceScreen::exitTutorial(bool byTap) {
    if (!tutorial) return;
    dropTutorialClip();
    if (byTap) {
        tutorialTrack("tutorial_app_skip");
        auto& store = Register::getInstance();
        store.setValue("first_access_tutorial", true);
        store.save();
    } else {
        tutorialTrack("tutorial_app_complete");
    }
}

}  // namespace zt
