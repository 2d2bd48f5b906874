/*
 * Runs the player's cards through a round: it draws each record under a letter from A to D, turns
 * taps into marks and settles claims with the server. A cell clip's frame is the live state of its
 * number, and the pattern checks read it together with hall_.openBalls. Changes wait by card id in
 * markedBallsMap and unmarkedBallsMap until the send methods or a claim pass them on. A claim ends
 * in the won look or goes through refusedClaim() to a timed lockCard(). drawCard() has to file a
 * record under its letter before taps there have an effect.
 */
#include "bingo/BingoCards.h"

#include <algorithm>
#include <cmath>

#include "bingo/BingoClips.h"
#include "bingo/BingoGameScreen.h"
#include "bingo/BingoPatterns.h"
#include "game/DIVUUser.h"
#include "platform/display/MouseEvent.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& cardsLog() {
    static Logger& l = Logger::getLogger("bingo::BingoCards");
    return l;
}

void erase(std::vector<int32_t>& v, int32_t n) {
    v.erase(std::remove(v.begin(), v.end(), n), v.end());
}

bool shows(const pf::DisplayObjectPtr& o) {
    return o && o->visible();
}

// Frame 1 is the resting frame of these clips, so a play starts at 2; a clip already under way
// starts over.
void playFrom2(const pf::MovieClipPtr& c) {
    if (!c) return;
    c->setVisible(true);
    c->gotoAndPlay(2);
}

}  // namespace

const std::vector<std::string>& BingoCards::letters() {
    static const std::vector<std::string> l = {"A", "B", "C", "D"};
    return l;
}

pf::MovieClipPtr BingoCards::cardClip(const std::string& letter) const {
    return hall_.hallPart("card" + letter);
}

pf::MovieClipPtr BingoCards::cellClip(const std::string& letter, int cell) const {
    return BingoGameScreen::partOf(cardClip(letter), "number" + std::to_string(cell));
}

BingoCardPtr BingoCards::recordOf(const std::string& letter) const {
    // A find rather than [], which would file an empty record under each unknown letter asked for.
    auto it = bingoCardsNumbers.find(letter);
    return it == bingoCardsNumbers.end() ? nullptr : it->second;
}

std::string BingoCards::letterOf(int32_t cardId) const {
    // An id not in play gives an empty letter, for which recordOf() finds nothing, so the senders
    // can chain the two.
    for (const auto& [letter, card] : bingoCardsNumbers)
        if (card && card->bingoCardId == cardId) return letter;
    return "";
}

int BingoCards::tipCount(const std::string& letter) const {
    // The text of the tipDown badge is where the count is kept. An empty or non-numeric text makes
    // stoi throw and counts as 0.
    auto text = BingoGameScreen::partOf<pf::TextField>(BingoGameScreen::partOf(cardClip(letter), "tipDown"),
                                                       "tipNumber");
    if (!text) return 0;
    try {
        return std::stoi(text->text());
    } catch (const std::exception&) {
        return 0;
    }
}

void BingoCards::setTipCount(const std::string& letter, int count) {
    auto card = cardClip(letter);
    // Both badges carry the count, because showLowerRowTips() may show the other one after a swap.
    for (const char* badge : {"tipDown", "tipUp"})
        BingoGameScreen::setText(BingoGameScreen::partOf(card, badge), "tipNumber", std::to_string(count));
}

bool BingoCards::winnerShowing(const std::string& letter) const {
    return shows(BingoGameScreen::partOf(cardClip(letter), "cardWinnerOverlay"));
}

// ---------------------------------------------------------------- drawing

void BingoCards::createBingoNumbers() {
    if (!hall_.tutorialCompleted && hall_.currentBingoCards.empty())
        for (int id = 0; id < 4; ++id) hall_.currentBingoCards.push_back(BingoCard::tutorialCard(id));
    currentNumberOfCards = 0;
    size_t placed = 0;
    for (const auto& card : hall_.currentBingoCards) {
        // Four letters exist, so a fifth card in the list is neither drawn nor counted.
        if (placed >= 4) break;
        const std::string& letter = letters()[placed++];
        // drawCard() sets handlers on number cells alone, so one left on a cell that now holds a
        // joker has to go first.
        disableEventListenerCard(letter);
        ++currentNumberOfCards;
        setChangeHandler(letter, true);
        drawCard(card, letter, false);
        // A and B make one row, C and D the other; from the third card on there is a second row to
        // swap to.
        if (hall_.isLandscape && placed > 2)
            if (auto swap = hall_.hallPart("nextCardsDown")) swap->setVisible(true);
        // A card already won gets its finished look without the play, and the handlers drawCard()
        // has just set come off again, so it takes neither marks nor another claim.
        if (card->bingo) {
            auto clip = cardClip(letter);
            if (auto o = BingoGameScreen::partOf(clip, "cardWinnerOverlay")) o->setVisible(true);
            disableEventListenerCard(letter);
            disableBingoClick(letter);
            setChangeHandler(letter, false);
            if (auto b = BingoGameScreen::partOf(clip, "bingoButton")) b->gotoAndStop(33);
        }
        // Starting both lists empty also drops unsent changes left under the same id.
        markedBallsMap[card->bingoCardId] = {};
        unmarkedBallsMap[card->bingoCardId] = {};
    }
    hall_.setCardPosition(static_cast<int>(placed));
}

