/*
 * Runs the power-ups of a bingo hall from the filling gift meter to their effect on the cards. A
 * full meter asks the server for a kind, and the icon made from the answer enters
 * unusedPowerUpList, newest first, which placeIcons lays out in the tray. A tapped joker or time
 * icon acts at once; choose and change are only armed, until activeChoosePowerUp or changeCard
 * applies them to a card. The cards, called balls and screen parts all come from hall_, whose
 * tutorialCompleted flag also decides whether uses are reported to the server. clearRound resets
 * the round's state, and stop only cancels what is still scheduled.
 */
#include "bingo/BingoPowerUps.h"

#include <algorithm>

#include "bingo/BingoClips.h"
#include "bingo/BingoGameScreen.h"
#include "game/DIVUUser.h"
#include "platform/display/MouseEvent.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "platform/value/Convert.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

Logger& powerUpsLog() {
    static Logger& l = Logger::getLogger("bingo::BingoPowerUps");
    return l;
}

// A full pool for placeJoker to draw from. The centre cell 13 is in it too and is passed over when
// drawn.
std::vector<int> allCells() {
    std::vector<int> cells;
    for (int c = 1; c <= 25; ++c) cells.push_back(c);
    return cells;
}

BingoPowerUpIcon* iconOf(const pf::MovieClipPtr& c) {
    return dynamic_cast<BingoPowerUpIcon*>(c.get());
}

std::string keyOf(const pf::MovieClipPtr& c) {
    return c ? c->typeName() : "";
}

}  // namespace

// Keys from the server go through this before an icon is made. An unknown key would otherwise get
// a "?" icon, and powerUpClicked would treat it as time, its last branch.
bool BingoPowerUps::isKind(const std::string& key) {
    return key == CHOOSE || key == CHANGE || key == JOKER || key == TIME;
}

pf::MovieClipPtr BingoPowerUps::meter() const {
    return hall_.hallPart("animatedGift");
}

// The two layouts name their ball differently, so code that needs it asks here and copes with
// null.
pf::MovieClipPtr BingoPowerUps::giftBall() const {
    return hall_.hallPart(hall_.isLandscape ? "bingoGiftBall" : "giftBall");
}

// Takes marker numbers from 0 to 5, not list indexes: the icon at list index i rests at marker i +
// 1. A missing marker gives 0.
double BingoPowerUps::slotX(int i) const {
    auto m = hall_.hallPart<pf::DisplayObject>("pu_ref_" + std::to_string(i));
    return m ? m->x() : 0;
}

double BingoPowerUps::slotY(int i) const {
    auto m = hall_.hallPart<pf::DisplayObject>("pu_ref_" + std::to_string(i));
    return m ? m->y() : 0;
}

// ---------------------------------------------------------------- the meter

void BingoPowerUps::drawMeter(int level) {
    auto m = meter();
    if (!m) return;
    const int l = std::clamp(level, 0, 100);
    // The right mask turns through the first 50 points and the left one through the rest, 3.6
    // degrees a point. Level 25 puts them at 270 and 0, level 75 at 360 and 90.
    if (auto right = BingoGameScreen::partOf(m, "mask_right"))
        right->setRotation(static_cast<int>(180 + 3.6 * std::min(l, 50)));
    if (auto left = BingoGameScreen::partOf(m, "mask_left"))
        left->setRotation(l > 50 ? static_cast<int>(3.6 * l - 180) : 0);
    BingoClips::drawMeterRing(*m, l);
}

// Going from 80 to 115 sweeps the ring from 80 to 100, earns a power-up, empties the ring and
// sweeps on to 15. Exactly 100 counts as full and leaves level 0.
void BingoPowerUps::setPowerUpAnimated(int from, int to) {
    const int level = to < 100 ? to : to - 100;
    giftInitialLevelBar = level;
    // The level after the award is kept at once, ahead of the animation. The practice round's
    // level is not sent.
    if (hall_.tutorialCompleted) hall_.propagateMethod("saveGiftLevel", pf::List::make({pf::Value(level)}));
    if (auto m = meter()) m->setVisible(true);
    if (auto ball = giftBall()) ball->gotoAndPlay(2);
    // The ring turns at 0.03 s a point; a full ring earns one power-up and turns on from empty.
    const int start = std::clamp(from, 0, 100);
    // A sweep still under way must end here, or two chains of steps would draw different levels on
    // the same ring.
    meterStep_.cancel();
    if (to < 100) {
        sweepMeter(start, level, {});
        return;
    }
    // The power-up is earned when the sweep reaches 100, not when the level arrives.
    sweepMeter(start, 100, [this, level] {
        hall_.sounds().playSound("novoPresente");
        earnPowerUp();
        if (auto ball = giftBall()) ball->gotoAndPlay(hall_.isLandscape ? 13 : 2);
        drawMeter(0);
        // The wait of one step lets the empty ring be seen before it fills again.
        meterStep_ = hall_.owner().delayedCall(0.03, [this, level] { sweepMeter(0, level, {}); });
    });
}

