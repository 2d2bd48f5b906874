#pragma once

#include <memory>
#include <string>

#include "platform/value/Record.h"

namespace zt {

/// One die of the roll being played: its value, which of the two dice on screen it is (1 or 2;
/// a double has two of each) and the step of the turn that used it (-1 while unused).
class BackgammonDice : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.backgammon.system.BackgammonDice";

    BackgammonDice() = default;
    BackgammonDice(int number, int id) : number(number), id(id) {}

    bool isPlayed() const { return playedTurn >= 0; }
    std::string toString() const;

    int number = 0;
    int id = -1;
    int playedTurn = -1;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();
};

using BackgammonDicePtr = std::shared_ptr<BackgammonDice>;

}  // namespace zt
