/*
 * Runs the purchase panel, the prize card and the countdown between rounds, working on named parts
 * of the hall clip and calling the server through the hall. A choice made in cardBuyClick is first
 * only checked; it waits in qtdNormalCardNextGame and waitingNewGame until tick, below ten
 * seconds, lets buyAllCards send it. Bought cards join the hall's currentBingoCards, and
 * roundStarted reads that list to decide between the game view and the running-round notice. Clip
 * frames carry state too: panel frame 1 is open, 2 chosen and 3 bought, so a frame change can
 * alter what later code does.
 */
#include "bingo/BingoLobby.h"

#include <cmath>
#include <limits>

#include "avatar/Avatar.h"
#include "bingo/BingoGameScreen.h"
#include "game/DIVUUser.h"
#include "graphics/component/RatingOverlay.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/Entry.h"
#include "platform/display/MouseEvent.h"
#include "platform/native/SoundChannel.h"
#include "platform/value/Convert.h"
#include "sound/SoundMananger.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

// The logger is looked up on first use rather than at program start, so it does not depend on the
// order in which static objects are built.
Logger& lobbyLog() {
    static Logger& l = Logger::getLogger("bingo::BingoLobby");
    return l;
}

}  // namespace

std::shared_ptr<pf::MovieClip> BingoLobby::panel() const {
    return hall_.hallPart("lobbyBuyCard");
}

// The result can be null, so callers test it before use. Valid numbers are 1 to 4, matching the
// clip names card1 to card4.
std::shared_ptr<pf::MovieClip> BingoLobby::option(int n) const {
    return BingoGameScreen::partOf(panel(), "card" + std::to_string(n));
}

// The last argument is the plural ending put into the message: one card passes an empty ending,
// two or more pass "s".
void BingoLobby::showPrompt(int n, bool plural) {
    BingoGameScreen::setText(panel(), "buyCardDesc",
                             ResourceBundle::get("bingoCardPlay", n, plural ? "s" : ""));
}

// ---------------------------------------------------------------- handlers of the options

void BingoLobby::clearOptionHandlers(int n) {
    // The handler arrays have five slots so that n indexes them directly, with slot 0 unused. An
    // id of 0 means no listener is attached, which is why both are zeroed after removal; a stale
    // id would make the two setters below refuse to attach again.
    auto o = option(n);
    if (!o) return;
    if (choose_[n]) o->removeEventListener(choose_[n]);
    if (cancel_[n]) o->removeEventListener(cancel_[n]);
    choose_[n] = cancel_[n] = 0;
}

void BingoLobby::setChooseHandler(int n) {
    auto o = option(n);
    // An id already held means the listener is attached. Adding another would run cardBuyClick
    // twice for one tap.
    if (!o || choose_[n]) return;
    choose_[n] = o->addEventListener(
        pf::MouseEvent::CLICK, [this, n](pf::Event& e) { cardBuyClick(n, &e); }, hall_.owner());
}

void BingoLobby::setCancelHandler(int n) {
    auto o = option(n);
    // Cancelling needs no option number, since at most one choice is held at a time. The same
    // guard as in setChooseHandler keeps a tap from cancelling twice.
    if (!o || cancel_[n]) return;
    cancel_[n] = o->addEventListener(
        pf::MouseEvent::CLICK, [this](pf::Event&) { cardCancelClick(); }, hall_.owner());
}

// Reopens the options, clearing old handlers first so that an option that was set to cancel goes
// back to choosing. During the tutorial the choice is narrowed to one option.
void BingoLobby::enableCardsToBuy() {
    if (!panel()) return;
    if (!hall_.tutorialCompleted) {
        for (int n = 1; n <= 4; ++n) {
            clearOptionHandlers(n);
            if (auto o = option(n)) o->gotoAndStop(1);
        }
        // All four options look open here, but only the fourth answers a tap, so the tutorial
        // continues with four cards.
        setChooseHandler(4);
        return;
    }
    // A pending choice must keep its frames and its cancel handler, so nothing is reopened while
    // one is held. Callers that want the options back set the count to 0 first, as cardCancelClick
    // does.
    if (qtdNormalCardNextGame > 0) return;
    for (int n = 1; n <= 4; ++n) {
        clearOptionHandlers(n);
        setChooseHandler(n);
        if (auto o = option(n)) o->gotoAndStop(1);
    }
}

