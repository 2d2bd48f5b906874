#pragma once

#include <gtest/gtest.h>

#include "../../graphics/table/TableFixture.h"
#include "graphics/cards/Card.h"
#include "platform/display/TextField.h"
#include "savegame/SaveGame.h"
#include "solitaire/SolitaireClips.h"
#include "solitaire/SolitaireGameScreen.h"
#include "solitaire/system/SolitaireLockWorker.h"
#include "solitaire/system/SolitaireSystem.h"
#include "utils/Register.h"

namespace zt::test {

/// The solitaire table at the training room with its own engine, past the guided first deal and the
/// easy deals: `openAndDeal` opens it on the mode lobby and starts a deal of the mode (draw one by
/// default) by its play button.
class SolitaireTableTest : public TableTest {
  protected:
    SolitaireTableTest() {
        SolitaireClips::registerAll();
        // The lock check goes to the worker as in the app.
        SolitaireLockWorker::install();
        ResourceBundle::offlineGames = "solitaire";
        auto& store = Register::getInstance();
        store.setValue("lastSelectedMode", 1);
        // Past the easy deals: the deal follows the seeded shuffle of the test.
        store.setValue("solitaire_matches", 50);
        // Past the guided first deal: a new table opens on the mode lobby.
        store.setValue("tutorialSOLITAIRE", true);
        // No deal left by an earlier test waits to be resumed: the play button deals at once.
        SaveGame::deleteAllSavesFromGametype("SOLITAIRE");
        store.deleteKey(SaveGame::SOLITAIRE_MODE);
    }
    ~SolitaireTableTest() override {
        if (table && table->parentScreen()) table->close(false);
    }
    /// Connected, the training table opened on its mode lobby.
    void openLobbyConnected() {
        connect();
        table = GameScreen::make<SolitaireGameScreen>("SOLITAIRE", "TREINO", "p1", pf::Value::null(), true);
        root->addScreen(table);
        advance(100);
        ASSERT_TRUE(table->lobby().shown());
    }
    void openAndDeal(int mode = 1) {
        Register::getInstance().setValue("lastSelectedMode", mode);
        table = GameScreen::make<SolitaireGameScreen>("SOLITAIRE", "TREINO", "p1", pf::Value::null(), true);
        root->addScreen(table);
        advance(100);
        ASSERT_TRUE(table->lobby().shown());
        ASSERT_EQ(table->lobby().getMode(), std::to_string(mode));
        ASSERT_TRUE(host.tapObject(*table->lobby().clip()->getChildByName("playButton")));
        advance(50);
    }
    /// A deal started and ended with a win of 9500 points: its result panel.
    pf::MovieClipPtr dealToResult() {
        openAndDeal();
        advance(4000);
        table->endGame(
            pf::Map::make({{"moves", 90}, {"timeElapsed", "04:37"}, {"points", 9500}, {"mode", 1}}));
        advance(1500);
        return table->resultPanel();
    }
    /// The table left (the deal saved), a new one opened on the lobby and the saved deal taken up
    /// by the play button and the prompt's load button: piles laid in the engine reach the table so.
    void leaveAndResume() {
        table->close(false);
        advance(200);
        ASSERT_TRUE(SaveGame::hasGameSaved("SOLITAIRE"));
        table = GameScreen::make<SolitaireGameScreen>("SOLITAIRE", "TREINO", "p1", pf::Value::null(), true);
        root->addScreen(table);
        advance(100);
        ASSERT_TRUE(table->lobby().shown());
        ASSERT_TRUE(host.tapObject(*table->lobby().clip()->getChildByName("playButton")));
        advance(100);
        ASSERT_TRUE(table->savePrompt());
        ASSERT_TRUE(host.tapObject(*table->savePrompt()->getChildByName("loadButton")));
        // The lobby and the prompt fade out for half a second.
        advance(600);
        ASSERT_FALSE(table->lobby().shown());
    }
    std::string deckCount() const {
        auto mark = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->part("deckmark"));
        auto text = mark ? std::dynamic_pointer_cast<pf::TextField>(mark->getChildByName("text")) : nullptr;
        return text ? text->text() : "";
    }
    std::string barValue(const std::string& name) const {
        auto bar = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->part("bar"));
        auto text = bar ? std::dynamic_pointer_cast<pf::TextField>(bar->getChildByName(name)) : nullptr;
        return text ? text->text() : "";
    }
    pf::Point top(const CardPtr& c) const {
        const pf::Rectangle r = c->getBounds(c->stage());
        return {r.x + r.width / 2, r.y + 12};
    }
    /// A face-up column card with no legal place, and its column; none when the deal has none.
    std::pair<CardPtr, int> unplayable() const {
        for (int c = 1; c <= 7; ++c) {
            auto card = table->getLastCardOnColumn(c);
            if (card && !table->engine()->checkPossiblePlay(c, card->value(), false)) return {card, c};
        }
        return {nullptr, 0};
    }
    std::shared_ptr<SolitaireGameScreen> table;
};

}  // namespace zt::test
