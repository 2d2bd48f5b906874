/*
 * Deals and sorts the hands, follows turns, plays and tricks, and rebuilds a table in progress.
 * Most of the card movement is left to TrickGameScreen; the code here adds the led suit, the
 * breaking of spades, the trick counts and the spacing of South's hand around it. Rule flags
 * change as soon as a call arrives, while counts and labels change in steps of animTimeline, in
 * line with the cards. A restore starts with beginRefresh, is filled by the refresh calls and ends
 * with endRefresh, which may reopen South's bid.
 */
#include <algorithm>
#include <optional>

#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableText.h"
#include "graphics/table/TableTurns.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "spades/SpadesGameScreen.h"
#include "sueca/trick/TrickCardOrder.h"
#include "utils/Logger.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

constexpr double REFRESH_FADE_S = 1;
constexpr double BID_TIMEOUT_STEP_S = 0.1;

}  // namespace

// ---------------------------------------------------------------------- deal and sort

void SpadesGameScreen::resetHandFlags() {
    // Spacing starts at the value for a full hand of 13; playPiece and refreshHand work it out
    // again as the number of South's cards changes.
    isFirstCurrentPlayerSet = true;
    southHandCardSpacing = southStep(HAND_CARDS);
    spadesLiberated = false;
    firstSuit.clear();
}

// Bids are emptied rather than set to 0, because a missing entry means "not bid" and 0 means nil.
// Tricks can start from a plain 0.
void SpadesGameScreen::resetBids() {
    bids.clear();
    for (const auto& seat : directions) wins[seat] = 0;
}

void SpadesGameScreen::createDeck(int size) {
    TrickGameScreen::createDeck(size);
    resetBids();
}

// Deals all four hands in one go and sends onScreenReady when the deal is done.
void SpadesGameScreen::distributeSpades(const std::vector<std::string>& south,
                                        const std::vector<std::string>& north,
                                        const std::vector<std::string>& west,
                                        const std::vector<std::string>& east) {
    SeatCodes hands;
    for (const auto& [seat, codes] :
         {std::pair<const char*, const std::vector<std::string>*>{"SOUTH", &south},
          {"NORTH", &north},
          {"WEST", &west},
          {"EAST", &east}})
        hands.emplace_back(seat, *codes);
    // Everyone's cards stay face down: South sees its own once it has chosen how to bid.
    dealTogether(hands, {}, [this] { propagateMethod("onScreenReady", pf::List::make()); });
}

// Only South's hand is sorted on the table; the call is ignored for other seats.
void SpadesGameScreen::handSorted(const std::string& seat, const std::vector<std::string>& codes) {
    if (seat != myPlayerPos) return;
    sortTogether(codes, [this, codes] { endDistribution(codes); });
}

void SpadesGameScreen::endDistribution(const std::vector<std::string>&) {
    // Selectable cards mean the hand is already laid out, so a repeated call neither sends
    // onReadyToPlay twice nor resets the contract panel.
    if (isCardsSelectable) return;
    updateSouthHandLayers();
    isCardsSelectable = true;
    propagateMethod("onReadyToPlay", pf::List::make());
    resetContractPanel();
}

// ---------------------------------------------------------------------- turns and the bid's time

void SpadesGameScreen::showNewPlayTimeSpades(int playTime, const std::string& seat) {
    // All turn lights and glows go off before onShowNewPlayTime runs, so the previous seat's
    // cannot stay lit beside the new one.
    for (const auto& s : directions) {
        if (auto light = getObj("current_player_" + TableText::lowerKey(s))) light->setVisible(false);
        if (auto a = getSeatAvatar(s))
            if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
    }
    onShowNewPlayTime(playTime, seat);
    // A play time of -1 means no time limit, so no time-out is set.
    if (playTime == -1) return;
    // The bid's time-out runs in the framework's play-timer slot, so the framework's hide and pause of
    // the turn's time reach it, and a later timer takes its place. It answers an open bid dialog.
    const double started = static_cast<double>(pf::EventLoop::current().now());
    animTimeline->append(pf::Tween::delayedCall(
        BID_TIMEOUT_STEP_S,
        [this, playTime, started] {
            // Time spent waiting in the queue is taken off the limit: with a playTime of 15000 and
            // a step reached 400 ms after the call, the timer runs for 14.6 s. If the queue took
            // longer than the limit, the wait is 0 and not negative.
            const double spent = static_cast<double>(pf::EventLoop::current().now()) - started;
            turns().playTimeTween = pf::Tween::delayedCall(std::max(0.0, playTime - spent) / 1000.0,
                                                           [this] { onBidTimeOut(); }, {.owner = owner()});
        },
        {.owner = owner()}));
}