// Draws one point and schedules the next, so a sweep from 80 to 100 takes 20 steps, about 0.6 s.
// Just one step is pending at a time and meterStep_ holds it, which is why cancelling that handle
// stops the whole chain. The callback is handed from step to step and runs once, at the end; when
// at already equals to it runs before this returns.
void BingoPowerUps::sweepMeter(int at, int to, std::function<void()> then) {
    drawMeter(at);
    if (at >= to) {
        if (then) then();
        return;
    }
    meterStep_ = hall_.owner().delayedCall(
        0.03, [this, at, to, then = std::move(then)]() mutable { sweepMeter(at + 1, to, std::move(then)); });
}

// Accepts whole numbers from 0 up and logs anything else without touching the meter. The ring
// starts from empty, and a level of 120 goes the same way as in play: one power-up earned and 20
// left on the ring.
void BingoPowerUps::currentGiftLevel(const pf::Value& level) {
    const auto n = level.isNumeric() ? pf::exactValue<int>(level) : std::nullopt;
    if (!n || *n < 0) {
        powerUpsLog().warn("A gift level that is no level: {}", level.toText(40));
        return;
    }
    setPowerUpAnimated(0, *n);
}

// ---------------------------------------------------------------- the tray

pf::MovieClipPtr BingoPowerUps::makeIcon(const std::string& key, int giftId) {
    auto icon = BingoClips::powerUpIcon(key);
    icon->giftId = giftId;
    pf::MovieClipPtr clip = icon;
    // The listener belongs to the icon, so a shared pointer in it would make the icon keep itself
    // alive.
    std::weak_ptr<pf::MovieClip> weak = clip;
    icon->addEventListener(
        pf::MouseEvent::CLICK,
        [this, weak](pf::Event&) {
            if (auto i = weak.lock()) powerUpClicked(i);
        },
        hall_.owner());
    return clip;
}

// Asks the server which power-up was earned; the icon is made only when the answer comes. The
// practice round asks too but takes CHOOSE whatever the answer says, since its script is written
// around that kind.
void BingoPowerUps::earnPowerUp() {
    std::string id = "-1";
    if (auto user = DIVUUser::getInstance()) id = user->id;
    hall_.propagateMethod(
        "newPowerUp", pf::List::make({pf::Value(id)}), hall_.answer([this](const pf::Value& answer) {
            std::string key = hall_.tutorialCompleted ? answer.toText() : CHOOSE;
            if (!isKind(key)) {
                powerUpsLog().warn("A power-up of no kind left out: {}", answer.toText(40));
                return;
            }
            auto icon = makeIcon(key, 0);
            // Hidden until placeIcons has given it a position, or it would flash at the origin.
            icon->setVisible(false);
            // Earned while the lobby shows, the power-up still waits in the game view and is kept
            // with the server.
            if (hall_.gameScreen) {
                hall_.gameScreen->addChild(icon);
                // The landscape ball is a clip of its own over the tray; the portrait one is art of the frame.
                if (hall_.isLandscape)
                    if (auto ball = giftBall()) hall_.gameScreen->addChild(ball);
            }
            // Saving gives the gift its id in a second answer. Until then giftId is 0, and the
            // icon may have left the tray by the time the answer arrives, hence the weak pointer.
            if (hall_.tutorialCompleted) {
                std::weak_ptr<pf::MovieClip> weak = icon;
                hall_.propagateMethod("saveGift", pf::List::make({pf::Value(key)}),
                                      hall_.answer([weak](const pf::Value& giftId) {
                                          if (auto i = weak.lock())
                                              if (auto* pu = iconOf(i))
                                                  pu->giftId = WireNumber::toIntOr(giftId, 0, "saveGift");
                                      }));
            }
            queueIcon(icon);
        }));
}

// Puts the new icon at the front, so the back of the list is the oldest. A fifth icon pushes that
// one out.
void BingoPowerUps::queueIcon(const pf::MovieClipPtr& icon) {
    unusedPowerUpList.insert(unusedPowerUpList.begin(), icon);
    if (unusedPowerUpList.size() > 4) {
        auto oldest = unusedPowerUpList.back();
        unusedPowerUpList.pop_back();
        // An icon pushed out is reported just like a used one, so the server's list follows the
        // tray.
        updateGift(oldest);
        std::weak_ptr<pf::MovieClip> weak = oldest;
        // The icon has left the list but is still on screen, so it has to take itself off its
        // parent once it has faded.
        hall_.getAnimTimeline()->append(pf::Tween::to(*oldest, 0.3, {{"alpha", 0}, {"y", slotY(5)}},
                                                      {.onComplete =
                                                           [weak] {
                                                               if (auto o = weak.lock(); o && o->parent())
                                                                   o->parent()->removeChild(o.get());
                                                           },
                                                       .owner = hall_.owner()}));
    }
    placeIcons(true);
}

