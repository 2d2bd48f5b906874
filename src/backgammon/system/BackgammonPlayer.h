#pragma once

#include <memory>
#include <string>

#include "platform/value/Record.h"

namespace zt {

class BackgammonSystem;

/// A seat of the offline backgammon match: the user ("SOUTH") or the bot ("NORTH"), with the name
/// and avatar shown at the table and the level the match was started with. Saved with its referee;
/// `system` points back at it (the referee links its seats again after a restore).
class BackgammonPlayer : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.backgammon.system.BackgammonPlayer";

    BackgammonPlayer() = default;
    BackgammonPlayer(BackgammonSystem* system, bool isIA, std::string position, std::string nick,
                     std::string avatar, int botLevel);

    void startIA() {}
    void setCurrentPlayer() {}
    BackgammonSystem* system() const { return system_; }
    void setSystem(BackgammonSystem* system) { system_ = system; }

    bool isIA = false;
    std::string position;
    std::string nick;
    std::string avatar;
    int botLevel = -99;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

  private:
    /// Not owned: the referee owns its seats.
    BackgammonSystem* system_ = nullptr;
};

using BackgammonPlayerPtr = std::shared_ptr<BackgammonPlayer>;

}  // namespace zt
