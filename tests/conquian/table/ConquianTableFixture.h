// The Conquián training table with its own engine, opened as the training room opens it, and a
// user who plays what the table shows by taps at screen positions.
#pragma once

#include <gtest/gtest.h>

#include "../../graphics/table/TableFixture.h"
#include "conquian/ConquianClips.h"
#include "conquian/ConquianGameScreen.h"
#include "conquian/system/ConquianSystem.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/ScreenHooks.h"
#include "support/TrainingSetup.h"
#include "system/SysContainer2.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt::test {

class ConquianTableTest : public TableTest {
  protected:
    ConquianTableTest() : offlineGames_(ResourceBundle::offlineGames) {
        ConquianClips::registerAll();
        // The app's list of games that play offline (and save their training games).
        ResourceBundle::offlineGames = "conquian";
        // The user had the first game's lesson; the lesson's tests take this back.
        Register::getInstance().setValue("tutorialCONQUIAN", pf::Value(false));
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
        signIn();
        recordFinalScreen();
        showTrainingSetup("conquian");
        open();
        ASSERT_TRUE(table->engine);
        pf::DisplayObjectPtr dialog;
        for (int i = 0; i < 50 && !(dialog = table->guiLayer->getChildByName("BotDificultyDialog")); ++i)
            advance(100);
        ASSERT_TRUE(dialog);
        playTrainingLevel(dialog, level);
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
                // Pay the first card of the hand: select it, then press pagar (the pile answers
                // only while a card on offer is marked).
                if (table->selectedCards.empty()) {
                    ASSERT_TRUE(tap(table->southHandList.front()));
                }
                ASSERT_TRUE(tap(button("pagar")));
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

}  // namespace zt::test
