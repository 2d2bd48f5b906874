#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/value/Value.h"

namespace zt {

/// The server's offer of bonus coins for playing a stake table: accepting asks the server to credit
/// the coins it offered and, once the you-won-coins dialog closes, takes the user to that stake level.
class AncorageBonus : public pf::MovieClip {
  public:
    AncorageBonus();
    std::string typeName() const override { return "AncorageBonus"; }

    /// Fills the offer: the game key as sent, the bonus and the stake level to enter.
    void init(const std::string& gameType, double bonus, const pf::Value& tableType);

    std::string gameType;
    double bonus = 0;
    std::string tableType;

  private:
    void accept();
    void close();
    /// Enters the offered level on the stake-table list, opening the list first when it is not up.
    void goToTable() const;
};

}  // namespace zt