// Draws a dealt card (change false) with the marks held in its record, or an exchanged one (change
// true) with its called numbers already marked. In the practice round no cell starts marked. The
// record is filed before the cells are drawn, since the sender and the check at the end look it up
// by letter.
void BingoCards::drawCard(const BingoCardPtr& card, const std::string& letter, bool change) {
    auto clip = cardClip(letter);
    if (!clip) return;
    clip->setVisible(true);
    bingoCardsNumbers[letter] = card;
    if (!change) clip->gotoAndStop(card->special ? 2 : 1);
    std::vector<int32_t> collected;
    for (int cell = 1; cell <= 25; ++cell) {
        auto c = cellClip(letter, cell);
        if (!c) continue;
        const int32_t v = card->numberAt(cell);
        for (const char* part : {"wrong", "selectedBg", "lastBall", "giftHint"})
            if (auto p = BingoGameScreen::partOf<pf::DisplayObject>(c, part)) p->setVisible(false);
        // The free centre and the jokers need no tap, so they get no handlers.
        if (v == 0 || v == -1) {
            BingoClips::showCell(*c, v == 0 ? BingoClips::FREE_FRAME : BingoClips::JOKER_FRAME);
            continue;
        }
        const bool called =
            std::find(hall_.openBalls.begin(), hall_.openBalls.end(), v) != hall_.openBalls.end();
        if (hall_.tutorialCompleted && ((!change && card->isMarked(v)) || (change && called))) {
            // A marked 12 goes to frame 87, an unmarked one to frame 12.
            BingoClips::showCell(*c, 75 + v);
            if (auto bg = BingoGameScreen::partOf(c, "selectedBg")) bg->setVisible(true);
            if (change) collected.push_back(v);
        } else {
            BingoClips::showCell(*c, v);
        }
        cellHandlers(letter, cell, true);
    }
    if (!hall_.tutorialCompleted) disableBingoClick(letter);
    if (change) {
        // The marks made above go into the pending list and out at once, and markedBallsSend()
        // then adds them to the record. lastBallCheck() has to follow the loop, as it reads the
        // frames set there.
        markedBallsMap[card->bingoCardId] = collected;
        unmarkedBallsMap[card->bingoCardId] = {};
        markedBallsSend();
        lastBallCheck(letter);
    }
}

void BingoCards::createBingoNumberChange(const BingoCardPtr& card, const std::string& letter) {
    // The new card may have a joker where the old one had a number, and drawCard() would leave
    // that cell's old handler in place.
    disableEventListenerCard(letter);
    drawCard(card, letter, true);
}

void BingoCards::resetCardLooks() {
    for (const auto& letter : letters()) {
        auto clip = cardClip(letter);
        if (!clip) continue;
        setTipCount(letter, 0);
        for (const char* part : {"tipDown", "tipUp", "wrongOverlay", "noMorePrize", "changeCardOverlay"})
            if (auto p = BingoGameScreen::partOf<pf::DisplayObject>(clip, part)) p->setVisible(false);
        // A won card keeps its overlay; a letter without a record loses it.
        if (!recordOf(letter) || !recordOf(letter)->bingo)
            if (auto p = BingoGameScreen::partOf<pf::DisplayObject>(clip, "cardWinnerOverlay"))
                p->setVisible(false);
    }
}

