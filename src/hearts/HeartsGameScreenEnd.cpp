/*
 * Ends hands and matches on the Hearts table and rebuilds the table when a game in progress is
 * restored. At a hand's end a result panel fades in and out on animTimeline, and its last callback
 * reports onEndMatch; at the match's end the final screen opens with names and totals. A restore
 * must start with beginRefresh, because that empties the lists which the other refresh methods
 * then fill; endRefresh finally opens the hand to input. Incoming points and card counts pass
 * WireNumber::fits before use, and restored cards go through codesNotOnTable, which looks at what
 * the table already holds.
 */
#include <algorithm>

#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableText.h"
#include "hearts/HeartsGameMatchScreen.h"
#include "hearts/HeartsGameScreen.h"
#include "platform/tween/Tween.h"
#include "sueca/trick/TrickCardOrder.h"
#include "utils/Logger.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

constexpr double PICTURE_FADE_S = 0.3;
constexpr double REFRESH_FADE_S = 1;

}  // namespace

// ---------------------------------------------------------------------- totals

void HeartsGameScreen::updatePoints(const std::vector<int>& points) {
    if (points.size() != directions.size()) {
        heartsTableLog().warn("updatePoints: {} totals for {} seats", points.size(), directions.size());
        return;
    }
    // All totals are checked before one is shown, so a bad total leaves the scoreboard, the labels
    // and the match screen as they were instead of half updated.
    for (size_t i = 0; i < points.size(); ++i)
        if (!WireNumber::fits(points[i], MOST_TOTAL, "updatePoints " + directions[i])) return;
    for (size_t i = 0; i < points.size(); ++i) {
        const std::string& seat = directions[i];
        if (scoreboard) scoreboard->updatePlayerPointsCacheta(seat, points[i]);
        setLabel(TableText::lowerKey(seat) + "_points", "points", std::to_string(points[i]));
    }
    // The totals run in the order of directions. The four fixed indices rest on directions holding
    // four seats, which the size check above carries over to points.
    if (matchScreen) matchScreen->updateTotalScore(points[0], points[1], points[2], points[3]);
}

// ---------------------------------------------------------------------- end of a hand

void HeartsGameScreen::endMatch(const pf::MapPtr& gameInfo) {
    // A hand's points that no hand can give show as 0.
    auto pointsOf = [&gameInfo](const char* seat) {
        const std::string where = std::string("endMatch ") + seat;
        // Without a gameInfo map each seat reads as 0, so the panel still appears and onEndMatch
        // still follows.
        const int n = gameInfo ? WireNumber::toIntOr(gameInfo->get(seat), 0, where) : 0;
        return WireNumber::fits(n, HAND_POINTS, where) ? n : 0;
    };
    matchScreen->updateScore(pointsOf("SOUTH"), pointsOf("WEST"), pointsOf("NORTH"), pointsOf("EAST"));
    // The seat order differs from the line above: scores go south, west, north, east, but pictures
    // go south, north, west, east.
    matchScreen->setAvatars(getSeatAvatar("SOUTH"), getSeatAvatar("NORTH"), getSeatAvatar("WEST"),
                            getSeatAvatar("EAST"));
    matchScreen->setUserVip(seats().getUserVipMap());
    auto panel = matchScreen->matchScreen;
    panel->setAlpha(0);
    panel->setX(isLandscape() ? 568 : 320);
    panel->setY(isLandscape() ? 320 : 560);
    if (gameScreen) gameScreen->addChild(panel);
    matchScreen->setTexts();
    // The callback holds the panel weakly, so a pending tween does not keep it alive by itself.
    std::weak_ptr<pf::MovieClip> weak = panel;
    // Both tweens are appended together, so the fade-out waits through its own delay: the length
    // of the fade-in plus the time the panel stays shown. The old hand's displays are cleared only
    // when the panel begins to appear.
    animTimeline->appendMultiple(
        {pf::Tween::to(*panel, PANEL_FADE_S, {{"alpha", 1}},
                       {.onStart = [this] { clearHandDisplays(); }, .owner = owner()}),
         pf::Tween::to(*panel, PANEL_FADE_S, {{"alpha", 0}},
                       {.delay = PANEL_FADE_S + PANEL_SHOWN_S,
                        .onComplete =
                            [this, weak] {
                                if (auto p = weak.lock(); p && p->parent()) p->parent()->removeChild(p.get());
                                // Sent even if the panel is already gone or detached, since the
                                // game's flow waits on this event and not on the panel.
                                propagateMethod("onEndMatch", pf::List::make());
                            },
                        .owner = owner()})});
}

