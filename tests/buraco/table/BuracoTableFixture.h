#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../graphics/table/TableFixture.h"
#include "buraco/BuracoClips.h"
#include "buraco/BuracoGameScreen.h"
#include "buraco/system/BuracoReplay.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CardArt.h"
#include "platform/display/MouseEvent.h"
#include "support/SeededBuracoBots.h"
#include "support/TrainingSetup.h"

namespace zt::test {

/// Buraco family tables on the headless stage, against the fake server (online) or with their own
/// engine (training room), made as the game catalogue makes them.
class BuracoTableTest : public TableTest {
  protected:
    SeededBuracoBots seededBots;
    BuracoTableTest() {
        BuracoClips::registerAll();
        ResourceBundle::offlineGames = "truco,buraco,tranca";
        // Each test is a run of the app: no replay loaded by the staff chat waits for the next deal.
        BuracoReplay::clear();
    }
    ~BuracoTableTest() override {
        for (auto& t : buracoTables)
            if (t->parentScreen()) t->close(false);
        buracoTables.clear();
        BuracoReplay::clear();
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
        zt::test::playTrainingLevel(dialog, level);
        advance(100);
        return t;
    }

    // ---------------------------------------------------------------- hands and card views
    /// The tables that follow open in portrait.
    void portrait() {
        ResourceBundle::portraitGames = "buraco,buracomano,tranca,trancamano,vexaburaco";
        useSize(640, 1137, false);
    }
    /// The tables that follow open in landscape or in portrait (closing a table may have turned the
    /// screen, so each case sets its own).
    void orientation(bool landscape) {
        if (landscape)
            useSize(1137, 640, true);
        else
            portrait();
    }
    /// Cards of one suit from a value on, of the first deck ("c03a03", "c04a04", ...).
    static std::vector<std::string> suitRun(char suit, int from, int count) {
        std::vector<std::string> out;
        for (int v = from; v < from + count; ++v) {
            const std::string d = (v < 10 ? "0" : "") + std::to_string(v);
            out.push_back(std::string(1, suit) + d + "a" + d);
        }
        return out;
    }
    static pf::Value ids(const std::vector<std::string>& list) {
        auto l = pf::List::make();
        for (const auto& id : list) l->push_back(pf::Value(id));
        return pf::Value(l);
    }
    /// Deals the hands card by card as the referee does (each seat's hand growing with its
    /// cards) and lets every card land.
    void deal(BuracoGameScreen& t, const std::map<std::string, std::vector<std::string>>& hands,
              int stock = 42) {
        tell(t, "createDeck", {pf::Value(stock + 44)});
        tell(t, "beginDistribution2", {});
        std::map<std::string, std::vector<std::string>> sofar;
        size_t most = 0;
        for (const auto& [seat, cards] : hands) most = std::max(most, cards.size());
        for (size_t i = 0; i < most; ++i)
            for (const auto& [seat, cards] : hands) {
                if (i >= cards.size()) continue;
                sofar[seat].push_back(cards[i]);
                tell(t, "distributeBuraco",
                     {pf::Value(seat), pf::Value(cards[i]), pf::Value(stock), ids(sofar[seat]),
                      pf::Value("a")});
            }
        advance(3000);
    }
    /// The hand under way: one card dealt to the local seat. Before any deal a meld has no list to
    /// join and is not laid.
    void handBegun(BuracoGameScreen& t) { deal(t, {{"SOUTH", {"e13b99"}}}); }
    /// A press and a release on a display object, as a finger gives them.
    static void press(const pf::DisplayObjectPtr& o, const char* type) {
        ASSERT_TRUE(o);
        pf::MouseEvent e(type);
        o->dispatchEvent(e);
    }
    static void tapCard(const pf::DisplayObjectPtr& card) {
        press(card, pf::MouseEvent::MOUSE_DOWN);
        press(card, pf::MouseEvent::MOUSE_UP);
    }
    /// Press and release at a point of the table clip, on the stage, through its hit test.
    void tapOnTable(BuracoGameScreen& t, double x, double y) {
        const pf::Point p = t.gameScreen->localToGlobal({x, y});
        host.tap(p.x, p.y);
    }
    /// Taps a card of the local hand, at its screen place, on the strip the next card leaves open.
    void tapHandCard(BuracoGameScreen& t, const std::string& id) {
        const auto& hand = t.handView().handOf("SOUTH");
        auto it =
            std::find_if(hand.begin(), hand.end(), [&](const CardPtr& c) { return c && c->value() == id; });
        ASSERT_NE(it, hand.end()) << id;
        tapOnTable(t, (*it)->x() - CardArt::W / 2 * std::abs((*it)->scaleX()) + 6, (*it)->y());
    }

    std::vector<std::shared_ptr<BuracoGameScreen>> buracoTables;
};

}  // namespace zt::test
