/*
 * Picks a bot's moves from its arguments alone: which cards can go into the melds on the table,
 * whether the top discard is worth taking, and which card to throw. The functions keep no state
 * between calls, and chance enters through the Random passed in. Meld tests run through fits on
 * copies, so the caller's hand and melds stay as they were. The medium and hard discards both try
 * a twin first, then a card outside keep, then the whole hand. pairsToKeep builds such a keep
 * list, with 2 as the least set size so that pairs count.
 */
#include "scala40/system/Scala40Bot.h"

#include <algorithm>
#include <set>

#include "scala40/system/Scala40MeldsUtils.h"
#include "scala40/system/Scala40System.h"
#include "system/MeldsHandler.h"

namespace zt {

namespace {

bool joker(const std::string& c) {
    return Scala40System::isJoker(c);
}

Scala40Bot::Ids naturalsOf(const Scala40Bot::Ids& cards) {
    Scala40Bot::Ids out;
    for (const auto& c : cards)
        if (!joker(c)) out.push_back(c);
    return out;
}

// A sequence of the suit or a set, tested on a copy.
bool fits(const Scala40Bot::Ids& cards, const std::string& suit) {
    Scala40Bot::Ids copy = cards;
    return Scala40System::isSetMeld(copy) || Scala40System::isSequenceOf(copy, suit);
}

// The hand must not be empty. A joker comes back only from a hand of one card or one with nothing
// but jokers.
std::string randomNatural(const Scala40Bot::Ids& hand, Random& chance) {
    if (hand.size() == 1) return hand.front();
    const auto naturals = naturalsOf(hand);
    if (naturals.empty()) return hand.front();
    return naturals[chance.nextIndex(static_cast<int>(naturals.size()))];
}

}  // namespace

std::optional<std::string> Scala40Bot::twinOf(const std::string& card) {
    // The fourth character is the deck letter, so a code shorter than 4 has no twin.
    if (card.size() < 4 || joker(card)) return std::nullopt;
    std::string twin = card;
    twin[3] = card[3] == 'a' ? 'b' : 'a';
    return twin;
}

std::map<int, Scala40Bot::Ids> Scala40Bot::getPossibleInsertsInMelds(const Melds& table, const Ids& hand,
                                                                     bool hard) {
    std::map<int, Ids> out;
    std::set<std::string> taken;
    for (size_t m = 0; m < table.size(); ++m) {
        Ids work = table[m];
        if (work.empty()) continue;
        const std::string suit = Scala40System::suitOf(joker(work[0]) && work.size() > 1 ? work[1] : work[0]);
        for (const auto& card : hand) {
            // A card goes to the first meld that takes it and is offered to no later one.
            if (taken.count(card)) continue;
            if (joker(card) && hard && hand.size() > 4) continue;
            // A card of another suit could only join a set, and more than 4 cards make no set.
            if (!joker(card) && Scala40System::suitOf(card) != suit && work.size() > 4) continue;
            // A card that fits stays in work, so later cards are tested against the grown meld:
            // 5-6-7 takes the 8 and then the 9 when the hand lists them in that order.
            work.push_back(card);
            // The second test lets a natural card take the joker's place: three 8s and a joker
            // plus the fourth 8 are five cards and no set, but the four naturals are one.
            const bool candidate = fits(work, suit) || (!joker(card) && fits(naturalsOf(work), suit));
            if (candidate) {
                out[static_cast<int>(m)].push_back(card);
                taken.insert(card);
            } else {
                work.pop_back();
            }
        }
    }
    if (out.empty()) out[-1] = {};
    return out;
}

bool Scala40Bot::isCardFromDiscardUseful(const Melds& table, const std::map<int, std::string>& jokerSuits,
                                         const std::string& top) {
    if (const auto twin = twinOf(top))
        for (const auto& meld : table)
            if (std::find(meld.begin(), meld.end(), *twin) != meld.end()) return false;
    for (size_t m = 0; m < table.size(); ++m) {
        Ids copy = table[m];
        copy.push_back(top);
        const std::string suit = Scala40System::firstNaturalSuit(table[m]);
        if (fits(copy, suit)) return true;
        // Taking a joker's place needs a stored suit equal to the card's own. A meld with no entry
        // in jokerSuits is tested for a plain addition only.
        const auto stored = jokerSuits.find(static_cast<int>(m));
        if (!joker(top) && stored != jokerSuits.end() && Scala40System::suitOf(top) == stored->second &&
            fits(naturalsOf(copy), suit))
            return true;
    }
    return false;
}

std::string Scala40Bot::easyDiscard(const Ids& hand, Random& chance) {
    return hand.empty() ? std::string() : randomNatural(hand, chance);
}

// Gives the copy that stands later in the hand: for "c05a00" and "c05b00" in that order it returns
// "c05b00". Both callers ask this before they look at keep.
std::optional<std::string> Scala40Bot::twinDiscard(const Ids& hand) {
    for (const auto& card : hand) {
        const auto twin = twinOf(card);
        if (twin && std::find(hand.begin(), hand.end(), *twin) != hand.end()) return *twin;
    }
    return std::nullopt;
}

// Jokers are left out as well, so the result may be empty although the hand is not; the callers
// then choose from the whole hand.
Scala40Bot::Ids Scala40Bot::unkept(const Ids& hand, const Melds& keep) {
    std::set<std::string> kept;
    for (const auto& m : keep) kept.insert(m.begin(), m.end());
    Ids out;
    for (const auto& c : hand)
        if (!joker(c) && !kept.count(c)) out.push_back(c);
    return out;
}

std::string Scala40Bot::mediumDiscard(const Ids& hand, const Melds& keep, Random& chance) {
    if (hand.empty()) return "";
    if (const auto twin = twinDiscard(hand)) return *twin;
    if (!keep.empty()) {
        const auto free = unkept(hand, keep);
        if (!free.empty()) return free.front();
    }
    return randomNatural(hand, chance);
}

std::string Scala40Bot::hardDiscard(const Ids& hand, const Melds& keep) {
    if (hand.empty()) return "";
    if (const auto twin = twinDiscard(hand)) return *twin;
    if (!keep.empty()) {
        const auto free = unkept(hand, keep);
        if (!free.empty())
            // The first of the highest values: max_element keeps the first of equals.
            return *std::max_element(free.begin(), free.end(),
                                     [](const std::string& a, const std::string& b) {
                                         return Scala40MeldsUtils::valueOf(a) < Scala40MeldsUtils::valueOf(b);
                                     });
    }
    // The last of the highest values in the whole hand, a joker counting 0.
    auto best = hand.begin();
    // The >= lets a later equal card win: of 10, 13, 13 the second 13 goes. An ace has the value 1
    // here, though it is charged more at the end of a game.
    for (auto it = hand.begin(); it != hand.end(); ++it)
        if (Scala40MeldsUtils::valueOf(*it) >= Scala40MeldsUtils::valueOf(*best)) best = it;
    return *best;
}

Scala40Bot::Melds Scala40Bot::pairsToKeep(const Ids& hand) {
    Ids naturals = naturalsOf(hand);
    Ids jokers;
    for (const auto& c : hand)
        if (joker(c)) jokers.push_back(c);
    return MeldsHandler::getTOKs(naturals, jokers, 2, 4);
}

}  // namespace zt
