// A whole training match at the Truco table against the engine's bots, to
// the real end-of-match screen and back to the table for the next match.
#include <gtest/gtest.h>

#include "../../truco/table/TrucoPlayFixture.h"
#include "FindChild.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/matchend/MatchEndSeams.h"
#include "graphics/shell/PromisedCoins.h"
#include "graphics/util/LobbySelection.h"
#include "support/TrainingSetup.h"
#include "truco/offline/TrucoGame.h"

namespace zt::test {
namespace {

class TrucoMatchEndTest : public TrucoPlayTest {
  protected:
    TrucoMatchEndTest() {
        MatchEndSeams::install();
        PromisedCoins::offlineCoinsToGet = 0;
        auto h = ScreenHooks::hooks();
        h.showAdInterestitial = [](bool) { return false; };
        ScreenHooks::set(h);
    }
    ~TrucoMatchEndTest() override {
        PromisedCoins::offlineCoinsToGet = 0;
        LobbySelection::reset();
    }
    /// Plays the user's cards and accepts every call until the table opens its end screen.
    std::shared_ptr<GameFinalScreen> playToTheEnd(TrucoGameScreen& t) {
        auto engine = t.engine;
        for (int step = 0; step < 36000; ++step) {
            if (auto end = std::dynamic_pointer_cast<GameFinalScreen>(t.matchEnd().finalScreen)) return end;
            advance(100);
            auto& mine = t.hands["SOUTH"];
            if (engine->doIHaveToAnswer(engine->slots[0])) {
                t.sendTrucoChoice("ACCEPT");
                advance(100);
                continue;
            }
            if (t.isMyturn && t.canPlayCard && !t.distributing && !mine.empty() &&
                engine->doIHaveToPlay(engine->slots[0])) {
                tap(mine.front());
                click(t.getObj("playArea"));
                advance(100);
            }
        }
        return nullptr;
    }
};

TEST_F(TrucoMatchEndTest, ATrainingMatchEndsOnTheEndScreenAndPlaysAgainAtTheSameTable) {
    signIn();
    LobbySelection::selectedRoomType = "TREINO";
    showTrainingSetup("truco");
    auto t = openTruco("TRUCO", "TREINO");
    ASSERT_TRUE(t->engine);
    equip(*t);
    pf::DisplayObjectPtr dialog;
    for (int i = 0; i < 50 && !(dialog = t->guiLayer->getChildByName("BotDificultyDialog")); ++i)
        advance(100);
    ASSERT_TRUE(dialog);
    playTrainingLevel(dialog, "easy");
    auto engine = t->engine;
    auto end = playToTheEnd(*t);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->parentScreen(), t.get());
    const bool won = end->iWon();
    const std::string label = end->currentLabel();
    // The frame follows the points the table handed over.
    const int mine = end->team1points, theirs = end->team2points;
    EXPECT_EQ(label.substr(0, label.find('_')), mine == theirs  ? "draw"
                                                : mine > theirs ? "win"
                                                                : "loss")
        << mine << ":" << theirs;
    EXPECT_EQ(end->team1names.at(0), "ana");
    // The prize of a training match won against the bots: the table cannot send it (no connection
    // here) and keeps it once; the end screen of a signed-in user outside offline mode adds none.
    const bool userWon = engine->scores[0] > engine->scores[1];
    const int prize = userWon ? BotDificultyDialog::getCurrentPrize() : 0;
    EXPECT_EQ(PromisedCoins::offlineCoinsToGet, prize);
    // Next: a win shows the coins panel first, a loss goes back to the table.
    click(findChild(*end, "button1"));
    advance(500);
    if (won) {
        EXPECT_EQ(end->currentLabel(), "rake_bar");
        advance(4000);
        click(findChild(*end, "button1"));
        advance(500);
    }
    EXPECT_FALSE(end->parentScreen());
    EXPECT_FALSE(t->matchEnd().finalScreen);
    EXPECT_EQ(PromisedCoins::offlineCoinsToGet, prize);
    // The table stays and starts the next match.
    advance(200);
    ASSERT_TRUE(t->engine);
    EXPECT_NE(t->engine, engine);
    EXPECT_FALSE(t->deleted);
}

}  // namespace
}  // namespace zt::test
