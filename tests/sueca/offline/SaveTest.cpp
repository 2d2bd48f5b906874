// The saved match: its stored form, kept by seat with the bot and its engine in one graph, and the
// earlier form that saves on users' machines still hold.
#include <gtest/gtest.h>

#include <algorithm>

#include "SuecaEarlierSave.h"
#include "SuecaFixtures.h"
#include "savegame/SaveGame.h"
#include "sueca/system/SuecaRules.h"
#include "support/StderrFile.h"

namespace zt::test {

// Adds two things to the engine fixture: a way to reach a position in mid-hand, and a reader that
// builds a second engine from bytes while the first one still exists. Tests that go on with the
// second engine assign it to `engine`, because send() and playFirstLegal() act on that member.
class SuecaSaveTest : public SuecaEngineTest {
  protected:
    /// A match at level 3 played by the user's first legal cards until the user is to play with cards
    /// on the table, some tricks in.
    void playIntoAHand() {
        send("onFillWithBots", {3});
        // The deal waits on the manual clock, which moves only when it is advanced. Ten redeal
        // delays leave room for repeated deals before the sort is asked for.
        timers->advance(10 * SuecaSystem::REDEAL_DELAY_MS);
        send("onSortBySuit");
        timers->advance(SuecaSystem::SORT_DELAY_MS);
        send("onReadyToPlay");
        // No timer is advanced in this loop, so it relies on the bots' turns being played within
        // the onPlay call. With matchCounter at 3 and an empty table SOUTH is leading, so one more
        // card is played. The loop also ends when the hand ends or another seat keeps the turn,
        // and the two assertions below catch that.
        while (engine->isStartedGame && engine->currentPlayer == "SOUTH" &&
               !(engine->matchCounter >= 3 && !engine->discard.empty()))
            playFirstLegal();
        ASSERT_EQ(engine->currentPlayer, "SOUTH");
        ASSERT_FALSE(engine->discard.empty());
        // A recognisable value, so that a clock lost in the save shows up as a difference in
        // describe().
        engine->elapsedTime = 12345;
    }
    void playFirstLegal() {
        // The codes are copied before the play, since onPlay changes the hand. While
        // firstSuitPlayed is empty the first card held is legal, otherwise the first one that
        // follows suit or, in a void, the first card.
        const auto hand = engine->handCodes("SOUTH");
        for (const auto& c : hand)
            if (SuecaRules::canPlay(hand, c, engine->firstSuitPlayed)) {
                send("onPlay", {c});
                return;
            }
    }
    // Gives null when the bytes do not hold a SuecaSystem, so callers assert on the result. The
    // facts, timers, draws and table are not among the saved fields, which is why a decoded engine
    // has to be attached before it can play.
    std::shared_ptr<SuecaSystem> read(const std::string& bytes) {
        auto e = SaveGame::decodeSystem(bytes).recordAs<SuecaSystem>();
        if (e) attach(*e);
        return e;
    }
};

namespace {

/// All a restored match plays on from.
std::string describe(const SuecaSystem& e) {
    // Matches from both stored forms are compared through this text, so it reads seats by name and
    // never shows how they are kept. Cards are added in their stored order: a hand or pile that
    // comes back reordered counts as a difference.
    std::string d = e.currentPlayer + " leads " + std::to_string(e.trickLeader()) + " first " +
                    e.firstPlayer + " trump " + e.trunfoCard + " led " + e.firstSuitPlayed + " trick " +
                    std::to_string(e.matchCounter) + " points " + std::to_string(e.team1Pts) + ":" +
                    std::to_string(e.team2Pts) + " in play " + std::to_string(e.playPts1) + ":" +
                    std::to_string(e.playPts2) + " totals " + std::to_string(e.totalPointsTeam1) + ":" +
                    std::to_string(e.totalPointsTeam2) + " won " + std::to_string(e.team1WinThisRound) +
                    std::to_string(e.team2WinThisRound) + " started " + std::to_string(e.isStartedGame) +
                    " dealt " + std::to_string(e.dealAccepted()) + " clock " + std::to_string(e.elapsedTime) +
                    " level " + std::to_string(e.botLevel) + " deck " + std::to_string(e.deck->getLenght());
    for (int i = 0; i < 4; ++i) {
        const std::string seat = SuecaSystem::seatOf(i);
        // SOUTH is the user and has no entry in botsToUse, where at() would throw.
        d += "\n" + seat + " bot " + (i == 0 ? "-" : std::to_string(e.botsToUse.at(seat))) + " hand";
        for (const auto& c : e.handCodes(seat)) d += " " + c;
        d += " table " + e.cardOnTable(seat) + " won";
        // A seat without a pile and a seat with an empty pile read alike. The earlier form writes
        // an empty list for a seat that has won nothing, so the two must not count as different.
        if (const auto p = e.capturedCards.find(seat); p != e.capturedCards.end())
            for (const auto& c : p->second) d += " " + c;
    }
    return d;
}

}  // namespace

TEST_F(SuecaSaveTest, TheSaveKeepsItsSeatsByNameAndItsBotHoldsTheEnginesHandsAndTheEngine) {
    playIntoAHand();
    const auto& type = SuecaSystem::type();
    std::vector<std::string> names;
    for (const auto& f : type.fields()) names.push_back(f.name);
    // The whole list is compared, so a field that is added, renamed, dropped or moved fails here.
    EXPECT_EQ(names, (std::vector<std::string>{"myPlayer",
                                               "positions",
                                               "botsToUse",
                                               "botSystem",
                                               "botLevel",
                                               "currentPlayerIndex",
                                               "currentPlayer",
                                               "firstPlayer",
                                               "deck",
                                               "cardsPerPlayer",
                                               "hands",
                                               "trunfoCard",
                                               "firstSuitPlayed",
                                               "discard",
                                               "capturedCards",
                                               "playPts1",
                                               "playPts2",
                                               "team1Pts",
                                               "team2Pts",
                                               "totalPointsTeam1",
                                               "totalPointsTeam2",
                                               "matchCounter",
                                               "team1WinThisRound",
                                               "team2WinThisRound",
                                               "isBandeirada",
                                               "accumulatedPoints",
                                               "isStartedGame",
                                               "elapsedTime",
                                               "tutorial",
                                               "lockBotPlays",
                                               "winnerPlayerTutorial"}));
    const auto bots = type.findField("botsToUse")->get(*engine).map();
    ASSERT_TRUE(bots);
    // Three bots against four hands: SOUTH has a hand but no bot.
    EXPECT_EQ(bots->length(), 3u);
    EXPECT_EQ(bots->get("NORTH").toInt(), 1);
    const auto hands = type.findField("hands")->get(*engine).map();
    ASSERT_TRUE(hands);
    EXPECT_EQ(hands->length(), 4u);
    const auto onTable = type.findField("discard")->get(*engine).map();
    ASSERT_TRUE(onTable);
    // Only seats that have played are in the map. With two cards on the table its length is 2,
    // where the earlier form would write four entries.
    EXPECT_EQ(onTable->length(), engine->discard.size());
    ASSERT_TRUE(type.findField("capturedCards")->get(*engine).isMap());

    const std::string before = describe(*engine);
    auto restored = read(SaveGame::encodeSystem(pf::Value(engine)));
    ASSERT_TRUE(restored);
    EXPECT_EQ(describe(*restored), before);
    // One graph: the bot's engine is the restored engine and its hands are the engine's own.
    EXPECT_EQ(restored->botSystem->suecaSystem, restored.get());
    for (int i = 0; i < 4; ++i) {
        const std::string seat = SuecaSystem::seatOf(i);
        // This compares pointers, not cards. If the bot held a copy, a card played from the
        // engine's hand would stay in the bot's.
        EXPECT_EQ(restored->botSystem->botHands.at(seat), restored->hands.at(seat)) << seat;
    }
    const auto botFields = SuecaBot::type().findField("suecaSystem");
    ASSERT_TRUE(botFields);
    EXPECT_EQ(botFields->get(*restored->botSystem).record(), std::static_pointer_cast<pf::Record>(restored));
}

TEST_F(SuecaSaveTest, AMatchSavedByTheEarlierEngineComesBackAsItWasAndPlaysOn) {
    playIntoAHand();
    const std::string before = describe(*engine);
    const std::string earlier = SaveGame::encodeSystem(pf::Value(earlierSave(*engine)));
    // The first engine lets go of the table before the second takes it, so the calls counted below
    // come from the restored one.
    engine->setGui({});
    auto restored = read(earlier);
    ASSERT_TRUE(restored);
    engine = restored;
    // Compared before refresh(), so the lists by seat index must already be turned into seats when
    // decoding returns.
    EXPECT_EQ(describe(*restored), before);
    // Cleared so that the count below covers refresh() alone: one refreshMeld for each card on the
    // table.
    table->clear();
    ASSERT_TRUE(restored->refresh());
    EXPECT_EQ(table->count("refreshMeld"), restored->discard.size());
    while (restored->isStartedGame && restored->currentPlayer == "SOUTH") playFirstLegal();
    const auto end = table->last("endMatch");
    ASSERT_FALSE(end.method.empty());
    // The deck is worth 120 points, and tricks won before the save count towards them. A split of
    // 70 and 50 passes, while an ace lost from a pile would leave 109.
    EXPECT_EQ(end.args[0].map()->get("TEAM1").toInt() + end.args[0].map()->get("TEAM2").toInt(), 120);

    // Saved as that engine saved itself at the hand's end: the next hand is dealt at once.
    const std::string between = SaveGame::encodeSystem(pf::Value(earlierSave(*restored)));
    restored->setGui({});
    auto next = read(between);
    ASSERT_TRUE(next);
    engine = next;
    table->clear();
    ASSERT_TRUE(next->refresh());
    EXPECT_TRUE(next->isStartedGame);
    // Each deal makes one call per seat: 4 for a single deal, 8 if the first is dealt again.
    EXPECT_EQ(table->count("distributeSueca") % 4, 0u);
    EXPECT_GE(table->count("distributeSueca"), 4u);
}

TEST_F(SuecaSaveTest, ADamagedEarlierSaveIsRefusedWithItsReason) {
    playIntoAHand();
    // A card of the user's hand also lies in East's pile.
    engine->capturedCards["EAST"].push_back(engine->handCodes("SOUTH").front());
    const std::string bytes = SaveGame::encodeSystem(pf::Value(earlierSave(*engine)));
    engine->setGui({});
    auto restored = read(bytes);
    // Decoding still yields an engine. It is refresh() that finds the card held twice and refuses.
    ASSERT_TRUE(restored);
    engine = restored;
    table->clear();
    StderrFile console;
    EXPECT_FALSE(restored->refresh());
    // A refusal must come before anything is drawn, so the table may not have received a single
    // call.
    EXPECT_EQ(table->calls.size(), 0u);
    EXPECT_NE(console.written().find("refresh refused: the saved match is damaged (a card that is unknown or "
                                     "held twice"),
              std::string::npos)
        << console.written();
}

}  // namespace zt::test
