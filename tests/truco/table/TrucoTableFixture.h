#pragma once

#include <memory>
#include <string>

#include "../../graphics/table/TableFixture.h"
#include "support/TableSession.h"
#include "truco/TrucoClips.h"
#include "truco/TrucoGameScreen.h"

namespace zt::test {

/// Truco tables on the headless stage, against the fake server (online) or with their own engine
/// (training room), made as the game catalogue makes them.
class TrucoTableTest : public TableTest {
  protected:
    TrucoTableTest() { TrucoClips::registerAll(); }
    ~TrucoTableTest() override {
        for (auto& t : trucoTables)
            if (t->parentScreen()) t->close(false);
        trucoTables.clear();
    }

    std::shared_ptr<TrucoGameScreen> openTruco(const std::string& gameType, const std::string& roomType,
                                               bool loadGame = false, bool push = true) {
        auto t = GameScreen::make<TrucoGameScreen>(gameType, roomType, "p1", pf::Value::null(),
                                                   roomType == "TREINO", loadGame);
        trucoTables.push_back(t);
        if (push) root->addScreen(t);
        return t;
    }
    /// Calls the table's published method as the server (or the engine) would.
    pf::Value tell(TrucoGameScreen& t, const std::string& method, pf::List args = {}) {
        return t.methodTable().invoke(t, method, args);
    }

    std::vector<std::shared_ptr<TrucoGameScreen>> trucoTables;
};

}  // namespace zt::test
