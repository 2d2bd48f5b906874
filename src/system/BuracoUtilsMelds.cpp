/*
 * Classifies a meld as clean or dirty, with or without the seven cards of a canastra, and derives
 * bonuses and counts from that state. The overloads on codes take the rules as an argument; those
 * on card objects turn the cards into codes and use the process-wide profile of ZeraruRirfile. The
 * canastra bonus, the count of clean canastras and isDirty go through getMeldStateFromASequence,
 * so a change to that classification reaches them all.
 */
#include <algorithm>

#include "system/BuracoLogger.h"
#include "system/BuracoUtils.h"
#include "system/SysError.h"
#include "system/ZeraruRirfile.h"

namespace zt {

namespace {

void needCards(const SysCardList& cards) {
    for (const auto& c : cards)
        if (!c) throw SysError("Null pointer");
}

}  // namespace

int BuracoUtils::getMeldStateFromASequence(const BuracoVariant& rules, const std::vector<int>& sequence) {
    const bool canastra = sequence.size() >= 7;
    const auto oneValue = [&](bool skipTwos) {
        int value = -1;
        for (int c : sequence) {
            if (skipTwos && decodeValue(c) == 2) continue;
            if (value < 0) value = decodeValue(c);
            if (decodeValue(c) != value) return false;
        }
        return true;
    };
    // Sets are tested before runs, and just from seven cards up. Seven 2s are clean because the
    // first test sees one value; six 4s and a 2 fail it, pass once the 2 is skipped, and are
    // dirty.
    if (canastra && rules.trincaAllowed) {
        if (oneValue(false)) return CLEAN_CANASTRA_ENUM;
        if (oneValue(true)) return DIRTY_CANASTRA_DIFFSUIT_ENUM;
    }
    // Aces left out, in code order (the kernel's order of cards).
    std::vector<int> cards;
    // An ace can lie below the 2 or above the king, so it has no fixed place in the step test
    // below.
    for (int c : sequence)
        if (decodeValue(c) != 1) cards.push_back(c);
    std::stable_sort(cards.begin(), cards.end());
    bool clean = true;
    int suit = -1;
    std::vector<int> wilds;
    for (size_t i = 0; i < cards.size(); ++i) {
        const int c = cards[i];
        if (decodeValue(c) == 2) {
            wilds.push_back(c);
        } else {
            if (!rules.trincaAllowed && suit >= 0 && decodeSuit(c) != suit) throw SysError();
            suit = decodeSuit(c);
        }
        // Own-suit 2,3,4,5,6,7,9 breaks at the 9: the 2 must be standing for the 8, and the result
        // is the same-suit dirty canastra.
        if (i > 0 && decodeValue(c) != decodeValue(cards[i - 1]) + 1) clean = false;
    }
    // This waits for the loop to settle the suit, because a 2 may be read before the first natural
    // card.
    for (int w : wilds)
        if (decodeSuit(w) != suit) return canastra ? DIRTY_CANASTRA_DIFFSUIT_ENUM : DIRTY_MELD_ENUM;
    if (clean) return canastra ? CLEAN_CANASTRA_ENUM : CLEAN_MELD_ENUM;
    return canastra ? DIRTY_CANASTRA_SAMESUIT_ENUM : DIRTY_MELD_ENUM;
}

int BuracoUtils::getMeldStateFromASequence(const SysCardList& sequence) {
    // The null test has to come before the conversion, which dereferences each card.
    needCards(sequence);
    std::vector<int> codes;
    codes.reserve(sequence.size());
    for (const auto& c : sequence) codes.push_back(c->getCardAsInt());
    try {
        return getMeldStateFromASequence(ZeraruRirfile::profile(), codes);
    } catch (const SysError&) {
        BuracoLogger::log("wrong sequence: " + getIdsFromCardAsString(sequence));
        throw;
    }
}

// Outside Tranca an ace, a 3 and a 4 give 15 + 5 + 5 = 25; in Tranca they give 30. Value 2 with a
// suit of 4 or more is a joker, worth 50.
int BuracoUtils::getCardGameValue(const BuracoVariant& rules, int card) {
    if (rules.tranca) return 10;
    const int v = decodeValue(card);
    if (v == 1) return 15;
    if (v == 2) return decodeSuit(card) >= 4 ? 50 : 10;
    if (v <= 7) return 5;
    return 10;
}

int BuracoUtils::getRawPointsFromCards(const BuracoVariant& rules, const std::vector<int>& cards) {
    int sum = 0;
    for (int c : cards) sum += getCardGameValue(rules, c);
    return sum;
}

int BuracoUtils::getCardGameValue(const SysCardPtr& card) {
    if (!card) throw SysError("Null pointer");
    return getCardGameValue(ZeraruRirfile::profile(), card->getCardAsInt());
}

int BuracoUtils::getRawPointsFromCards(const SysCardList& sequence) {
    int sum = 0;
    for (const auto& c : sequence) sum += getCardGameValue(c);
    return sum;
}

// The state must have been computed from the same cards that are counted here, since the length
// alone separates the three clean bonuses.
int BuracoUtils::getPointsFromCanastras(int meldState, size_t cards) {
    switch (meldState) {
        case CLEAN_CANASTRA_ENUM:
            if (cards == 14) return 1000;
            if (cards == 13) return 500;
            return 200;
        case DIRTY_CANASTRA_SAMESUIT_ENUM:
        case DIRTY_CANASTRA_DIFFSUIT_ENUM:
            return 100;
        default:
            return 0;
    }
}

int BuracoUtils::getPointsFromCanastras(const SysCardList& sequence) {
    return getPointsFromCanastras(getMeldStateFromASequence(sequence), sequence.size());
}

bool BuracoUtils::is500CanastraSequence(const SysCardList& sequence) {
    // With the size tested first, a group of another length returns false without being
    // classified, so mixed suits in it do not throw.
    return sequence.size() == 13 && getMeldStateFromASequence(sequence) == CLEAN_CANASTRA_ENUM;
}

bool BuracoUtils::is1000CanastraSequence(const SysCardList& sequence) {
    return sequence.size() == 14 && getMeldStateFromASequence(sequence) == CLEAN_CANASTRA_ENUM;
}

int BuracoUtils::getNumCleanCanastras(const std::vector<SysContainerPtr>& melds) {
    int n = 0;
    for (const auto& m : melds)
        if (m && getMeldStateFromASequence(*m->getCards()) == CLEAN_CANASTRA_ENUM) ++n;
    return n;
}

bool BuracoUtils::isDirty(const SysCardList& sequence) {
    // The figures it feeds count clean canastras: the meld states decide.
    const int state = getMeldStateFromASequence(sequence);
    return state != CLEAN_CANASTRA_ENUM && state != CLEAN_MELD_ENUM;
}

int BuracoUtils::getNum3Red(const std::string& team, const BuracoMelds& melds) {
    const auto it = melds.find(team);
    if (it == melds.end()) return 0;
    int count = 0;
    for (const auto& m : it->second) {
        if (!m) continue;
        const auto cards = m->getCards();
        // The result is the size of the whole container that holds a red three; containers without
        // one leave the count alone.
        if (get3RedCard(*cards)) count = static_cast<int>(cards->size());
    }
    return count;
}

}  // namespace zt
