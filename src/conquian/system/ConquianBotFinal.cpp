/*
 * Carries out the closing action of a bot's move and answers the questions the moves ask about
 * hand and table. finalAction() reads the two stored permissions, tries to force a card if
 * allowed, and otherwise falls through to paying or passing. The choice of a card to give away
 * rests on partialMelds(), which also reorders the hand, so those helpers change state while the
 * const tests only compare card lists. Each action reaches the game through an operation of the
 * engine.
 */
#include <algorithm>

#include "conquian/system/ConquianBot.h"
#include "conquian/system/ConquianLog.h"
#include "conquian/system/ConquianSystem.h"
#include "system/MeldsHandler.h"
#include "utils/Logger.h"

namespace zt {

void ConquianBot::finalAction() {
    auto sys = system();
    if (!sys) return;
    if (finalCanForzar) {
        if (discardCard) {
            // With a card on offer only that card is tried. If it fits no opponent, the hand is
            // not searched and the move goes on to pay or pass.
            if (checkForzarCard(*discardCard)) {
                sys->forzarPlay(discardCard);
                return;
            }
        } else {
            // Only a card that helps no partial meld of the hand is given away.
            for (const auto& c : getAllCardsToDiscard(currentPlayer)) {
                if (checkForzarCard(c)) {
                    sys->forzarPlay(c);
                    return;
                }
            }
        }
    }
    payOrPass(finalPagarPlay);
}

void ConquianBot::payOrPass(bool pagarPlay) {
    auto sys = system();
    if (!sys) return;
    if (pagarPlay)
        onBotPagar();
    else
        sys->pasarPlay();
}

void ConquianBot::onBotPagar() {
    auto sys = system();
    if (!sys) return;
    // Both ways of picking a card would give an empty code for an empty hand, so the seat passes
    // instead.
    if (getBotHand(currentPlayer).empty()) {
        conquianLog().warn("A bot seat with no card to pay passes: " + currentPlayer);
        sys->pasarPlay();
        return;
    }
    const std::string card =
        botLevel == EASY ? randomCard(getBotHand(currentPlayer)) : getBestCardToDiscard(currentPlayer);
    sys->pagarPlay(card);
}

std::vector<ConquianBot::Melds> ConquianBot::partialMelds(const std::string& seat) {
    Ids cards = getBotHand(seat);
    auto combinations =
        MeldsHandler::getAllPossibleMeldsAtLastTwoCards(cards, {}, 2, 4, true, true, std::nullopt, false);
    // The search sorted the cards: the hand keeps that order, in the engine's hand as well.
    botHands[seat] = cards;
    // The engine's hand is overwritten only when it holds the same cards, so this can change their
    // order but never add or remove one.
    if (auto sys = system(); sys && ConquianRules::sameCards(sys->hands[seat], cards))
        sys->hands[seat] = cards;
    return combinations;
}

ConquianBot::Ids ConquianBot::getAllCardsToDiscard(const std::string& seat) {
    const auto combinations = partialMelds(seat);
    Ids matched;
    // Only the first meld of each combination counts as matched. If the first melds are {a, b} and
    // {b, c} in a hand of a, b, c, d, the result is d alone.
    for (const auto& combination : combinations)
        if (!combination.empty())
            matched.insert(matched.end(), combination.front().begin(), combination.front().end());
    Ids out;
    for (const auto& c : getBotHand(seat))
        if (!ConquianRules::contains(matched, c)) out.push_back(c);
    return out;
}

std::string ConquianBot::getBestCardToDiscard(const std::string& seat) {
    // This call sorts the hand, so it must come before the hand is read below. With three
    // unmatched cards the pick is one of the first two; with none, the whole sorted hand is the
    // list.
    const Ids unmatched = getAllCardsToDiscard(seat);
    return randomCard(unmatched.empty() ? getBotHand(seat) : unmatched);
}

bool ConquianBot::checkForzarCard(const std::string& code) const {
    auto sys = system();
    if (!sys) return false;
    for (const auto& seat : ConquianRules::seats()) {
        if (seat == currentPlayer) continue;
        const Melds& board = sys->melds(seat);
        const int fits = ConquianRules::fittingMeld(board, code);
        // A negative index means no fit; 0 is a hit on the first meld.
        if (fits < 0) continue;
        // A seat with no card left would go out on the forced card.
        if (!sys->hand(seat).empty()) return true;
    }
    return false;
}

bool ConquianBot::checkIfCanGoOut(const std::string& seat) const {
    // The count must match exactly, and it covers table cards only, so the melds have to be with
    // the engine before this is asked.
    return static_cast<int>(ConquianRules::cardsOf(getMeldsInBoard(seat)).size()) ==
           ConquianRules::CARDS_TO_GO_OUT;
}

bool ConquianBot::isUsingCardFromBoard(const Melds& list) const {
    const Ids board = ConquianRules::cardsOf(getMeldsInBoard(currentPlayer));
    const Ids cards = ConquianRules::cardsOf(list);
    // One shared card is enough here, while checkIfContainsAllMeldsBoard() asks for every table
    // card and is true for an empty table.
    return std::any_of(cards.begin(), cards.end(),
                       [&](const std::string& c) { return ConquianRules::contains(board, c); });
}

bool ConquianBot::checkIfContainsAllMeldsBoard(const Melds& list) const {
    return ConquianRules::holdsAll(ConquianRules::cardsOf(list),
                                   ConquianRules::cardsOf(getMeldsInBoard(currentPlayer)));
}

bool ConquianBot::checkIfCanUseCardFromMeld(const Melds& list) const {
    return ConquianRules::takeOutAllowed(getMeldsInBoard(currentPlayer), list);
}

bool ConquianBot::checkIfIsSameMelds(const Melds& list) const {
    // Compares cards, not grouping: the table's cards arranged in other melds still count as the
    // same.
    return ConquianRules::sameCards(ConquianRules::cardsOf(list),
                                    ConquianRules::cardsOf(getMeldsInBoard(currentPlayer)));
}

bool ConquianBot::checkIfUsingDicardCard(const Melds& list) const {
    // With no card on offer there is nothing to leave out, so any list passes.
    if (!discardCard) return true;
    return ConquianRules::contains(ConquianRules::cardsOf(list), *discardCard);
}

ConquianBot::Ids ConquianBot::removeCardFromMeld(const Ids& meld, const std::string& code) {
    Ids out;
    // The remainder is not checked as a meld; fourSetSplit() calls this on four-card sets, which
    // leaves three cards.
    for (const auto& c : meld)
        if (c != code) out.push_back(c);
    return out;
}

}  // namespace zt
