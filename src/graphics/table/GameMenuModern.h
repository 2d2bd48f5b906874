#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

class GameScreen;

/// The in-game side menu of a table: its entries (hints, sounds, rules,
/// cosmetics, players, annulment, stakes, problem report, leave ...).
class GameMenuModern : public pf::MovieClip {
  public:
    explicit GameMenuModern(GameScreen& table);
    std::string typeName() const override { return "GameMenuModern"; }

    void openOrCloseMenu();
    bool isOpen() const { return open_; }

  private:
    GameScreen& table_;
    bool open_ = false;
};

}  // namespace zt
