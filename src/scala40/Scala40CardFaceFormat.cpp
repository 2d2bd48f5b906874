/*
 * Sets the x of a card's corner elements for the hand and for the board. Both formats go through
 * apply, which subtracts a shift from board places measured on fresh cards; the board format is
 * the same step with zero shifts. The places of the last game and card type are remembered, so a
 * run of like cards measures once.
 */
#include "scala40/Scala40CardFaceFormat.h"

#include "cacheta/RummyGameScreen.h"
#include "platform/display/TextField.h"

namespace zt {

Scala40CardFaceFormat::Places Scala40CardFaceFormat::boardPlaces(const std::string& gameType,
                                                                 const std::string& cardType) {
    Places p;
    // A fresh card shows the art's own places; the ten's value text stands where the rummy tables put it.
    auto plain = std::make_shared<Card>(gameType);
    plain->setValue("o05a00", cardType.empty() ? std::nullopt : std::optional<std::string>(cardType));
    // An element the fresh card lacks keeps the place 0.
    if (const auto& v = plain->valueTxt()) p.value = v->x();
    if (const auto& s = plain->suit()) p.suit = s->x();
    if (const auto& m = plain->cardMeldMark()) p.mark = m->x();
    if (const auto& j = plain->joker()) p.joker = j->x();
    auto ten = std::make_shared<Card>(gameType);
    ten->setValue("o10a00", cardType.empty() ? std::nullopt : std::optional<std::string>(cardType));
    // The ten is measured on a second card because this adjustment moves its value text; the other
    // elements keep the places read from the plain card.
    RummyGameScreen::adjustCard10(ten);
    p.ten = ten->valueTxt() ? ten->valueTxt()->x() : p.value;
    return p;
}

const Scala40CardFaceFormat::Places& Scala40CardFaceFormat::places(const Card& card) {
    const std::string type = card.gameType() + "/" + card.cardTypeRegister();
    // Only one type is remembered, so cards of two types in turn are measured anew at each change,
    // and that overwrites the places an earlier returned reference points to.
    if (!places_ || type != cardType_) {
        places_ = boardPlaces(card.gameType(), card.cardTypeRegister());
        cardType_ = type;
    }
    return *places_;
}

double Scala40CardFaceFormat::boardValueX(const Card& card) {
    const Places& p = places(card);
    return card.getNumber() == "10" ? p.ten : p.value;
}

void Scala40CardFaceFormat::apply(Card& card, double valueShift, double tenShift, double suitShift,
                                  double markShift, double jokerShift) {
    // Each x is computed from the board place and not from the card's current x, so repeated calls
    // do not add up: with a ten's place at 20, the hand format gives 20 - 15 = 5 every time.
    const Places& p = places(card);
    if (const auto& v = card.valueTxt())
        v->setX(card.getNumber() == "10" ? p.ten - tenShift : p.value - valueShift);
    if (const auto& s = card.suit()) s->setX(p.suit - suitShift);
    if (const auto& m = card.cardMeldMark()) m->setX(p.mark - markShift);
    if (const auto& j = card.joker()) j->setX(p.joker - jokerShift);
}

void Scala40CardFaceFormat::inHand(Card& card) {
    apply(card, VALUE_SHIFT, TEN_SHIFT, SUIT_SHIFT, MARK_SHIFT, JOKER_SHIFT);
}

void Scala40CardFaceFormat::onBoard(Card& card) {
    apply(card, 0, 0, 0, 0, 0);
}

}  // namespace zt
