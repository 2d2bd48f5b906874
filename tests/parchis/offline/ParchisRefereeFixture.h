#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "parchis/system/ParchisSystem.h"
#include "support/ManualSystemTimers.h"
#include "support/RecordingTable.h"

namespace zt::test {

/// A referee on a recording table and a manual clock, with a fixed seed (the system's random
/// number is `seedDraw`), outside production, and staff commands on when asked.
class ParchisRefereeFixture {
  public:
    explicit ParchisRefereeFixture(const std::string& gameType, double seedDraw = 0.123, bool staff = false);

    pf::Value send(const std::string& method, pf::List args = {});
    /// Starts a game at the level and drops the calls of the start.
    void start(int level = 1);
    /// Every piece home, every tile empty.
    void emptyBoard();
    /// Puts a piece on a tile (0 home) with no rule, appending it to the tile's list.
    void put(const std::string& pieceId, int tile);
    /// The player is to move the value (a roll made, no dice due).
    void toMove(int player, int value);
    /// The player is to roll.
    void toRoll(int player);
    /// Runs the clock until nothing is left or `steps` steps ran.
    void runAll(int steps = 100000);
    /// Every piece once: on its path and listed once on its tile, or at home and on no list.
    void expectSixteenPieces() const;
    /// The referee's whole state as a text, to see that a refused call changed nothing.
    std::string state() const;
    std::vector<std::string> list(int tile) const { return referee->boardTiles[static_cast<size_t>(tile)]; }
    int tile(const std::string& pieceId) const;

    std::shared_ptr<RecordingTable> table = std::make_shared<RecordingTable>();
    std::shared_ptr<ManualSystemTimers> timers = std::make_shared<ManualSystemTimers>();
    std::shared_ptr<ParchisSystem> referee = std::make_shared<ParchisSystem>();
    bool staff = false;
};

}  // namespace zt::test
