/*
 * Leads a new player through a scripted practice round and runs the small demo of winning patterns
 * on the prize card. The script has no step counter: the frame of the hall's "tutorial" clip is
 * the step, and nextBingoTutorial moves it on, then runStep does the step's work. A step ends by
 * the next button, by a timer or by an event the hall reports. Once tutorialCompleted is set,
 * timers and events no longer move the script. The end asks the server for the reward, stores that
 * the tutorial is done and restarts the screen.
 */
#include "bingo/BingoTutorial.h"

#include "bingo/BingoClips.h"
#include "bingo/BingoGameScreen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& tutorialLog() {
    static Logger& l = Logger::getLogger("bingo::BingoTutorial");
    return l;
}

/// The cells the completion check wants marked (or, for the 13 of B, turned into a joker).
struct Target {
    const char* letter;
    int number;
};
// These are the balls drawn in steps 9 to 19, each with the cards whose cells the script switches
// on: 15 on all four, 66 on B and C, 25 on A and B, 43 on C, 32 on B. A change to a ball in
// runStep has to be made here too, or the check never passes. The 56 is absent because it is drawn
// later, in step 26.
constexpr Target kTargets[] = {{"A", 15}, {"A", 25}, {"B", 15}, {"B", 66}, {"B", 25},
                               {"B", 32}, {"C", 15}, {"C", 66}, {"C", 43}, {"D", 15}};

/// The step's character animation, once from its first frame to its last at 30 a second.
void playAnimOnce(const pf::MovieClipPtr& tutorial) {
    auto anim = BingoGameScreen::partOf(tutorial, "anim");
    if (anim && anim->parent()) AnimationPlayer::play(anim);
}

}  // namespace

pf::MovieClipPtr BingoTutorial::clip() const {
    return hall_.hallPart("tutorial");
}

// The clip holds three layouts of 31 frames one after another: landscape in 1 to 31, portrait in
// 32 to 62, ultra-wide portrait in 63 to 93.
int BingoTutorial::layoutBase() const {
    if (hall_.isLandscape) return 0;
    return Screen::isUltraWide() ? 62 : 31;
}

// Folds the frame back into 1 to 31 whatever the layout: frame 38 gives 37 % 31 + 1 = 7, and frame
// 83 gives 82 % 31 + 1 = 21. Without a clip it is 0, which matches no step.
int BingoTutorial::step() const {
    auto t = clip();
    return t ? (t->currentFrame() - 1) % 31 + 1 : 0;
}

// An empty key leaves that text as it stands.
void BingoTutorial::setTexts(const std::string& titleKey, const std::string& descKey) {
    auto t = clip();
    if (!titleKey.empty()) BingoGameScreen::setText(t, "title", ResourceBundle::get(titleKey));
    if (!descKey.empty()) BingoGameScreen::setText(t, "desc", ResourceBundle::get(descKey));
}

// Keeps at most one click handler on the button, as two would move the script twice for one tap.
// An empty function only takes the old handler off; a real one also shows the button, which
// nextBingoTutorial hides at each step.
void BingoTutorial::setNext(std::function<void(pf::Event*)> fn) {
    auto next = BingoGameScreen::partOf<pf::DisplayObject>(clip(), "nextBtn");
    if (!next) return;
    if (nextListener_) next->removeEventListener(nextListener_);
    nextListener_ = 0;
    if (!fn) return;
    next->setVisible(true);
    nextListener_ = next->addEventListener(
        pf::MouseEvent::CLICK, [fn](pf::Event& e) { fn(&e); }, hall_.owner());
}

// ---------------------------------------------------------------- start and steps

