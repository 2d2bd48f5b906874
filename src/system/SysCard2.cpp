/*
 * Keeps one shared immutable card per int code on each thread. createSysCard2() looks in the
 * caches, checks the code and enters a new card in both of them, while getCardByAttributes() only
 * looks up, so a card must first have been created on the same thread. The getters decode
 * cardEncoded on each call; value, suit and str are copies that travel with the saved record.
 * Because holders share the instance, the setters throw and clone() gives the same card.
 */
#include "system/SysCard2.h"

#include <array>
#include <unordered_map>

#include "system/BuracoUtils.h"
#include "system/SysError.h"

namespace zt {

namespace {

/// The two caches of this thread. Codes of real cards fit in one byte.
struct Caches {
    std::array<SysCard2Ptr, 256> byCode{};
    std::unordered_map<std::string, SysCard2Ptr> byAttributes;
};

// Being thread_local, the caches need no lock, but the same code gives a different object on
// another thread.
Caches& caches() {
    thread_local Caches c;
    return c;
}

// The getters read the deck from bit 0, the value from bits 1 to 4 and the suit from bits 5 to 7.
// So 27 is deck 1, value 13, suit 0 and passes, while 29 would be value 14 and is refused.
bool isCardCode(int code) {
    if (code < 0 || code > 255) return false;
    const int value = BuracoUtils::decodeValue(code);
    return value >= 1 && value <= 13 && BuracoUtils::decodeSuit(code) <= 6;
}

}  // namespace

// The id is built in the body because getCardId() decodes cardEncoded, which must be set by then.
SysCard2::SysCard2(int code)
    : cardEncoded(code), value(BuracoUtils::decodeValue(code)), suit(BuracoUtils::decodeSuit(code)) {
    str = getCardId();
}

SysCard2Ptr SysCard2::createSysCard2(int cardCode, int suit, int value, int decktype) {
    Caches& c = caches();
    if (cardCode != -1) {
        // A cached code passed the check when its card was made, so it is returned without another
        // one.
        if (cardCode >= 0 && cardCode <= 255 && c.byCode[cardCode]) return c.byCode[cardCode];
    } else {
        auto it = c.byAttributes.find(getKey2(value, suit, decktype));
        if (decktype >= 0 && decktype <= 1 && it != c.byAttributes.end()) return it->second;
    }
    const int code = cardCode >= 0 ? cardCode : BuracoUtils::encodeCard(suit, value, decktype);
    // Codes come from saved games and messages too: one that is no card is refused.
    if (!isCardCode(code)) throw SysError("Wrong card: " + std::to_string(code));
    // The check above also keeps the index within the 256 slots. This second look keeps one
    // instance per code when the attribute lookup was skipped or found nothing.
    if (c.byCode[code]) return c.byCode[code];
    SysCard2Ptr card(new SysCard2(code));
    c.byCode[code] = card;
    c.byAttributes[getKey(*card)] = card;
    return card;
}

SysCard2Ptr SysCard2::getCardByAttributes(int value, int suit, int deckType) {
    if (deckType != 0 && deckType != 1) throw SysError();
    // Suits without a letter would share one key.
    if (suit < 0 || suit > 6) throw SysError("Wrong suit: " + std::to_string(suit));
    Caches& c = caches();
    const std::string key = getKey2(value, suit, deckType);
    // Nothing is created here: a card not yet made on this thread ends in the error below, which
    // shows the key and the cache size.
    auto it = c.byAttributes.find(key);
    if (it == c.byAttributes.end())
        throw SysError("==============> cardCacheByAttributes sz: " + std::to_string(c.byAttributes.size()) +
                       ", key: " + key + ", --> value: " + std::to_string(value) +
                       ", suit: " + std::to_string(suit) + ", deckypte: " + std::to_string(deckType));
    return it->second;
}

SysCard2Ptr SysCard2::createSysCard2WithId(const std::string& cardId) {
    CardIdParts p = BuracoUtils::readCardId(cardId);
    return createSysCard2(-1, p.suitIndex, p.value, p.deckIndex);
}

std::string SysCard2::getKey(const SysCardInterface& card) {
    return std::to_string(card.getValue()) + "_" + card.getSuit() + "_" + card.getDecktype();
}

// Must build the same text as getKey(), or cards entered under one are not found under the other.
// Value 0, as in the joker id "x00a00", becomes 2 and so finds the card stored with value 2.
std::string SysCard2::getKey2(int value, int suit, int decktype) {
    return std::to_string(value == 0 ? 2 : value) + "_" + BuracoUtils::getSuitAsString(suit) + "_" +
           BuracoUtils::getDeckTypeAsString(decktype);
}

int SysCard2::getCardCodeToSet(int suit, int value, int decktype, int cardCode) {
    return cardCode != -1 ? cardCode : BuracoUtils::encodeCard(suit, value, decktype);
}

size_t SysCard2::cachedCards() {
    return caches().byAttributes.size();
}

// This and the setters below refuse, as a change would reach each holder of the shared card and
// leave it cached under the wrong code and key.
SysCardPtr SysCard2::setValues(int, const std::string&, const std::string&) {
    throw SysError();
}
void SysCard2::setValue(int) {
    throw SysError();
}
void SysCard2::setValueAsInt(int) {
    throw SysError();
}
void SysCard2::setSuit(const std::string&) {
    throw SysError();
}
void SysCard2::setSuitAsInt(int) {
    throw SysError();
}
void SysCard2::setDecktype(const std::string&) {
    throw SysError();
}
void SysCard2::setDecktypeAsInt(int) {
    throw SysError();
}
void SysCard2::encodeThisCard() {
    throw SysError();
}

bool SysCard2::isJokerSuit() const {
    const int s = getSuitAsInt();
    return s == 4 || s == 5;
}

std::string SysCard2::getSuit() const {
    return BuracoUtils::getSuitAsString(getSuitAsInt());
}

std::string SysCard2::getDecktype() const {
    return BuracoUtils::getDeckTypeAsString(getDecktypeAsInt());
}

// The ace ranks highest: value 1 weighs 13, value 2 weighs 1 and value 13 weighs 12.
int SysCard2::getWeight() const {
    const int v = getValue();
    return v == 1 ? 13 : v - 1;
}

// The table form blanks only the value digits of a joker; its weight digits stay.
std::string SysCard2::getCardId(bool gs) const {
    const std::string value = gs && isJokerSuit() ? "00" : BuracoUtils::twoDigits(getValue());
    return getSuit() + value + getDecktype() + BuracoUtils::twoDigits(getWeight());
}

std::vector<int> SysCard2::decodeThisCard() const {
    return {getSuitAsInt(), getValue(), getDecktypeAsInt()};
}

SysCardPtr SysCard2::clone() {
    return std::static_pointer_cast<SysCardInterface>(shared_from_this());
}

const pf::RecordType& SysCard2::type() {
    static const pf::RecordType t = pf::RecordType::of<SysCard2>(ALIAS)
                                        .field("cardEncoded", &SysCard2::cardEncoded)
                                        .field("value", &SysCard2::value)
                                        .field("suit", &SysCard2::suit)
                                        .field("str", &SysCard2::str);
    return t;
}

}  // namespace zt