void BingoCards::clearCards() {
    // Timers and delayed calls end first, so that none of them acts on a card already cleared.
    stop();
    for (const auto& letter : letters()) {
        disableEventListenerCard(letter);
        setChangeHandler(letter, false);
        auto clip = cardClip(letter);
        if (!clip) continue;
        clip->setVisible(false);
        setTipCount(letter, 0);
        for (const char* part :
             {"tipDown", "tipUp", "cardWinnerOverlay", "wrongOverlay", "noMorePrize", "changeCardOverlay"})
            if (auto p = BingoGameScreen::partOf<pf::DisplayObject>(clip, part)) p->setVisible(false);
        // A claim takes the click handler off and may hide the button or leave it on its won
        // frame, so all three are put back.
        setBingoClick(letter);
        if (auto b = BingoGameScreen::partOf(clip, "bingoButton")) {
            b->setVisible(true);
            b->gotoAndStop(1);
        }
    }
    // Swapped rows change back. The move ends after this method has returned, and as the tip
    // counts are 0 by then, showLowerRowTips() brings up no badge.
    if (moved) moveToNextCardsDown();
    bingoCardsNumbers.clear();
    markedBallsMap.clear();
    unmarkedBallsMap.clear();
    currentNumberOfCards = 0;
}

void BingoCards::stop() {
    cancelAttention();
    for (auto& [letter, timer] : lockTimers_)
        if (timer) timer->stop();
    lockTimers_.clear();
    if (pressTimer_) pressTimer_->stop();
    pressTimer_.reset();
    starHide_.cancel();
    // The cancelled call would have cleared rodando; left true, it would keep markNumber() from
    // planning to hide a star again.
    rodando = false;
    pressed = false;
}

// ---------------------------------------------------------------- tap handlers

void BingoCards::setChangeHandler(const std::string& letter, bool on) {
    auto card = cardClip(letter);
    auto& id = changeListeners_[letter];
    // The old listener goes before a new one is set, so arming twice does not change a card twice
    // on one tap.
    if (card && id) card->removeEventListener(id);
    id = 0;
    if (!on || !card) return;
    // Taps on the cells and the button come up to the card: while change is armed, any of them changes it.
    id = card->addEventListener(
        pf::MouseEvent::CLICK,
        [this, letter](pf::Event&) {
            if (hall_.powerUps().powerUpChange) hall_.powerUps().changeCard(letter);
        },
        hall_.owner());
}

void BingoCards::cellHandlers(const std::string& letter, int cell, bool on) {
    auto hit = BingoGameScreen::partOf<pf::DisplayObject>(cardClip(letter), "n" + std::to_string(cell));
    if (!hit) return;
    // The listeners of a cell are kept under a key such as A12. The old ones come off first,
    // because with two click handlers one tap would mark the number and unmark it again.
    auto& ids = cellListeners_[letter + std::to_string(cell)];
    for (auto id : ids) hit->removeEventListener(id);
    ids.clear();
    if (!on) return;
    ids.push_back(hit->addEventListener(
        pf::MouseEvent::CLICK, [this, letter, cell](pf::Event&) { markNumber(letter, cell); },
        hall_.owner()));
    ids.push_back(hit->addEventListener(
        pf::MouseEvent::MOUSE_DOWN, [this, letter, cell](pf::Event&) { longPress(letter, cell); },
        hall_.owner()));
    ids.push_back(hit->addEventListener(
        pf::MouseEvent::MOUSE_UP, [this](pf::Event&) { pressReleased(); }, hall_.owner()));
    if (auto card = cardClip(letter)) card->addChild(hit);
}

void BingoCards::disableEventListenerCard(const std::string& letter) {
    for (int cell = 1; cell <= 25; ++cell) cellHandlers(letter, cell, false);
}

void BingoCards::enableEventListenerCard(const std::string& letter) {
    for (int cell = 1; cell <= 25; ++cell) {
        auto c = cellClip(letter, cell);
        // Frames 1 to 150 are number cells, marked or not; the free centre and jokers stay without
        // handlers.
        if (c && c->currentFrame() >= 1 && c->currentFrame() <= 150) cellHandlers(letter, cell, true);
    }
}

void BingoCards::disableEventListenerAllCards() {
    for (size_t i = 0; i < hall_.currentBingoCards.size() && i < 4; ++i)
        disableEventListenerCard(letters()[i]);
}

void BingoCards::enableEventListnerAllCards() {
    for (size_t i = 0; i < hall_.currentBingoCards.size() && i < 4; ++i) {
        const auto& letter = letters()[i];
        if (!winnerShowing(letter)) enableEventListenerCard(letter);
    }
}

// ---------------------------------------------------------------- marking

