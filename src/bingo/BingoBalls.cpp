/*
 * Runs the balls of a bingo round from the first call to the return to the lobby. On the game view
 * a called number waits in animFila, is animated into the strip of recent balls, and only then
 * joins openBalls and updates the history, the cards' tips and the gift meter; on other views it
 * is just coloured and spoken. When the round ends, the winners are checked and shown on a panel
 * that counts down ten seconds, after which resetBingo clears the round. The hall owns the views
 * and most of the state, so nearly every step goes through hall_.
 */
#include "bingo/BingoBalls.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "avatar/Avatar.h"
#include "bingo/BingoClips.h"
#include "bingo/BingoGameScreen.h"
#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "graphics/component/DragableObject.h"
#include "graphics/screen/ScreenHooks.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "sound/SoundMananger.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& ballsLog() {
    static Logger& l = Logger::getLogger("bingo::BingoBalls");
    return l;
}

void incrementMission(const std::string& type, const std::string& game) {
    ScreenHooks::hooks().incrementMission(type, pf::Map::make({{"game", pf::Value(game)}}), {});
}

}  // namespace

// The hall is kept by reference and used by callbacks as well, so it must outlive this object.
BingoBalls::BingoBalls(BingoGameScreen& hall) : hall_(hall) {}
BingoBalls::~BingoBalls() = default;

// The two orientations keep their history in different places, so the other methods ask here each
// time instead of holding a pointer.
pf::MovieClipPtr BingoBalls::history() const {
    return hall_.isLandscape ? hall_.historicPanel : hall_.hallPart("historicBallsPortrait");
}

// ---------------------------------------------------------------- ball calls

void BingoBalls::numberCalled(int number) {
    // The history, the ball frames and the card lookups are built for 1 to 75, so anything else
    // stops here, before it can enter the queue.
    if (number < 1 || number > 75) {
        ballsLog().warn("A ball outside 1 to 75 left out: {}", number);
        return;
    }
    // Without the game view there is nothing to animate. The number is not added to openBalls on
    // this path, so openHistoric does not count it among the round's balls.
    if (!hall_.isOnGameScreen()) {
        showNumberOnHistory(number);
        hall_.sounds().playNumberCalledSound(number);
        return;
    }
    if (hall_.tutorialCompleted) {
        hall_.cards().disableEventListenerAllCards();
        hall_.cards().enableEventListnerAllCards();
    }
    // The front of the queue is the ball being animated, and it stays there until its animation is
    // over. If 12 arrives on an empty queue it starts at once; if 40 arrives meanwhile the size is
    // 2, so it waits for playListNumberCalled.
    animFila.push_back(number);
    if (animFila.size() == 1) numberCalledAnim(number);
}

void BingoBalls::playListNumberCalled() {
    // The queue can have been emptied by resetBingo or stop while the delayed call was pending,
    // and pop_front on an empty container is undefined.
    if (!hall_.isOnGameScreen() || animFila.empty()) return;
    animFila.pop_front();
    if (!animFila.empty()) numberCalledAnim(animFila.front());
}

