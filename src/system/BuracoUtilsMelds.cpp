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

bool allOneValue(const SysCardList& cards, bool skipTwos) {
    int value = -1;
    for (const auto& c : cards) {
        if (skipTwos && c->getValue() == 2) continue;
        if (value < 0) value = c->getValue();
        if (c->getValue() != value) return false;
    }
    return true;
}

}  // namespace

int BuracoUtils::getMeldStateFromASequence(const SysCardList& sequence) {
    needCards(sequence);
    const bool canastra = sequence.size() >= 7;
    if (canastra && ZeraruRirfile::isTrincaAllowed()) {
        if (allOneValue(sequence, false)) return CLEAN_CANASTRA_ENUM;
        if (allOneValue(sequence, true)) return DIRTY_CANASTRA_DIFFSUIT_ENUM;
    }
    SysCardList cards = getSequenceWithoutAs(sequence);
    sortOnValue(cards);
    bool clean = true;
    int suit = -1;
    SysCardList wilds;
    for (size_t i = 0; i < cards.size(); ++i) {
        const auto& c = cards[i];
        if (c->getValue() == 2) {
            wilds.push_back(c);
        } else {
            if (!ZeraruRirfile::isTrincaAllowed() && suit >= 0 && c->getSuitAsInt() != suit) {
                BuracoLogger::log("wrong sequence: " + getIdsFromCardAsString(sequence));
                throw SysError();
            }
            suit = c->getSuitAsInt();
        }
        if (i > 0 && c->getValue() != cards[i - 1]->getValue() + 1) clean = false;
    }
    for (const auto& w : wilds)
        if (w->getSuitAsInt() != suit) return canastra ? DIRTY_CANASTRA_DIFFSUIT_ENUM : DIRTY_MELD_ENUM;
    if (clean) return canastra ? CLEAN_CANASTRA_ENUM : CLEAN_MELD_ENUM;
    return canastra ? DIRTY_CANASTRA_SAMESUIT_ENUM : DIRTY_MELD_ENUM;
}

int BuracoUtils::getCardGameValue(const SysCardPtr& card) {
    if (!card) throw SysError("Null pointer");
    if (ZeraruRirfile::isTranca()) return 10;
    const int v = card->getValue();
    if (v == 1) return 15;
    if (v == 2) return card->isJokerSuit() ? 50 : 10;
    if (v <= 7) return 5;
    return 10;
}

int BuracoUtils::getRawPointsFromCards(const SysCardList& sequence) {
    int sum = 0;
    for (const auto& c : sequence) sum += getCardGameValue(c);
    return sum;
}

int BuracoUtils::getPointsFromCanastras(const SysCardList& sequence) {
    switch (getMeldStateFromASequence(sequence)) {
        case CLEAN_CANASTRA_ENUM:
            if (sequence.size() == 14) return 1000;
            if (sequence.size() == 13) return 500;
            return 200;
        case DIRTY_CANASTRA_SAMESUIT_ENUM:
        case DIRTY_CANASTRA_DIFFSUIT_ENUM:
            return 100;
        default:
            return 0;
    }
}

bool BuracoUtils::is500CanastraSequence(const SysCardList& sequence) {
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
        if (get3RedCard(*cards)) count = static_cast<int>(cards->size());
    }
    return count;
}

}  // namespace zt