// Closes all four options to taps and greys them, except the chosen one. That one is recognised by
// its price tag standing on frame 4, where cardBuyClick put it.
void BingoLobby::disableCardsToBuy() {
    if (!panel()) return;
    for (int n = 1; n <= 4; ++n) {
        clearOptionHandlers(n);
        auto o = option(n);
        auto price = BingoGameScreen::partOf(BingoGameScreen::partOf(o, "card"), "price");
        if (o && !(price && price->currentFrame() == 4)) o->gotoAndStop(2);
    }
}

// Removes only the listeners and leaves the frames alone, so after a purchase the panel still
// shows which option was taken.
void BingoLobby::disableEventListenerLobby() {
    for (int n = 1; n <= 4; ++n) clearOptionHandlers(n);
}

// ---------------------------------------------------------------- prices and balance

void BingoLobby::setLobbyCoins() {
    // The price is asked for until it has been drawn once, then reused from cardLevelPrice. The
    // balance is asked for on every call, because purchases change it.
    if (!alreadyGetCardPrice) {
        hall_.propagateMethod("getCardPrice", pf::List::make({}), [this](const pf::Value& price) {
            // An answer that does not convert to an int leaves cardLevelPrice and
            // alreadyGetCardPrice untouched, so the next call asks again.
            const auto coins = price.isNumeric() ? pf::exactValue<int>(price) : std::nullopt;
            if (!coins) {
                lobbyLog().warn("A card price that is no number: {}", price.toText(60));
                return;
            }
            cardLevelPrice = *coins;
            setLobbyCoinsFrames(cardLevelPrice);
        });
    } else {
        setLobbyCoinsFrames(cardLevelPrice);
    }
    CoinsManager::getCoins(hall_.answer([this](const pf::Value& coins) { setUserCoin(coins); }), true);
}

// Labels each option and prices it at n times the card price. When the game view shows or the
// panel is missing it returns before setting alreadyGetCardPrice, so a price that arrives too late
// to be drawn is requested again next time.
void BingoLobby::setLobbyCoinsFrames(int price) {
    if (hall_.isOnGameScreen() || !panel()) return;
    for (int n = 1; n <= 4; ++n) {
        auto inner = BingoGameScreen::partOf(option(n), "card");
        static const char* labels[] = {"bingoCard1", "bingoCard2", "bingoCard3", "bingoCard4"};
        BingoGameScreen::setText(inner, "count", ResourceBundle::get(labels[n - 1]));
        const int total = n * price;
        auto tag = BingoGameScreen::partOf(inner, "price");
        if (!tag) continue;
        // The length of the formatted total picks the tag's background. At a price of 50 the
        // totals 50, 100, 150 and 200 select frames 1, 2, 2 and 2. This also takes a tag off frame
        // 4, the mark of a chosen option; a one-character total leaves the frame as it was.
        const size_t width = ZTStringUtils::formatInt(total).size();
        if (width == 2)
            tag->gotoAndStop(1);
        else if (width == 3)
            tag->gotoAndStop(2);
        else if (width > 3)
            tag->gotoAndStop(3);
        BingoGameScreen::setText(tag, "priceText", std::to_string(total));
    }
    alreadyGetCardPrice = true;
}

void BingoLobby::setUserCoin(const pf::Value& coins) {
    // The balance arrives as an answer, by which time the player may have left the lobby or
    // entered the game view; it is then dropped.
    if (!hall_.gameScreen || hall_.isOnGameScreen()) return;
    auto card = hall_.hallPart("prizeCard");
    if (auto avatar =
            BingoGameScreen::partOf<Avatar>(BingoGameScreen::partOf(card, "userAvatar"), "avatarImage"))
        if (auto user = DIVUUser::getInstance()) avatar->loadAvatar(user->alias, user->avatar);
    BingoGameScreen::setText(card, "userCoinTitle", BingoGameScreen::lower(ResourceBundle::get("balance")));
    BingoGameScreen::setText(card, "userCoinText", ZTStringUtils::formatInt(coins.toNumber()));
}