void BingoCards::markNumber(const std::string& letter, int cell) {
    // A long press that has fired already used this touch, so the one click that follows it is
    // dropped.
    if (pressed) {
        pressed = false;
        return;
    }
    auto c = cellClip(letter, cell);
    auto card = recordOf(letter);
    if (!c || !card) return;
    const int frame = c->currentFrame();
    if (frame < 1 || frame > 150) return;
    auto& powerUps = hall_.powerUps();
    // An armed choose power-up takes the cell in place of a mark, so it is asked before a mark
    // changes.
    if (powerUps.powerUpChoose) {
        powerUps.activeChoosePowerUp(letter, cell);
        return;
    }
    // The card's own handler takes the tap to change it.
    if (powerUps.powerUpChange) return;
    // Frame 87 and frame 12 both stand for number 12.
    const int32_t n = frame > 75 ? frame - 75 : frame;
    auto& marks = markedBallsMap[card->bingoCardId];
    auto& unmarks = unmarkedBallsMap[card->bingoCardId];
    const bool called = std::find(hall_.openBalls.begin(), hall_.openBalls.end(), n) != hall_.openBalls.end();
    auto selected = BingoGameScreen::partOf(c, "selectedBg");
    // A visible marked background means that the tap undoes the mark, which the practice round
    // does not allow.
    if (shows(selected)) {
        if (!hall_.tutorialCompleted) return;
        hall_.sounds().playSound("marcaBola");
        BingoClips::showCell(*c, n);
        for (const char* part : {"wrong", "selectedBg"})
            if (auto p = BingoGameScreen::partOf<pf::DisplayObject>(c, part)) p->setVisible(false);
        hall_.hideLoadingIcon();
        // The number changes from one pending list to the other, so after several taps just its
        // latest state waits to be sent.
        erase(marks, n);
        unmarks.push_back(n);
        if (called) hall_.balls().markCardTips(true, letter);
        if (powerUps.newBallGiftHint) powerUps.activeTimerPowerUp(false);
    } else if (!hall_.tutorialCompleted && !called) {
        // In the practice round a number not drawn only sounds.
        hall_.sounds().playSound("marcaBola");
        return;
    } else {
        // The frame moves up by 75, and the background that playFrom2() shows makes the next tap
        // an unmark.
        BingoClips::showCell(*c, 75 + n);
        playFrom2(selected);
        for (const char* part : {"giftHint", "lastBall"})
            if (auto p = BingoGameScreen::partOf<pf::DisplayObject>(c, part)) p->setVisible(false);
        hall_.hideLoadingIcon();
        marks.push_back(n);
        erase(unmarks, n);
        if (called) {
            hall_.balls().markCardTips(false, letter);
            hall_.sounds().playSound("marcaBolaCerta");
            auto star = BingoGameScreen::partOf(c, "star");
            playFrom2(star);
            if (!hall_.tutorialCompleted) hall_.tutorial().numberMarked(n);
            // rodando lets one hiding call wait at a time. The weak pointer allows the star clip
            // to go before the two seconds are over.
            if (!rodando && star) {
                rodando = true;
                std::weak_ptr<pf::MovieClip> weakStar = star;
                starHide_ = hall_.owner().delayedCall(2, [this, weakStar] {
                    if (auto s = weakStar.lock()) s->setVisible(false);
                    rodando = false;
                });
            }
        } else {
            hall_.sounds().playSound("marcaBola");
        }
        // The check reads frames, so it follows the frame change. It runs on marking alone, since
        // taking a mark away cannot complete a pattern.
        canBingoCheck(letter);
    }
    lastBallCheck(letter);
}

void BingoCards::markedBallsSend() {
    if (!hall_.tutorialCompleted) return;
    for (auto& [id, list] : markedBallsMap) {
        std::vector<int32_t> sent;
        // The swap empties the pending list before the call goes out, so the next sending does not
        // repeat these numbers.
        sent.swap(list);
        if (sent.empty()) continue;
        auto numbers = pf::List::make({});
        for (int32_t n : sent) numbers->push_back(pf::Value(n));
        hall_.propagateMethod("markNumberService", pf::List::make({pf::Value(id), pf::Value(numbers)}));
        const std::string letter = letterOf(id);
        // The record takes the marks over without waiting for an answer, so that a later
        // drawCard() finds them through isMarked().
        if (auto card = recordOf(letter))
            for (int32_t n : sent)
                if (!card->isMarked(n)) card->numbersMarked.push_back(n);
    }
}

void BingoCards::unmarkedBallsSend() {
    if (!hall_.tutorialCompleted) return;
    // The mirror of markedBallsSend(): the numbers leave the record's marks. For a card no longer
    // shown the call still goes out, but there is no record to change.
    for (auto& [id, list] : unmarkedBallsMap) {
        std::vector<int32_t> sent;
        sent.swap(list);
        if (sent.empty()) continue;
        auto numbers = pf::List::make({});
        for (int32_t n : sent) numbers->push_back(pf::Value(n));
        hall_.propagateMethod("unmarkNumberService", pf::List::make({pf::Value(id), pf::Value(numbers)}));
        if (auto card = recordOf(letterOf(id)))
            for (int32_t n : sent) erase(card->numbersMarked, n);
    }
}

