#pragma once

#include <map>
#include <memory>
#include <string>

#include "DominoTableDouble.h"
#include "DominoTestFacts.h"
#include "domino/system/DominoSystem.h"
#include "support/ManualSystemTimers.h"
#include "utils/Random.h"

namespace zt::test {

/// A referee at a recording table on a manual clock, from a seed, with the
/// test facts (the level dialog answers at once).
struct DominoReferee {
    std::shared_ptr<DominoTableDouble> table = std::make_shared<DominoTableDouble>();
    std::shared_ptr<ManualSystemTimers> timers = std::make_shared<ManualSystemTimers>();
    std::shared_ptr<std::map<std::string, pf::Value>> store =
        std::make_shared<std::map<std::string, pf::Value>>();
    Random random;
    DominoSystemPtr system;

    explicit DominoReferee(const std::string& gameType, uint32_t seed = 7, bool tutorial = false,
                           int level = 3);
    ~DominoReferee();

    /// The table's call by name, as the table sends it (10 ms later, here at once).
    pf::Value send(const std::string& method, const pf::List& args = {});
    /// Starts the game and runs the clock to the first turn of the first hand.
    void startToFirstTurn();
    /// Gives the seat these tiles in place of its hand.
    void setHand(const std::string& seat, const std::vector<std::string>& tiles);
    /// Names the seat whose turn it is, as a fresh turn.
    void setTurn(const std::string& seat);
};

}  // namespace zt::test
