// The Sueca table made as the factory makes it, pushed on the root, with a scripted server's deal of
// four known hands (the trump, the three of clubs, East's tenth card).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../../graphics/table/TableFixture.h"
#include "graphics/cards/Card.h"
#include "sueca/SuecaClips.h"
#include "sueca/SuecaGameScreen.h"
#include "sueca/system/SuecaRules.h"
#include "support/TrickTableScript.h"

namespace zt::test {

class SuecaTableTest : public TableTest {
  protected:
    SuecaTableTest() { SuecaClips::registerAll(); }
    ~SuecaTableTest() override {
        if (table && table->parentScreen()) table->close(false);
    }
    std::shared_ptr<SuecaGameScreen> open(const std::string& roomType) {
        table = GameScreen::make<SuecaGameScreen>("SUECA", roomType, "p1", pf::Value::null(),
                                                  roomType == "TREINO");
        root->addScreen(table);
        return table;
    }
    const std::vector<std::vector<std::string>> hands = {
        {"o05a06", "c11a10", "o12a09", "o07a12", "o11a10", "e03a04", "o06a07", "e02a03", "o04a05", "e07a12"},
        {"o01a13", "c01a13", "p13a11", "c12a09", "o13a11", "e12a09", "c02a03", "p06a07", "e04a05", "c05a06"},
        {"e01a13", "p05a06", "p02a03", "e11a10", "c04a05", "c03a04", "e05a06", "p07a12", "c13a11", "o03a04"},
        {"p01a13", "c07a12", "p12a09", "p11a10", "e13a11", "o02a03", "e06a07", "c06a07", "p04a05", "p03a04"},
    };
    /// The seats and the four hands dealt, the trump not yet shown.
    std::vector<SessionStep> dealUntilTrump() {
        using namespace steps;
        std::vector<SessionStep> s = {send("enterPlayer", {"SOUTH", "ana", "av01"}),
                                      send("enterPlayer", {"WEST", "bia", "av02"}),
                                      send("enterPlayer", {"NORTH", "caio", "av03"}),
                                      send("enterPlayer", {"EAST", "duda", "av04"}),
                                      send("beginDistribution"),
                                      send("setMatchPointsValue", {0}),
                                      send("createDeck", {40})};
        const char* seats[] = {"SOUTH", "WEST", "NORTH", "EAST"};
        for (int i = 0; i < 4; ++i)
            s.push_back(send("distributeSueca", {seats[i], pf::toValue(hands[static_cast<size_t>(i)])}));
        return s;
    }
    /// The sorted hand asked for and answered, then laid out.
    std::vector<SessionStep> sortedAndReady() {
        using namespace steps;
        return {expect("onSortBySuit")
                    .thenSend("handSorted", {"SOUTH", pf::toValue(SuecaRules::sortedHand(hands[0]))}),
                wait(1000), expect("onReadyToPlay")};
    }
    std::vector<SessionStep> deal() {
        using namespace steps;
        std::vector<SessionStep> s = dealUntilTrump();
        s.push_back(send("distributeTrunfo", {"EAST", "p03a04"}));
        // A turn during the deal is held back until the sorted hand is laid out.
        s.push_back(send("setCurrentPlayer", {"WEST"}));
        s.push_back(wait(9000));
        for (auto& step : sortedAndReady()) s.push_back(std::move(step));
        return s;
    }
    CardPtr southCard(const std::string& code) {
        for (const auto& c : table->southHandList)
            if (c->value() == code) return c;
        return nullptr;
    }
    /// How many card clips of the code the table clip holds.
    int cardsOnTable(const std::string& code) const {
        int n = 0;
        for (int i = 0; table->gameScreen && i < table->gameScreen->numChildren(); ++i)
            if (auto c = std::dynamic_pointer_cast<Card>(table->gameScreen->getChildAt(i));
                c && c->value() == code)
                ++n;
        return n;
    }
    std::shared_ptr<SuecaGameScreen> table;
};

}  // namespace zt::test