// ---------------------------------------------------------------- patterns and rings

void BingoCards::canBingoCheck(const std::string& letter) {
    // A cell counts when it is free, a joker, or marked with a number that has been called: frame
    // 87 needs 12 among the open balls. A mark on a number not drawn does not help towards a
    // pattern.
    const auto counts = [&](int cell) {
        auto c = cellClip(letter, cell);
        if (!c) return false;
        const int f = c->currentFrame();
        if (f == BingoClips::FREE_FRAME || f == BingoClips::JOKER_FRAME) return true;
        return f > 75 && f <= 150 &&
               std::find(hall_.openBalls.begin(), hall_.openBalls.end(), f - 75) != hall_.openBalls.end();
    };
    if (BingoPatterns::firstComplete(counts)) startAttention(letter);
}

void BingoCards::startAttention(const std::string& letter) {
    // A new start replaces the card's play or wait under way: one play per card.
    attention_[letter].task.cancel();
    stepAttention(letter, 2);
}

// Plays the button by hand, a frame each thirtieth of a second: 2 to 32, about one second in all,
// then frame 1 and a two-second wait before the next pass. Each step books the next, so cancelling
// the card's task ends the whole chain. Frame 33 is left out because it is the won look.
void BingoCards::stepAttention(const std::string& letter, int frame) {
    auto button = BingoGameScreen::partOf(cardClip(letter), "bingoButton");
    if (!button) return;
    auto& attention = attention_[letter];
    if (frame > 32) {
        button->gotoAndStop(1);
        attention.waiting = true;
        attention.task = hall_.owner().delayedCall(2, [this, letter] { stepAttention(letter, 2); });
        return;
    }
    button->gotoAndStop(frame);
    attention.waiting = false;
    attention.task =
        hall_.owner().delayedCall(1.0 / 30, [this, letter, frame] { stepAttention(letter, frame + 1); });
}

// Ends the pauses alone; a card in the middle of its pass plays on and books its next one.
void BingoCards::cancelWaitingAttention() {
    for (auto& [letter, attention] : attention_)
        if (attention.waiting) attention.task.cancel();
}

void BingoCards::stopAttention(const std::string& letter) {
    auto it = attention_.find(letter);
    if (it == attention_.end()) return;
    // The button goes back to rest only if its play or wait was still pending and it is not on
    // frame 33, so a won look stays.
    if (it->second.task.pending())
        if (auto b = BingoGameScreen::partOf(cardClip(letter), "bingoButton"); b && b->currentFrame() < 33)
            b->gotoAndStop(1);
    it->second.task.cancel();
    // Erased last, because the letter passed in may be the key of this very entry, as it is from
    // cancelAttention().
    attention_.erase(it);
}

// stopAttention() removes the entry it is given, so the loop takes the first one until none is
// left; a plain loop over the map would lose its place.
void BingoCards::cancelAttention() {
    while (!attention_.empty()) stopAttention(attention_.begin()->first);
}

void BingoCards::lastBallCheck(const std::string& letter) {
    auto card = recordOf(letter);
    if (!card) return;
    // Done means a joker, or a marked cell whose number has been called.
    const auto done = [&](int cell) {
        auto c = cellClip(letter, cell);
        if (!c) return false;
        const int f = c->currentFrame();
        if (f == BingoClips::JOKER_FRAME) return true;
        const int32_t n = card->numberAt(cell);
        return f > 75 && f <= 150 &&
               std::find(hall_.openBalls.begin(), hall_.openBalls.end(), n) != hall_.openBalls.end();
    };
    for (int32_t n : BingoPatterns::oneToGo(*card, done)) {
        const auto cell = card->cellOf(n);
        auto c = cell ? cellClip(letter, *cell) : nullptr;
        // The numbers found are traced back to their cells, and a cell off its plain frame is
        // skipped: 12 gets a ring on frame 12, but not on 87, where it is marked already.
        if (!c || c->currentFrame() != n) continue;
        auto ring = BingoGameScreen::partOf(c, "lastBall");
        // A ring already up is left alone, so repeated checks do not restart its play.
        if (!ring || ring->visible()) continue;
        ring->setVisible(true);
        playFrom2(BingoGameScreen::partOf(ring, "lastBall"));
        if (!hall_.tutorialCompleted) hall_.tutorial().ringShown();
    }
}

void BingoCards::lastBallCheckAllCards() {
    // Both checks depend on the open balls, so a new ball can change their result without a tap.
    for (const auto& [letter, card] : bingoCardsNumbers) {
        lastBallCheck(letter);
        canBingoCheck(letter);
    }
}

