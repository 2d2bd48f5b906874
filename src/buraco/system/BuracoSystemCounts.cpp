/*
 * Computes a team's counts and points from its melds and hands, and decides whether it may go out.
 * Most canastra counts run through countMelds with a different test each, so they share its
 * handling of missing melds. Nothing is cached: each call reads the current melds, so results
 * change as soon as cards are laid. Only checkRequerimentsToGoOut has a visible effect, since it
 * reports a refusal.
 */
#include <array>

#include "buraco/system/BuracoInternal.h"
#include "buraco/system/BuracoSystem.h"

namespace zt {

namespace b = detail::buraco;

namespace {

// Null entries are skipped, so the tests may rely on getting a real card list.
int countMelds(const std::vector<SysContainerPtr>& melds,
               const std::function<bool(const SysCardList&)>& test) {
    int n = 0;
    for (const auto& m : melds) {
        if (!m) continue;
        const auto cards = m->getCards();
        if (test(*cards)) ++n;
    }
    return n;
}

// Needs both at least 7 cards and the clean state, so a shorter meld never counts.
bool cleanCanastra(const SysCardList& c) {
    return c.size() >= 7 && BuracoUtils::getMeldStateFromASequence(c) == BuracoUtils::CLEAN_CANASTRA_ENUM;
}

}  // namespace

// Use this when the player should see the reason for a refusal; goOutRequirementMet gives the same
// answer silently, which suits trial checks. The message depends on whether a dirty canastra would
// have been enough.
bool BuracoSystem::checkRequerimentsToGoOut(const BuracoPlayer& seat) {
    if (goOutRequirementMet(seat)) return true;
    errorMessage(CAN_GO_OUT_WITH_DIRTY ? "mustdocanasta" : "mustdopurecanasta");
    return false;
}

// One clean canastra of any length is enough. A dirty one counts only when CAN_GO_OUT_WITH_DIRTY
// is set.
bool BuracoSystem::goOutRequirementMet(const BuracoPlayer& seat) const {
    const std::string team = seat.getTeam();
    if (getNumCleanCanastrasIncluding500_1000(team) > 0) return true;
    return CAN_GO_OUT_WITH_DIRTY && getNumDirtyCanastras(team) > 0;
}

int BuracoSystem::getNumCleanCanastrasIncluding500_1000(const std::string& team) const {
    return countMelds(getCardsMelds(team), cleanCanastra);
}

// Leaves out lengths 13 and 14: a clean meld of 12 cards counts here, while one of 13 counts only
// in getNumCleanCanastrasIncluding500_1000.
int BuracoSystem::getNumCleanCanastras(const std::string& team) const {
    return countMelds(getCardsMelds(team), [](const SysCardList& c) {
        return cleanCanastra(c) && c.size() != 13 && c.size() != 14;
    });
}

// Both dirty states count, whether of the same suit or of different suits. There is no length test
// here; the state alone decides.
int BuracoSystem::getNumDirtyCanastras(const std::string& team) const {
    return countMelds(getCardsMelds(team), [](const SysCardList& c) {
        const int s = BuracoUtils::getMeldStateFromASequence(c);
        return s == BuracoUtils::DIRTY_CANASTRA_SAMESUIT_ENUM ||
               s == BuracoUtils::DIRTY_CANASTRA_DIFFSUIT_ENUM;
    });
}

int BuracoSystem::getNum500Canastras(const std::string& team) const {
    return countMelds(getCardsMelds(team),
                      [](const SysCardList& c) { return BuracoUtils::is500CanastraSequence(c); });
}

int BuracoSystem::getNum1000Canastras(const std::string& team) const {
    return countMelds(getCardsMelds(team),
                      [](const SysCardList& c) { return BuracoUtils::is1000CanastraSequence(c); });
}

// Counts the team's canastras without dirt per suit and returns the highest count, so 2, 0, 1, 0
// gives 2. Without such melds the result is 0, as the array starts at zero.
int BuracoSystem::getMaxSameSuitCanastras(const std::string& team) const {
    std::array<int, 4> bySuit{};
    for (const auto& m : getCardsMelds(team)) {
        if (!m) continue;
        const auto cards = m->getCards();
        if (cards->size() <= 6 || BuracoUtils::isDirty(*cards)) continue;
        // The suit is read from the card that getFirstFromSequence picks from the ordered meld.
        // The range check guards the array index, and a meld without such a card is not counted.
        const auto natural = BuracoUtils::getFirstFromSequence(BuracoUtils::getOrderedByValue(*cards));
        if (natural && natural->getSuitAsInt() >= 0 && natural->getSuitAsInt() < 4)
            ++bySuit[static_cast<size_t>(natural->getSuitAsInt())];
    }
    return *std::max_element(bySuit.begin(), bySuit.end());
}

// Uses the same length and dirt tests as getMaxSameSuitCanastras, but keeps only melds whose
// picked card has suit c, hearts.
int BuracoSystem::countCleanHeartsCanastras(const std::string& team) const {
    return countMelds(getCardsMelds(team), [](const SysCardList& c) {
        if (c.size() <= 6 || BuracoUtils::isDirty(c)) return false;
        const auto natural = BuracoUtils::getFirstFromSequence(BuracoUtils::getOrderedByValue(c));
        return natural && natural->getSuit() == "c";
    });
}

// Outside tranca the answer is 0 whatever the melds hold.
int BuracoSystem::getNum3Red(const std::string& team) const {
    return isTranca() ? BuracoUtils::getNum3Red(team, melds) : 0;
}

int BuracoSystem::getMeldPoints(const std::string& team) const {
    int sum = 0;
    for (const auto& m : getCardsMelds(team))
        if (m) sum += BuracoUtils::getRawPointsFromCards(*m->getCards());
    return sum;
}

// Adds up the cards still held by the team's seats. The removal map lists, per seat, cards to
// leave out of the sum, which allows a count as if they were already gone; a seat without an entry
// has its hand counted with nothing taken out.
int BuracoSystem::getCardsInHandPoints(const std::string& team,
                                       const std::map<std::string, SysCardList>& removal) const {
    int sum = 0;
    for (const auto& seat : teamSeats(team)) {
        auto hand = getHand(seat);
        if (!hand) continue;
        const auto cards = hand->getCards();
        const auto it = removal.find(seat);
        sum += BuracoUtils::getRawPointsFromCards(
            BuracoUtils::getUncontainedCards(*cards, it == removal.end() ? nullptr : &it->second));
    }
    return sum;
}

}  // namespace zt