void BingoTutorial::startBingoTutorial() {
    auto t = clip();
    if (!t) return;
    ScreenHooks::hooks().destroyAd(true);
    auto prize = hall_.hallPart("prizeCard");
    BingoGameScreen::setText(prize, "bingoPrizeValue", "Tutorial");
    BingoGameScreen::setText(prize, "bingoPrizeLeft", "0/1");
    BingoGameScreen::setText(prize, "bingoOnlinePlayer", "1");
    BingoGameScreen::setText(prize, "bingoCardSold", "0");
    if (auto text = hall_.hallPart<pf::DisplayObject>("timeLeftToBegin")) text->setVisible(false);
    CoinsManager::getCoins(hall_.answer([this](const pf::Value& coins) { hall_.lobby().setUserCoin(coins); }),
                           true);
    // Taps pass through the panel: only its buttons take them.
    t->setMouseEnabled(false);
    t->setVisible(true);
    raise(t);
    // Frames 1 and 2 of a layout are two forms of the same opening, the second one with the
    // reward's text and price.
    t->gotoAndStop(layoutBase() + (hall_.tutorialReward ? 2 : 1));
    if (hall_.tutorialReward) {
        BingoGameScreen::setText(t, "subscriptionTxt", ResourceBundle::get("bingoTutorialPrize"));
        BingoGameScreen::setText(t, "price", "100");
    }
    playAnimOnce(t);
    setTexts("bingoTutorial1", "bingoTutorial2");
    BingoGameScreen::setText(BingoGameScreen::partOf(t, "nextBtn"), "nextText", ResourceBundle::get("next"));
    setNext([this](pf::Event*) {
        setNext({});
        nextBingoTutorial();
    });
    for (const char* button : {"close", "exit"})
        if (auto b = BingoGameScreen::partOf<pf::DisplayObject>(t, button)) {
            // Old click handlers go first, so that starting again does not stack a second one on
            // the same button.
            b->removeEventListeners(pf::MouseEvent::CLICK);
            b->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event& e) { endBingoTutorialClick(false, &e); },
                hall_.owner());
        }
}

void BingoTutorial::raise(const pf::MovieClipPtr& t) {
    // Over everything the hall adds meanwhile (the game view's cards, the power-ups of the tray).
    if (t && t->parent()) t->parent()->addChild(t);
}

// Needs the clip to exist, which nextBingoTutorial checks before calling. A frame may bring its
// own close and exit buttons, so they are looked up again at each step, and one that already has a
// click handler is left alone.
void BingoTutorial::gotoStep(int frame) {
    auto t = clip();
    raise(t);
    t->gotoAndStop(frame);
    Screen::translateTexts(t.get());
    for (const char* button : {"close", "exit"})
        if (auto b = BingoGameScreen::partOf<pf::DisplayObject>(t, button);
            b && !b->hasEventListener(pf::MouseEvent::CLICK))
            b->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event& e) { endBingoTutorialClick(false, &e); },
                hall_.owner());
}

// The single way forward for buttons, timers and events. Each call moves one step from wherever
// the clip stands, so callers that may fire late or twice have to check the step or a flag of
// their own first.
void BingoTutorial::nextBingoTutorial() {
    auto t = clip();
    if (!t || hall_.tutorialCompleted) return;
    int frame = t->currentFrame() + 1;
    // Skips the reward form of the opening, which is frame 2 of each layout: a landscape start at
    // 1 goes to 3, a portrait start at 32 goes to 34.
    if (frame == 2 || frame == 33 || frame == 64) ++frame;
    gotoStep(frame);
    // The portrait layouts have no step 7 (the chat) nor step 21 (the power-up panel).
    if (frame == 38 || frame == 52 || frame == 69 || frame == 83) {
        // Goes one level deep only, since the frame after each of these four is not in the list.
        nextBingoTutorial();
        return;
    }
    if (auto overlay = BingoGameScreen::partOf(t, "overlay")) {
        // The label carries the absolute frame, not the step: step 3 in portrait looks for
        // "overlay34". A frame without its label hides the overlay.
        const std::string labelName = "overlay" + std::to_string(frame);
        if (overlay->frameOfLabel(labelName) > 0) {
            overlay->setVisible(true);
            overlay->gotoAndStop(labelName);
            playAnimOnce(t);
        } else {
            overlay->setVisible(false);
        }
    }
    // Each step starts with the button unhooked and hidden. Steps that want it call next() in
    // runStep; the others can only be left by their timer or event.
    setNext({});
    if (auto next = BingoGameScreen::partOf<pf::DisplayObject>(t, "nextBtn")) next->setVisible(false);
    runStep(step());
}