// Lays the list out so that index 0, the newest, rests at marker 1. When sliding, each icon is
// first set one marker back and then moved along x, so a new icon comes in from marker 0 while the
// others shift by one. Only x is animated; y is taken from the marker the slide starts at.
void BingoPowerUps::placeIcons(bool slide) {
    for (size_t i = 0; i < unusedPowerUpList.size(); ++i) {
        auto& icon = unusedPowerUpList[i];
        const int at = static_cast<int>(i);
        if (slide) {
            icon->setX(slotX(at));
            icon->setY(slotY(at));
            icon->setVisible(true);
            pf::Tween::to(*icon, 0.3, {{"x", slotX(at + 1)}}, {.owner = hall_.owner()});
        } else {
            icon->setX(slotX(at + 1));
            icon->setY(slotY(at + 1));
            icon->setVisible(true);
        }
    }
}

// Takes the icon off the screen and out of the list, then closes the gap. The argument must not be
// a reference into unusedPowerUpList, because it is still used after the erase; callers pass a
// pointer of their own.
void BingoPowerUps::removeIcon(const pf::MovieClipPtr& icon) {
    auto it = std::find(unusedPowerUpList.begin(), unusedPowerUpList.end(), icon);
    // An icon no longer queued (the round was cleared meanwhile) is left alone.
    if (it == unusedPowerUpList.end()) return;
    const size_t index = static_cast<size_t>(it - unusedPowerUpList.begin());
    unusedPowerUpList.erase(it);
    if (icon->parent()) icon->parent()->removeChild(icon.get());
    std::vector<pf::AnimationPtr> moves;
    // The icons after the gap have moved down one index. With four icons and index 1 removed, the
    // old third and fourth go to markers 2 and 3.
    for (size_t i = index; i < unusedPowerUpList.size(); ++i)
        moves.push_back(pf::Tween::to(*unusedPowerUpList[i], 0.3, {{"x", slotX(static_cast<int>(i) + 1)}},
                                      {.owner = hall_.owner()}));
    if (!moves.empty()) hall_.getAnimTimeline()->appendMultiple(moves);
}

// Tells the server that a stored gift is spent. The practice round's icons were never saved, so
// nothing is sent for them.
void BingoPowerUps::updateGift(const pf::MovieClipPtr& icon) {
    if (!hall_.tutorialCompleted || !icon) return;
    auto* pu = iconOf(icon);
    hall_.propagateMethod("updateGift", pf::List::make({pf::Value(pu ? pu->giftId : 0)}));
}

// Refills the tray from the stored gifts, given as two lists read side by side: entry k of one
// belongs to entry k of the other, and entries beyond the shorter list are ignored.
void BingoPowerUps::showGiftLoaded(const pf::Value& names, const pf::Value& ids) {
    if (!names.isList() || !ids.isList()) {
        powerUpsLog().warn("Stored power-ups that are no lists: {} {}", names.toText(60), ids.toText(60));
        return;
    }
    std::vector<std::pair<std::string, int>> kept;
    const auto& n = *names.list();
    const auto& i = *ids.list();
    for (size_t k = 0; k < n.size() && k < i.size(); ++k) {
        // A kind left out takes its id with it, so the remaining names and ids stay paired.
        if (!isKind(n.at(k).toText())) {
            powerUpsLog().warn("A stored power-up of no kind left out: {}", n.at(k).toText(40));
            continue;
        }
        kept.emplace_back(n.at(k).toText(), i.at(k).toInt());
    }
    // The tray holds four: the newest four of the list (its last entries) are kept.
    if (kept.size() > 4) kept.erase(kept.begin(), kept.end() - 4);
    if (!hall_.gameScreen) return;
    // Each icon goes in at the front, so the last entry of the list ends up newest: stored a, b,
    // c, d becomes d, c, b, a in the tray.
    for (const auto& [key, id] : kept) {
        auto icon = makeIcon(key, id);
        hall_.gameScreen->addChild(icon);
        unusedPowerUpList.insert(unusedPowerUpList.begin(), icon);
    }
    placeIcons(false);
}

// ---------------------------------------------------------------- using a power-up

