/*
 * Runs the guided first hand of Sueca as one clip whose frame, text and buttons change with the
 * step number kept in the table. A turn shown by the table opens the clip; each tap on the next
 * button moves to another step, rewires the buttons and runs that step's action. Some actions hide
 * the clip and let the engine's bots play, and the clip returns at the user's turn or once the
 * first trick has been held. Leaving settles whatever the lesson was holding back, so that the
 * hand goes on as an ordinary one.
 */
#include "sueca/SuecaTutorial.h"

#include "avatar/Avatar.h"
#include "game/DIVUUser.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/tween/Tween.h"
#include "savegame/SaveGame.h"
#include "sueca/SuecaGameScreen.h"
#include "sueca/SuecaTutorialClips.h"
#include "sueca/system/SuecaSystem.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// One past the 19 texts: reaching it ends the lesson, so it needs no frame and no text.
constexpr int LAST_STEP = 20;
constexpr double BOT_RELEASE_S = 1;
constexpr double HELD_TRICK_SHOWN_S = 1;
constexpr double ARROW_GAP = 8;

/// A step's animation: which clip, at how many frames a second, and the pause between its passes.
struct SuecaStepAnimation {
    int step;
    const char* clip;
    int fps;
    int pauseMs;
};

// Clip names must match the children placed on that step's frame. A pass of `power` has 30 frames,
// so at 20 a second it lasts 1.5 s, followed by a pause of 3 s.
constexpr SuecaStepAnimation STEP_ANIMATIONS[] = {{1, "character", 30, 0},
                                                  {2, "character2", 30, 0},
                                                  {6, "power", 20, 3000},
                                                  {7, "stronger", 30, 0},
                                                  {19, "character3", 30, 0}};
constexpr int ANIMATION_PASSES = 20;

/// Each step's text, steps 1 to 19.
constexpr const char* STEP_TEXTS[] = {
    "tutorialSueca1",  "tutorialSueca2",  "tutorialSueca3",  "tutorialSueca4",  "tutorialSueca5",
    "tutorialSueca6",  "tutorialSueca7",  "tutorialSueca8",  "tutorialSueca9",  "tutorialSueca10",
    "tutorialSueca11", "tutorialSueca12", "tutorialSueca13", "tutorialSueca14", "tutorialSueca15",
    "tutorialSueca16", "tutorialSueca17", "tutorialSueca18", "tutorialSueca19"};

}  // namespace

SuecaTutorial::SuecaTutorial(SuecaGameScreen& table) : table_(table) {}

SuecaTutorial::~SuecaTutorial() {
    if (player_) player_->clear(true, false);
}

// Frames that come before the current layout's step 1, in blocks of 19. Step 6 upright on an
// ordinary screen with the pass is frame 76 + 6 = 82. It is worked out afresh at each step.
int SuecaTutorial::layoutOffset() const {
    if (table_.isLandscape()) return 0;
    auto user = DIVUUser::getInstance();
    const bool pass = user && user->passportUser();
    if (Screen::isPortraitUltraWide()) return pass ? 38 : 19;
    return pass ? 76 : 57;
}

// ---------------------------------------------------------------------- opening and the steps

void SuecaTutorial::turnShown(const std::string& seat) {
    if (!enableTutorial) return;
    if (!clip_) {
        showTutorial();
        return;
    }
    const int step = table_.tutorialStep;
    // Steps 8 and 11 hid the clip to let the cards move; the user's turn means that play has come
    // round, so the lesson can speak again.
    if (seat == table_.myPlayerPos && (step == 8 || step == 11)) continueTutorial();
}

