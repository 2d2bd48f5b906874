// The Conquián training table with its own engine: a whole game played by taps at screen positions
// (the exchange, draws, taking the offered card, melds, pays and passes) to the end-of-match screen.
#include <gtest/gtest.h>

#include "../../graphics/table/TableFixture.h"
#include "conquian/ConquianClips.h"
#include "conquian/ConquianGameScreen.h"
#include "conquian/system/ConquianSystem.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/ScreenHooks.h"
#include "support/TrainingSetup.h"
#include "system/SysContainer2.h"
#include "utils/ResourceBundle.h"

using namespace zt;

namespace {

class ConquianTableTest : public zt::test::TableTest {
  protected:
    ConquianTableTest() : offlineGames_(ResourceBundle::offlineGames) {
        ConquianClips::registerAll();
        // The app's list of games that play offline (and save their training games).
        ResourceBundle::offlineGames = "conquian";
    }
    ~ConquianTableTest() override {
        if (table && table->parentScreen()) table->close(false);
        ScreenHooks::set({});
        ResourceBundle::offlineGames = offlineGames_;
    }
    std::shared_ptr<ConquianGameScreen> open() {
        table = GameScreen::make<ConquianGameScreen>("CONQUIAN", "TREINO", "p1", pf::Value::null(), true);
        root->addScreen(table);
        return table;
    }
    /// The end-of-match screen is only recorded.
    void recordFinalScreen() {
        auto hooks = ScreenHooks::hooks();
        hooks.newFinalScreen = [this](Screen&, const pf::MapPtr& info) -> ScreenPtr {
            finalInfo = info;
            return std::make_shared<Screen>();
        };
        ScreenHooks::set(hooks);
    }
    pf::DisplayObjectPtr button(const std::string& name) {
        if (!table->actionButtonMC || !table->actionButtonMC->parent()) return nullptr;
        auto b = table->actionButtonMC->getChildByName(name + "Button");
        return b && b->visible() ? b : nullptr;
    }
    bool tap(const pf::DisplayObjectPtr& o) { return o && host.tapObject(*o); }
    void startGame(const std::string& level) {
        zt::test::signIn();
        recordFinalScreen();
        zt::test::showTrainingSetup("conquian");
        open();
        ASSERT_TRUE(table->engine);
        pf::DisplayObjectPtr dialog;
        for (int i = 0; i < 50 && !(dialog = table->guiLayer->getChildByName("BotDificultyDialog")); ++i)
            advance(100);
        ASSERT_TRUE(dialog);
        zt::test::playTrainingLevel(dialog, level);
    }

    /// The user plays what the table shows, by taps, until done() holds: the card to pass, the
    /// deck, the offered card, the board, the pile and the buttons.
    template <class Taps>
    void playByTaps(Taps& taps, const std::function<bool()>& done) {
        for (int step = 0; step < 20000 && !done(); ++step) {
            advance(100);
            if (table->needCambiar) {
                if (!button("cambiar") || table->southHandList.empty()) continue;
                ASSERT_TRUE(tap(table->southHandList.front()));
                ASSERT_TRUE(tap(button("cambiar")));
                ++taps.exchanges;
            } else if (table->currentPlayerPosition != "SOUTH") {
                continue;
            } else if (table->needBuying) {
                ASSERT_TRUE(tap(table->getObj("deck_area")));
                ++taps.draws;
            } else if (button("cortar")) {
                ASSERT_TRUE(tap(button("cortar")));
                ++taps.outs;
            } else if (button("quiero")) {
                ASSERT_TRUE(tap(button("quiero")));
                ++taps.takes;
            } else if (button("pagar")) {
                // Pay the first card of the hand: select it, then tap the discard pile.
                if (table->selectedCards.empty()) {
                    ASSERT_TRUE(tap(table->southHandList.front()));
                }
                ASSERT_TRUE(tap(table->getObj("trash_hit")));
                ++taps.pays;
            } else if (button("agrupar") && table->alreadyQuiero && !table->selectedCards.empty()) {
                // The taken card's meld is preselected: a tap on the board lays it down.
                ASSERT_TRUE(tap(table->getObj("table")));
                ++taps.melds;
            } else if (button("pasar")) {
                ASSERT_TRUE(tap(button("pasar")));
                ++taps.passes;
            } else {
                continue;
            }
            advance(300);
        }
    }

