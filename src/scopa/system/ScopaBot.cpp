/*
 * Picks a move for a bot seat by scoring the captures its hand cards allow, and falls back to a
 * discard when there are none. look first condenses the team's pile into a Sight, which
 * getArrayWeight consults while scoring. The easy level skips the scores and compares only the
 * size of the captures. Nothing is kept between calls, so a result depends on the arguments and
 * the two saved fields alone.
 */
#include "scopa/system/ScopaBot.h"

#include <algorithm>

#include "scopa/system/ScopaCaptureOptions.h"
#include "scopa/system/ScopaCards.h"

namespace zt {

ScopaBotPlay ScopaBot::playBot(const SysCardList& hand, const SysCardList& table,
                               const SysCardList& teamPile) const {
    ScopaBotPlay play;
    if (hand.empty()) return play;
    const Sight sight = look(teamPile);
    const int tableSize = static_cast<int>(table.size());
    size_t easyBest = 0;
    // Scores are sums of non-negative amounts, so the first option found beats this start value
    // even when it scores 0.
    int best = -999;
    for (const auto& card : hand) {
        const auto options = ScopaCaptureOptions::of(card, table);
        if (options.empty()) continue;
        if (botDifficulty == EASY) {
            // Every option of a card has the same size: the first one stands for them all.
            if (options.front().size() > easyBest) {
                // The comparison is strict, so of two equally large captures the earlier hand card
                // wins.
                easyBest = options.front().size();
                play = {card, options.front()};
            }
            continue;
        }
        // A table size of 0 cannot equal the size of this one-card list, so the hand card earns no
        // sweep bonus itself.
        const int own = getArrayWeight({card}, 0, sight);
        for (const auto& option : options) {
            const int score = own + getArrayWeight(option, tableSize, sight);
            if (score > best) {
                best = score;
                play = {card, option};
            }
        }
    }
    // A null hand card here means that no card could capture.
    if (!play.handCard) play.handCard = discard(hand);
    return play;
}

int ScopaBot::primieraOf(int weight) const {
    return weight >= 0 && weight < static_cast<int>(primieraWeights.size()) ? primieraWeights[weight] : 0;
}

ScopaBot::Sight ScopaBot::look(const SysCardList& teamPile) const {
    Sight s;
    int diamonds = 0;
    for (const auto& c : teamPile) {
        if (c->getSuit() == ScopaCards::DIAMONDS) ++diamonds;
        if (botDifficulty != EASY && botDifficulty != MEDIUM) {
            int& top = s.bestPrimiera[c->getSuit()];
            top = std::max(top, primieraOf(c->getWeight()));
        }
    }
    // Six of the ten diamonds, or 21 of the 40 cards, already win their point, so further ones add
    // nothing.
    s.diamondsMatter = diamonds < 6;
    s.cardsMatter = teamPile.size() < 21;
    return s;
}

// On medium, with both majorities open, a settebello and a plain card that clear a two-card table
// score 1+4+20+20 and 1+20, so 66 in all.
int ScopaBot::getArrayWeight(const SysCardList& cards, int tableSize, const Sight& sight) const {
    const bool hard = botDifficulty != EASY && botDifficulty != MEDIUM;
    int value = 0;
    for (const auto& c : cards) {
        if (sight.cardsMatter) value += 1;
        if (c->getSuit() == ScopaCards::DIAMONDS && sight.diamondsMatter) value += 4;
        // With the default table, a suit best of 18 still leaves this bonus to a seven (21) but
        // not to a six (18).
        if (hard && (c->getWeight() == 6 || c->getWeight() == 7)) {
            auto it = sight.bestPrimiera.find(c->getSuit());
            const int teamBest = it == sight.bestPrimiera.end() ? 0 : it->second;
            if (primieraOf(c->getWeight()) > teamBest) value += 5;
        }
        if (c->getCardId() == ScopaCards::SETTEBELLO) value += 20;
        // A sweep: counted for every card of the option, so larger sweeps weigh more.
        if (static_cast<int>(cards.size()) == tableSize) value += 20;
    }
    return value;
}

SysCardPtr ScopaBot::discard(const SysCardList& hand) const {
    if (botDifficulty == EASY || hand.size() == 1) return hand.front();
    if (botDifficulty == MEDIUM) {
        SysCardPtr low = hand.front();
        for (const auto& c : hand)
            if (c->getWeight() < low->getWeight()) low = c;
        return low;
    }
    // Keeps the settebello while it has another card; throws low cards that are neither sevens nor
    // diamonds.
    SysCardPtr held;
    // The hand has at least two cards here and a deck has one settebello, so held is set before
    // the next loop reads it.
    for (const auto& c : hand)
        if (c->getCardId() != ScopaCards::SETTEBELLO) {
            held = c;
            break;
        }
    // With weights 9 in "e", 2 in "o" and 4 in "c", held starts at the 9, passes over the diamond
    // and ends at the 4.
    for (const auto& c : hand)
        if (c->getWeight() < held->getWeight() && c->getWeight() != 7 && c->getSuit() != ScopaCards::DIAMONDS)
            held = c;
    return held;
}

const pf::RecordType& ScopaBot::type() {
    static const pf::RecordType t =
        pf::RecordType::of<ScopaBot>(ALIAS)
            .field("botDifficulty", &ScopaBot::botDifficulty)
            .field("primieraWeights", &ScopaBot::primieraWeights);
    return t;
}

}  // namespace zt