// Shows one ball and records it. The strip is filled from openBalls as it was before this call, so
// the new number must not be added until the strip is set. With {5, 20, 33} open and 61 called,
// slots 1, 2 and 3 show 33, 20 and 5, slots 4 to 6 are skipped, and the big ball shows 61.
void BingoBalls::numberCalledAnim(int number) {
    hall_.sounds().playSound("novaBola");
    showNumberOnHistory(number);
    auto& balls = hall_.openBalls;
    std::vector<pf::AnimationPtr> moves;
    auto big = hall_.hallPart("lastBall");
    // The strip: slot i shows the i-th most recent of the earlier balls and moves in from the slot
    // before it (slot 1 from the big ball; slot 6 fades out as it goes).
    for (int i = 6; i >= 1; --i) {
        if (static_cast<int>(balls.size()) < i) continue;
        auto slot = hall_.hallPart("lastBall" + std::to_string(i));
        auto from = i == 1 ? big : hall_.hallPart("lastBall" + std::to_string(i - 1));
        if (!slot || !from) continue;
        BingoClips::showBall(*slot, balls[balls.size() - i]);
        // Where the slot stands now is where the tween ends; the neighbour's place is its start.
        // The start is applied in onStart, so a slot does not jump before the timeline reaches its
        // move.
        const double x = slot->x(), y = slot->y();
        const double startX = from->x(), startY = from->y();
        // Slot 1 leaves the big ball at its size and takes its own on the way.
        const double sx = slot->scaleX(), sy = slot->scaleY();
        // Scales slot 1 up to the big ball's width: a slot 40 wide at scale 1 beside a big ball
        // 100 wide starts at 2.5. A width or height of zero would divide by zero, so the slot's
        // own scale is used then.
        const double startSx = i == 1 && slot->width() > 0 ? sx * from->width() / slot->width() : sx;
        const double startSy = i == 1 && slot->height() > 0 ? sy * from->height() / slot->height() : sy;
        // The callback holds the bare pointer, so the clip must live as long as its tween; the
        // tween is given the hall's owner for that reason as well as the hall's other animations.
        pf::MovieClip* raw = slot.get();
        moves.push_back(pf::Tween::to(
            *slot, 0.3, {{"x", x}, {"y", y}, {"scaleX", sx}, {"scaleY", sy}, {"alpha", i == 6 ? 0.0 : 1.0}},
            {.onStart =
                 [raw, startX, startY, startSx, startSy] {
                     raw->setX(startX);
                     raw->setY(startY);
                     raw->setScaleX(startSx);
                     raw->setScaleY(startSy);
                     raw->setAlpha(1);
                     raw->setVisible(true);
                 },
             .owner = hall_.owner()}));
    }
    if (big) {
        BingoClips::showBall(*big, number);
        pf::MovieClip* raw = big.get();
        moves.push_back(pf::Tween::to(*big, 0.3, {{"scale", 1}},
                                      {.onStart =
                                           [raw] {
                                               raw->setScaleX(0);
                                               raw->setScaleY(0);
                                               raw->setVisible(true);
                                           },
                                       .owner = hall_.owner()}));
    }
    // The delayed call is appended after the moves, so the queue goes on to the next ball only
    // when this one has settled.
    auto timeline = hall_.getAnimTimeline();
    timeline->appendMultiple(moves);
    timeline->append(
        pf::Tween::delayedCall(0.1, [this] { playListNumberCalled(); }, {.owner = hall_.owner()}));
    // From here the number counts as open. The card calls that follow come after this line, so
    // they run with the new ball already in openBalls.
    balls.push_back(number);
    hall_.sounds().playNumberCalledSound(number);
    hall_.cards().markedBallsSend();
    hall_.cards().unmarkedBallsSend();
    callBallsCardTips(number, true);
}

// ---------------------------------------------------------------- history

void BingoBalls::changeHistNumColor(int number, uint32_t colour) {
    // A number whose text is not found, or a missing history, is passed over without a message.
    if (auto t = BingoGameScreen::partOf<pf::TextField>(history(), "n" + std::to_string(number)))
        t->setTextColor(colour);
}

void BingoBalls::showNumberOnHistory(int number) {
    auto h = history();
    // The closed frame holds no number texts. Balls of the round called meanwhile are coloured
    // when openHistoric opens the panel.
    if (!h || h->currentLabel() == "wideClosed") return;
    changeHistNumColor(number, BingoClips::CALLED);
}

void BingoBalls::clearHistory() {
    auto h = history();
    if (!h || h->currentLabel() == "wideClosed") return;
    for (int n = 1; n <= 75; ++n) changeHistNumColor(n, BingoClips::NOT_CALLED);
}

void BingoBalls::openHistoric() {
    auto h = history();
    if (!h) return;
    // Works as a toggle: only "wideClosed" opens, and any other label, "ultraWide" included, goes
    // to closed.
    if (h->currentLabel() == "wideClosed") {
        h->gotoAndStop("wideOpen");
        // Only the balls of this round are coloured: the rest keep their colours, those called on
        // the lobby view before the game view opened among them.
        for (int n : hall_.openBalls) changeHistNumColor(n, BingoClips::CALLED);
    } else {
        h->gotoAndStop("wideClosed");
    }
}