// Pictures are faded by alpha and keep their place on the table; endGameHearts sets the alpha back
// to 1. With currentPlayerPosition empty, no seat counts as current between hands.
void HeartsGameScreen::clearHandDisplays() {
    hideScreen();
    currentPlayerPosition.clear();
    for (const auto& seat : directions) {
        if (auto a = getSeatAvatar(seat)) {
            pf::Tween::to(*a, PICTURE_FADE_S, {{"alpha", 0}}, {.owner = owner()});
            if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
        }
    }
}

// ---------------------------------------------------------------------- end of the match

void HeartsGameScreen::endGameHearts(const pf::Value&, const std::vector<int>& points) {
    if (scoreboard) scoreboard->setVisible(false);
    auto names = pf::Map::make();
    auto finals = pf::Map::make();
    for (size_t i = 0; i < directions.size(); ++i) {
        const std::string& seat = directions[i];
        names->put(seat, seats().finalScreenNames->hasValue(seat) ? seats().finalScreenNames->get(seat)
                                                                  : pf::Value(getNickByPosition(seat)));
        // The index test comes first, so a short list is never read past its end. Unlike in
        // updatePoints, a missing or refused total costs only its own seat, which shows 0, and the
        // final screen opens anyway.
        const bool given =
            i < points.size() && WireNumber::fits(points[i], MOST_TOTAL, "endGameHearts " + seat);
        finals->put(seat, given ? points[i] : 0);
    }
    auto info = pf::Map::make();
    info->put("SINGLE_NAMES", names);
    info->put("SINGLE_POINTS", finals);
    for (const auto& seat : directions)
        if (auto a = getSeatAvatar(seat)) a->setAlpha(1);
    openFinalScreen(info);
    // The qualified call runs the GameScreen version directly and passes by any override of
    // endGame.
    GameScreen::endGame(nullptr);
}

void HeartsGameScreen::onGameEnded() {
    GameScreen::onGameEnded();
    if (!isTreino()) returnPicturesAfterMatch(true);
}

// ---------------------------------------------------------------------- restore

void HeartsGameScreen::beginRefresh() {
    beginDistribution();
    clearLists();
}

void HeartsGameScreen::refreshHand(const std::string& seat, const std::vector<std::string>& codes) {
    if (!isTableSeat(seat)) {
        heartsTableLog().warn("refreshHand: no seat '{}'", seat);
        return;
    }
    // The count is taken before duplicates are filtered out, so an oversized list is refused
    // whole, even if many of its codes are already on the table.
    if (!WireNumber::fits(static_cast<double>(getHandList(seat).size() + codes.size()), deckCards(),
                          "refreshHand " + seat))
        return;
    // A card the table holds already is not made again: the 52 stay each once.
    const auto fresh = codesNotOnTable(codes);
    if (fresh.size() != codes.size())
        heartsTableLog().warn("refreshHand: {} cards of {} already on the table", codes.size() - fresh.size(),
                              seat);
    if (seat == myPlayerPos) southHandCardSpacing = southStep(static_cast<int>(fresh.size()));
    // Every refresh lays its cards after those the seat holds; the filter above keeps each card once.
    const size_t before = getHandList(seat).size();
    layRefreshedCards(seat, fresh);
    if (seat != myPlayerPos) return;
    // Only the cards from index before onwards are adjusted. With 5 held and 8 laid, the loop
    // covers indices 5 to 12.
    const auto& hand = getHandList(seat);
    for (size_t i = before; i < hand.size(); ++i)
        adjustCardValueAndSuit(hand[i], static_cast<int>(fresh.size()));
}