void SuecaTutorial::showTutorial() {
    if (!enableTutorial || clip_) return;
    if (table_.menuModern && table_.menuModern->isOpen()) table_.menuModern->openOrCloseMenu();
    // If the clip can't be opened, the step, the saves and the table are left untouched.
    if (!clip_.open("TutorialSueca")) return;
    table_.tutorialStep = 1;
    clip_.goTo(layoutOffset() + 1);
    clip_.setText("msg", ResourceBundle::get(STEP_TEXTS[0]));
    table_.sendInitTutorialEvent();
    // An open confirmation dialog would stand over the lesson.
    if (Screen::co && Screen::co->parent()) Screen::co->parent()->removeChild(Screen::co.get());
    Screen::co.reset();
    if (table_.guiLayer) clip_.showOn(*table_.guiLayer, clip_.frame());
    wire();
    runStepAction(1);
    startAnimation(1);
    // The lesson is no game to come back to.
    table_.canSave = false;
    SaveGame::deleteAllSavesFromGametype(table_.gameType);
}

// Called again after each change of frame, as the next button is untapped before the move and its
// label and place must be set anew. Stopping the event keeps a tap on the lesson from bubbling up
// to the layers that hold it.
void SuecaTutorial::wire() {
    const pf::OwnerRef owner = table_.owner();
    clip_.tap("realButton", owner, [this](pf::Event& e) {
        e.stopPropagation();
        nextTutorialFrame();
    });
    clip_.tap("exit", owner, [this](pf::Event& e) {
        e.stopPropagation();
        exitTutorial();
    });
    clip_.setText("btnText", ResourceBundle::get("next"));
    // The label never takes a tap, so the button beneath it does.
    clip_.passTaps("btnText");
    placeNextButton();
}

// The button is drawn at the clip's origin and only `bg` knows its place in the layout, so it is
// moved there and the empty mark hidden. Without this it would stand in the clip's corner.
void SuecaTutorial::placeNextButton() {
    auto mark = clip_.child("bg");
    auto button = clip_.child("realButton");
    if (!mark || !button) return;
    mark->setVisible(false);
    button->setX(mark->x());
    button->setY(mark->y());
}

void SuecaTutorial::continueTutorial() {
    if (!clip_) return;
    if (table_.guiLayer) clip_.putOn(*table_.guiLayer);
    clip_.show();
}

void SuecaTutorial::nextTutorialFrame() {
    if (!clip_) return;
    // The old handler goes first, since wire() adds a new one below.
    clip_.untap("realButton");
    table_.hideErrorMessage();
    const int step = table_.tutorialStep + 1;
    if (step >= LAST_STEP) {
        // The step is stored before leaving, because exitTutorial() chooses by it what is still to
        // be settled.
        table_.tutorialStep = step;
        exitTutorial();
        return;
    }
    clip_.goTo(layoutOffset() + step);
    table_.tutorialStep = step;
    clip_.setText("msg", ResourceBundle::get(STEP_TEXTS[step - 1]));
    wire();
    runStepAction(step);
    startAnimation(step);
}

void SuecaTutorial::runStepAction(int step) {
    auto& engine = table_.engine;
    switch (step) {
        case 1: {
            // The arrow over the user's picture.
            removeArrow();
            auto avatar = table_.getSeatAvatar(table_.myPlayerPos);
            arrow_ = SuecaTutorialClips::arrow();
            if (avatar && table_.guiLayer) {
                // Bounds are taken in the GUI layer's coordinates, as the arrow becomes its child.
                // A picture at x 20, 80 wide, with its top at y 500 puts the arrow at 60, 492.
                const pf::Rectangle b = avatar->getBounds(table_.guiLayer.get());
                arrow_->setX(b.x + b.width / 2);
                arrow_->setY(b.y - ARROW_GAP);
                table_.guiLayer->addChild(arrow_);
                arrow_->play();
            }
            break;
        }
        case 2:
            removeArrow();
            break;
        case 5:
        case 8:
            // North's forced ace (the engine locks the bots again after it), then East's card.
            clip_.hide();
            if (engine) engine->lockBotPlays = false;
            releaseBotsLater();
            break;
        case 9:
            // West plays from the engine's own chain after the user's card; the trick is then held.
            clip_.hide();
            if (engine) engine->lockBotPlays = false;
            break;
        case 11:
            clip_.hide();
            if (engine) engine->lockBotPlays = false;
            collectHeldTrick();
            break;
        default:
            break;
    }
}