void BingoPowerUps::powerUpClicked(const pf::MovieClipPtr& icon) {
    hall_.sounds().playSound("usePU");
    // An icon left playing by an earlier tap goes back to its idle look before the tapped one
    // starts.
    for (auto& i : unusedPowerUpList) i->gotoAndStop(1);
    // Remembered for each tap as a fallback: activeChoosePowerUp and changeCard spend this icon
    // when no armed one is set.
    puUsed = icon;
    const std::string key = keyOf(icon);
    if (hall_.isLandscape) showInfo(key);
    if (key == CHOOSE && !hall_.tutorialCompleted && !hall_.tutorial().powerUpChooseTutorial) {
        // The practice round's first tap: the panel shows whatever is stored, and the script goes on.
        if (hall_.isLandscape)
            if (auto info = hall_.hallPart("powerUpInfo")) {
                // Frame 3 is the choose text, the frame showInfo would pick too.
                info->gotoAndStop(3);
                info->setVisible(true);
            }
        powerUpChoose = true;
        armedChoose = icon;
        icon->gotoAndPlay(2);
        hall_.tutorial().chooseTapped();
        return;
    }
    // These two need a target, so a tap only arms them and nothing is reported yet. The use is
    // reported when the power-up is applied to a card.
    if (key == CHANGE || key == CHOOSE) {
        bool& armed = key == CHANGE ? powerUpChange : powerUpChoose;
        // A second tap on an armed kind puts it down again, unspent. The test is on the kind and
        // not on the icon, so with two choose icons in the tray, tapping the second one disarms
        // the first.
        if (armed) {
            armed = false;
            (key == CHANGE ? armedChange : armedChoose).reset();
            icon->gotoAndStop(1);
            hideInfo();
            return;
        }
        // Choose and change are never armed together: arming one clears the other's flag and
        // pointer.
        powerUpChange = key == CHANGE;
        powerUpChoose = key == CHOOSE;
        powerUpJoker = powerUpTimer = false;
        armedChange = key == CHANGE ? icon : nullptr;
        armedChoose = key == CHOOSE ? icon : nullptr;
        icon->gotoAndPlay(2);
        return;
    }
    // Anything that gets here and is not a joker is treated as time.
    bool& inUse = key == JOKER ? powerUpJoker : powerUpTimer;
    // While the flag is set, another icon of the same kind does nothing and is not spent.
    if (inUse) return;
    icon->gotoAndPlay(2);
    inUse = true;
    // The joker's marks reach the server before the gift is reported used; time reports it first.
    if (key == JOKER) {
        activeJokerPowerUp();
        updateGift(icon);
    } else {
        updateGift(icon);
        activeTimerPowerUp(true);
    }
    // The used icon plays through its frames once before it leaves the tray. The round may be
    // cleared in the meantime, so the icon is held weakly, while the flag is released either way.
    std::weak_ptr<pf::MovieClip> weak = icon;
    hall_.owner().delayedFrames(icon->totalFrames(), [this, weak, key] {
        if (auto i = weak.lock()) removeIcon(i);
        (key == JOKER ? powerUpJoker : powerUpTimer) = false;
    });
}

// Turns one random free cell of the card into a joker and returns it, or 0 when there is no card
// or no usable cell is left. Each cell drawn leaves the pool, usable or not, so a card's pool only
// shrinks until it is refilled and no cell is tried twice. With 13 and 4 left, drawing 13 discards
// it and goes on to 4.
int BingoPowerUps::placeJoker(const std::string& letter, std::vector<int>& pool, bool animate) {
    auto card = hall_.cards().recordOf(letter);
    if (!card) return 0;
    while (!pool.empty()) {
        const size_t at = static_cast<size_t>(hall_.draw(static_cast<int>(pool.size())));
        const int cell = pool[at];
        pool.erase(pool.begin() + static_cast<long>(at));
        // Read now because makeJoker overwrites the number with -1, and the server is told the
        // original one.
        const int32_t n = card->numberAt(cell);
        const bool called =
            std::find(hall_.openBalls.begin(), hall_.openBalls.end(), n) != hall_.openBalls.end();
        // The centre, empty cells, cells that are jokers already and called numbers cannot take a
        // joker.
        if (cell == 13 || n == 0 || n == -1 || called) continue;
        if (hall_.tutorialCompleted)
            hall_.propagateMethod("markNumberJoker",
                                  pf::List::make({pf::Value(card->bingoCardId), pf::Value(n)}));
        makeJoker(letter, cell, animate);
        return cell;
    }
    return 0;
}

// Makes the cell a joker in both places that matter. The -1 in the record makes patterns count the
// cell as done and keeps placeJoker off it; the clip's JOKER_FRAME is what getJokerCount counts.
// If the card or the cell's clip is missing, neither is changed.
void BingoPowerUps::makeJoker(const std::string& letter, int cell, bool animate) {
    auto& cards = hall_.cards();
    auto card = cards.recordOf(letter);
    auto c = cards.cellClip(letter, cell);
    if (!card || !c) return;
    card->setNumberAt(cell, -1);
    BingoClips::showCell(*c, BingoClips::JOKER_FRAME);
    // These marks lie over the cell and would otherwise stay visible on the joker.
    for (const char* part : {"selectedBg", "wrong", "lastBall", "giftHint"})
        if (auto p = BingoGameScreen::partOf<pf::DisplayObject>(c, part)) p->setVisible(false);
    if (animate)
        if (auto j = BingoGameScreen::partOf(c, "jokerCard")) {
            j->setVisible(true);
            j->gotoAndPlay(2);
        }
    cards.cellOff(letter, cell);
    cards.lastBallCheck(letter);
}