void HeartsGameScreen::southHandRefreshed(const std::vector<std::string>&) {
    if (isLandscape()) return;
    // Upright, the restored hand stands centred on the screen.
    const int n = static_cast<int>(southHandList.size());
    for (int i = 0; i < n; ++i) southHandList[static_cast<size_t>(i)]->setX(getSouthHandPositionX(i, n));
}

void HeartsGameScreen::refreshMeld(const std::string& seat, const std::string& code) {
    if (!isTableSeat(seat) || codesNotOnTable({code}).empty()) {
        heartsTableLog().warn("refreshMeld: '{}' for '{}' refused", code, seat);
        return;
    }
    TrickGameScreen::refreshMeld(seat, code);
    // A card laid on the table means the pass is over. With the flag down, showNewPlayTimeHearts
    // again hides the timers at a table of bots.
    changingCards = false;
}

void HeartsGameScreen::refreshFirstHand(const std::string& seat, bool heartsPlayed) {
    const bool knownSeat = std::find(directions.begin(), directions.end(), seat) != directions.end();
    // An unknown seat, or one with no card on the discard, leaves firstSuit as it was; the other
    // two flags are set regardless. markTrickWinner later compares cards against firstSuit.
    if (knownSeat)
        if (auto lead = getCardOnDiscard(seat)) firstSuit = TrickCardOrder::suitOf(lead->value());
    firstCardPlay = false;
    heartsLiberated = heartsPlayed;
}

void HeartsGameScreen::refreshCaptured(const std::string& seat, const std::vector<std::string>& codes) {
    if (!isTableSeat(seat)) {
        heartsTableLog().warn("refreshCaptured: no seat '{}'", seat);
        return;
    }
    if (!WireNumber::fits(static_cast<double>(codes.size()), deckCards(), "refreshCaptured " + seat)) return;
    TrickGameScreen::refreshCaptured(seat, codesNotOnTable(codes), -1, -1);
    // The counter is worked out from the captured pile when the call runs, so codes filtered out
    // above add no points. An empty pile leaves the counter untouched.
    animTimeline->insert(pf::Tween::delayedCall(
        delayOnRefresh + REFRESH_FADE_S, [this, seat] { setCapturedPileCounter(seat); }, {.owner = owner()}));
}

void HeartsGameScreen::endRefresh() {
    isCardsSelectable = true;
    // Needed as well as the line above: playPiece copies handLaidOut_ into isCardsSelectable, so
    // without it the first card played after a restore would lock the hand. It also makes a later
    // endDistribution return without sending onReadyToPlay.
    handLaidOut_ = true;
    // The rule flags come from the leader's refresh alone: without it the hand stands as at its start.
}

void HeartsGameScreen::onHandleActivate(pf::Event* e) {
    TrickGameScreen::onHandleActivate(e);
    for (const auto& seat : directions) {
        auto area = marker(getPlayerArea(seat));
        if (!area) continue;
        for (const auto& c : getCapturedCards(seat)) {
            c->setScaleX(area->scaleX());
            c->setScaleY(area->scaleY());
            c->setRotation(area->rotation());
        }
    }
}

void HeartsGameScreen::changeCardType(const std::string& cardType) {
    TrickGameScreen::changeCardType(cardType);
    // Passed cards have been erased from their hand lists, so they are changed here through the
    // pile that holds them.
    for (const auto& c : changePileCards) c->changeCardType(cardType);
}

}  // namespace zt