// ---------------------------------------------------------------- long press

void BingoCards::longPress(const std::string& letter, int cell) {
    auto c = cellClip(letter, cell);
    if (!shows(BingoGameScreen::partOf(c, "lastBall"))) return;
    if (pressTimer_) pressTimer_->stop();
    const int n = c->currentFrame() > 75 ? c->currentFrame() - 75 : c->currentFrame();
    // Fires once after a full second. Letting go earlier stops it in pressReleased(), and the
    // touch stays an ordinary tap.
    pressTimer_ = std::make_shared<pf::Timer>(1000, 1, hall_.owner());
    pressTimer_->addEventListener(
        "timer",
        [this, n](pf::Event&) {
            if (!hall_.tutorialCompleted) return;
            // Makes markNumber() ignore the click that comes with the release, so telling the chat
            // does not mark the number as well.
            pressed = true;
            std::string alias = hall_.nick;
            hall_.propagateMethod(
                "sendChatText",
                pf::List::make({pf::Value(ResourceBundle::get("bingoLastBall", n)), pf::Value(alias)}));
        },
        hall_.owner());
    pressTimer_->start();
}

void BingoCards::pressReleased() {
    if (pressTimer_) pressTimer_->stop();
}

// ---------------------------------------------------------------- claims

void BingoCards::setBingoClick(const std::string& letter) {
    auto button = BingoGameScreen::partOf(cardClip(letter), "bingoButton");
    // An id other than 0 means the button is armed already; a second listener would send a claim
    // twice.
    if (!button || buttonListeners_[letter]) return;
    buttonListeners_[letter] = button->addEventListener(
        pf::MouseEvent::CLICK, [this, letter](pf::Event& e) { bingoClick(letter, &e); }, hall_.owner());
}

void BingoCards::disableBingoClick(const std::string& letter) {
    auto button = BingoGameScreen::partOf(cardClip(letter), "bingoButton");
    auto& id = buttonListeners_[letter];
    if (button && id) button->removeEventListener(id);
    id = 0;
}

void BingoCards::bingoClick(const std::string& letter, pf::Event* tap) {
    if (!hall_.tutorialCompleted) return;
    auto card = recordOf(letter);
    if (!card) return;
    cancelWaitingAttention();
    // The claimed card's own play stops too: played on, it would step the button over its won look
    // (BingoRoadTest.ARoundFromTheLevelChoiceToTheLobbyAgain).
    stopAttention(letter);
    // With the handler off, no second claim goes out while the answer is on its way; lockCard() or
    // clearCards() arms the button again.
    disableBingoClick(letter);
    const int32_t id = card->bingoCardId;
    auto list = [](const std::vector<int32_t>& v) {
        auto l = pf::List::make({});
        for (int32_t n : v) l->push_back(pf::Value(n));
        return pf::Value(l);
    };
    hall_.showLoadingIcon(tap);
    // The claim carries the marks and unmarks still pending, in that order after the card id.
    hall_.propagateMethod(
        "callBingo", pf::List::make({pf::Value(id), list(markedBallsMap[id]), list(unmarkedBallsMap[id])}),
        hall_.answer([this, letter, card](const pf::Value& ok) {
            // The answer counts only for the card still shown under that letter.
            if (recordOf(letter) != card) {
                // The captured record is compared by identity, so a card exchanged or cleared
                // since the claim is told apart even when its letter is in use again.
                cardsLog().warn("A claim answer for a card no longer shown: {}", card->describe());
                hall_.hideLoadingIcon();
                return;
            }
            auto clip = cardClip(letter);
            for (const char* badge : {"tipDown", "tipUp"})
                if (auto b = BingoGameScreen::partOf<pf::DisplayObject>(clip, badge)) b->setVisible(false);
            hall_.hideLoadingIcon();
            if (ok.toBoolean()) {
                hall_.sounds().playSound("bingoCerto");
                playFrom2(BingoGameScreen::partOf(clip, "cardWinnerOverlay"));
                // The flag makes resetCardLooks() keep the overlay and showLowerRowTips() leave
                // the badge hidden.
                card->bingo = true;
                --currentNumberOfCards;
                disableEventListenerCard(letter);
                setChangeHandler(letter, false);
                // In landscape the button ends on frame 33, in portrait it disappears; its claim
                // handler is off in both cases.
                if (auto b = BingoGameScreen::partOf(clip, "bingoButton")) {
                    if (hall_.isLandscape) {
                        // Its timeline plays once more and rests on the won look.
                        b->gotoAndPlay(1);
                    } else {
                        b->setVisible(false);
                    }
                }
            } else {
                refusedClaim(letter);
            }
        }));
}

