/*
 * Converts between the text and integer forms of a card and provides the sorting, filtering and
 * lookup of card lists that rest on them. Ids enter through readCardId, which rejects malformed
 * text by throwing; encodeCardWithId passes its parts on to encodeCard, and decodeCard takes the
 * integer apart again. The two sort functions reorder the caller's list in place and choose their
 * key from SysCardFactory::cardType, so the functions built on them follow that setting too. The
 * small letter and seat converters are lenient and fall back to a default instead of failing.
 */
#include "system/BuracoUtils.h"

#include "system/SysCardFactory.h"
#include "system/SysError.h"
#include "utils/Logger.h"

namespace zt {

namespace {

// The place of a letter is its suit index, which encodeCard stores in the card code, so reordering
// the letters changes every code. Indexes 0 to 3 are the plain suits and 4 and 5 the joker suits.
constexpr const char* SUIT_LETTERS[] = {"c", "o", "p", "e", "x", "y"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string joinIds(const SysCardList& cards) {
    std::string out;
    for (size_t i = 0; i < cards.size(); ++i) {
        if (i) out += ",";
        out += cards[i] ? cards[i]->getCardId() : "null";
    }
    return out;
}

}  // namespace

// An unknown letter gives 0, the same answer as "c", so this cannot be used to validate a suit;
// readCardId does its own search for that reason.
int BuracoUtils::getSuitAsInt(const std::string& letter) {
    for (int i = 0; i < 6; ++i)
        if (letter == SUIT_LETTERS[i]) return i;
    return 0;
}

std::string BuracoUtils::getSuitAsString(int index) {
    return index >= 0 && index < 6 ? SUIT_LETTERS[index] : std::string();
}

int BuracoUtils::getDeckTypeAsInt(const std::string& letter) {
    return letter == "b" ? 1 : 0;
}

std::string BuracoUtils::getDeckTypeAsString(int index) {
    if (index == 0) return "a";
    if (index == 1) return "b";
    return {};
}

std::string BuracoUtils::getPositionAsString(int seatIndex) {
    switch (seatIndex) {
        case 1:
            return "NORTH";
        case 2:
            return "EAST";
        case 3:
            return "WEST";
        default:
            return "SOUTH";
    }
}

int BuracoUtils::getPositionAsInt(const std::string& seatName) {
    if (seatName == "NORTH") return 1;
    if (seatName == "EAST") return 2;
    if (seatName == "WEST") return 3;
    return 0;
}

// The length is checked first, which makes the fixed character positions below valid. Example:
// "o11b" gives suit index 1, value 11, deck index 1 and weight 0. A value of 00 passes here, but
// encodeCard refuses it.
CardIdParts BuracoUtils::readCardId(const std::string& cardId) {
    auto refuse = [&]() -> CardIdParts { throw SysError("Wrong card id: " + cardId); };
    if (cardId.size() != 4 && cardId.size() != 6) return refuse();
    CardIdParts p;
    p.suit = cardId.substr(0, 1);
    // Starts at -1 so that an unknown letter can be told from index 0.
    p.suitIndex = -1;
    for (int i = 0; i < 6; ++i)
        if (p.suit == SUIT_LETTERS[i]) p.suitIndex = i;
    if (p.suitIndex < 0) return refuse();
    if (!isDigit(cardId[1]) || !isDigit(cardId[2])) return refuse();
    p.value = (cardId[1] - '0') * 10 + (cardId[2] - '0');
    if (p.value > 13) return refuse();
    p.deck = cardId.substr(3, 1);
    if (p.deck != "a" && p.deck != "b") return refuse();
    p.deckIndex = p.deck == "b" ? 1 : 0;
    if (cardId.size() == 6) {
        if (!isDigit(cardId[4]) || !isDigit(cardId[5])) return refuse();
        p.weight = (cardId[4] - '0') * 10 + (cardId[5] - '0');
    }
    return p;
}

std::string BuracoUtils::twoDigits(int n) {
    return n >= 0 && n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

std::vector<int> BuracoUtils::getCardAttributesAsIntWithId(const std::string& cardId) {
    CardIdParts p = readCardId(cardId);
    return {p.suitIndex, p.value, p.deckIndex};
}

std::vector<std::string> BuracoUtils::getCardAttributesAsStringWithId(const std::string& cardId) {
    CardIdParts p = readCardId(cardId);
    return {p.suit, cardId.substr(1, 2), p.deck};
}

// Packs deck into bit 0, value into bits 1 to 4 and suit from bit 5 up, the layout that
// decodeValue, decodeSuit and decodeDeckType read. Example: suit 1, value 11, deck 1 gives (1 << 4
// | 11) = 27, then 27 << 1 | 1 = 55.
int BuracoUtils::encodeCard(int suit, int value, int deckType) {
    if (suit < 0 || suit > 6) throw SysError("Wrong suit: " + std::to_string(suit));
    if (value < 1 || value > 13) throw SysError("Wrong value: " + std::to_string(value));
    if (deckType != 0 && deckType != 1) throw SysError("Wrong deck type: " + std::to_string(deckType));
    return (((suit << 4) | value) << 1) | deckType;
}

int BuracoUtils::encodeCardWithId(const std::string& cardId) {
    CardIdParts p = readCardId(cardId);
    return encodeCard(p.suitIndex, p.value, p.deckIndex);
}

std::vector<int> BuracoUtils::decodeCard(int code) {
    return {decodeSuit(code), decodeValue(code), decodeDeckType(code)};
}

// With card type 1 the order is that of the integer code. Otherwise the suit letters are compared,
// which puts "e" before "o" although its index is higher. The stable sort keeps equal cards in
// their given order; null entries are not allowed.
void BuracoUtils::sortOnSuit(SysCardList& cards) {
    if (SysCardFactory::cardType == 1)
        std::stable_sort(cards.begin(), cards.end(), [](const SysCardPtr& a, const SysCardPtr& b) {
            return a->getCardAsInt() < b->getCardAsInt();
        });
    else
        std::stable_sort(cards.begin(), cards.end(), [](const SysCardPtr& a, const SysCardPtr& b) {
            return a->getSuit() < b->getSuit();
        });
}

// With card type 1 this is the same code order as sortOnSuit: in encodeCard's layout the suit
// outweighs the value, so values climb only within a suit. Otherwise cards of all suits are mixed
// by value, the ace first as 1.
void BuracoUtils::sortOnValue(SysCardList& cards) {
    if (SysCardFactory::cardType == 1)
        std::stable_sort(cards.begin(), cards.end(), [](const SysCardPtr& a, const SysCardPtr& b) {
            return a->getCardAsInt() < b->getCardAsInt();
        });
    else
        std::stable_sort(cards.begin(), cards.end(), [](const SysCardPtr& a, const SysCardPtr& b) {
            return a->getValue() < b->getValue();
        });
}

SysCardList BuracoUtils::createCardsWithStringArr(const std::vector<std::string>& ids) {
    SysCardList out;
    out.reserve(ids.size());
    for (const auto& id : ids) out.push_back(SysCardFactory::createSysCard(id));
    return out;
}

// Cards are equal by value and suit whatever their deck, so of c05a and c05b only the first is
// kept. Every 2 stays unless evaluateCuringa is set.
SysCardList BuracoUtils::getNoDuplicatedCards(const SysCardList& cards, bool evaluateCuringa) {
    SysCardList taken;
    for (const auto& card : cards) {
        if (!evaluateCuringa && card->getValue() == 2) {
            taken.push_back(card);
            continue;
        }
        bool seen = false;
        for (const auto& t : taken)
            if (t->getValue() == card->getValue() && t->getSuitAsInt() == card->getSuitAsInt()) seen = true;
        if (!seen) taken.push_back(card);
    }
    return taken;
}

bool BuracoUtils::containsIdOnSequence(const std::string& cardId, const SysCardList& cards) {
    for (const auto& c : cards)
        if (c && c->getCardId() == cardId) return true;
    return false;
}

// By default the deck is ignored, so c05a matches c05b; useId demands the same id. A null card is
// never found.
bool BuracoUtils::contains(const SysCardPtr& card, const SysCardList& cards, bool useId) {
    if (!card) return false;
    for (const auto& c : cards) {
        if (!c) continue;
        if (useId ? c->getCardId() == card->getCardId()
                  : c->getValue() == card->getValue() && c->getSuit() == card->getSuit())
            return true;
    }
    return false;
}

// All cards are checked before the sort, because the comparators dereference them. The caller's
// list stays sorted afterwards; the four passes then keep that order within each suit.
SysCardList BuracoUtils::getSequenceBySuitOrderedByValue(SysCardList& cards) {
    for (const auto& c : cards) {
        if (!c) throw SysError("Null pointer");
        if (c->getSuitAsInt() > 3) throw SysError("Wrong suit: " + std::to_string(c->getSuitAsInt()));
    }
    sortOnValue(cards);
    SysCardList out;
    out.reserve(cards.size());
    for (int suit = 0; suit < 4; ++suit)
        for (const auto& c : cards)
            if (c->getSuitAsInt() == suit) out.push_back(c);
    return out;
}

int BuracoUtils::getLastNonCuringaValueFromASequence(SysCardList* sequence) {
    static Logger& log = Logger::getLogger("system::BuracoUtils");
    if (!sequence || sequence->empty()) {
        log.info("empty sequence on getLastNonCuringaValueFromASequence");
        return 14;
    }
    SysCardList& seq = *sequence;
    sortOnValue(seq);
    // Walks from the end past the 2s: 3, 2, 5 sorts to 2, 3, 5 in one suit and gives 5.
    for (size_t i = seq.size(); i-- > 0;) {
        if (seq[i]->getValue() == 2) continue;
        if (seq[i]->getValue() == 1 && i > 0 && (seq[i - 1]->getValue() == 2 || seq[i - 1]->getValue() == 13))
            return 14;
        return seq[i]->getValue();
    }
    log.info("getLastNonCuringaValueFromASequence " + joinIds(seq) + " = null");
    return 14;
}

}  // namespace zt