    std::shared_ptr<ConquianGameScreen> table;
    pf::MapPtr finalInfo;
    std::string offlineGames_;
};

/// What the user's taps did in a game.
struct Taps {
    int exchanges = 0, draws = 0, takes = 0, melds = 0, pays = 0, passes = 0, outs = 0;
};

TEST_F(ConquianTableTest, AWholeTrainingGameIsPlayedByTapsToTheEndOfMatchScreen) {
    SysContainer2::rd() = Random(21);
    ASSERT_NO_FATAL_FAILURE(startGame("medium"));
    auto engine = table->engine;
    Taps taps;
    ASSERT_NO_FATAL_FAILURE(playByTaps(taps, [&] { return finalInfo != nullptr; }));
    ASSERT_TRUE(finalInfo) << "draws " << taps.draws << " takes " << taps.takes << " pays " << taps.pays
                           << " engine turn " << engine->currentPlayer << " owner " << engine->turnOwner
                           << " set " << table->actionSet;
    EXPECT_GE(taps.exchanges, 1);
    EXPECT_GE(taps.draws, 1);
    EXPECT_GE(taps.passes, 1);
    EXPECT_GE(taps.melds, 1);
    EXPECT_GE(taps.pays, 1);
    EXPECT_TRUE(engine->ended());
    // The end-of-match screen gets the engine's points by seat.
    const auto points = finalInfo->get("PLAYERS_POINTS").map();
    ASSERT_TRUE(points);
    for (const auto& [seat, p] : engine->points()) EXPECT_EQ(points->get(seat).toInt(), p) << seat;
    EXPECT_EQ(finalInfo->get("PLAYERS_NAMES").map()->get("SOUTH").toText().empty(), false);
}

TEST_F(ConquianTableTest, AGameLeftMidwayIsRebuiltOnANewTableAndPlayedOnToItsEnd) {
    SysContainer2::rd() = Random(8);
    ASSERT_NO_FATAL_FAILURE(startGame("easy"));
    Taps taps;
    ASSERT_NO_FATAL_FAILURE(playByTaps(taps, [&] { return taps.draws >= 3 && table->canSave; }));
    ASSERT_GE(taps.draws, 3);
    const auto before = table->engine;
    const auto hands = before->hands;
    const auto melds = before->meldsInBoard;
    const auto deck = before->deck;
    // The user leaves: the table saves its engine, and a new table opens on the save.
    table->trySave();
    table->close(false);
    table = GameScreen::make<ConquianGameScreen>("CONQUIAN", "TREINO", "p1", pf::Value::null(), true, true);
    root->addScreen(table);
    ASSERT_TRUE(table->engine);
    ASSERT_NE(table->engine, before);
    EXPECT_EQ(table->engine->hands, hands);
    EXPECT_EQ(table->engine->meldsInBoard, melds);
    EXPECT_EQ(table->engine->deck, deck);
    advance(2000);
    // The table shows what the engine holds.
    EXPECT_EQ(table->southHandList.size(), hands.at("SOUTH").size());
    EXPECT_EQ(table->deckList.size(), deck.size());
    EXPECT_EQ(table->needCambiar, false);
    ASSERT_NO_FATAL_FAILURE(playByTaps(taps, [&] { return finalInfo != nullptr; }));
    const auto& e = *table->engine;
    ASSERT_TRUE(finalInfo) << "engine turn " << e.currentPlayer << " owner " << e.turnOwner << " shown "
                           << table->currentPlayerPosition << " set " << table->actionSet << " buying "
                           << table->needBuying << " offered " << e.discardCard.value_or("-") << " payer "
                           << e.currentPlayerPlay.value_or("-") << " forced "
                           << e.positionForzarPlay.value_or("-");
    EXPECT_TRUE(table->engine->ended());
}

}  // namespace