// Asks for the prizes left before choosing how the refusal looks. With none left the card gets the
// noMorePrize overlay and stays without a claim handler; with some left it is locked for a time
// and may then claim again.
void BingoCards::refusedClaim(const std::string& letter) {
    hall_.propagateMethod(
        "getPrizeLeft", pf::List::make({}), hall_.answer([this, letter](const pf::Value& left) {
            hall_.sounds().playSound("bingoErrado");
            auto clip = cardClip(letter);
            if (!left.isNumeric()) cardsLog().warn("A prize count that is no number: {}", left.toText(40));
            if (left.toNumber() <= 0) {
                if (auto o = BingoGameScreen::partOf(clip, "noMorePrize")) {
                    BingoGameScreen::setText(o, "text", ResourceBundle::get("bingoNoMorePrize"));
                    playFrom2(o);
                }
                if (!hall_.isLandscape)
                    if (auto b = BingoGameScreen::partOf(clip, "bingoButton")) b->setVisible(false);
                return;
            }
            lockCard(letter);
        }));
}

// Shuts the card for d seconds with a countdown on the overlay, then opens its cells and button
// again. The delay grows by 2 with each lock and is shared by the cards: after a lock of 10
// seconds on A the next one lasts 12, on whichever card.
void BingoCards::lockCard(const std::string& letter) {
    auto clip = cardClip(letter);
    auto card = recordOf(letter);
    if (!clip || !card) return;
    // Copied, because callBingoPunitiveDelay grows below while this countdown has to keep its own
    // length.
    const int d = callBingoPunitiveDelay;
    auto overlay = BingoGameScreen::partOf(clip, "wrongOverlay");
    if (overlay) {
        BingoGameScreen::setText(overlay, "text", ResourceBundle::get("bingoWrongClaim"));
        BingoGameScreen::setText(BingoGameScreen::partOf(overlay, "textCounter"), "counter",
                                 std::to_string(d));
        playFrom2(overlay);
    }
    // Marks of numbers not called show as wrong.
    for (int cell = 1; cell <= 25; ++cell) {
        auto c = cellClip(letter, cell);
        // Marked frames alone are looked at: 87 with 12 not among the open balls gets the cross,
        // which stays until markNumber() or drawCard() hides it.
        if (!c || c->currentFrame() <= 75 || c->currentFrame() > 150) continue;
        if (std::find(hall_.openBalls.begin(), hall_.openBalls.end(), c->currentFrame() - 75) ==
            hall_.openBalls.end())
            if (auto w = BingoGameScreen::partOf<pf::DisplayObject>(c, "wrong")) w->setVisible(true);
    }
    disableEventListenerCard(letter);
    auto timer = std::make_shared<pf::Timer>(1000, d, hall_.owner());
    // The listener belongs to the timer, so a strong pointer in it would make the timer hold
    // itself alive.
    std::weak_ptr<pf::Timer> weakTimer = timer;
    timer->addEventListener(
        "timer",
        [this, letter, d, weakTimer](pf::Event&) {
            // The locked pointer also keeps the timer alive to the end of the handler, after
            // lockTimers_ has dropped its own.
            auto t = weakTimer.lock();
            if (!t) return;
            auto o = BingoGameScreen::partOf(cardClip(letter), "wrongOverlay");
            // With d = 10 the third tick shows 7 and the tenth shows 0.
            BingoGameScreen::setText(BingoGameScreen::partOf(o, "textCounter"), "counter",
                                     std::to_string(d - t->currentCount()));
            if (t->currentCount() < d) return;
            if (o) o->setVisible(false);
            lockTimers_.erase(letter);
            if (auto b = BingoGameScreen::partOf(cardClip(letter), "bingoButton")) b->gotoAndStop(1);
            setBingoClick(letter);
            enableEventListenerCard(letter);
        },
        hall_.owner());
    // Kept where stop() can reach it; a lock cut short that way does not run the reopening above.
    lockTimers_[letter] = timer;
    timer->start();
    callBingoPunitiveDelay += 2;
}