// Remembers the step it was set in. If an event has moved the script on meanwhile, the timer does
// nothing, so a step is not skipped.
void BingoTutorial::later(double seconds) {
    const int at = step();
    hall_.owner().delayedCall(seconds, [this, at] {
        if (!hall_.tutorialCompleted && step() == at) nextBingoTutorial();
    });
}

// The steps pair this with later() at one second more, such as 3 and 4, so the ball is out and its
// cells are on before the script moves.
void BingoTutorial::drawBall(int number, double delay, std::vector<std::string> letters) {
    hall_.owner().delayedCall(delay, [this, number, letters] {
        if (hall_.tutorialCompleted) return;
        hall_.balls().numberCalled(number);
        for (const auto& letter : letters) enableCell(letter, number);
    });
}

// Switches on the one cell of the card that holds the number. A card without that number, or a
// missing card, is passed over.
void BingoTutorial::enableCell(const std::string& letter, int number) {
    auto card = hall_.cards().recordOf(letter);
    if (!card) return;
    if (auto cell = card->cellOf(number)) hall_.cards().cellOn(letter, *cell);
}

// Sets the texts and actions of one step and arranges how it ends. Steps that neither call next()
// nor set a timer wait for the hall: 3 for a card pick, 13 for four marks, 21 for the closed
// panel, 22 to 24 for the choose power-up and the remaining marks, 27 for the 56, 28 for the bingo
// button.
void BingoTutorial::runStep(int s) {
    auto& cards = hall_.cards();
    const auto next = [this] { setNext([this](pf::Event*) { nextBingoTutorial(); }); };
    const auto rowsBack = [&] {
        if (hall_.isLandscape && cards.moved) cards.moveToNextCardsDown();
    };
    switch (s) {
        case 3:
            hall_.lobby().enableCardsToBuy();
            hall_.lobby().setLobbyCoinsFrames(10);
            setTexts("", "bingoTutorial3");
            break;
        case 4:
            setTexts("", "bingoTutorial4");
            next();
            break;
        case 5:
            hall_.sounds().stopLobbyMusic();
            hall_.lobby().bingoStarted(0);
            // Written out instead of using later(2), because the cards must stop taking taps
            // before step 6 begins. From then on only the cells the script switches on are meant
            // to respond.
            hall_.owner().delayedCall(2, [this] {
                if (hall_.tutorialCompleted || step() != 5) return;
                hall_.cards().disableEventListenerAllCards();
                nextBingoTutorial();
            });
            break;
        case 6:
        case 7:
        case 8:
            setTexts("", s == 6 ? "bingoTutorial5" : s == 7 ? "bingoTutorial6" : "bingoTutorial7");
            next();
            break;
        case 9:
            hall_.powerUps().activeTimerPowerUp(true);
            drawBall(15, 1);
            later(2);
            break;
        case 10:
            setTexts("", "bingoTutorial8");
            next();
            break;
        case 11:
            if (hall_.isLandscape) hall_.chatPanel().changeChat();
            setTexts("", hall_.isLandscape ? "bingoTutorial9" : "bingoTutorial9Portrait");
            next();
            break;
        case 12:
            if (hall_.isLandscape) hall_.chatPanel().changeChat();
            setTexts("", "bingoTutorial10");
            next();
            break;
        case 13:
            // Four cells are switched on, one on each card, and numberMarked counts the same four
            // before it leaves this step.
            for (const char* letter : {"A", "B", "C", "D"}) enableCell(letter, 15);
            setTexts("", "bingoTutorial11");
            break;
        case 14:
            drawBall(66, 1, {"B", "C"});
            later(2);
            break;
        case 15:
        case 16:
            setTexts("", s == 15 ? "bingoTutorial12" : "bingoTutorial13");
            next();
            break;
        case 17:
        case 18:
        case 19: {
            // Step 17 draws 25 for cards A and B, step 18 draws 43 for C, and step 19 draws 32 for
            // B.
            const int ball = s == 17 ? 25 : s == 18 ? 43 : 32;
            drawBall(
                ball, 3,
                s == 17 ? std::vector<std::string>{"A", "B"} : std::vector<std::string>{s == 18 ? "C" : "B"});
            later(4);
            break;
        }
        case 20:
            setTexts("", "bingoTutorial14");
            next();
            break;
        case 21:
            setTexts("", "bingoTutorial15");
            if (auto info = hall_.hallPart("powerUpInfo")) {
                info->gotoAndStop(3);
                info->setVisible(true);
                if (auto close = BingoGameScreen::partOf<pf::DisplayObject>(info, "closeInfo")) {
                    close->removeEventListeners(pf::MouseEvent::CLICK);
                    close->addEventListener(
                        pf::MouseEvent::CLICK, [this](pf::Event&) { hall_.powerUps().closeInfoPU(); },
                        hall_.owner());
                }
            }
            break;
        case 22:
            rowsBack();
            setTexts("", "bingoTutorial16");
            enableCell("B", 13);
            break;
        case 23:
            // When everything is marked and the joker is already placed, there is nothing to wait
            // for and the step passes at once.
            if (checkAllTutorialNumbers()) {
                nextBingoTutorial();
                return;
            }
            setTexts("", "bingoTutorial20");
            break;
        case 24:
            rowsBack();
            setTexts("", "bingoTutorial17");
            break;
        case 25:
            setTexts("", "bingoTutorial18");
            next();
            break;
        case 26:
            // Set before the ball is drawn, so that ringShown takes the next ring for that of the
            // last ball.
            lastBallTutorial = true;
            drawBall(56, 3);
            later(4);
            break;
        case 27:
            rowsBack();
            setTexts("", "bingoTutorial19");
            enableCell("B", 56);
            break;
        case 28: {
            setTexts("", "bingoTutorial21");
            auto button = BingoGameScreen::partOf<pf::DisplayObject>(cards.cardClip("B"), "bingoButton");
            if (button)
                bButton_ = button->addEventListener(
                    pf::MouseEvent::CLICK, [this](pf::Event&) { onBingoButton(); }, hall_.owner());
            break;
        }
        case 29:
            later(3);
            break;
        case 30: {
            setTexts("congratulations2", "bingoTutorial22");
            auto t = clip();
            t->setVisible(true);
            BingoGameScreen::setText(BingoGameScreen::partOf(t, "nextBtn"), "nextText",
                                     ResourceBundle::get("bingoTutorial30"));
            // The tap is handed on because the loading icon is shown with it.
            setNext([this](pf::Event* tap) { endBingoTutorialClick(true, tap); });
            break;
        }
        default:
            break;
    }
}