// Gives one joker to each card still in play. Each card draws from its own pool in
// randomIndexCard, so the cells differ from card to card.
void BingoPowerUps::activeJokerPowerUp() {
    hall_.sounds().playSound("useJokerPU");
    auto& cards = hall_.cards();
    if (hall_.tutorialCompleted) {
        cards.disableEventListenerAllCards();
        cards.enableEventListnerAllCards();
    }
    // The loop runs over a copy, so a change to the map by the calls inside cannot upset it.
    for (const auto& [letter, card] : std::map(cards.bingoCardsNumbers)) {
        if (!card || card->bingo) continue;
        // A card that got no joker has nothing new to check.
        if (placeJoker(letter, randomIndexCard[letter], true)) cards.canBingoCheck(letter);
    }
    // showInfo reads this value and no longer explains a kind that has been used.
    Register::getInstance().setValue("jokerInfo", true);
}

// Puts the armed joker on the cell the player picked. True means it was spent; on false the
// power-up stays armed and the player can pick another cell.
bool BingoPowerUps::activeChoosePowerUp(const std::string& letter, int cell) {
    auto& cards = hall_.cards();
    auto card = cards.recordOf(letter);
    if (!card) return false;
    // The practice round accepts a single target, the number 13 on card B. The test is on the
    // number, not on cell 13.
    if (!hall_.tutorialCompleted && !(letter == "B" && card->numberAt(cell) == 13)) return false;
    if (hall_.isLandscape) hideInfo();
    if (card->bingo) return false;
    const int32_t n = card->numberAt(cell);
    // A called number gets an error message instead of a joker, and nothing is spent.
    if (std::find(hall_.openBalls.begin(), hall_.openBalls.end(), n) != hall_.openBalls.end()) {
        hall_.errorMessage(ResourceBundle::get("bingoInvalidNumber"));
        return false;
    }
    powerUpChoose = false;
    // Taken before armedChoose is cleared, since the report here and the removal further down both
    // need the icon.
    auto used = armedChoose ? armedChoose : puUsed;
    armedChoose.reset();
    updateGift(used);
    if (hall_.tutorialCompleted)
        hall_.propagateMethod("markNumberJoker",
                              pf::List::make({pf::Value(card->bingoCardId), pf::Value(n)}));
    // The cell's mark gives way to the joker on screen; a pending mark of it still goes with the next
    // ball.
    makeJoker(letter, cell, true);
    if (hall_.tutorialCompleted) {
        cards.disableEventListenerCard(letter);
        cards.enableEventListenerCard(letter);
    }
    Register::getInstance().setValue("chooseInfo", true);
    cards.canBingoCheck(letter);
    hall_.sounds().playSound("marcaBolaCerta");
    // removeIcon erases from the list, so the loop needs a copy; comparing with used spends one
    // icon when the tray holds several of this kind.
    for (auto& icon : std::vector(unusedPowerUpList))
        if (keyOf(icon) == CHOOSE && icon == used) removeIcon(icon);
    if (!hall_.tutorialCompleted) hall_.tutorial().chooseApplied();
    return true;
}

// Takes the old card out of play at once and asks the server for a new one. Until the answer comes
// the letter has no record, so functions that look the card up, such as placeJoker and
// activeChoosePowerUp, leave it alone.
void BingoPowerUps::changeCard(const std::string& letter) {
    auto& cards = hall_.cards();
    auto old = cards.recordOf(letter);
    if (!old || old->bingo) return;
    // The tutorial's change only spends the icon: the card stays as it is and nothing is sent.
    const bool tutorial = !hall_.tutorialCompleted;
    int jokers = 0;
    if (!tutorial) {
        hall_.sounds().playSound("useChangePU");
        // Counted while the record still exists; after the erase below, getJokerCount would return
        // 0.
        jokers = getJokerCount(letter);
        cards.disableEventListenerCard(letter);
        cards.disableBingoClick(letter);
        auto& held = hall_.currentBingoCards;
        if (const auto place = std::find(held.begin(), held.end(), old); place != held.end())
            held.erase(place);
        cards.bingoCardsNumbers.erase(letter);
        cards.markedBallsMap.erase(old->bingoCardId);
        cards.unmarkedBallsMap.erase(old->bingoCardId);
        Register::getInstance().setValue("changeInfo", true);
    }
    // The answer's callback keeps this pointer, so the gift's id can still be reported after the
    // icon has left the tray.
    auto used = armedChange ? armedChange : puUsed;
    armedChange.reset();
    removeIcon(used);
    powerUpChange = false;
    hideInfo();
    cards.setTipCount(letter, 0);
    for (const char* badge : {"tipDown", "tipUp"})
        if (auto b = BingoGameScreen::partOf<pf::DisplayObject>(cards.cardClip(letter), badge))
            b->setVisible(false);
    if (tutorial) return;
    hall_.propagateMethod("changeCard", pf::List::make({pf::Value(old->bingoCardId)}),
                          hall_.answer([this, letter, old, jokers, used](const pf::Value& answer) {
                              // Captures everything it needs by value, because the answer may
                              // arrive long after this call has ended.
                              auto fresh = answer.isNullish() ? nullptr : BingoCard::from(answer);
                              auto& cards = hall_.cards();
                              // A record under this letter means another card has taken the place
                              // in the meantime, so the late answer must not overwrite it.
                              if (!fresh || cards.recordOf(letter)) {
                                  // No new card: the old one stays out of play for the rest of the round, and
                                  // the use is not reported.
                                  if (!answer.isNullish())
                                      powerUpsLog().warn("A changed card that is no card: {}",
                                                         answer.toText(80));
                                  return;
                              }
                              applyChange(letter, old, fresh, jokers);
                              // The use is reported only once the new card is in place.
                              updateGift(used);
                          }));
}