void SpadesGameScreen::refreshHints() {
    if (turns().isPlayingWithBots())
        if (auto a = getSeatAvatar(myPlayerPos)) newCurrentPlayerAnim(a, -1, myPlayerPos, false);
}

// ---------------------------------------------------------------------- plays and tricks

void SpadesGameScreen::playPiece(const std::string& seat, const std::string& code) {
    // A card the seat does not hold changes nothing, neither the flags nor the hand; the loading
    // icon is hidden so that it does not stay up after the refusal.
    if (!cardOfSeat(seat, code)) {
        spadesTableLog().warn("playPiece: {} holds no card '{}'", seat, code);
        hideLoadingIcon();
        return;
    }
    // The led suit and spades broken follow the call at once, before the card leaves its hand.
    const TrickView view = trickView();
    // Both tests use the view taken before the card moves. The first card of a trick sets the suit
    // to follow and the fourth clears it, so the next lead is free.
    if (TrickPlayRule::checkIfFirstPlay(view)) firstSuit = TrickCardOrder::suitOf(code);
    if (TrickPlayRule::checkIfLastPlay(view)) firstSuit.clear();
    // "e" is the suit letter of spades. Any spade played breaks them, whether led or not, and they
    // stay broken until resetHandFlags.
    if (TrickCardOrder::suitOf(code) == "e") spadesLiberated = true;
    // Kept across the base call and put back after it, so playing a card leaves the selectable
    // state as it was.
    const bool laidOut = isCardsSelectable;
    TrickGameScreen::playPiece(seat, code);
    if (seat == myPlayerPos) southHandCardSpacing = southStep(static_cast<int>(southHandList.size()));
    isCardsSelectable = laidOut;
}

// Collects the trick for its winner, who must have a card on the table. Three things are queued in
// order: the count and its displays, the base class's collection, and the raising of the winner's
// label.
void SpadesGameScreen::endTurn(const std::string& seat) {
    if (!isTableSeat(seat) || !getCardOnDiscard(seat)) {
        spadesTableLog().warn("endTurn: no card of {} on the table", seat);
        return;
    }
    // The trick's count and the bid displays change as the collection starts.
    animTimeline->append(
        pf::Tween::delayedCall(0,
                               [this, seat] {
                                   // Counted when the step runs, not when the call arrives, so the
                                   // label does not announce the trick while earlier animations
                                   // are still playing.
                                   const int won = ++wins[seat];
                                   if (auto label = clip("bet_" + TableText::lowerKey(seat))) {
                                       const auto bid = bids.find(seat);
                                       if (auto t = label->getChild<pf::TextField>("bet"))
                                           t->setText(betText(won, bid == bids.end() ? 0 : bid->second));
                                       moveToTop(label);
                                   }
                                   updateBidsColor(seat);
                                   updateBetTexts();
                               },
                               {.owner = owner()}));
    const std::string kept = firstSuit;
    TrickGameScreen::endTurn(seat, -1, -1);
    // The pile's cards landed on top: the winner's bid label stands above them again.
    animTimeline->append(
        pf::Tween::delayedCall(0, [this, seat] { raiseBetLabel(seat); }, {.owner = owner()}));
    // The led suit was cleared by the trick's fourth card; a lead already in keeps its suit.
    firstSuit = kept;
}

void SpadesGameScreen::updateScoreboard(int total1, int total2) {
    if (scoreboard) scoreboard->updateScore(total1, total2);
}

// ---------------------------------------------------------------------- restore

void SpadesGameScreen::beginRefresh() {
    // Empties the table's lists and the bids before a restore. It must come before the other
    // refresh calls, as anything they had set would be wiped here.
    beginDistribution();
    clearLists();
    resetBids();
}

