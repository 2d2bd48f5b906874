// The play-now screen's half of the first-access tutorial: training, playing online, the other rooms.
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "graphics/lobby/LobbyParts.h"
#include "graphics/lobby/LobbyText.h"
#include "graphics/lobby/PlayNowOverlay.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TextField.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// Names the step last shown. showTutorialStep writes it and showTutorial reads it, so a tutorial
// cut short resumes at the same step; exitTutorial leaves it stored.
constexpr const char* FRAME_KEY = "first_access_tutorial_playnow_frame";

void takeAway(const pf::MovieClipPtr& clip) {
    if (clip && clip->parent()) clip->parent()->removeChild(clip.get());
}

// Despite the name, a count above 1 makes the clip loop: the welcome animation passes 20 and the
// arrow 30. A layout without the clip is simply skipped.
void playOnce(const pf::MovieClipPtr& clip, int loops = 1) {
    if (clip) AnimationPlayer::play(clip, 1, -1, 30, loops > 1, loops);
}

}  // namespace

// The remote flag, which defaults to on outside "prod", and the game's own trait come first, so
// neither refusal touches the store. A signed-in user is no newcomer: the tutorial is marked as
// seen for them, and signing out later does not bring it up.
bool PlayNowOverlay::tutorialDue() const {
    if (!RemoteConfigFirebase::isConfEnabled("SHOW_TUTORIAL_FIRST_ACCESS", Entry::getEnviroment() != "prod"))
        return false;
    if (!GameTraits::of(gameKey).firstAccessTutorial) return false;
    auto& store = Register::getInstance();
    if (DIVUUser::getInstance()) {
        store.setValue("first_access_tutorial", true);
        return false;
    }
    return !store.getBoolean("first_access_tutorial");
}

void PlayNowOverlay::showTutorial() {
    // A tutorial still open (a return to this screen lays it out again) is closed as its own exit
    // closes it, which marks it seen.
    exitTutorial();
    tutorial = pf::ClipLibrary::createAs<pf::MovieClip>(isLandscape() ? "TutorialPrimeiroAcessoLandscape"
                                                                      : "TutorialPrimeiroAcessoPortrait");
    if (!tutorial) return;
    tutorial->setName("tutorial");
    // The new clip may be of the other orientation, so the button's resting place must be measured
    // again.
    tutorialButtonHome_.reset();
    const std::string stored = Register::getInstance().getString(FRAME_KEY);
    addChild(tutorial);
    // With nothing stored the tutorial starts at "treino"; "bemVindo" shows only when that name
    // was stored.
    showTutorialStep(stored.empty() ? "treino" : stored);
}

// Shows one step and hooks its button to the next. The last step's next name is empty and matches
// no row, so pressing the button on "outrasSalas" ends in exitTutorial; an unknown stored name
// ends there too.
void PlayNowOverlay::showTutorialStep(const std::string& step) {
    struct Step {
        const char* frame;
        const char* title;
        const char* text;
        const char* next;
    };
    static const Step steps[] = {
        {"bemVindo", "firstAccessTutorialTitle1", "firstAccessTutorialDesc1", "treino"},
        {"treino", "firstAccessTutorialTitle4", "firstAccessTutorialDesc4", "online"},
        {"online", "firstAccessTutorialTitle5", "firstAccessTutorialDesc5", "outrasSalas"},
        {"outrasSalas", "firstAccessTutorialTitle6", "firstAccessTutorialDesc6", ""},
    };
    const Step* found = nullptr;
    for (const auto& s : steps)
        if (step == s.frame) found = &s;
    if (!tutorial || !found) {
        exitTutorial();
        return;
    }
    // The handlers of the step before go first, or a press would run them beside the new ones.
    tutorialOwner_.cancelAll();
    tutorial->gotoAndStop(step);
    auto& store = Register::getInstance();
    // Saved as soon as the step shows, so leaving the app here resumes at this step.
    store.setValue(FRAME_KEY, step);
    store.save();
    ShellLayout::onClick(lobbyPart(tutorial, "exit"), tutorialOwner_, [this] { exitTutorial(); });
    setLobbyText(tutorial, "title", ResourceBundle::get(found->title));
    setLobbyText(tutorial, "description", ResourceBundle::get(found->text));
    setLobbyText(tutorial, "btnText", ResourceBundle::get("next"));
    const std::string next = found->next;
    auto button = lobbyPart(tutorial, "bg");
    ShellLayout::onClick(button, tutorialOwner_, [this, next] { showTutorialStep(next); });
    placeTutorialButton(button, lobbyPart(tutorial, "btnText"), step == "online");
    if (step == "bemVindo") {
        playOnce(lobbyPart<pf::MovieClip>(tutorial, "bemVindoAnim"), 20);
    } else if (step == "treino") {
        playOnce(lobbyPart<pf::MovieClip>(tutorial, "treinoAnim"));
        playOnce(lobbyPart<pf::MovieClip>(tutorial, "setaAnim"), 30);
    } else if (step == "online") {
        playOnce(lobbyPart<pf::MovieClip>(tutorial, "onlineAnim"));
    } else {
        playOnce(lobbyPart<pf::MovieClip>(tutorial, "outrasSalasAnim"));
    }
}

void PlayNowOverlay::placeTutorialButton(const pf::DisplayObjectPtr& button,
                                         const pf::DisplayObjectPtr& label, bool onlineStep) {
    if (!button) return;
    // Taken once per clip, before any move, since the online step shifts the button and later
    // steps must find the way back.
    if (!tutorialButtonHome_) tutorialButtonHome_ = std::pair(button->x(), button->y());
    // The online step's button stands at the card's right-hand corner, clear of its animation.
    const double x = onlineStep ? (isLandscape() ? 608 : 340) : tutorialButtonHome_->first;
    // The shift is relative so that the label keeps its offset from the button. With a home x of
    // 100 in landscape, the online step moves both by 508, and the step after it by -508.
    const double dx = x - button->x(), dy = tutorialButtonHome_->second - button->y();
    button->setX(button->x() + dx);
    button->setY(button->y() + dy);
    if (label) {
        label->setX(label->x() + dx);
        label->setY(label->y() + dy);
    }
}

// Does nothing without an open clip, so showTutorial can call it blindly. With one open, it sets
// the flag that makes tutorialDue answer false from then on.
void PlayNowOverlay::exitTutorial() {
    if (!tutorial) return;
    tutorialOwner_.cancelAll();
    tutorial->setVisible(false);
    takeAway(tutorial);
    tutorial.reset();
    auto& store = Register::getInstance();
    store.setValue("first_access_tutorial", true);
    store.save();
    // The bar the open tutorial held back.
    if (Entry::offlineMode) drawTopStatus();
}

}  // namespace zt
