#include <algorithm>

#include "scopa/system/ScopaCaptureOptions.h"
#include "scopa/system/ScopaCards.h"
#include "scopa/system/ScopaInternal.h"
#include "scopa/system/ScopaSystem.h"
#include "system/SysError.h"

namespace zt {

namespace sc = detail::scopa;

// ---------------------------------------------------------------------- the user's plays

void ScopaSystem::onPlayMobile(const std::string& handCard, const pf::Value& tableCard) {
    if (currentPlayer != myPlayer) {
        tell("errorMessage", {"notyourturn"});
        return;
    }
    if (!tableCard.isNullish()) {
        // Only a discard names no table card; with one, nothing is played.
        sc::log().info("A play of {} on the table card {}: nothing happens", handCard, tableCard.toText());
        return;
    }
    if (secondPlayOfTheTurn(handCard)) return;
    if (!discard(myPlayer, handCard)) throw SysError("Didn't find the cardId: " + handCard);
}

void ScopaSystem::onCaptureOption(const std::string& handCard, const std::vector<std::string>& tableCards) {
    // A capture is played for the seat whose turn it is, whoever sent it: out of turn the user's card is
    // not in that seat's hand, so it is refused like any other card not held.
    if (secondPlayOfTheTurn(handCard)) return;
    // A card that is not where the call says fails as the card container does, before anything moves.
    if (hands.find(currentPlayer) == hands.end() ||
        !SeatedCards::find(SeatedCards::list(hands[currentPlayer]), handCard))
        throw SysError("Didn't find the cardId: " + handCard);
    SysCardList left = SeatedCards::list(communityCardsList);
    for (const auto& t : tableCards) {
        auto found = SeatedCards::find(left, t);
        if (!found) throw SysError("Didn't find the cardId: " + t);
        left.erase(std::find(left.begin(), left.end(), found));
    }
    capture(currentPlayer, handCard, tableCards);
}

bool ScopaSystem::secondPlayOfTheTurn(const std::string& handCard) {
    // Until the turn passes the seat that has just played is still the current one: a second card
    // would leave the hands uneven and the deal could never end.
    if (!turnPending) return false;
    refuse("a second play of " + handCard + " before the turn passed", "invalidPlay");
    return true;
}

void ScopaSystem::refuse(const std::string& why, const std::string& messageKey) {
    sc::log().warn("Refused: {}", why);
    tell("errorMessage", {messageKey});
}

// ---------------------------------------------------------------------- applying a play

bool ScopaSystem::discard(const std::string& seat, const std::string& code) {
    auto hand = hands[seat];
    auto card = SeatedCards::find(SeatedCards::list(hand), code);
    if (!card) return false;
    hand->removeCard(card);
    communityCardsList->addCard(card);
    tell("distributeToBoard", {code, SeatedCards::codesValue(communityCardsList)});
    turnPending = true;
    later(TURN_DELAY_MS, [this] { nextPlayer(); });
    return true;
}

bool ScopaSystem::capture(const std::string& seat, const std::string& code,
                          const std::vector<std::string>& taken) {
    auto hand = hands[seat];
    auto card = SeatedCards::find(SeatedCards::list(hand), code);
    if (!card) return false;
    // Every named table card is looked up before anything moves; a card named twice is found once.
    // Which sets may be taken is the table's and the bot's rule: the set given is applied.
    SysCardList table = SeatedCards::list(communityCardsList);
    SysCardList left = table;
    SysCardList takenCards;
    for (const auto& t : taken) {
        auto found = SeatedCards::find(left, t);
        if (!found) return false;
        left.erase(std::find(left.begin(), left.end(), found));
        takenCards.push_back(found);
    }

    auto pile = capturedCards[seat];
    for (const auto& c : takenCards) {
        communityCardsList->removeCard(c);
        pile->addCard(c);
    }
    const bool sweep = communityCardsList->getLenght() == 0;
    if (sweep) {
        ++(teamOf(seat) == 1 ? matchPoints1 : matchPoints2)[ScopaCount::SCOPAS];
        scopaCards[seat]->addCard(card);
    }
    hand->removeCard(card);
    pile->addCard(card);
    tell("capture", {seat, code, SeatedCards::textsValue(SeatedCards::codes(takenCards)), sweep});
    lastPlayerCapture = seat;
    turnPending = true;
    later(TURN_DELAY_MS, [this] { nextPlayer(); });
    return true;
}

// ---------------------------------------------------------------------- the bots

void ScopaSystem::playBot() {
    if (!handInPlay() || !isBotSeat(currentPlayer) || turnPending) return;
    const std::string seat = currentPlayer;
    const SysCardList hand = SeatedCards::list(hands[seat]);
    if (hand.empty()) return;
    if (!bot) bot = std::make_shared<ScopaBot>(botLevel > 0 ? botLevel : ScopaBot::EASY);
    ScopaBotPlay play;
    const auto decide = [&] {
        play = bot->playBot(hand, SeatedCards::list(communityCardsList), teamPile(seat));
    };
    link_.decide(decide);
    const std::string code = play.handCard ? play.handCard->getCardId() : std::string();
    const bool done = play.cardsToCapture.empty()
                          ? discard(seat, code)
                          : capture(seat, code, SeatedCards::codes(play.cardsToCapture));
    if (done) return;
    // A bot's play the rules refuse still ends its turn: its first card goes down, so no seat waits.
    sc::log().warn("The bot's play of {} at {} was refused: it plays its first card", code, seat);
    const auto& first = hand.front();
    const auto options = ScopaCaptureOptions::of(first, SeatedCards::list(communityCardsList));
    if (options.empty())
        discard(seat, first->getCardId());
    else
        capture(seat, first->getCardId(), SeatedCards::codes(options.front()));
}

}  // namespace zt
