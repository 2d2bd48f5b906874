#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SuecaTableDouble.h"
#include "SuecaTestFacts.h"
#include "sueca/system/SuecaSystem.h"
#include "support/ManualSystemTimers.h"
#include "system/SysContainer2.h"
#include "utils/Random.h"

namespace zt::test {

/// An engine at a recording table on a manual clock, with seeded draws.
class SuecaEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SuecaSystem::registerSaveClasses();
        SysContainer2::rd() = Random(7);
        engine = make();
    }
    void TearDown() override {
        if (engine) engine->setGui({});
        SysContainer2::rd() = Random(0);
    }

    std::shared_ptr<SuecaSystem> make() {
        auto e = std::make_shared<SuecaSystem>(table);
        attach(*e);
        return e;
    }
    void attach(SuecaSystem& e) {
        e.setFacts(suecaTestFacts(world));
        e.setTimers(timers);
        e.setRandomSource(&random);
        e.setGui(table);
    }
    /// Calls the engine by name as the table does.
    pf::Value send(const std::string& method, pf::List args = {}) {
        return engine->methodTable().invoke(*engine, method, args);
    }
    /// Saves the engine as the app does and plays on with the restored one (refresh not yet called).
    std::shared_ptr<SuecaSystem> saveAndRestore();

    /// Puts a hand in play with the given hands by seat index (SOUTH, WEST, NORTH, EAST), the trump
    /// suit and the seat to play; the deck is empty.
    void setHands(const std::vector<std::vector<std::string>>& bySeat, const std::string& trump,
                  const std::string& toPlay, int level = 3);
    /// Lays cards on the table from the leader on, as if played.
    void setTrick(const std::string& leader, const std::vector<std::string>& cards);

    std::shared_ptr<SuecaTableDouble> table = std::make_shared<SuecaTableDouble>();
    std::shared_ptr<ManualSystemTimers> timers = std::make_shared<ManualSystemTimers>();
    std::shared_ptr<SuecaTestWorld> world = std::make_shared<SuecaTestWorld>();
    Random random{11};
    std::shared_ptr<SuecaSystem> engine;
};

}  // namespace zt::test
