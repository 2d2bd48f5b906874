/*
 * Builds the record of one move: both constructors create the card container at once, so addCard
 * can append to it without a null check, and type() lists the fields that go into a save.
 */
#include "solitaire/system/SolitaireMove.h"

namespace zt {

SolitaireMove::SolitaireMove() : cards(std::make_shared<SysContainer2>()) {}

SolitaireMove::SolitaireMove(std::string kind)
    : moveType(std::move(kind)), cards(std::make_shared<SysContainer2>()) {}

void SolitaireMove::addCard(const std::vector<int>& list) {
    for (int c : list) cards->addCardAsInt(c);
}

const pf::RecordType& SolitaireMove::type() {
    // The quoted names are the keys in the save, separate from the C++ member names.
    static const pf::RecordType t = pf::RecordType::of<SolitaireMove>(ALIAS)
                                        .field("moveType", &SolitaireMove::moveType)
                                        .field("cards", &SolitaireMove::cards)
                                        .field("from", &SolitaireMove::from)
                                        .field("to", &SolitaireMove::to)
                                        .field("flippedFrom", &SolitaireMove::flippedFrom);
    return t;
}

}  // namespace zt