// Writes only the figures that hold a value. An absent one leaves its text as it was, which lets
// callers update one or two figures without knowing the others.
void BingoLobby::writeFigures(std::optional<int> sold, std::optional<int> online, std::optional<int> left,
                              std::optional<int> total, std::optional<int> value) {
    auto card = hall_.hallPart("prizeCard");
    if (online) BingoGameScreen::setText(card, "bingoOnlinePlayer", std::to_string(*online));
    if (sold) BingoGameScreen::setText(card, "bingoCardSold", std::to_string(*sold));
    // The counter is a single text such as "3/10", so one number without the other cannot be
    // shown.
    if (left && total)
        BingoGameScreen::setText(card, "bingoPrizeLeft",
                                 std::to_string(*left) + "/" + std::to_string(*total));
    if (value) BingoGameScreen::setText(card, "bingoPrizeValue", std::to_string(*value));
}

// Redraws the card from the stored members, which bingoGameInfo fills. They start at 0, so before
// the first report the card shows zeros and "0/0".
void BingoLobby::setBingoPrizesAndValuesCache() {
    writeFigures(totalCardSold, totalUsersOnline, prizeLeft, totalPrize, totalPrizeValue);
}

// ---------------------------------------------------------------- choosing, cancelling, buying

void BingoLobby::preparePanel() {
    auto p = panel();
    if (!p) return;
    // The panel keeps its frame (the cards bought show until a choice or a cancel); a pending or
    // automatic choice is made again below.
    enableCardsToBuy();
    if (auto hit = BingoGameScreen::partOf<pf::DisplayObject>(p, "automaticPurchaseHit")) {
        // The panel is prepared many times over the life of this object, so the previous listener
        // is removed first. With two attached, one tap would switch the automatic purchase on and
        // straight off again.
        if (automaticHit_) hit->removeEventListener(automaticHit_);
        automaticHit_ = hit->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { setAutomaticPurchase(); }, hall_.owner());
    }
    if (hall_.tutorialCompleted) setLobbyCoins();
    BingoGameScreen::setText(p, "buyCardDesc", ResourceBundle::get("bingoSelectCards"));
    auto automatic = BingoGameScreen::partOf(p, "automaticButton");
    BingoGameScreen::setText(automatic, "automaticText", ResourceBundle::get("bingoAutomaticPurchase"));
    auto btn = BingoGameScreen::partOf(automatic, "automaticBtn");
    if (btn) btn->gotoAndStop(2);
    // The switch stays hidden until a choice exists; cardBuyClick shows it and cardCancelClick
    // hides it again.
    if (automatic) automatic->setVisible(false);
    // The choice is repeated last because setLobbyCoins, with a known price, moves every tag to
    // its width frame and would wipe out the chosen mark. The automatic purchase reads
    // autoPurchaseCardsQtd, since buyAllCards has already zeroed the other count.
    if (autoPurchase) {
        if (btn) btn->gotoAndStop(1);
        if (autoPurchaseCardsQtd > 0) cardBuyClick(autoPurchaseCardsQtd);
    } else if (qtdNormalCardNextGame > 0) {
        cardBuyClick(qtdNormalCardNextGame);
    }
}

