/*
 * Chooses and plays the cards of the engine's bot seats. choose() records the seat, gathers the
 * cards that suit the trick and lets the bot's level pick one; commit() offers it to the engine
 * and falls back on other cards if it is refused. The helpers take no seat: they read the hand
 * through `currentBotPosition`, and getValidCardToPlay() leaves in `playType` which kind of card
 * it returned, which levels 2 and 3 then act on. The trick itself is read from the engine. The end
 * of the file saves and restores the bot with its hands and its engine.
 */
#include "sueca/system/SuecaBot.h"

#include "platform/value/MapTraits.h"

#include "sueca/system/SuecaRules.h"
#include "sueca/system/SuecaSystem.h"
#include "sueca/system/SuecaSystemLog.h"
#include "utils/Logger.h"

namespace zt {

namespace s = detail::sueca;

SuecaBot::SuecaBot(int level, SuecaSystem* system) : botLevel(level), suecaSystem(system) {}

// The name goes through indexOf() and seatOf() here and in hand(), so a hand is stored and looked
// up under the same key. The container is shared, not copied, so later changes to it are seen by
// the bot.
void SuecaBot::setBotHand(const std::string& position, const std::shared_ptr<SysContainer>& cardHand) {
    botHands[SuecaSystem::seatOf(SuecaSystem::indexOf(position))] = cardHand;
}

void SuecaBot::endTurn() {
    currentBotPosition.clear();
    playType.clear();
}

// Returns a copy of the list, so a caller can loop over it while the engine changes the hand. An
// unknown seat or a null container gives an empty list.
SysCardList SuecaBot::hand() const {
    const auto it = botHands.find(SuecaSystem::seatOf(SuecaSystem::indexOf(currentBotPosition)));
    return it != botHands.end() && it->second ? *it->second->getCards() : SysCardList{};
}

// ---------------------------------------------------------------------- the trick on the table

std::string SuecaBot::winningSeat() const {
    if (!suecaSystem) return {};
    const std::string best = suecaSystem->getHighestCardOnBoard(suecaSystem->trickInOrder());
    // No best card means that nobody is winning, as on a lead.
    if (best.empty()) return {};
    for (const auto& [seat, code] : suecaSystem->discard)
        if (code == best) return seat;
    return {};
}

std::string SuecaBot::winningCard() const {
    const std::string winner = winningSeat();
    return winner.empty() || !suecaSystem ? std::string() : suecaSystem->cardOnTable(winner);
}

bool SuecaBot::isPartnerWinning() const {
    const std::string winner = winningSeat();
    // With no winner this is false, so a lead is treated like a trick the other side holds.
    if (winner.empty()) return false;
    // The bot has not played yet, so a winner of its own team is its partner.
    return SuecaSystem::teamOf(winner) == SuecaSystem::teamOf(currentBotPosition);
}

// ---------------------------------------------------------------------- candidates

SysCardList SuecaBot::getSameValidCards(const std::string& firstSuit) const {
    SysCardList out;
    // On a lead there is no suit to follow, so the list stays empty.
    for (const auto& c : hand())
        if (!firstSuit.empty() && c->getSuit() == firstSuit) out.push_back(c);
    return out;
}

SysCardList SuecaBot::getTrunfoValidCards() const {
    SysCardList out;
    for (const auto& c : hand())
        if (c->getSuit() == trunfoSuit) out.push_back(c);
    return out;
}

SysCardList SuecaBot::getDiferentValidCards(const std::string& firstSuit) const {
    SysCardList out;
    for (const auto& c : hand())
        if (c->getSuit() != firstSuit && c->getSuit() != trunfoSuit) out.push_back(c);
    return out;
}

SysCardList SuecaBot::getValidCardsWithoutTrunfo() const {
    SysCardList out;
    for (const auto& c : hand())
        if (c->getSuit() != trunfoSuit) out.push_back(c);
    return out;
}

// Follows suit whenever it can. Without the suit it trumps, unless the partner is already winning
// and there is another card to throw. Holding only trumps, it must play one even on the partner's
// trick. On a lead nobody is winning, so a hand with trumps returns just those. Call it before
// reading `playType`.
SysCardList SuecaBot::getValidCardToPlay(const std::string& firstSuit) {
    if (auto same = getSameValidCards(firstSuit); !same.empty()) {
        playType = SAME;
        return same;
    }
    auto trumps = getTrunfoValidCards();
    if (!trumps.empty()) {
        if (!isPartnerWinning()) {
            playType = TRUNFO;
            return trumps;
        }
        if (auto other = getDiferentValidCards(firstSuit); !other.empty()) {
            playType = DIFERENT;
            return other;
        }
        playType = TRUNFO;
        return trumps;
    }
    playType = DIFERENT;
    // Neither the led suit nor a trump is in the hand here, so this is the whole hand.
    return getDiferentValidCards(firstSuit);
}

namespace {

/// The card that `better` prefers over every other, the earlier one on a tie.
template <class Better>
SysCardPtr pickBy(const SysCardList& cards, Better better) {
    // Stays null for an empty list.
    SysCardPtr best;
    for (const auto& c : cards)
        if (!best || better(*c, *best)) best = c;
    return best;
}

}  // namespace

// Points come first and the card's value breaks ties: of a king (4 points), a 6 and a 4 (none
// each), the choice lies between the last two and falls on the lower value.
SysCardPtr SuecaBot::getLowestPointCard(const SysCardList& cards) {
    return pickBy(cards, [](const SysCardInterface& c, const SysCardInterface& best) {
        const int p = SuecaRules::cardPoints(c.getCardId()), bp = SuecaRules::cardPoints(best.getCardId());
        return p < bp || (p == bp && c.getValue() < best.getValue());
    });
}

SysCardPtr SuecaBot::getHighestPointCard(const SysCardList& cards) {
    return pickBy(cards, [](const SysCardInterface& c, const SysCardInterface& best) {
        const int p = SuecaRules::cardPoints(c.getCardId()), bp = SuecaRules::cardPoints(best.getCardId());
        return p > bp || (p == bp && c.getValue() > best.getValue());
    });
}

// Gives the cheapest candidate that takes the trick. With queen, king and ace of trumps against
// the trump seven, queen and king fail and the ace is returned. If none wins, the lowest trump in
// the hand goes instead, so that little is lost.
SysCardPtr SuecaBot::lowestWinningTrump(const SysCardList& candidates) const {
    const std::string winning = winningCard();
    // Every candidate is tried, from the cheapest up, the last one included: the ace beats a seven.
    SysCardList left = candidates;
    while (!left.empty()) {
        auto low = getLowestPointCard(left);
        if (winning.empty() || (suecaSystem && suecaSystem->isCardHigherThan(low->getCardId(), winning)))
            return low;
        // `low` came out of `left`, so the find succeeds, and the list shrinks each time round
        // until the loop ends.
        left.erase(std::find(left.begin(), left.end(), low));
    }
    return getLowestPointCard(getTrunfoValidCards());
}

// The engine draws the index, which has to lie from 0 to n - 1; without an engine the first card
// is taken.
SysCardPtr SuecaBot::randomPick(const SysCardList& cards) const {
    if (cards.empty()) return nullptr;
    const int n = static_cast<int>(cards.size());
    return cards[static_cast<size_t>(suecaSystem ? suecaSystem->drawIndex(n) : 0)];
}

// ---------------------------------------------------------------------- the levels

SysCardPtr SuecaBot::pickLevel1(const std::string& firstSuit) {
    // Level 1 leads anything, trumps included, and otherwise plays any card from the valid group
    // without looking at who is winning.
    if (firstSuit.empty()) return randomPick(hand());
    return randomPick(getValidCardToPlay(firstSuit));
}

SysCardPtr SuecaBot::pickLevel2(const std::string& firstSuit) {
    SysCardList candidates;
    if (firstSuit.empty()) {
        // A lead keeps the trumps while other cards are left; the play type stays as the last trick left it.
        candidates = getValidCardsWithoutTrunfo();
        if (candidates.empty()) candidates = getValidCardToPlay(firstSuit);
    } else {
        candidates = getValidCardToPlay(firstSuit);
    }
    // A trump is played cheaply when the partner is winning, and otherwise just high enough to
    // win. All other cards are left to chance at this level.
    if (playType == TRUNFO)
        return isPartnerWinning() ? getLowestPointCard(candidates) : lowestWinningTrump(candidates);
    return randomPick(candidates);
}

SysCardPtr SuecaBot::pickLevel3(const std::string& firstSuit) {
    // Never empty, as choose() turns back on an empty hand; the best card read below is therefore
    // not null.
    const auto candidates = getValidCardToPlay(firstSuit);
    if (isPartnerWinning()) {
        if (playType == SAME) return randomPick(candidates);
        if (playType == TRUNFO) return getLowestPointCard(candidates);
        // Free to throw any suit on a trick the partner is winning, the bot adds its richest card
        // to the team's points.
        return getHighestPointCard(candidates);
    }
    if (playType == SAME) {
        // Only the richest card of the suit is tried. King and 2 against that suit's seven: the
        // king loses, so the 2 goes and the king's 4 points are kept.
        auto high = getHighestPointCard(candidates);
        if (suecaSystem->isCardHigherThan(high->getCardId(), winningCard())) return high;
        return getLowestPointCard(candidates);
    }
    if (playType == TRUNFO) return lowestWinningTrump(candidates);
    return getLowestPointCard(candidates);
}

// ---------------------------------------------------------------------- playing

std::string SuecaBot::choose(const std::string& currentPlayer, const std::string& firstSuit, bool forceAce) {
    // Set before hand() is called, which reads it.
    currentBotPosition = currentPlayer;
    const auto cards = hand();
    if (cards.empty() || !suecaSystem) return {};
    // The forced card passes over the levels and leaves `playType` as it was. If the hand lacks
    // it, a warning is logged and the level picks as usual.
    if (forceAce) {
        for (const auto& c : cards)
            if (c->getCardId() == "e01a13") return c->getCardId();
        s::log().warn("the tutorial's ace is not in {}'s hand", currentPlayer);
    }
    SysCardPtr pick;
    // Any level other than 1 or 2 plays as level 3.
    if (botLevel == 1)
        pick = pickLevel1(firstSuit);
    else if (botLevel == 2)
        pick = pickLevel2(firstSuit);
    else
        pick = pickLevel3(firstSuit);
    return pick ? pick->getCardId() : std::string();
}

void SuecaBot::play(const std::string& currentPlayer, const std::string& firstSuit, bool forceAce) {
    commit(currentPlayer, choose(currentPlayer, firstSuit, forceAce));
}

void SuecaBot::commit(const std::string& currentPlayer, const std::string& code) {
    if (!suecaSystem) return;
    // Set here too, so that the fallback below goes through this seat's hand even if choose() last
    // ran for another.
    currentBotPosition = currentPlayer;
    if (!code.empty() && suecaSystem->onPlay(code)) return;
    s::log().warn("the engine refused the bot's '{}' for {}; playing a legal card", code, currentPlayer);
    // Offers the cards in hand order until the engine accepts one; with an empty hand nothing is
    // played.
    for (const auto& c : hand())
        if (suecaSystem->onPlay(c->getCardId())) return;
}

namespace {

pf::Value botHandsOf(const pf::Record& r) {
    return pf::toValue(static_cast<const SuecaBot&>(r).botHands);
}

/// The hands by seat; earlier saves hold them as a list by seat index (SOUTH, WEST, NORTH, EAST).
void setBotHands(pf::Record& r, const pf::Value& v) {
    auto& hands = static_cast<SuecaBot&>(r).botHands;
    if (!v.isList()) {
        hands = pf::ValueTraits<std::map<std::string, std::shared_ptr<SysContainer>>>::fromValue(v);
        return;
    }
    hands.clear();
    // Entry 2 becomes NORTH's hand. Entries past the fourth, and those that hold no container, are
    // skipped.
    const auto& items = *v.list();
    for (size_t i = 0; i < items.size() && i < 4; ++i)
        if (auto h = items[i].recordAs<SysContainer>()) hands[SuecaSystem::seatOf(static_cast<int>(i))] = h;
}

pf::Value engineOf(const pf::Record& r) {
    SuecaSystem* engine = static_cast<const SuecaBot&>(r).suecaSystem;
    // The bot has only a plain pointer, so a shared one is asked of the engine for saving. An
    // engine that no shared pointer owns is saved as null.
    const std::shared_ptr<pf::Record> owned = engine ? engine->weak_from_this().lock() : nullptr;
    return owned ? pf::Value(owned) : pf::Value::null();
}

/// The engine the saved graph names: the restored engine itself, which keeps its bot.
void setEngine(pf::Record& r, const pf::Value& v) {
    // Kept as a plain pointer: a shared one would make engine and bot own each other, and neither
    // would be freed. The engine must therefore outlive its bot.
    static_cast<SuecaBot&>(r).suecaSystem = v.recordAs<SuecaSystem>().get();
}

}  // namespace

const pf::RecordType& SuecaBot::type() {
    // The names are the keys in the saved data, so renaming one loses that field from existing
    // saves.
    static const pf::RecordType t = pf::RecordType::of<SuecaBot>(ALIAS)
                                        .field("botLevel", &SuecaBot::botLevel)
                                        .field("trunfoSuit", &SuecaBot::trunfoSuit)
                                        .field("currentBotPosition", &SuecaBot::currentBotPosition)
                                        .field("playType", &SuecaBot::playType)
                                        .field("botHands", botHandsOf, setBotHands)
                                        .field("suecaSystem", engineOf, setEngine);
    return t;
}

}  // namespace zt