// ---------------------------------------------------------------- tips

void BingoBalls::callBallsCardTips(int number, bool live) {
    // Each card that has no bingo and has not marked the number goes one of two ways: if the
    // number is on it, the card gets one more tip; if it is absent or covered by a joker, the card
    // adds to the gift meter instead. With live false the tips are still counted, but the meter
    // does not move and lastGiftGain becomes 0.
    int gain = 0;
    auto& cards = hall_.cards();
    for (const auto& [letter, card] : cards.bingoCardsNumbers) {
        if (!card || card->bingo || card->isMarked(number)) continue;
        const auto cell = card->cellOf(number);
        auto c = cell ? cards.cellClip(letter, *cell) : nullptr;
        if (c && c->currentFrame() != BingoClips::JOKER_FRAME) {
            const int count = cards.tipCount(letter) + 1;
            cards.setTipCount(letter, count);
            auto clip = cards.cardClip(letter);
            if (auto down = BingoGameScreen::partOf(clip, "tipDown")) {
                down->setVisible(true);
                down->gotoAndPlay(2);
            }
            if (auto up = BingoGameScreen::partOf(clip, "tipUp")) up->gotoAndPlay(2);
            // Tested for equality, so the reminder sounds as the count reaches 8 and not again for
            // each tip beyond it.
            if (count == 8) hall_.sounds().playSound("numeroNaoMarcado");
            if (hall_.powerUps().newBallGiftHint) hall_.powerUps().activeTimerPowerUp(false);
            // Adding a child that is already in the clip moves it to the front, above what else
            // the card draws.
            if (auto hit = BingoGameScreen::partOf<pf::DisplayObject>(clip, "n" + std::to_string(*cell)))
                clip->addChild(hit);
        } else if (cards.currentNumberOfCards > 0) {
            // The share is an integer per card: with four cards, three of them without the number,
            // the gain is 3 × 10 = 30; with three cards and none holding it, 3 × 13 = 39. The
            // check before it keeps the division from zero.
            gain += 40 / cards.currentNumberOfCards;
        }
    }
    lastGiftGain = live ? gain : 0;
    auto& powerUps = hall_.powerUps();
    if (gain > 0 && live)
        powerUps.setPowerUpAnimated(powerUps.giftInitialLevelBar, powerUps.giftInitialLevelBar + gain);
    setTipVisible();
}

void BingoBalls::markCardTips(bool add, const std::string& letter) {
    auto& cards = hall_.cards();
    // The count never falls below zero, so removing a tip from a card that has none leaves it at
    // 0.
    cards.setTipCount(letter, std::max(0, cards.tipCount(letter) + (add ? 1 : -1)));
    if (auto down = BingoGameScreen::partOf(cards.cardClip(letter), "tipDown")) down->gotoAndPlay(2);
    setTipVisible();
}

void BingoBalls::setTipVisible() {
    auto& cards = hall_.cards();
    for (const auto& letter : BingoCards::letters()) {
        auto clip = cards.cardClip(letter);
        auto down = BingoGameScreen::partOf(clip, "tipDown");
        auto up = BingoGameScreen::partOf(clip, "tipUp");
        if (!down || !up) continue;
        // A card with no tips hides both arrows, including one that callBallsCardTips or
        // markCardTips has just set playing.
        if (cards.tipCount(letter) <= 0) {
            down->setVisible(false);
            up->setVisible(false);
            continue;
        }
        const bool upperLetter = letter == "A" || letter == "B";
        // In landscape the cards stand in two rows, and cards.moved swaps them. With moved false,
        // A and B use tipDown and the other letters tipUp; with moved true it is the reverse. In
        // portrait each card uses tipDown.
        const bool lowerRow = hall_.isLandscape && (upperLetter == cards.moved);
        (lowerRow ? up : down)->setVisible(true);
    }
}

// ---------------------------------------------------------------- end of the round