// Records the choice, marks option n, greys the rest and asks the server whether it can be paid
// for. The panel changes before the answer comes, and a refusal undoes it through cardCancelClick.
// No card is bought here. Numbers outside 1 to 4 are ignored.
void BingoLobby::cardBuyClick(int n, pf::Event* tap) {
    auto p = panel();
    if (!p || n < 1 || n > 4) return;
    if (auto automatic = BingoGameScreen::partOf(p, "automaticButton")) automatic->setVisible(true);
    // Both counts take n but end differently: buyAllCards zeroes the first after buying, while the
    // second survives so that the automatic purchase can choose the same number next round.
    qtdNormalCardNextGame = autoPurchaseCardsQtd = n;
    auto types = pf::List::make({});
    // The server check takes the count and one type per card: for n = 3 it receives 3 and a list
    // of three "NORMAL" entries.
    for (int i = 0; i < n; ++i) types->push_back(pf::Value("NORMAL"));
    auto tagOf = [&](int i) {
        return BingoGameScreen::partOf(BingoGameScreen::partOf(option(i), "card"), "price");
    };
    // The tutorial goes straight to the bought look on frame 3. It returns before waitingNewGame
    // is set and before the server is asked, so buyAllCards has nothing to send.
    if (!hall_.tutorialCompleted) {
        hall_.tutorial().cardPicked();
        p->gotoAndStop(3);
        showPrompt(n, true);
        if (auto tag = tagOf(n)) tag->gotoAndStop(4);
        for (int i = 1; i <= 4; ++i) {
            if (i == n) continue;
            clearOptionHandlers(i);
            if (auto o = option(i)) o->gotoAndStop(2);
        }
        // The chosen option keeps its choose handler beside the cancel one: a second tap cancels
        // and picks again in one, so the practice moves on.
        setCancelHandler(n);
        return;
    }
    waitingNewGame = true;
    // The cancel button is placed on frame 2 of the panel, so the panel moves there before the
    // button is looked up.
    p->gotoAndStop(2);
    if (auto tag = tagOf(n)) tag->gotoAndStop(4);
    if (auto cancel = BingoGameScreen::partOf(p, "buyCardCancelBtn")) {
        if (cancelButton_) cancel->removeEventListener(cancelButton_);
        cancelButton_ = cancel->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { cardCancelClick(); }, hall_.owner());
        BingoGameScreen::setText(cancel, "txt", BingoGameScreen::lower(ResourceBundle::get("cancel")));
    }
    showPrompt(n, n > 1);
    // The chosen option is cleared as well: its choose handler has to go, or the tap meant to
    // cancel would also choose again.
    for (int i = 1; i <= 4; ++i) {
        clearOptionHandlers(i);
        if (i != n)
            if (auto o = option(i)) o->gotoAndStop(2);
    }
    // A second tap on the chosen option cancels, as the cancel button does.
    setCancelHandler(n);
    hall_.sounds().playSound("compraCartela");
    // At the tap; when the hall chooses by itself, where it last stood.
    hall_.showLoadingIcon(tap);
    hall_.propagateMethod("checkBuyCard", pf::List::make({pf::Value(n), pf::Value(types)}),
                          hall_.answer([this](const pf::Value& ok) {
                              hall_.hideLoadingIcon();
                              if (ok.toBoolean()) return;
                              hall_.errorMessage(ResourceBundle::get("bingoNotEnoughCredit"));
                              cardCancelClick();
                              checkCash();
                          }));
}

// Undoes a choice on the player's tap or after the server refuses one. It does nothing once the
// game view shows, where the cards are already in play.
void BingoLobby::cardCancelClick() {
    if (!hall_.gameScreen || hall_.isOnGameScreen()) return;
    if (auto p = panel()) {
        p->gotoAndStop(1);
        BingoGameScreen::setText(p, "buyCardDesc", ResourceBundle::get("bingoSelectCards"));
    }
    cancelAutomaticPurchase();
    if (auto automatic = BingoGameScreen::partOf(panel(), "automaticButton")) automatic->setVisible(false);
    hall_.sounds().playSound("compraCartela");
    // The order matters: enableCardsToBuy returns early while the count is above 0, and the server
    // call below sends this count, so both need it zeroed first.
    qtdNormalCardNextGame = autoPurchaseCardsQtd = 0;
    enableCardsToBuy();
    // Redraws the price tags, which takes the formerly chosen one off its green frame.
    setLobbyCoins();
    hall_.propagateMethod(
        "removeCurrentCardNumberAndPrize",
        pf::List::make({pf::Value(qtdNormalCardNextGame), pf::Value(qtdSpecialCardNextGame)}));
    waitingNewGame = false;
}

// The button's frame is the switch position: 1 is on, 2 is off. The flag follows the frame, so
// code that moves one must move the other. The number of cards is left alone.
void BingoLobby::setAutomaticPurchase() {
    auto btn = BingoGameScreen::partOf(BingoGameScreen::partOf(panel(), "automaticButton"), "automaticBtn");
    if (!btn) return;
    if (btn->currentFrame() == 1) {
        btn->gotoAndStop(2);
        autoPurchase = false;
    } else {
        btn->gotoAndStop(1);
        autoPurchase = true;
    }
}