// Either half can be missing: an empty winner writes no chat line, and without a count the prize
// display and the sounds are left alone.
void BingoCards::bingo(const std::string& winner, std::optional<int> bingoCount, std::optional<int> prize) {
    if (!winner.empty()) hall_.chatPanel().setBingoToChat(winner, prize);
    if (!bingoCount) return;
    auto text = BingoGameScreen::partOf<pf::TextField>(hall_.hallPart("prizeCard"), "bingoPrizeLeft");
    int total = 0;
    if (text) {
        // The total is taken from the shown text: 2/5 with a count of 3 becomes 3/5 and gives a
        // total of 5. Without a slash the total is 0.
        const std::string shown = text->text();
        const auto slash = shown.find('/');
        const std::string after = slash == std::string::npos ? "0" : shown.substr(slash + 1);
        try {
            total = std::stoi(after);
        } catch (const std::exception&) {
            total = 0;
        }
        text->setText(std::to_string(*bingoCount) + "/" + after);
    }
    std::string own;
    if (auto user = DIVUUser::getInstance()) own = user->alias;
    // The player's own win is left out here, as the claim's answer plays its own sound. For others
    // a count of 1 has its own sound, and later ones are heard only when draw(10) gives 1.
    if (winner != own) {
        if (*bingoCount == 1)
            hall_.sounds().playSound("temosVencedor");
        else if (hall_.draw(10) == 1)
            hall_.sounds().playSound("maisUmBingo");
    }
    if (text && *bingoCount == total) hall_.sounds().playSound("premiosEntregues");
}

// ---------------------------------------------------------------- the rows of cards (landscape)

void BingoCards::moveToNextCardsDown() {
    auto a = cardClip("A"), b = cardClip("B"), c = cardClip("C"), d = cardClip("D");
    // A swap under way is left to finish, since the targets are read from where the cards stand
    // and would be wrong halfway.
    if (swapping_ || !a || !b || !c || !d) return;
    hall_.sounds().playSound("moverCartelaBaixo");
    for (const auto& letter : letters())
        if (auto up = BingoGameScreen::partOf<pf::DisplayObject>(cardClip(letter), "tipUp"))
            up->setVisible(false);
    swapping_ = true;
    if (auto swap = hall_.hallPart("nextCardsDown")) swap->gotoAndPlay(2);
    // Each row takes the other's place, the targets read as the swap starts.
    const double rowAB = a->y(), rowCD = c->y();
    // On the way the row going down shrinks and the row going up swells a little, both back at the end.
    const bool abDown = rowCD > rowAB;
    // At s = 0 all cards have their normal size; at s = 1 the row going down is at 0.7 and the row
    // going up at 1.1.
    const auto scaleRows = [a, b, c, d, abDown](double s) {
        const double down = 1 - 0.3 * s, up = 1 + 0.1 * s;
        for (const auto& card : {a, b})
            card->setScaleX(abDown ? down : up), card->setScaleY(abDown ? down : up);
        for (const auto& card : {c, d})
            card->setScaleX(abDown ? up : down), card->setScaleY(abDown ? up : down);
    };
    // The callback needs a tween that does not exist until to() returns, so it reads it from this
    // holder, filled in after the loop. The pointer is weak, as a tween holding itself through its
    // own callback would not be freed.
    auto lead = std::make_shared<std::weak_ptr<pf::Tween>>();
    std::vector<pf::AnimationPtr> moves;
    for (auto& card : {a, b})
        moves.push_back(pf::Tween::to(*card, 0.15, {{"y", rowCD}},
                                      {.onUpdate =
                                           [lead, scaleRows] {
                                               // The sine is 0 at both ends and 1 halfway, so one
                                               // tween carries the sizes out and back.
                                               if (auto t = lead->lock())
                                                   scaleRows(std::sin(M_PI * t->progress()));
                                           },
                                       .owner = hall_.owner()}));
    *lead = std::static_pointer_cast<pf::Tween>(moves.front());
    for (auto& card : {c, d})
        moves.push_back(pf::Tween::to(*card, 0.15, {{"y", rowAB}}, {.owner = hall_.owner()}));
    // Appended after the moves. It sets the exact normal size whatever the last update left,
    // allows the next swap, and turns moved over before showLowerRowTips() reads it.
    auto arrived = pf::Tween::delayedCall(0,
                                          [this, scaleRows] {
                                              scaleRows(0);
                                              swapping_ = false;
                                              moved = !moved;
                                              showLowerRowTips();
                                          },
                                          {.owner = hall_.owner()});
    hall_.getAnimTimeline()->appendMultiple(moves);
    hall_.getAnimTimeline()->append(arrived);
}

void BingoCards::showLowerRowTips() {
    for (const auto& letter : letters()) {
        auto up = BingoGameScreen::partOf<pf::DisplayObject>(cardClip(letter), "tipUp");
        if (!up) continue;
        const bool upperLetter = letter == "A" || letter == "B";
        // With moved false C and D are the lower row, with moved true A and B.
        const bool lowerRow = upperLetter == moved;
        auto card = recordOf(letter);
        up->setVisible(lowerRow && tipCount(letter) > 0 && !(card && card->bingo));
    }
}

}  // namespace zt