// Swaps the new card in under the overlay in two timed steps: the numbers and jokers halfway, the
// bingo button and check at the end.
void BingoPowerUps::applyChange(const std::string& letter, const BingoCardPtr&, const BingoCardPtr& fresh,
                                int jokers) {
    auto& cards = hall_.cards();
    hall_.currentBingoCards.push_back(fresh);
    auto clip = cards.cardClip(letter);
    auto overlay = BingoGameScreen::partOf(clip, "changeCardOverlay");
    // Without an overlay the steps still run in order, after 1 and 2 frames.
    const int frames = overlay ? overlay->totalFrames() : 2;
    if (overlay) {
        overlay->setVisible(true);
        overlay->gotoAndPlay(2);
    }
    // Hints shown for the old numbers would be wrong on the new card.
    for (int cell = 1; cell <= 25; ++cell)
        if (auto h = BingoGameScreen::partOf<pf::DisplayObject>(cards.cellClip(letter, cell), "giftHint"))
            h->setVisible(false);
    if (auto b = BingoGameScreen::partOf(clip, "bingoButton")) b->gotoAndStop(1);
    // Halfway through the overlay the new numbers are drawn and the jokers carried over.
    hall_.owner().delayedFrames(frames / 2, [this, letter, fresh, jokers] {
        auto& cards = hall_.cards();
        cards.createBingoNumberChange(fresh, letter);
        // The new card gets a full pool. The carried jokers are drawn from it, so their number is
        // kept but not their cells, and what is left serves later jokers on this card.
        std::vector<int> pool = allCells();
        // Must follow createBingoNumberChange, because placeJoker reads the letter's current
        // record. Outside the practice round each carried joker is sent to the server like a new
        // one.
        for (int j = 0; j < jokers; ++j) placeJoker(letter, pool, false);
        randomIndexCard[letter] = pool;
    });
    hall_.owner().delayedFrames(frames, [this, letter] {
        auto& cards = hall_.cards();
        if (auto o = BingoGameScreen::partOf<pf::DisplayObject>(cards.cardClip(letter), "changeCardOverlay"))
            o->setVisible(false);
        // Undoes the disableBingoClick of changeCard, now that the card can be claimed again.
        cards.setBingoClick(letter);
        cards.canBingoCheck(letter);
    });
}

// Counts the jokers by the frame the cells show, not by the record. A missing card, or one that
// already has its bingo, gives 0. Although const, it lays the taps of all cards again through
// hall_.
int BingoPowerUps::getJokerCount(const std::string& letter) const {
    auto& cards = hall_.cards();
    auto card = cards.recordOf(letter);
    if (!card || card->bingo) return 0;
    // The cards' taps are laid again first, as at a ball call.
    if (hall_.tutorialCompleted) {
        cards.disableEventListenerAllCards();
        cards.enableEventListnerAllCards();
    }
    int n = 0;
    for (int cell = 1; cell <= 25; ++cell)
        if (auto c = cards.cellClip(letter, cell); c && c->currentFrame() == BingoClips::JOKER_FRAME) ++n;
    return n;
}

// ---------------------------------------------------------------- time: the hints