void BingoTutorial::onBingoButton() {
    // The handler stays on the button after step 28, so later taps are dropped here.
    if (step() != 28) return;
    auto clipB = hall_.cards().cardClip("B");
    hall_.sounds().playSound("bingoCerto");
    if (auto o = BingoGameScreen::partOf(clipB, "cardWinnerOverlay")) {
        o->setVisible(true);
        o->gotoAndPlay(2);
    }
    if (!hall_.isLandscape)
        if (auto b = BingoGameScreen::partOf<pf::DisplayObject>(clipB, "bingoButton")) b->setVisible(false);
    nextBingoTutorial();
}

// Reads progress from what the cells show: a marked number stands at frame 75 plus its value, so
// 15 is at 90 and 66 at 141. A missing card, number or cell counts as not done. The joker on B is
// found by its position, cell 3.
bool BingoTutorial::checkAllTutorialNumbers() const {
    auto& cards = hall_.cards();
    for (const auto& t : kTargets) {
        auto card = cards.recordOf(t.letter);
        auto cell = card ? card->cellOf(t.number) : std::nullopt;
        auto c = cell ? cards.cellClip(t.letter, *cell) : nullptr;
        if (!c || c->currentFrame() != 75 + t.number) return false;
    }
    // The 13 of B is a joker by now: its number has left the card.
    auto b = cards.cellClip("B", 3);
    return b && b->currentFrame() == BingoClips::JOKER_FRAME;
}

// ---------------------------------------------------------------- the hall's events

