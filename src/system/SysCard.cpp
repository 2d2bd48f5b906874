/*
 * Fills a mutable card from its id and builds the id, the int code and copies back from the stored
 * fields, so a change made by a setter shows in the next id.
 */
#include "system/SysCard.h"

#include "system/BuracoUtils.h"

namespace zt {

SysCard::SysCard(const std::string& cardId) {
    if (cardId.empty()) return;
    CardIdParts p = BuracoUtils::readCardId(cardId);
    _value = p.value;
    _suit = p.suit;
    _decktype = p.deck;
    _weight = p.weight;
}

// The weight stays as it was, 0 on a blank card. The card must already be owned by a shared
// pointer, which shared_from_this() relies on.
SysCardPtr SysCard::setValues(int value, const std::string& suit, const std::string& deckType) {
    _value = value;
    _suit = suit;
    _decktype = deckType;
    return std::static_pointer_cast<SysCardInterface>(shared_from_this());
}

int SysCard::getSuitAsInt() const {
    return BuracoUtils::getSuitAsInt(_suit);
}

// In the table form the suits x and y lose both numbers, whatever is stored: "x00a00" for deck a.
std::string SysCard::getCardId(bool gs) const {
    if (gs && (_suit == "x" || _suit == "y")) return _suit + "00" + _decktype + "00";
    return _suit + BuracoUtils::twoDigits(_value) + _decktype + BuracoUtils::twoDigits(_weight);
}

int SysCard::getCardAsInt() const {
    return BuracoUtils::encodeCard(getSuitAsInt(), _value, BuracoUtils::getDeckTypeAsInt(_decktype));
}

SysCardPtr SysCard::clone() {
    auto c = std::make_shared<SysCard>();
    c->_value = _value;
    c->_suit = _suit;
    c->_decktype = _decktype;
    c->_weight = _weight;
    return c;
}

const pf::RecordType& SysCard::type() {
    static const pf::RecordType t = pf::RecordType::of<SysCard>(ALIAS)
                                        .field("_value", &SysCard::_value)
                                        .field("_suit", &SysCard::_suit)
                                        .field("_decktype", &SysCard::_decktype)
                                        .field("_weight", &SysCard::_weight);
    return t;
}

}  // namespace zt