void BingoPowerUps::activeTimerPowerUp(bool force) {
    auto& cards = hall_.cards();
    if (hall_.tutorialCompleted) {
        cards.disableEventListenerAllCards();
        cards.enableEventListnerAllCards();
    }
    // Shows a hint on cells whose number has been called, on cards still in play. Centre, empty
    // and joker cells hold no positive number and are passed over.
    for (const auto& [letter, card] : cards.bingoCardsNumbers) {
        if (!card || card->bingo) continue;
        for (int cell = 1; cell <= 25; ++cell) {
            const int32_t n = card->numberAt(cell);
            auto c = cards.cellClip(letter, cell);
            if (!c || n <= 0 || c->currentFrame() > 75) continue;
            if (std::find(hall_.openBalls.begin(), hall_.openBalls.end(), n) == hall_.openBalls.end())
                continue;
            if (auto h = BingoGameScreen::partOf(c, "giftHint")) {
                h->setVisible(true);
                h->gotoAndPlay(2);
            }
        }
    }
    // Starts the 12 s over by dropping both pending timers. The fade plays the hints from frame
    // 31, and 1.3 s later they are hidden altogether.
    const auto fadeLater = [this] {
        hintsHide_.cancel();
        hintsFade_.cancel();
        hintsFade_ = hall_.owner().delayedCall(12, [this] {
            for (const auto& [letter, card] : hall_.cards().bingoCardsNumbers)
                for (int cell = 1; cell <= 25; ++cell)
                    if (auto h = BingoGameScreen::partOf(hall_.cards().cellClip(letter, cell), "giftHint");
                        h && h->visible() && cell != 13)
                        h->gotoAndPlay(31);
            hintsHide_ = hall_.owner().delayedCall(1.3, [this] { disableTimerGift(); });
        });
    };
    // The first use plays the sound and sets the flag. In the practice round a forced use starts
    // no timer, so its hints stay until disableTimerGift is called.
    if (!newBallGiftHint) {
        hall_.sounds().playSound("useTimePU");
        newBallGiftHint = true;
        // With hints already showing, only a forced call extends them: used at 0 s and again at 8
        // s, they start to fade at 20 s. An unforced call adds hints but leaves the running time
        // alone.
        if (hall_.tutorialCompleted || !force) fadeLater();
    } else if (force) {
        fadeLater();
    }
    Register::getInstance().setValue("timeInfo", true);
}

// Ends the hints at once, whatever stage they are in. Both timers go first so that no later fade
// starts on hidden hints, and clearing the flag makes the next use start afresh with its sound.
// Cell 13 is left as it is.
void BingoPowerUps::disableTimerGift() {
    hintsFade_.cancel();
    hintsHide_.cancel();
    for (const auto& [letter, card] : hall_.cards().bingoCardsNumbers)
        for (int cell = 1; cell <= 25; ++cell)
            if (cell != 13)
                if (auto h = BingoGameScreen::partOf(hall_.cards().cellClip(letter, cell), "giftHint")) {
                    h->stop();
                    h->setVisible(false);
                }
    newBallGiftHint = false;
}

// ---------------------------------------------------------------- the info overlay and the slides

void BingoPowerUps::showInfo(const std::string& key) {
    auto info = hall_.hallPart("powerUpInfo");
    if (!info) return;
    struct Kind {
        const char* key;
        int frame;
        const char* store;
        bool* shown;
    };
    // The frames match those powerUpInfoPanel builds. The last two fields are two reasons to stay
    // silent: the help was already shown by this object, or the stored value says the kind was
    // used.
    const Kind kinds[] = {{JOKER, 1, "jokerInfo", &showJokerGiftInfo},
                          {TIME, 2, "timeInfo", &showTimerGiftInfo},
                          {CHOOSE, 3, "chooseInfo", &showChooseGiftInfo},
                          {CHANGE, 4, "changeInfo", &showChangeGiftInfo}};
    for (const auto& k : kinds) {
        if (key != k.key) continue;
        if (*k.shown || Register::getInstance().getBoolean(k.store)) return;
        *k.shown = true;
        // The frame is chosen before the texts are translated, since each frame has its own title
        // and description.
        info->gotoAndStop(k.frame);
        Screen::translateTexts(info.get());
        info->setVisible(true);
        if (auto close = BingoGameScreen::partOf<pf::DisplayObject>(info, "closeInfo")) {
            // The panel is reused for each kind. Without this the listeners would pile up and one
            // tap would run closeInfoPU several times.
            close->removeEventListeners(pf::MouseEvent::CLICK);
            close->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event&) { closeInfoPU(); }, hall_.owner());
        }
    }
}

void BingoPowerUps::hideInfo() {
    if (auto info = hall_.hallPart<pf::DisplayObject>("powerUpInfo")) info->setVisible(false);
}

// Hiding alone, as changeCard and clearRound do it, does not move the practice round on; closing
// by the cross does.
void BingoPowerUps::closeInfoPU() {
    hideInfo();
    if (!hall_.tutorialCompleted) hall_.tutorial().infoClosed();
}