void BingoTutorial::cardPicked() {
    // A pick cancelled at the next step and made again moves the script on once more.
    if (!hall_.tutorialCompleted && (step() == 3 || step() == 4)) nextBingoTutorial();
}

// During step 13 marks of 15 are only counted, and the fourth moves on. The 56 needs no check, as
// it is the only mark step 27 asks for. Any other mark moves the script only when all targets are
// done, which cannot happen before the 13 of B is a joker; marks made earlier therefore leave the
// step alone.
void BingoTutorial::numberMarked(int number) {
    if (hall_.tutorialCompleted) return;
    if (number == 15 && step() == 13) {
        if (++tutorialNumberMarked >= 4) {
            tutorialNumberMarked = 0;
            nextBingoTutorial();
        }
        return;
    }
    if (number == 56 || checkAllTutorialNumbers()) nextBingoTutorial();
}

// Works once for each time step 26 sets the flag. If the ring comes while that step still stands,
// its pending 4 second timer later finds another step and does nothing.
void BingoTutorial::ringShown() {
    if (hall_.tutorialCompleted || !lastBallTutorial) return;
    lastBallTutorial = false;
    nextBingoTutorial();
}

// The flag lets only the first tap on the power-up count, so tapping it again does not move the
// script.
void BingoTutorial::chooseTapped() {
    if (hall_.tutorialCompleted || powerUpChooseTutorial) return;
    powerUpChooseTutorial = true;
    nextBingoTutorial();
}

// Moves on once for the joker itself, then once more if the numbers were all marked beforehand.
// Otherwise numberMarked makes that second move when the last mark is set.
void BingoTutorial::chooseApplied() {
    if (hall_.tutorialCompleted) return;
    nextBingoTutorial();
    if (checkAllTutorialNumbers()) nextBingoTutorial();
}

// Only landscape has the panel step; portrait layouts pass over it, so closing a panel there must
// not move the script.
void BingoTutorial::infoClosed() {
    if (!hall_.tutorialCompleted && hall_.isLandscape) nextBingoTutorial();
}

// ---------------------------------------------------------------- the end

void BingoTutorial::endBingoTutorialClick(bool completed, pf::Event* tap) {
    if (hall_.tutorialCompleted) return;
    // Set before the server is asked: a second tap returns at the top, and timers still running
    // find the script over.
    hall_.tutorialCompleted = true;
    hall_.showLoadingIcon(tap);
    hall_.powerUps().activeTimerPowerUp(false);
    hall_.propagateMethod(
        "endBingoTutorial", pf::List::make({pf::Value(completed)}),
        hall_.answer([this](const pf::Value& granted) {
            hall_.hideLoadingIcon();
            hall_.powerUps().activeTimerPowerUp(false);
            auto t = clip();
            // Without a granted reward the tutorial closes straight away, with no prize shown.
            if (!granted.toBoolean() || !t) {
                closeBingoTutorial();
                return;
            }
            // The last frame of the layout, 31, 62 or 93, holds the prize. It is set directly,
            // since nextBingoTutorial refuses to move once the tutorial is completed.
            t->gotoAndStop(layoutBase() + 31);
            auto coin = BingoGameScreen::partOf(t, "gotCoin");
            if (!coin) {
                closeBingoTutorial();
                return;
            }
            coin->gotoAndStop(hall_.isLandscape ? 3 : 2);
            if (auto c = BingoGameScreen::partOf(coin, "coin")) c->gotoAndPlay(1);
            BingoGameScreen::setText(coin, "congrats", ResourceBundle::get("congratulations2"));
            BingoGameScreen::setText(coin, "you_win_text", ResourceBundle::get("bingoFinalReward", 100));
            BingoGameScreen::setText(coin, "t3", ResourceBundle::get("receive"));
            if (auto t3 = BingoGameScreen::partOf<pf::TextField>(coin, "t3")) t3->setMouseEnabled(false);
            for (const char* button : {"ok", "close"})
                if (auto b = BingoGameScreen::partOf<pf::DisplayObject>(coin, button))
                    b->addEventListener(
                        pf::MouseEvent::CLICK, [this](pf::Event&) { closeBingoTutorial(); }, hall_.owner());
        }));
}