void SuecaTutorial::releaseBotsLater() {
    // Outside the queue: the bots play once the picture has had a moment.
    table_.owner().delayedCall(BOT_RELEASE_S, [this] {
        // Looked up when the call fires, not when it is set: within that second the turn may have
        // passed to the user, for whom no bot may play.
        auto& engine = table_.engine;
        if (engine && engine->currentPlayer != table_.myPlayerPos) engine->botPlay();
    });
}

void SuecaTutorial::startAnimation(int step) {
    if (player_) player_->clear(true, false);
    player_.reset();
    for (const auto& a : STEP_ANIMATIONS) {
        if (a.step != step) continue;
        auto clip = std::dynamic_pointer_cast<pf::MovieClip>(clip_.child(a.clip));
        // The animated clips stand on a single frame each, so one without a parent is not on show
        // and gets no player.
        if (!clip || !clip->parent()) return;
        AnimationPlayer::Options o;
        o.animationFPS = a.fps;
        o.playInLoop = true;
        o.loops = ANIMATION_PASSES;
        o.timeBetweenLoops = a.pauseMs;
        player_ = AnimationPlayer::play(clip, o);
        return;
    }
}

// ---------------------------------------------------------------------- the held first trick

bool SuecaTutorial::holdsTrick(const std::string& winner, int theirPoints, int ourPoints) {
    // Holds one trick at most: `trickWasHeld_` stays set after the trick is collected. Any other
    // trick returns false and leaves the stored winner and points alone.
    if (!enableTutorial || table_.tutorialStep != 9 || trickWasHeld_) return false;
    trickWasHeld_ = true;
    tutorialPos = winner;
    heldTheirPoints = theirPoints;
    heldOurPoints = ourPoints;
    // Queued on the table's timeline, so the second starts after the animations already waiting
    // there.
    table_.getAnimTimeline()->append(pf::Tween::delayedCall(
        HELD_TRICK_SHOWN_S, [this] { continueTutorial(); }, {.owner = table_.owner()}));
    return true;
}

void SuecaTutorial::collectHeldTrick() {
    if (tutorialPos.empty()) return;
    // Copied and cleared before endTurn(), so the trick can't be collected twice; an empty
    // `tutorialPos` means nothing is held.
    const std::string winner = tutorialPos;
    tutorialPos.clear();
    // Collected as the trick would have been, and the engine's next trick starts with its winner.
    table_.endTurn(winner, heldTheirPoints, heldOurPoints);
    auto& engine = table_.engine;
    if (engine && !engine->winnerPlayerTutorial.empty()) {
        const std::string next = engine->winnerPlayerTutorial;
        engine->winnerPlayerTutorial.clear();
        engine->nextRound(next);
    }
}

// ---------------------------------------------------------------------- leaving

void SuecaTutorial::exitTutorial() {
    // Cleared first, so that turns and tricks set off by the calls below neither reopen the lesson
    // nor get held.
    enableTutorial = false;
    removeArrow();
    if (player_) player_->clear(true, false);
    player_.reset();
    clip_.untapAll();
    clip_.close();
    auto& engine = table_.engine;
    if (engine) {
        engine->tutorial = false;
        engine->lockBotPlays = false;
    }
    const int step = table_.tutorialStep;
    // The first trick can be waiting only at these two steps, as step 11 collects it. Collecting
    // also starts the next round, so the bot is not asked to play here as well.
    if (step == 9 || step == 10) {
        collectHeldTrick();
    } else if (engine && engine->currentPlayer != table_.myPlayerPos) {
        // A bot the lesson was holding plays now.
        engine->botPlay();
    }
    // The qualified name calls the base class's version directly, whatever the table overrides.
    table_.GameScreen::exitTutorial();
}

void SuecaTutorial::removeArrow() {
    if (arrow_ && arrow_->parent()) arrow_->parent()->removeChild(arrow_.get());
    arrow_.reset();
}

}  // namespace zt