// Adds cards to a seat's hand and places the whole hand again. For South, refreshBid should
// already have run: it is the stored bid that decides whether the cards lie face down.
void SpadesGameScreen::refreshHand(const std::string& seat, const std::vector<std::string>& codes) {
    if (!isTableSeat(seat)) {
        spadesTableLog().warn("refreshHand: no seat '{}'", seat);
        return;
    }
    // Cards held and cards arriving are counted together and may not exceed the 52 of the deck;
    // otherwise the call is dropped whole.
    if (!WireNumber::fits(static_cast<double>(getHandList(seat).size() + codes.size()), deckCards(),
                          "refreshHand " + seat))
        return;
    // A card the table holds already is never made again, however often the hand is refreshed.
    const auto fresh = codesNotOnTable(codes);
    if (fresh.size() != codes.size())
        spadesTableLog().warn("refreshHand: {} cards of {} already on the table", codes.size() - fresh.size(),
                              seat);
    if (fresh.empty()) return;
    auto& hand = getHandList(seat);
    // The cards already held are set aside so that the base call works on an empty hand, then put
    // back in front of the new ones. With 10 kept and 3 fresh, the spacing is worked out for 13.
    std::vector<CardPtr> kept = std::move(hand);
    hand.clear();
    if (seat == myPlayerPos) southHandCardSpacing = southStep(static_cast<int>(kept.size() + fresh.size()));
    TrickGameScreen::refreshHand(seat, fresh);
    hand.insert(hand.begin(), kept.begin(), kept.end());
    const auto bid = bids.find(myPlayerPos);
    // Only a stored bid below -1 hides South's cards. With no entry at all, or with a double nil
    // (-1), they are shown.
    const bool southHidden = bid != bids.end() && bid->second < -1;
    for (size_t i = 0; i < hand.size(); ++i) {
        // Every card is placed again, the kept ones too, because both the hand's size and the
        // indexes have changed.
        const pf::Point at = handPlace(seat, static_cast<int>(i), false);
        hand[i]->setX(at.x);
        hand[i]->setY(at.y);
        if (seat != myPlayerPos) continue;
        hand[i]->setFliped(southHidden);
        adjustCardValueAndSuit(hand[i], static_cast<int>(hand.size()));
    }
    if (seat == myPlayerPos) setCardsSelectable(true);
}

// Puts back a card lying on the table. A card that the table already holds is refused, so
// repeating the call does not double it.
void SpadesGameScreen::refreshMeld(const std::string& seat, const std::string& code) {
    if (!isTableSeat(seat) || codesNotOnTable({code}).empty()) {
        spadesTableLog().warn("refreshMeld: '{}' for '{}' refused", code, seat);
        return;
    }
    TrickGameScreen::refreshMeld(seat, code);
}

void SpadesGameScreen::refreshCaptured(const std::string& seat, const std::vector<std::string>& codes) {
    if (!isTableSeat(seat)) {
        spadesTableLog().warn("refreshCaptured: no seat '{}'", seat);
        return;
    }
    if (!WireNumber::fits(static_cast<double>(codes.size()), deckCards(), "refreshCaptured " + seat)) return;
    TrickGameScreen::refreshCaptured(seat, codesNotOnTable(codes), -1, -1);
    // Waits for the restore delay plus one second before raising the label, which is also when the
    // label's own fade-in from refreshBid ends.
    animTimeline->insert(pf::Tween::delayedCall(delayOnRefresh + REFRESH_FADE_S,
                                                [this, seat] { raiseBetLabel(seat); }, {.owner = owner()}));
}

void SpadesGameScreen::raiseBetLabel(const std::string& seat) {
    if (auto label = getObj("bet_" + TableText::lowerKey(seat))) moveToTop(label);
}

// Restores the led suit from the leader's card, so refreshMeld must have put that card on the
// table first. With no such card the led suit is left as it is, while the spades flag is set
// either way.
void SpadesGameScreen::refreshFirstHand(const std::string& seat, bool spadesPlayed) {
    if (std::find(directions.begin(), directions.end(), seat) != directions.end())
        if (auto lead = getCardOnDiscard(seat)) firstSuit = TrickCardOrder::suitOf(lead->value());
    spadesLiberated = spadesPlayed;
}

void SpadesGameScreen::endRefresh() {
    isCardsSelectable = true;
    updateScoreboardIndex();
    // East has bid and South not: the table itself asks South, within what North's bid leaves.
    auto bidOf = [this](const char* seat) -> std::optional<int> {
        const auto it = bids.find(seat);
        if (it == bids.end()) return std::nullopt;
        // A double nil counts as 0 tricks here, so it passes the "has bid" test and takes nothing
        // from the limit.
        return it->second == -1 ? 0 : it->second;
    };
    const auto east = bidOf("EAST"), south = bidOf("SOUTH"), north = bidOf("NORTH");
    // South needs a stored value below -1 to be asked; a missing entry does not open the dialog.
    // If North bid 5 the limit is 8, and if North bid double nil or has not bid it is 13.
    if (east && *east >= 0 && south && *south < -1)
        needSetBid(north && *north >= 0 ? HAND_CARDS - *north : HAND_CARDS);
}

}  // namespace zt
