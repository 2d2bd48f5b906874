/*
 * Gives a die its text form and the record type through which it is saved.
 */
#include "backgammon/system/BackgammonDice.h"

namespace zt {

std::string BackgammonDice::toString() const {
    return "[number: " + std::to_string(number) + ", id: " + std::to_string(id) +
           ", playedTurn: " + std::to_string(playedTurn) + "]";
}

const pf::RecordType& BackgammonDice::type() {
    // Built once, on first use, and shared by all dice, since recordType() hands out a reference
    // to it.
    static const pf::RecordType t = pf::RecordType::of<BackgammonDice>(ALIAS)
                                        .field("number", &BackgammonDice::number)
                                        .field("id", &BackgammonDice::id)
                                        .field("playedTurn", &BackgammonDice::playedTurn);
    return t;
}

}  // namespace zt