// Shows kind n in the lobby panel: its slide lit, its texts and, lying, its big picture. n must be
// 1 to 4, as it indexes the tables below unchecked.
void BingoPowerUps::selectSlide(int n) {
    auto gifs = hall_.hallPart("lobbyGifsInfo");
    if (!gifs) return;
    static const char* names[] = {"bingoPowerUpName1", "bingoPowerUpName2", "bingoPowerUpName4",
                                  "bingoPowerUpName3"};
    // In slide order: joker and time act by themselves, choose and change need a card picked.
    static const char* how[] = {"bingoPowerUpAutomaticUsed", "bingoPowerUpAutomaticUsed",
                                "bingoPowerUpmanuallyUsed", "bingoPowerUpmanuallyUsed"};
    // The timer of setPowerUpInfo counts on from here, so a slide shown by any route is followed
    // by the one after it.
    powerUpInfoCounter = n;
    if (hall_.isLandscape)
        if (auto picture = BingoGameScreen::partOf(gifs, "powerUpShowing")) picture->gotoAndStop(n);
    for (int i = 1; i <= 4; ++i)
        if (auto slide = BingoGameScreen::partOf(gifs, "powerSlide" + std::to_string(i)))
            slide->gotoAndStop(i == n ? 2 : 1);
    BingoGameScreen::setText(gifs, "powerTittle", ResourceBundle::get(names[n - 1]));
    static const char* descs[] = {"bingoPowerUpInfo1", "bingoPowerUpInfo2", "bingoPowerUpInfo3",
                                  "bingoPowerUpInfo4"};
    BingoGameScreen::setText(gifs, "powerDesc", ResourceBundle::get(descs[n - 1]));
    BingoGameScreen::setText(gifs, "powerHowUse", ResourceBundle::get(how[n - 1]));
}

void BingoPowerUps::setPowerUpInfo() {
    auto gifs = hall_.hallPart("lobbyGifsInfo");
    if (!gifs) return;
    BingoGameScreen::setText(gifs, "title", ResourceBundle::get("bingoPowerCardInfo"));
    // Makes a repeated call harmless: the previous timer and slide listeners are gone before new
    // ones are added.
    stopPowerUpInfo();
    for (int i = 1; i <= 4; ++i)
        if (auto slide = BingoGameScreen::partOf(gifs, "powerSlide" + std::to_string(i)))
            slideListeners_.push_back(slide->addEventListener(
                pf::MouseEvent::CLICK,
                [this, i](pf::Event&) {
                    // A tap ends the automatic change of slides until setPowerUpInfo runs again.
                    if (lobbyGiftInfoTimer) lobbyGiftInfoTimer->stop();
                    selectSlide(i);
                },
                hall_.owner()));
    selectSlide(1);
    lobbyGiftInfoTimer = std::make_shared<pf::Timer>(7500, 0, hall_.owner());
    // The remainder wraps the count: 1 goes to 2, and 4 goes back to 1.
    lobbyGiftInfoTimer->addEventListener(
        "timer", [this](pf::Event&) { selectSlide(powerUpInfoCounter % 4 + 1); }, hall_.owner());
    lobbyGiftInfoTimer->start();
}

// Works in any state: with no timer or no lobby panel it skips that part and still drops the kept
// listeners.
void BingoPowerUps::stopPowerUpInfo() {
    if (lobbyGiftInfoTimer) lobbyGiftInfoTimer->stop();
    lobbyGiftInfoTimer.reset();
    auto gifs = hall_.hallPart("lobbyGifsInfo");
    for (int i = 1; i <= 4 && gifs; ++i)
        if (auto slide = BingoGameScreen::partOf(gifs, "powerSlide" + std::to_string(i)))
            slide->removeEventListeners(pf::MouseEvent::CLICK);
    slideListeners_.clear();
}

// ---------------------------------------------------------------- the round's end

void BingoPowerUps::refillPools() {
    // Called numbers are not filtered out here; placeJoker passes over them when it draws them.
    for (const auto& letter : BingoCards::letters()) randomIndexCard[letter] = allCells();
}

// Brings everything back to the start of a round. The icons left in the tray are removed without
// updateGift, so they are not reported as used. Delayed removals from earlier taps may still fire,
// and removeIcon then finds nothing to do.
void BingoPowerUps::clearRound() {
    // The icons have to leave the screen before the list is cleared, because the list is how they
    // are found.
    for (auto& icon : unusedPowerUpList)
        if (icon->parent()) icon->parent()->removeChild(icon.get());
    unusedPowerUpList.clear();
    puUsed.reset();
    armedChoose.reset();
    armedChange.reset();
    powerUpChoose = powerUpChange = powerUpJoker = powerUpTimer = false;
    disableTimerGift();
    hideInfo();
    emptyMeter();
    refillPools();
}

void BingoPowerUps::emptyMeter() {
    giftInitialLevelBar = 0;
    // A pending step would otherwise draw its level over the emptied ring.
    meterStep_.cancel();
    drawMeter(0);
}

// Cancels the timers and leaves the icons, hints and ring as they stand; clearRound is the one
// that resets them.
void BingoPowerUps::stop() {
    stopPowerUpInfo();
    hintsFade_.cancel();
    hintsHide_.cancel();
    meterStep_.cancel();
}

}  // namespace zt