void BingoLobby::cancelAutomaticPurchase() {
    auto btn = BingoGameScreen::partOf(BingoGameScreen::partOf(panel(), "automaticButton"), "automaticBtn");
    if (btn && btn->currentFrame() == 1) btn->gotoAndStop(2);
    autoPurchase = false;
}

// Sends the waiting choice once. tick calls this every second below ten, but buyCard clears
// waitingNewGame, so later calls return at once until a new choice is made.
void BingoLobby::buyAllCards() {
    if (!waitingNewGame) return;
    disableCardsToBuy();
    const int n = qtdNormalCardNextGame;
    if (n > 0) buyCard("NORMAL", n);
    // Only a panel still showing a pending choice moves on to the bought look.
    if (auto p = panel(); p && p->currentFrame() == 2) {
        p->gotoAndStop(3);
        showPrompt(n, n > 1);
    }
    // Zeroed so that enableCardsToBuy can open the options for the next round. The prompt above
    // used the copy in n.
    qtdNormalCardNextGame = 0;
}

void BingoLobby::buyCard(const std::string& type, int n) {
    // Cleared when the request leaves, not when it is answered; otherwise the next tick, a second
    // later, could buy the same cards again.
    waitingNewGame = false;
    hall_.propagateMethod(
        "buyCard", pf::List::make({pf::Value(n), pf::Value(type)}),
        hall_.answer([this](const pf::Value& answer) {
            hall_.hideLoadingIcon();
            if (answer.isList()) {
                auto cards = BingoCard::listFrom(answer);
                // New cards are added to those already held, whereas setBingoCards replaces the
                // whole list.
                hall_.currentBingoCards.insert(hall_.currentBingoCards.end(), cards.begin(), cards.end());
                disableEventListenerLobby();
                hall_.propagateMethod("getTimeLeftToStart", pf::List::make({}),
                                      hall_.answer([this](const pf::Value& t) {
                                          // With time still left, nothing more happens here and
                                          // the round opens through the server's own start call.
                                          // At zero or below that call may have come before these
                                          // cards were held, so the start is repeated.
                                          if (!t.isNumeric() || t.toNumber() > 0) return;
                                          // The round began while the purchase travelled: straight to the
                                          // game view.
                                          if (!hall_.currentBingoCards.empty())
                                              bingoStarted(hall_.currentBingoCards.front()->bingoGameId);
                                      }));
            } else {
                // A refused purchase cancels the choice (and the automatic purchase); the server is
                // told, as after any cancel.
                if (!answer.isNullish())
                    lobbyLog().warn("A purchase answer that is no card list: {}", answer.toText(80));
                hall_.errorMessage(ResourceBundle::get("bingoBuyError"));
                cardCancelClick();
            }
            CoinsManager::getCoins(hall_.answer([this](const pf::Value& coins) { setUserCoin(coins); }),
                                   true);
        }));
}

// ---------------------------------------------------------------- the countdown

void BingoLobby::stopCountdown() {
    // Resets the countdown to -1, the mark for none running. Calling it with no timer is harmless.
    if (timerNextGame) timerNextGame->stop();
    timerNextGame.reset();
    countdown = -1;
}

void BingoLobby::stop() {
    stopCountdown();
}

// Asks for the remaining milliseconds and starts the countdown. An answer of 12500 gives 12.5, cut
// to 12; eleven ticks then count from 11 down to 1. An answer of -1000 or less means the round is
// on, and the lobby shows that notice instead.
void BingoLobby::getTimeToNextGame() {
    hall_.propagateMethod("getTimeLeftToStart", pf::List::make({}), hall_.answer([this](const pf::Value& t) {
        // Whole seconds that an int holds: a longer wait, or no number, is none the hall can count down.
        const double seconds = t.isNumeric() ? std::trunc(t.toNumber() / 1000) : std::nan("");
        // Written as a negated comparison so that NaN, which fails every comparison, is caught
        // too. Without this check the cast to int below would be undefined for such values.
        if (!(std::abs(seconds) <= std::numeric_limits<int>::max())) {
            lobbyLog().warn("A time to the next round that is no number: {}", t.toText(60));
            return;
        }
        const int s = static_cast<int>(seconds);
        if (s >= 0) {
            // Must come before the assignment, since it sets countdown to -1. It also ends an
            // earlier timer, which would otherwise go on lowering the same counter.
            stopCountdown();
            countdown = s;
            if (s <= 1) {
                // No tick fits in the last second: its step runs at once.
                tick();
                return;
            }
            timerNextGame = std::make_shared<pf::Timer>(1000, s - 1, hall_.owner());
            timerNextGame->addEventListener(
                "timer", [this](pf::Event&) { tick(); }, hall_.owner());
            timerNextGame->start();
        } else if (!hall_.isOnGameScreen()) {
            if (auto text = hall_.hallPart<pf::TextField>("timeLeftToBegin"))
                text->setText(ResourceBundle::get("bingoRoundIsRunning"));
        }
    }));
}