void BingoBalls::bingoEnded(const pf::Value& winnersValue, const pf::Value& prizesValue,
                            const pf::Value& vipsValue) {
    std::vector<std::string> winners, vips;
    std::vector<int> prizes;
    if (!winnersValue.isNullish() && !winnersValue.isList())
        ballsLog().warn("Winners that are no list: {}", winnersValue.toText(80));
    if (!prizesValue.isNullish() && !prizesValue.isList())
        ballsLog().warn("Prizes that are no list: {}", prizesValue.toText(80));
    // A value that is no list counts as an empty one, so a malformed message still ends the round,
    // just with no winners.
    const size_t named = winnersValue.isList() ? winnersValue.list()->size() : 0;
    const size_t priced = prizesValue.isList() ? prizesValue.list()->size() : 0;
    // An entry is an alias with its prize; one without either is none a round can have.
    for (size_t i = 0; i < named; ++i) {
        const pf::Value& name = winnersValue.list()->at(i);
        // Names and prizes are paired by position. Both are pushed or neither is, so winners[i]
        // and prizes[i] keep belonging together, which showFinalScreen relies on. With three names
        // and two prizes, the third name is left out with a warning.
        const pf::Value prize = i < priced ? prizesValue.list()->at(i) : pf::Value();
        const auto amount = BingoGameScreen::amountOf(prize);
        if (!name.isText() || name.toText().empty() || !amount) {
            ballsLog().warn("A winner a round cannot have left out: {} with the prize {}", name.toText(40),
                            i < priced ? prize.toText(40) : std::string("none"));
            continue;
        }
        winners.push_back(name.toText());
        prizes.push_back(*amount);
    }
    if (priced > named) ballsLog().warn("{} prizes with no winner left out", priced - named);
    if (vipsValue.isList())
        for (const auto& v : *vipsValue.list()) vips.push_back(v.toText());
    hall_.sounds().playSound("fimRodada");
    hall_.chatPanel().setPositionText(winners, prizes);
    // Off the game view no panel is shown and nothing has to wait, so the round is cleared at
    // once. The music starts only if no loop is already playing.
    if (!hall_.isOnGameScreen()) {
        resetBingo();
        if (!SoundMananger::loopChannel) hall_.sounds().playLobbyMusic(0.5);
        return;
    }
    showFinalScreen(winners, prizes, vips);
    for (size_t i = 0; i < hall_.currentBingoCards.size() && i < 4; ++i)
        hall_.cards().disableBingoClick(BingoCards::letters()[i]);
    const std::string game = BingoGameScreen::lower(hall_.gameType);
    incrementMission("play_games_any", game);
    std::string own;
    if (auto user = DIVUUser::getInstance()) own = user->alias;
    // The bound the draw is compared with before an ad is shown: the higher it is, the more draws
    // fall below it. A round the player won raises it from 5 to 9.
    int chance = 5;
    if (std::find(winners.begin(), winners.end(), own) != winners.end() && !own.empty()) {
        hall_.sounds().playSound("endWinner");
        incrementMission("win_games_any", game);
        chance = 9;
    } else {
        hall_.sounds().playSound("endLoser");
    }
    // Ten seconds is also the length of the panel's countdown. The round is reset before the ad is
    // considered, so the ad opens over a hall that is already cleared.
    hall_.owner().delayedCall(10, [this, chance] {
        resetBingo();
        if (hall_.draw(11) < chance) {
            auto& hooks = ScreenHooks::hooks();
            // The ad may be closed long after the screen has gone. The weak pointer is tried
            // first, and only if the screen still exists is this used.
            std::weak_ptr<Screen> weak = hall_.self();
            hooks.interestialOnCloseCallBack([this, weak] {
                if (weak.lock()) resumeBingoAfterAds();
            });
            hooks.showAdInterestitial(false);
        }
    });
}