// Both flags are saved before the restart, so the hall that opens next can read them. The stop of
// voices and music also comes first, while this hall's sounds are still at hand.
void BingoTutorial::closeBingoTutorial() {
    hall_.canShowAd = false;
    auto& store = Register::getInstance();
    store.setValue("bingoTutorial", true);
    store.setValue("bingoTutorialReward", true);
    store.save();
    hall_.sounds().stopAll();
    hall_.sounds().stopLobbyMusic();
    if (hall_.isOnGameScreen() && bButton_)
        if (auto b = BingoGameScreen::partOf<pf::DisplayObject>(hall_.cards().cardClip("B"), "bingoButton"))
            b->removeEventListener(bButton_);
    bButton_ = 0;
    tutorialLog().info("The practice round closes; the hall is entered again");
    // Restarts whichever screen is active now, and this hall only when there is none.
    if (Screen* active = Screen::activeScreen())
        active->restartGame();
    else
        hall_.restartGame();
}

// ---------------------------------------------------------------- the pattern demo

void BingoTutorial::startDemo() {
    auto demo = BingoGameScreen::partOf<pf::DisplayObject>(hall_.hallPart("prizeCard"), "bingoDemo");
    if (demo) {
        Screen::addFeedback(demo.get());
        demo->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { bingoDemoClick(); }, hall_.owner());
    }
    // The demo waits 3.12 s, then shows the next pattern every second. The timer has no end of its
    // own: it stops when the game view is gone or when stop() is called.
    hall_.owner().delayedCall(3.12, [this] {
        timerDemo = std::make_shared<pf::Timer>(1000, 0, hall_.owner());
        timerDemo->addEventListener(
            "timer",
            [this](pf::Event&) {
                if (!hall_.gameScreen) {
                    timerDemo->stop();
                    return;
                }
                auto d = BingoGameScreen::partOf(hall_.hallPart("prizeCard"), "bingoDemo");
                // Wraps round at the end: a demo of four frames runs 1, 2, 3, 4, 1.
                if (d) d->gotoAndStop(d->currentFrame() >= d->totalFrames() ? 1 : d->currentFrame() + 1);
            },
            hall_.owner());
        timerDemo->start();
    });
}

// Closes any open panel first, so there is one at most. The panel becomes a child of the game
// view, which is why the demo's bounds are taken in that view's coordinates; it opens right below
// them.
void BingoTutorial::bingoDemoClick() {
    bingoDemoClose();
    auto demo = BingoGameScreen::partOf<pf::DisplayObject>(hall_.hallPart("prizeCard"), "bingoDemo");
    if (!demo || !hall_.gameScreen) return;
    kindsPanel = BingoClips::kindsPanel();
    Screen::translateTexts(kindsPanel.get());
    const double scale = hall_.isLandscape ? 1 : 0.9;
    kindsPanel->setScaleX(scale);
    kindsPanel->setScaleY(scale);
    const auto b = demo->getBounds(hall_.gameScreen.get());
    // The scale is set before this line because the width used for centring has to be the scaled
    // one. In landscape a panel 400 wide starts at 568.5 - 200 = 368.5.
    kindsPanel->setX((hall_.isLandscape ? 568.5 : 320) - kindsPanel->width() / 2);
    kindsPanel->setY(b.y + b.height);
    kindsPanel->addEventListener(
        pf::MouseEvent::CLICK, [this](pf::Event&) { bingoDemoClose(); }, hall_.owner());
    hall_.gameScreen->addChild(kindsPanel);
}

// Does nothing when no panel is open, so opening, tapping and stopping can all call it freely.
void BingoTutorial::bingoDemoClose() {
    if (kindsPanel && kindsPanel->parent()) kindsPanel->parent()->removeChild(kindsPanel.get());
    kindsPanel.reset();
}

void BingoTutorial::stop() {
    if (timerDemo) timerDemo->stop();
    timerDemo.reset();
    bingoDemoClose();
}

}  // namespace zt