// One step of the countdown: lowers the counter, then applies whatever is due at that second.
// Started from 0 it reaches -1, which is why the volume and the text both use max(0, c).
void BingoLobby::tick() {
    const int c = --countdown;
    // The test is a range, not an exact match, so a countdown that begins below five still plays
    // the sound. The flag keeps it to one play until a round is scheduled or rescheduled.
    if (c <= 5 && !fiveSecoundsPlayed) {
        hall_.sounds().playSound("5secounds");
        fiveSecoundsPlayed = true;
    }
    // The lobby music fades out over the last seconds (the music loop only, not the effects).
    if (c < 5 && SoundMananger::enabled && SoundMananger::loopChannel)
        SoundMananger::loopChannel->setVolume(std::max(0, c) * 0.1);
    // Options still open after the first purchase moment can be used late: a choice made with 7
    // seconds left is bought on the next tick, at 6. Below 4 the options close even when nothing
    // was chosen, a case in which buyAllCards returns before closing them.
    if (c < 10) {
        buyAllCards();
        if (c < 4) disableCardsToBuy();
    }
    if (auto text = hall_.hallPart<pf::TextField>("timeLeftToBegin"))
        text->setText(ResourceBundle::get("bingoStartIn", std::max(0, c)));
}

// ---------------------------------------------------------------- schedule calls

void BingoLobby::nextGameStartsIn() {
    // The balls belong to the previous round and must not carry over into the next one.
    hall_.openBalls.clear();
    getTimeToNextGame();
}

// A player still in the game view gets neither a countdown nor open options here; only the old
// timer and the sound flag are reset.
void BingoLobby::bingoScheduled() {
    stopCountdown();
    fiveSecoundsPlayed = false;
    if (!hall_.isOnGameScreen()) {
        getTimeToNextGame();
        enableCardsToBuy();
    }
}

// Unlike bingoScheduled, this acts whatever view is showing. The music starts again because tick
// may already have faded it out.
void BingoLobby::bingoRescheduled() {
    hall_.errorMessage(ResourceBundle::get("bingoRechedule"));
    stopCountdown();
    hall_.sounds().playLobbyMusic(1);
    fiveSecoundsPlayed = false;
    getTimeToNextGame();
    enableCardsToBuy();
}

// Two paths lead here, the server's start call and the late-purchase check in buyCard, so
// roundStarted can run twice for one round.
void BingoLobby::bingoStarted(int bingoGameId) {
    hall_.owner().delayedCall(1.2, [this, bingoGameId] { roundStarted(bingoGameId); });
}

void BingoLobby::roundStarted(int bingoGameId) {
    if (!hall_.currentBingoCards.empty() || !hall_.tutorialCompleted) {
        // A second start of the round (the hall's own after a late purchase, then the server's)
        // leaves the cards drawn: drawn again, they would lose the marks not yet sent
        // (BingoCardsTest.ASecondStartOfTheRoundKeepsTheMarksNotYetSent).
        if (!hall_.isOnGameScreen()) {
            hall_.showBingoGameScreen();
            hall_.cards().createBingoNumbers();
            hall_.cards().resetCardLooks();
        }
    } else {
        if (auto text = hall_.hallPart<pf::TextField>("timeLeftToBegin"))
            text->setText(ResourceBundle::get("bingoRoundIsRunning"));
        enableCardsToBuy();
    }
    // The tutorial round is not registered as a game start and leaves the countdown and the lobby
    // music as they are.
    if (hall_.tutorialCompleted) {
        stopCountdown();
        hall_.sounds().stopLobbyMusic();
        // Sent as the user id when no user is available.
        std::string id = "-1";
        if (auto user = DIVUUser::getInstance()) id = user->id;
        hall_.registerGameStart(std::to_string(bingoGameId), id, 0, 0, hall_.roomType, hall_.gameType);
    }
    hall_.sounds().playSound("comecouRodada");
    hall_.cards().callBingoPunitiveDelay = 3;
}