void BingoBalls::showFinalScreen(const std::vector<std::string>& winners, const std::vector<int>& prizes,
                                 const std::vector<std::string>& vips) {
    // Expects winners and prizes of equal length, as bingoEnded builds them. The same alias may
    // appear several times and its prizes are summed: entries of 50 and 30 under the player's
    // alias give 80.
    auto panel = hall_.hallPart("bingoFinalScreen");
    if (!panel) return;
    std::string own;
    if (auto user = DIVUUser::getInstance()) own = user->alias;
    // Summed wide: the prizes of many entries may add up beyond an int.
    int64_t mine = 0;
    for (size_t i = 0; i < winners.size(); ++i)
        if (winners[i] == own) mine += prizes[i];
    panel->setVisible(true);
    hall_.moveToTop(panel);
    // Decided by the sum and not by the name, so a winning entry with a prize of 0 still gets the
    // frame without a reward.
    if (mine > 0) {
        panel->gotoAndStop(1);
        if (auto anim = BingoGameScreen::partOf(panel, "bingoFinalAnim")) anim->gotoAndPlay(2);
        BingoGameScreen::setText(panel, "bingoFinalReward",
                                 ResourceBundle::get("bingoFinalReward", std::to_string(mine)));
    } else {
        panel->gotoAndStop(2);
        Screen::translateTexts(panel.get());
        if (auto fim = BingoGameScreen::partOf<pf::DisplayObject>(panel, "fimRodada")) fim->setVisible(true);
    }
    BingoGameScreen::setText(
        panel, "bingoFinalPrizes",
        std::to_string(winners.size()) + " " +
            ResourceBundle::get(winners.size() > 1 ? "bingoFinalPrizes1" : "bingoFinalPrizes2"));
    auto list = winnersList(panel);
    if (list) {
        // Back to the top, emptied.
        pf::Tween::killTweensOf(*list);
        list->setY(0);
        list->removeChildren();
        // The row is chosen by how many entries share the line, the column by the place within it,
        // which keeps short lines centred. Five winners make a line of three, then a line of two
        // at 229 and 405 in landscape.
        static const double landscapeX[3][3] = {{284, 0, 0}, {229, 405, 0}, {108, 284, 460}};
        static const double portraitX[3][3] = {{232, 0, 0}, {177, 353, 0}, {56, 232, 408}};
        for (size_t i = 0; i < winners.size(); ++i) {
            const size_t line = i / 3, inLine = std::min<size_t>(3, winners.size() - line * 3);
            auto entry = BingoClips::winnerEntry();
            entry->gotoAndStop(winners[i] == own ? 2 : 1);
            BingoGameScreen::setText(entry, "bingoFinalWinnerCoins", std::to_string(prizes[i]));
            if (auto avatar = BingoGameScreen::partOf<Avatar>(entry, "bingoAvatarFinal")) {
                avatar->loadAvatar(winners[i], pf::Value::null());
                avatar->disableClick();
            }
            auto vip = BingoGameScreen::partOf<pf::DisplayObject>(entry, "vip");
            const bool isVip = std::find(vips.begin(), vips.end(), winners[i]) != vips.end();
            if (vip) vip->setVisible(isVip);
            BingoGameScreen::setText(entry, "bingoFinalName", winners[i]);
            const auto& xs = hall_.isLandscape ? landscapeX : portraitX;
            entry->setX(xs[inLine - 1][i % 3]);
            entry->setY(BingoClips::WINNER_H * static_cast<double>(line) + 12);
            list->addChild(entry);
        }
    }
    if (auto close = BingoGameScreen::partOf<pf::DisplayObject>(panel, "bingoFinalClose");
        close && finalCloseHost_.lock() != close) {
        // Hooked once, with the press feedback of the app's buttons.
        finalCloseHost_ = close;
        // Closing only hides the panel; the countdown and the delayed reset of bingoEnded go on
        // behind it.
        close->addEventListener(
            pf::MouseEvent::CLICK,
            [this](pf::Event&) {
                if (auto p = hall_.hallPart("bingoFinalScreen")) p->setVisible(false);
            },
            hall_.owner());
        Screen::addFeedback(close.get());
    }
    // The old timer is stopped before it is replaced, or two countdowns would write to the same
    // text.
    if (timerBingoFinal) timerBingoFinal->stop();
    timerBingoFinal = std::make_shared<pf::Timer>(1000, 10, hall_.owner());
    // The listener belongs to the timer, so a shared pointer inside it would make the timer hold
    // itself alive.
    std::weak_ptr<pf::Timer> weak = timerBingoFinal;
    timerBingoFinal->addEventListener(
        "timer",
        [this, weak](pf::Event&) {
            // Counts down from the ten ticks: at a currentCount of 3 the text gets 7, and at the
            // last tick 0.
            if (auto t = weak.lock())
                BingoGameScreen::setText(hall_.hallPart("bingoFinalScreen"), "bingoFinalTime",
                                         ResourceBundle::get("bingoFinalTime", 10 - t->currentCount()));
        },
        hall_.owner());
    timerBingoFinal->start();
}

