#pragma once

#include <memory>
#include <string>

#include "../../graphics/table/TableFixture.h"
#include "buraco/BuracoClips.h"
#include "buraco/BuracoGameScreen.h"

namespace zt::test {

/// Buraco family tables on the headless stage, against the fake server (online) or with their own
/// engine (training room), made as the game catalogue makes them.
class BuracoTableTest : public TableTest {
  protected:
    BuracoTableTest() {
        BuracoClips::registerAll();
        ResourceBundle::offlineGames = "truco,buraco,tranca";
    }
    ~BuracoTableTest() override {
        for (auto& t : buracoTables)
            if (t->parentScreen()) t->close(false);
        buracoTables.clear();
    }

    std::shared_ptr<BuracoGameScreen> openBuraco(const std::string& gameType, const std::string& roomType,
                                                 bool loadGame = false, bool push = true) {
        auto t = GameScreen::make<BuracoGameScreen>(gameType, roomType, "p1", pf::Value::null(),
                                                    roomType == "TREINO", loadGame);
        buracoTables.push_back(t);
        if (push) root->addScreen(t);
        return t;
    }
    /// Calls the table's published method as the server (or the engine) would.
    pf::Value tell(BuracoGameScreen& t, const std::string& method, pf::List args = {}) {
        return t.methodTable().invoke(t, method, args);
    }

    /// A training table whose level dialog was answered (easy bots unless told): the engine has dealt.
    std::shared_ptr<BuracoGameScreen> openTrainingDealt(const std::string& gameType,
                                                        const std::string& level = "easy") {
        auto t = openBuraco(gameType, "TREINO");
        pf::DisplayObjectPtr dialog;
        for (int i = 0; i < 50 && !(dialog = t->guiLayer->getChildByName("BotDificultyDialog")); ++i)
            advance(100);
        if (auto box = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(dialog))
            zt::test::click(box->getChildByName(level));
        advance(100);
        return t;
    }

    std::vector<std::shared_ptr<BuracoGameScreen>> buracoTables;
};

}  // namespace zt::test