// Takes over a round already under way, with the numbers drawn so far. The list is rebuilt from
// scratch, so a repeated call does not double the balls.
void BingoLobby::gameInRunning(const pf::Value& openNumbers) {
    hall_.sounds().stopLobbyMusic();
    hall_.openBalls.clear();
    if (openNumbers.isList())
        for (const auto& n : *openNumbers.list()) {
            // Each entry is checked by itself, so one bad number is skipped and the rest are kept.
            const auto ball = n.isNumeric() ? pf::exactValue<int>(n) : std::nullopt;
            if (!ball || *ball < 1 || *ball > 75) {
                lobbyLog().warn("A drawn number outside 1 to 75 left out: {}", n.toText(20));
                continue;
            }
            hall_.openBalls.push_back(*ball);
        }
    if (!hall_.isOnGameScreen()) {
        getTimeToNextGame();
    } else {
        // Runs after openBalls has been filled. In the lobby there are no cards to check, so that
        // branch asks for the time instead.
        hall_.cards().lastBallCheckAllCards();
        for (int n : hall_.openBalls) hall_.balls().callBallsCardTips(n, false);
    }
    for (int n : hall_.openBalls) hall_.balls().showNumberOnHistory(n);
}

void BingoLobby::setBingoCards(const pf::Value& cards) {
    if (!cards.isList()) {
        lobbyLog().warn("Cards that are no list: {}", cards.toText(80));
        return;
    }
    // Replaces the held cards with the server's list. An answer that is no list returned above,
    // leaving the current cards in place.
    hall_.currentBingoCards = BingoCard::listFrom(cards);
    // Cards already drawn are cleared first, before createBingoNumbers draws the new ones.
    if (hall_.isOnGameScreen()) hall_.cards().clearCards();
    hall_.showBingoGameScreen();
    hall_.cards().createBingoNumbers();
}

// ---------------------------------------------------------------- figures

void BingoLobby::bingoGameInfo(std::optional<int> sold, std::optional<int> online, std::optional<int> left,
                               std::optional<int> total, std::optional<int> value) {
    // The kept figures keep the last good value of each, for the game view to show again.
    if (sold) totalCardSold = *sold;
    if (online) totalUsersOnline = *online;
    // The pair is stored together or not at all, so the kept counter never mixes numbers from two
    // reports.
    if (left && total) {
        prizeLeft = *left;
        totalPrize = *total;
    }
    if (value) totalPrizeValue = *value;
    writeFigures(sold, online, left, total, value);
}

// Goes to the card only. The stored totalPrizeValue keeps what bingoGameInfo last gave it.
void BingoLobby::bingoPrizeValue(std::optional<int> value) {
    writeFigures(std::nullopt, std::nullopt, std::nullopt, std::nullopt, value);
}

void BingoLobby::bingoGameRunningInfo(std::optional<int> value, std::optional<int> online) {
    writeFigures(std::nullopt, online, std::nullopt, std::nullopt, value);
}

// ---------------------------------------------------------------- balance check

void BingoLobby::checkCash() {
    auto& store = Register::getInstance();
    const int played = store.get(RatingOverlay::PLAYED_GAMES, 0).toInt();
    const bool rated = store.getBoolean(RatingOverlay::RATED);
    // The rating overlay needs an online session, at least three games played and no rating yet;
    // with two games played nothing is scheduled.
    if (!Entry::offlineMode && played >= 3 && !rated)
        hall_.owner().delayedCall(4.5, [this] {
            // The hall may have closed during the 4.5 seconds, so the screen is tested again
            // before the overlay is added to it.
            if (!hall_.gameScreen) return;
            auto overlay = std::make_shared<RatingOverlay>();
            overlay->init();
            hall_.gameScreen->addChild(overlay);
        });
    CoinsManager::getCoins([](const pf::Value&) { Screen::closeChoiceOverlay(); }, false);
}

}  // namespace zt
