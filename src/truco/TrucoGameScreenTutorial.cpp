// The Truco table's tutorial overlay and the bots' chat reactions.
#include "game/DIVUUser.h"
#include "graphics/table/TableReopen.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "truco/TrucoGameScreen.h"
#include "truco/offline/TrucoGame.h"

namespace zt {

namespace {

// Pages of the overlay (1 to 22 within each copy) that carry rules of their own.
constexpr int PAGE_FACES = 1;
constexpr int PAGE_WANT_LEARN = 2;
constexpr int PAGE_PLAY_CARD = 7;
constexpr int PAGE_ROUND_WINNER = 9;
constexpr int PAGE_ASK_TRUCO = 12;
constexpr int PAGE_HIDE_CARD = 13;
constexpr int PAGE_MORE_POINTS = 14;
constexpr int PAGE_OPPONENT_ASKS = 15;
constexpr int PAGE_RAISE = 16;
constexpr int PAGE_ELEVEN_RULES = 17;
constexpr int PAGE_YOUR_ELEVEN = 19;
// Entry page when the overlay opens for the iron hand alone. In the full tutorial it is never left
// on display: applyTutorialPage hides it and moves on to page 21.
constexpr int PAGE_IRON_HAND = 20;
constexpr int PAGE_END = 21;

/// The user's team must have more than this to see page 14 again.
constexpr int MORE_POINTS_TO_GO_ON = 3;

// A missing user counts as having no passport, so callers need no null check of their own.
bool hasPassport() {
    auto user = DIVUUser::getInstance();
    return user && user->passportUser();
}

/// A portrait screen whose usable height exceeds the design height by more than 120.
bool tallScreen() {
    return Screen::isUltraWide() && Screen::getMaxH() - Screen::getBaseH() > 120;
}

}  // namespace

void TrucoGameScreen::addTutorialMethods(pf::MethodTable& t) {
    t.add("setShowTutorial", &TrucoGameScreen::setShowTutorial)
        .add("attemptReactionTrump", &TrucoGameScreen::attemptReactionTrump);
}

// ================================================================ the bots' reactions

const std::vector<std::string>& TrucoGameScreen::oppReactionsZap() {
    // Built once and returned by reference. The three entries are also the first three of
    // oppReactionsTrump, which adds two more.
    static const std::vector<std::string> r = {"/reactiongnomad", "/reactionfacepalm", "/reactioncry"};
    return r;
}

const std::vector<std::string>& TrucoGameScreen::oppReactionsTrump() {
    static const std::vector<std::string> r = {"/reactiongnomad", "/reactionfacepalm", "/reactioncry",
                                               "/reactionfrank", "/reactionangry"};
    return r;
}

const std::vector<std::string>& TrucoGameScreen::partnerReactionsZap() {
    static const std::vector<std::string> r = {"/reactionblinkat", "/reactionwonkawins", "/reactionwitch",
                                               "/reactionlove",    "/reactiongrinch",    "/reactionconfeti"};
    return r;
}

const std::vector<std::string>& TrucoGameScreen::partnerReactionsTrump() {
    static const std::vector<std::string> r = {"/reactionblinkat", "/reactionwonkawins", "/reactionwitch",
                                               "/reactionlove",    "/reactiongrinch",    "/reactionconfeti",
                                               "/reactionrich"};
    return r;
}

const std::vector<std::string>& TrucoGameScreen::userRunsFromTruco() {
    static const std::vector<std::string> r = {"/reactionwitch", "/reactionduck", "/reactiongrinch",
                                               "/reactionwonkawins", "/reactionconfeti"};
    return r;
}

// Passes a single list, while the trump and zap reactions pass two, the opponents' first and the
// partner's second.
void TrucoGameScreen::attemptReactionRun() {
    owner().delayedCall(2, [this] { chat().attemptReaction(userRunsFromTruco()); });
}

void TrucoGameScreen::attemptReactionTrump() {
    owner().delayedCall(2, [this] { chat().attemptReaction(oppReactionsTrump(), partnerReactionsTrump()); });
}

void TrucoGameScreen::attemptReactionZap() {
    owner().delayedCall(2, [this] { chat().attemptReaction(oppReactionsZap(), partnerReactionsZap()); });
}

// ================================================================ opening the overlay

std::string TrucoGameScreen::tutorialSymbol(const std::string& type) {
    // The comparison is made on the lowered key, so the names below must stay in lower case.
    const std::string g = TableText::lowerKey(type);
    if (g == "trucomano") return "TutorialTrucoPaulistaMano";
    if (g == "trucomineiro") return "TutorialTrucoMineiro";
    if (g == "trucomineiromano") return "TutorialTrucoMineiroMano";
    // "truco", and the Spanish table, which has no overlay of its own.
    return "TutorialTrucoPaulista";
}

// Copies count from 1. Landscape is tested first and ignores both the height and the passport,
// which only choose among the four portrait copies.
int TrucoGameScreen::tutorialCopy() const {
    if (isLandscape()) return 2;
    if (tallScreen()) return hasPassport() ? 3 : 1;
    return hasPassport() ? 5 : 4;
}

void TrucoGameScreen::initTutorialScreen() {
    tutorial.open(tutorialSymbol(gameType));
    needContinueTutorial = false;
}

void TrucoGameScreen::refreshTutorialControls() {
    if (!tutorial) return;
    translateTexts(tutorial.clip().get());
    // Each page has its own leave control: bound whenever a page shows.
    tutorial.tap("exit", owner(), [this](pf::Event& e) { exitTutorial(&e); });
}

// May be called on every turn: the overlay is created only when there is none, and otherwise just
// has its texts and exit control refreshed. Nothing happens while tutorialEnabled is false.
void TrucoGameScreen::showTutorial(bool needShowIronHand) {
    if (!tutorialEnabled) return;
    if (!tutorial) {
        initTutorialScreen();
        // Frames before the chosen copy. For copy 4 that is 22 * 3 = 66, so the faces page is
        // frame 67 and the iron hand page frame 86.
        const int first = TUTORIAL_PAGES * (tutorialCopy() - 1);
        openTutorialOverlay(first + (needShowIronHand ? PAGE_IRON_HAND : PAGE_FACES));
        // applyTutorialPage runs only after a step, so the controls of the opening page have to be
        // bound here.
        if (needShowIronHand) {
            tutorial.passTaps("buttonNextTitle");
            tutorial.tap("buttonNext", owner(), [this](pf::Event&) { continueTutorial(); });
        } else {
            tutorial.tap("frenchCardSelected", owner(),
                         [this](pf::Event& e) { changeCardsToFrenchCards(&e); });
            tutorial.tap("spanishCardSelected", owner(),
                         [this](pf::Event& e) { changeCardsToSpanishCards(&e); });
        }
        // Holds until page 12, 16 or 19 is reached or the tutorial closes; page 15 sets it again
        // in between.
        isTrucoButtonBlockedForTutorial = true;
    }
    refreshTutorialControls();
}

void TrucoGameScreen::showTutorialTrucoEspanhol() {
    if (!tutorialEnabled) return;
    if (!tutorial) {
        tutorial.open(tutorialSymbol("trucoespanhol"));
        needContinueTutorial = false;
        // The Spanish overlay's copies are 24 pages long; it has no steps of its own.
        int start = 25;
        // Landscape keeps 25, the first page of the second copy (24 + 1). As frames are set
        // directly here, the 22-page arithmetic of showTutorial does not apply.
        if (!isLandscape()) start = tallScreen() ? (hasPassport() ? 59 : 1) : (hasPassport() ? 97 : 73);
        openTutorialOverlay(start);
        isPlayButtonBlocked = true;
    }
    refreshTutorialControls();
}

void TrucoGameScreen::showIronHandTutorial() {
    // showTutorial returns at once while this is false, as it is after an earlier tutorial has
    // ended.
    tutorialEnabled = true;
    showTutorial(true);
}

// Both kinds of overlay open through here, so the start event is sent once per opening and not on
// later refreshes.
void TrucoGameScreen::openTutorialOverlay(int frame) {
    tutorial.showOn(*guiLayer, frame);
    sendInitTutorialEvent();
}

// ================================================================ stepping

void TrucoGameScreen::nextTutorialFrame() {
    if (!tutorial) return;
    // Tested before stepping, because the copies lie one after another: from frame 22 the next
    // frame would be 23, page 1 of the copy for another layout.
    if (tutorialPage(tutorial.frame()) == TUTORIAL_PAGES) {
        // The last page: the overlay is kept off the display, so that none opens again here.
        tutorial.detach();
        TrucoGame::tutorialEnded(gameType);
        tutorialEnabled = false;
        return;
    }
    tutorial.nextFrame();
    refreshTutorialControls();
    // The iron hand lesson is the single page 20, so arriving at page 21 ends it. The full
    // tutorial goes on below and uses page 21 as its closing page.
    if (needShowIronHandTutorial && tutorialPage(tutorial.frame()) == PAGE_END) {
        tutorial.detach();
        TrucoGame::tutorialIronHandEnded();
        needShowIronHandTutorial = false;
        return;
    }
    // Shown before the page rules run, since some pages hide the overlay again until the game
    // catches up. The reverse order would undo that.
    tutorial.show();
    applyTutorialPage();
}

void TrucoGameScreen::applyTutorialPage() {
    switch (tutorialPage(tutorial.frame())) {
        // These pages speak of something that must first happen at the table. They stay hidden
        // until tutorialOnUserTurn shows them, page 14 only once the score is high enough.
        case PAGE_ROUND_WINNER:
        case PAGE_ELEVEN_RULES:
        case PAGE_MORE_POINTS:
            tutorial.hide();
            break;
        case PAGE_ASK_TRUCO:
        case PAGE_RAISE:
            isTrucoButtonBlockedForTutorial = false;
            break;
        // Waits for tutorialOnCallTimer or the user's next turn, whichever shows it first. The
        // truco button is blocked meanwhile, so that the call is left to the bots.
        case PAGE_OPPONENT_ASKS:
            tutorial.hide();
            waintingBotAskTrucoTutorial = true;
            isTrucoButtonBlockedForTutorial = true;
            break;
        // The flag stops tutorialOnUserTurn from showing this page on an ordinary turn, which it
        // would do for pages hidden without one.
        case PAGE_YOUR_ELEVEN:
            tutorial.hide();
            waitingIronHandHappenTutorial = true;
            isTrucoButtonBlockedForTutorial = false;
            break;
        // Steps the clip directly instead of through nextTutorialFrame, which would show the
        // overlay again. From here on, running is refused and the end of the game is held.
        case PAGE_IRON_HAND:
            // Straight on to the end page, which waits hidden for the end of the game.
            tutorial.hide();
            tutorial.nextFrame();
            refreshTutorialControls();
            waintingPlayerWinTutorial = true;
            break;
        default:
            break;
    }
    // The frame is read again because the switch may have moved it from 20 to 21; the lookups
    // below must work on the page that is now current.
    if (tutorialPage(tutorial.frame()) == PAGE_WANT_LEARN) {
        tutorial.passTaps("labelNo");
        tutorial.passTaps("labelYes");
        tutorial.tap("buttonNo", owner(), [this](pf::Event& e) { exitTutorial(&e); });
        tutorial.tap("buttonYes", owner(), [this](pf::Event&) { continueTutorial(); });
        return;
    }
    if (tutorial.child("buttonNextTitle")) {
        tutorial.passTaps("buttonNextTitle");
        tutorial.tap("buttonNext", owner(), [this](pf::Event&) { continueTutorial(); });
    }
    // Keeps the card order picture in line with the faces chosen on page 1: frame 1 for French
    // cards, 2 for Spanish.
    if (auto order = tutorial.childAs<pf::MovieClip>("cardsPowerOrder"))
        order->gotoAndStop(isFrechCardSelected ? 1 : 2);
    if (auto manilha = tutorial.childAs<pf::MovieClip>("animacaoManilha"))
        if (auto clip = manilha->getChild<pf::MovieClip>("manilha"))
            if (auto text = clip->getChild<pf::TextField>("manilhaText"))
                text->setText(getString("manilhaTutorialTruco"));
}

// The pair of yes and no buttons marks the question page. Their handlers come off before the step,
// while that page is still the current one.
void TrucoGameScreen::continueTutorial() {
    if (tutorial.child("buttonNo") && tutorial.child("buttonYes")) {
        tutorial.untap("buttonNo");
        tutorial.untap("buttonYes");
    }
    nextTutorialFrame();
}

// ================================================================ what the other concerns tell

void TrucoGameScreen::tutorialOnUserTurn() {
    if (isEspanhol())
        showTutorialTrucoEspanhol();
    else
        showTutorial();
    // Set when the user did what pages 7, 12 or 13 asked. For example, a card played on page 7
    // hides the overlay, and the next turn steps it to page 8.
    if (tutorial && needContinueTutorial) {
        needContinueTutorial = false;
        nextTutorialFrame();
    }
    // Runs after the step above, which may itself have hidden the new page. Going from 13 to 14,
    // the overlay reappears in the same turn with 4 points but stays hidden with 3.
    if (tutorial && !tutorial.visible()) {
        if (tutorialPage(tutorial.frame()) == PAGE_MORE_POINTS) {
            if (teamScores[0] > MORE_POINTS_TO_GO_ON) tutorial.show();
        } else if (!waitingIronHandHappenTutorial && !waintingPlayerWinTutorial) {
            tutorial.show();
        }
    } else if (needShowIronHandTutorial && isInIronHand()) {
        showIronHandTutorial();
    }
}

void TrucoGameScreen::tutorialTrucoButtonPressed() {
    if (!tutorial) return;
    const int page = tutorialPage(tutorial.frame());
    // Asking hides page 12 and leaves the step to the next turn, whereas raising on page 16 steps
    // at once, to page 17, which hides itself.
    if (page == PAGE_ASK_TRUCO) {
        tutorial.hide();
        needContinueTutorial = true;
    } else if (page == PAGE_RAISE) {
        nextTutorialFrame();
        isTrucoButtonBlockedForTutorial = false;
    }
}

void TrucoGameScreen::tutorialOnCardPlayed() {
    if (!tutorial) return;
    const int page = tutorialPage(tutorial.frame());
    // Only these two pages wait for a card; plays made on other pages leave the overlay as it is.
    if (page == PAGE_PLAY_CARD || page == PAGE_HIDE_CARD) {
        tutorial.hide();
        needContinueTutorial = true;
    }
}

// True means the play is refused and the user has already been told why.
bool TrucoGameScreen::tutorialRefusesHiddenPlay() {
    if (!tutorial) return false;
    errorMessage("tutorialTrucoHideHandAlert");
    return true;
}

void TrucoGameScreen::tutorialOnCallTimer() {
    if (!waintingBotAskTrucoTutorial) return;
    // Cleared first, so later timer calls do not bring the overlay back.
    waintingBotAskTrucoTutorial = false;
    tutorial.show();
}

// Running is refused only in the final wait, after page 20, when the tutorial needs the hand
// played out to reach its end page.
bool TrucoGameScreen::tutorialRefusesRun() {
    if (!tutorial || !waintingPlayerWinTutorial) return false;
    errorMessage("tutorialTrucoSelectAcceptAlert");
    return true;
}

// True while the end page still has to be read; the game's end then waits for that page's next
// control.
bool TrucoGameScreen::tutorialHoldsEndGame() {
    if (!tutorial || !waintingPlayerWinTutorial) return false;
    tutorial.show();
    if (!tutorial.onTable()) tutorial.putOn(*guiLayer);
    // The end page's next control now closes the tutorial, as completed.
    tutorial.tap("buttonNext", owner(), [this](pf::Event& e) { closeTutorial(&e); });
    return true;
}

// ================================================================ leaving and closing

void TrucoGameScreen::exitTutorial(pf::Event* e) {
    // closeTutorial replaces this table, so a reference is held to keep the object alive for the
    // base class call that follows.
    auto keep = self();
    closeTutorial(nullptr);
    GameScreen::exitTutorial(e);
}

// The pointer serves only as a flag: an event reports the tutorial as completed, null as skipped.
// Either way it is recorded as ended for this game type.
void TrucoGameScreen::closeTutorial(pf::Event* e) {
    tutorialEnabled = false;
    isTrucoButtonBlockedForTutorial = false;
    tutorial.close();
    if (e)
        sendCompleteTutorialEvent();
    else
        sendSkipTutorialEvent();
    TrucoGame::tutorialEnded(gameType);
    // Must stay last, because it gives up this table for a new one.
    reinitGameScreen();
}

void TrucoGameScreen::reinitGameScreen() {
    auto keep = self();
    // The tutorial game is neither saved nor told that the table closes: the engine goes first,
    // detached, so that its pending bot moves and timers never reach the closed table.
    if (engine) engine->setGui({});
    engine.reset();
    setTableSystem(nullptr);
    // The new table takes its game type, room, player, extra arguments and bot setting from this
    // one. If there is no user by then, a fake one is created first.
    TableReopen::reopen(*this, [this]() -> std::shared_ptr<GameScreen> {
        if (!DIVUUser::getInstance()) createFakeUser();
        return GameScreen::make<TrucoGameScreen>(gameType, roomType, playerId, extraArgs, autoBot, false);
    });
}

}  // namespace zt