std::shared_ptr<pf::Sprite> BingoBalls::winnersList(const pf::MovieClipPtr& panel) {
    auto drag = BingoGameScreen::partOf<pf::Sprite>(panel, "bingoFinalDrag");
    if (!drag) return nullptr;
    // Made once over the panel's area: more lines than the area holds scroll by drag.
    if (!winnersDrag_ || winnersDragHost_.lock() != drag) {
        // The area is measured now, before showFinalScreen adds any entry, so it is the size of
        // the bare panel and not of its content. If the panel's sprite is another one later, the
        // scroller is made anew for it.
        winnersDrag_ =
            std::make_unique<DragableObject>(drag, nullptr, nullptr, nullptr, nullptr, false, true,
                                             pf::Rectangle(0, 0, drag->width(), drag->height()), -1, true);
        winnersDragHost_ = drag;
    }
    return winnersDrag_->_container;
}

void BingoBalls::resetBingo() {
    auto& cards = hall_.cards();
    // Only a round that ends on the game view counts as played and needs its view cleared and the
    // lobby shown. The clearing of state below is done in either case.
    if (hall_.isOnGameScreen()) {
        hall_.matchEnd().incrementPlayedGames();
        clearBingoGame();
        hall_.showBingoLobby();
    }
    cards.clearCards();
    hall_.currentBingoCards.clear();
    hall_.openBalls.clear();
    // Balls still waiting are dropped together with the open ones; a delayed call that comes later
    // finds the queue empty and does nothing.
    animFila.clear();
    clearHistory();
    hall_.powerUps().refillPools();
    hall_.powerUps().unusedPowerUpList.clear();
    hall_.powerUps().emptyMeter();
    auto& lobby = hall_.lobby();
    lobby.fiveSecoundsPlayed = false;
    // The number of cards to buy survives into the next round only while automatic purchase is on.
    if (!lobby.autoPurchase) lobby.autoPurchaseCardsQtd = 0;
    if (hall_.isLandscape)
        if (auto t = hall_.hallPart<pf::DisplayObject>("tutorial")) t->setVisible(false);
    lobby.checkCash();
}

// Clears what the game view shows but leaves openBalls and animFila alone; resetBingo empties
// those.
void BingoBalls::clearBingoGame() {
    hall_.cards().clearCards();
    hall_.powerUps().clearRound();
    for (int i = 1; i <= 6; ++i)
        if (auto b = hall_.hallPart<pf::DisplayObject>("lastBall" + std::to_string(i))) b->setVisible(false);
    if (auto b = hall_.hallPart<pf::DisplayObject>("lastBall")) b->setVisible(false);
    if (auto p = hall_.hallPart<pf::DisplayObject>("bingoFinalScreen")) p->setVisible(false);
    if (timerBingoFinal) timerBingoFinal->stop();
}

void BingoBalls::resumeBingoAfterAds() {
    // The player may be on either view when the ad closes. The lobby gets its music back and asks
    // for the time to the next game, while the game view turns the banner off and removes the ad.
    if (!hall_.isOnGameScreen()) {
        if (!SoundMananger::loopChannel) hall_.sounds().playLobbyMusic(0.5);
        hall_.lobby().getTimeToNextGame();
    } else {
        if (ExtensionManager::hasInitialized()) ExtensionManager::getAds().setGlobalBannerEnabled(false);
        ScreenHooks::hooks().destroyAd(true);
    }
}

// Ends the countdown and empties the queue, so a pending playListNumberCalled starts no further
// ball.
void BingoBalls::stop() {
    if (timerBingoFinal) timerBingoFinal->stop();
    timerBingoFinal.reset();
    animFila.clear();
}

}  // namespace zt
