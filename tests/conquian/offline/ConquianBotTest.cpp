/*
 * Checks how the Conquian bot melds, pays, passes, forces, exchanges and draws, by setting up
 * exact card positions and running its waits on a clock the test moves by hand. start() builds a
 * table, timers, an engine and its bot with fixed seeds, and arrange() then overwrites the dealt
 * game with the wanted position. From there a test either runs the bot's timed steps and reads the
 * result from the engine's state, or calls one of the bot's choices directly. start() has to come
 * before arrange(), and a test that needs a special engine state sets it after arrange(), which
 * resets the fields of the turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "ConquianTestCards.h"
#include "conquian/system/ConquianBot.h"
#include "conquian/system/ConquianSystem.h"
#include "savegame/SaveGame.h"
#include "support/ManualSystemTimers.h"
#include "support/RecordingTable.h"
#include "system/SysContainer2.h"
#include "utils/Random.h"

namespace zt::test {
namespace {

using Ids = ConquianRules::Ids;
using Melds = ConquianRules::Melds;

/// A position to play a bot move from. Seats whose hand is not given get four cards of the rest;
/// every card not placed lies in the deck, so the 40 cards are each held once.
struct Position {
    // A seat listed with an empty hand stays without cards, while a seat left out is dealt four.
    // No card may appear twice across hands, boards and the offer.
    std::map<std::string, Ids> hands;
    std::map<std::string, Melds> boards;
    std::optional<std::string> offered;
    std::string current = "EAST";
    std::string owner = "SOUTH";
};

// Holds one game at a time; start() replaces the table, timers, engine and bot, so a test can loop
// over levels or seeds without anything left waiting on the new clock.
class ConquianBotTest : public ::testing::Test {
  protected:
    /// A game at the level (the table offers 1 to 3; a bot of any other level plays as hard).
    void start(int level, uint32_t seed = 7) {
        // The shared generator and, further down, the bot's own start from the same seed, so a
        // test sees the same draws on each run.
        SysContainer2::rd() = Random(seed);
        // The staff switches are static and outlive an engine, so a test that turned them on would
        // otherwise change the deal of the next one.
        ConquianSystem::setStaffSwitches(false, 0);
        table = std::make_shared<RecordingTable>();
        // Cards covered on the discard pile are no longer held by the engine. The pile learns of
        // them from the table's calls, so it has to follow the new table before the first card
        // moves.
        pile.follow(*table);
        timers = std::make_shared<ManualSystemTimers>();
        engine = std::make_shared<ConquianSystem>(table, timers, false);
        send("onFillWithBots", {std::clamp(level, 1, 3)});
        bot = std::dynamic_pointer_cast<ConquianBot>(engine->botDriver());
        ASSERT_TRUE(bot);
        // Set after the fill because the message carries a clamped level: with level 7 the game
        // starts at 3 and the bot alone then plays at 7.
        bot->botLevel = level;
        rng = Random(seed);
        // The generator is a member of the fixture, so the address given here stays valid after
        // start() returns.
        bot->setRandom(&rng);
    }
    /// Melds compared as sets of sets of cards.
    static std::set<std::set<std::string>> normal(const Melds& melds) {
        // Sets drop the order of melds and of cards within a meld, so a case need not know in
        // which order the bot lays them. They also merge equal entries; a doubled card is caught
        // by expectEveryCardOnce() instead.
        std::set<std::set<std::string>> out;
        for (const auto& m : melds) out.insert(std::set<std::string>(m.begin(), m.end()));
        return out;
    }
    pf::Value send(const std::string& method, pf::List args = {}) {
        return engine->methodTable().invoke(*engine, method, args);
    }
    // Collects the placed cards, deals the seats left out from the remaining ones in deck order,
    // and leaves what is over as the deck. With six cards for "EAST" and one on offer, 33 remain,
    // two seats take four each and the deck keeps 25.
    void arrange(const Position& p) {
        Ids placed;
        for (const auto& [seat, h] : p.hands) placed.insert(placed.end(), h.begin(), h.end());
        for (const auto& [seat, m] : p.boards) {
            const Ids c = ConquianRules::cardsOf(m);
            placed.insert(placed.end(), c.begin(), c.end());
        }
        if (p.offered) placed.push_back(*p.offered);
        Ids rest;
        for (const auto& c : ConquianRules::deckCodes())
            if (!ConquianRules::contains(placed, c)) rest.push_back(c);
        engine->hands.clear();
        engine->meldsInBoard.clear();
        for (const auto& seat : ConquianRules::seats()) {
            if (p.hands.count(seat)) {
                engine->hands[seat] = p.hands.at(seat);
            } else {
                engine->hands[seat] = Ids(rest.begin(), rest.begin() + 4);
                rest.erase(rest.begin(), rest.begin() + 4);
            }
            engine->meldsInBoard[seat] = p.boards.count(seat) ? p.boards.at(seat) : Melds{};
            // The bot is told its hand separately from the engine; if the two differed, it could
            // choose a card the engine does not find in the hand.
            bot->setBotHand(seat, engine->hands[seat]);
        }
        engine->deck = rest;
        engine->discardCard = p.offered;
        engine->currentPlayer = p.current;
        engine->turnOwner = p.owner;
        // The dealt game may have left a paid card's owner, a forced seat or recorded actions
        // behind, and each of these would change what the bot may do next or what outcome() reads.
        engine->currentPlayerPlay.reset();
        engine->positionForzarPlay.reset();
        engine->needCambiar = engine->needDiscard = engine->alreadyQuiero = false;
        engine->playerActionMap.clear();
        bot->setCurrentPlayer(p.current);
        bot->setDiscardCard(p.offered);
        // Forgets the calls made while dealing, so that counts in a test start at the arranged
        // position.
        table->clear();
        expectEveryCardOnce();
    }
    /// The bot's move after its wait, then its final action.
    void playMove() {
        bot->onBotPlay();
        // The first wait ends with the melds being laid, which starts the second wait; that one
        // ends with paying, passing or forcing. When the seat goes out in the first step, the
        // second advance changes nothing.
        timers->advance(ConquianBot::PLAY_MS);
        timers->advance(ConquianBot::FINAL_MS);
    }
    /// What the move ended with: "out", or the seat's recorded action ("pagar", "pasar", "forzar").
    std::string outcome(const std::string& seat) const {
        // The end of the game is looked at first because going out records no final action.
        // "ended" stands for a game that finished with another winner or with none.
        if (engine->ended()) return engine->winner == seat ? "out" : "ended";
        auto it = engine->playerActionMap.find(seat);
        return it == engine->playerActionMap.end() ? "" : it->second;
    }
    // The default argument takes the line of the caller, so a failure names the place in the test
    // and not this helper.
    void expectEveryCardOnce(int line = __builtin_LINE()) {
        SCOPED_TRACE(line);
        expectEveryCardOnceIn(*engine, pile);
    }

    std::shared_ptr<RecordingTable> table;
    std::shared_ptr<ManualSystemTimers> timers;
    ConquianSystemPtr engine;
    ConquianPile pile;
    // The engine's own driver, cast to its real type. It belongs to one engine and has to be
    // fetched again when the engine is replaced.
    ConquianBotPtr bot;
    Random rng;
};

/// A hand-worked move: the position, the levels that play it, and what the seat's table and hand
/// hold afterwards and how the move ended.
struct MoveCase {
    std::string name;
    std::vector<int> levels;
    Position position;
    // The seat's whole table after the move, including melds that were there before.
    Melds board;
    // Cards that must remain, not the full hand. A case that pays can leave this empty even if
    // cards are left, since the choice of the paid card is not pinned down here.
    Ids stillInHand;
    std::string ends;
};

TEST_F(ConquianBotTest, MovesOfTheThreeLevels) {
    // Going out takes nine cards on the table: six there, two from the hand and the offered one
    // make nine, while five there make eight and the seat pays. In the split case the set of four
    // fives gives "o05a05" to the run with "o06a06" and "o07a07", keeps three, and 4 + 3 + 2 is
    // nine. In card codes the number after the "a" gives the order in a run, so "e11a08" directly
    // follows "e07a07".
    const std::vector<MoveCase> cases = {
        {"the offered card completes a set with two hand cards: every meld of the combination is laid",
         {1, 2, 3},
         {.hands = {{"EAST", {"o05a05", "e05a05", "p01a01", "p02a02", "p03a03", "c12a09"}}},
          .offered = "c05a05"},
         {{"c05a05", "e05a05", "o05a05"}, {"p01a01", "p02a02", "p03a03"}},
         {},
         "pagar"},
        {"with melds on the table only the meld that takes the offered card is laid",
         {1, 2, 3},
         {.hands = {{"EAST", {"o05a05", "e05a05", "p11a08", "p12a09", "p13a10", "c02a02"}}},
          .boards = {{"EAST", {{"o01a01", "o02a02", "o03a03"}}}},
          .offered = "c05a05"},
         {{"o01a01", "o02a02", "o03a03"}, {"c05a05", "e05a05", "o05a05"}},
         {},
         "pagar"},
        {"two table melds take the offered card: only the first is lengthened",
         {1, 2, 3},
         {.hands = {{"EAST", {"c11a08", "e13a10", "p02a02"}}},
          .boards = {{"EAST", {{"o02a02", "o03a03", "o04a04"}, {"c05a05", "e05a05", "p05a05"}}}},
          .offered = "o05a05"},
         {{"o02a02", "o03a03", "o04a04", "o05a05"}, {"c05a05", "e05a05", "p05a05"}},
         {},
         "pagar"},
        {"nine cards on the table: the seat goes out with no final action",
         {1, 2, 3},
         {.hands = {{"EAST", {"o06a06", "e06a06"}}},
          .boards = {{"EAST", {{"p01a01", "p02a02", "p03a03"}, {"c11a08", "c12a09", "c13a10"}}}},
          .offered = "c06a06"},
         {{"p01a01", "p02a02", "p03a03"}, {"c11a08", "c12a09", "c13a10"}, {"c06a06", "e06a06", "o06a06"}},
         {},
         "out"},
        {"eight cards on the table: no going out, the seat pays",
         {1, 2, 3},
         {.hands = {{"EAST", {"o06a06", "e06a06", "c13a10"}}},
          .boards = {{"EAST", {{"p01a01", "p02a02", "p03a03", "p04a04", "p05a05"}}}},
          .offered = "c06a06"},
         {{"p01a01", "p02a02", "p03a03", "p04a04", "p05a05"}, {"c06a06", "e06a06", "o06a06"}},
         {},
         "pagar"},
        {"medium with no offer meld and no lengthening lays its hand meld and passes without forcing",
         {2},
         {.hands = {{"EAST", {"o11a08", "e11a08", "c11a08", "o05a05"}}},
          .boards = {{"EAST", {{"p01a01", "p02a02", "p03a03"}}}, {"NORTH", {{"o13a10", "c13a10", "p13a10"}}}},
          .offered = "e13a10"},
         {{"p01a01", "p02a02", "p03a03"}, {"c11a08", "e11a08", "o11a08"}},
         {"o05a05"},
         "pasar"},
        {"hard splits a set of four to go out with the offered card and its one hand card",
         {3, 7},
         {.hands = {{"EAST", {"o06a06"}}},
          .boards = {{"EAST", {{"o05a05", "e05a05", "c05a05", "p05a05"}, {"o11a08", "e11a08", "c11a08"}}}},
          .offered = "o07a07"},
         {{"o05a05", "o06a06", "o07a07"}, {"e05a05", "c05a05", "p05a05"}, {"o11a08", "e11a08", "c11a08"}},
         {},
         "out"},
        {"hard with a three-card meld on the table takes no table card into new melds",
         {3},
         {.hands = {{"EAST", {"c11a08", "p11a08", "o13a10"}}},
          .boards = {{"EAST", {{"o01a01", "o02a02", "o03a03"}, {"e05a05", "e06a06", "e07a07", "e11a08"}}}},
          .offered = "e13a10"},
         {{"o01a01", "o02a02", "o03a03"}, {"e05a05", "e06a06", "e07a07", "e11a08"}},
         {"c11a08", "p11a08", "o13a10"},
         "pasar"},
        {"hard re-melds the table's long melds with the offered card when every table card stays",
         {3},
         {.hands = {{"EAST", {"c11a08", "o13a10"}}},
          .boards = {{"EAST", {{"e05a05", "e06a06", "e07a07", "e11a08"}}}},
          .offered = "p11a08"},
         {{"e05a05", "e06a06", "e07a07"}, {"c11a08", "e11a08", "p11a08"}},
         {},
         "pagar"},
    };
    for (const auto& c : cases) {
        for (int level : c.levels) {
            SCOPED_TRACE(c.name + ", level " + std::to_string(level));
            start(level);
            arrange(c.position);
            // Read before the move, as the engine's hand changes in place.
            const size_t handBefore = engine->hand("EAST").size();
            playMove();
            EXPECT_EQ(normal(engine->melds("EAST")), normal(c.board));
            for (const auto& card : c.stillInHand)
                EXPECT_TRUE(ConquianRules::contains(engine->hand("EAST"), card));
            EXPECT_EQ(outcome("EAST"), c.ends);
            // Paying makes the seat the owner of the card on offer and always costs a hand card.
            // So the hand shrinks even where the meld used no hand card: lengthening with "o05a05"
            // alone still takes three cards down to two.
            if (c.ends == "pagar") {
                EXPECT_EQ(engine->currentPlayerPlay, "EAST");
                EXPECT_LT(engine->hand("EAST").size(), handBefore);
            }
            expectEveryCardOnce();
        }
    }
}

TEST_F(ConquianBotTest, HardWithoutAnOfferedCardLengthensWithItsFirstCard) {
    start(3);
    // After a forced card: two hand cards that each lengthen a table meld.
    arrange({.hands = {{"EAST", {"o04a04", "p04a04"}}},
             .boards = {{"EAST", {{"p01a01", "p02a02", "p03a03"}, {"o01a01", "o02a02", "o03a03"}}}}});
    // Marks the seat as the one playing, as after a forced take, and comes after arrange() because
    // that clears it.
    engine->currentPlayerPlay = "EAST";
    bot->onBotForzar();
    timers->advance(ConquianBot::FORZAR_MS);
    // Stops the test here if a meld is missing, since the next checks index both melds.
    ASSERT_EQ(engine->melds("EAST").size(), 2u);
    EXPECT_EQ(engine->melds("EAST")[0].size(), 3u);
    // Both hand cards would fit, but the first one is laid and the other is kept to pay with;
    // laying both would leave nothing to pay.
    EXPECT_EQ(engine->melds("EAST")[1].back(), "o04a04");
    timers->advance(ConquianBot::FINAL_MS);
    EXPECT_EQ(outcome("EAST"), "pagar");
    EXPECT_EQ(engine->discardCard, "p04a04");
    expectEveryCardOnce();
}

// Calls the last step directly, without the melding before it. Forcing is tried first where it is
// allowed; if no card can be forced, the second flag decides between paying and passing.
TEST_F(ConquianBotTest, TheFinalAction) {
    struct FinalCase {
        std::string name;
        Position position;
        bool canForzar;
        bool pagar;
        std::string ends;
        // Left empty to skip the check, not to say that nothing is on offer: in the first case a
        // card is paid, but which one is left open.
        std::optional<std::string> onOffer;  // the card on offer afterwards
    };
    // In the third case "p04a04" fits only "NORTH", which has no hand left, so the search goes on
    // to "c13a10", which completes the set of "SOUTH". "SOUTH" is not listed in the hands and
    // therefore holds four cards.
    const std::vector<FinalCase> cases = {
        {"every hand card in a partial meld: nothing is forced, the bot pays",
         {.hands = {{"EAST", {"o05a05", "e05a05", "c01a01", "c02a02"}}},
          .boards = {{"NORTH", {{"p01a01", "p02a02", "p03a03"}}}}},
         true,
         true,
         "pagar",
         std::nullopt},
        {"a card that fits only the melds of a seat with no card left is not forced",
         {.hands = {{"EAST", {"p04a04", "o13a10"}}, {"NORTH", {}}},
          .boards = {{"NORTH", {{"p01a01", "p02a02", "p03a03"}}}}},
         true,
         false,
         "pasar",
         std::nullopt},
        {"the next unmatched card that fits an opponent is forced",
         {.hands = {{"EAST", {"p04a04", "c13a10"}}, {"NORTH", {}}},
          .boards = {{"NORTH", {{"p01a01", "p02a02", "p03a03"}}},
                     {"SOUTH", {{"o13a10", "e13a10", "p13a10"}}}}},
         true,
         true,
         "forzar",
         "c13a10"},
        {"the bot never forces onto its own melds",
         {.hands = {{"EAST", {"p04a04", "o13a10"}}}, .boards = {{"EAST", {{"p01a01", "p02a02", "p03a03"}}}}},
         true,
         false,
         "pasar",
         std::nullopt},
        {"an offered card that fits an opponent's meld is forced",
         {.hands = {{"EAST", {"o13a10", "c02a02"}}},
          .boards = {{"SOUTH", {{"p01a01", "p02a02", "p03a03"}}}},
          .offered = "p04a04"},
         true,
         false,
         "forzar",
         "p04a04"},
        {"forcing not allowed: the bot passes the card that would fit",
         {.hands = {{"EAST", {"o13a10", "c02a02"}}},
          .boards = {{"SOUTH", {{"p01a01", "p02a02", "p03a03"}}}},
          .offered = "p04a04"},
         false,
         false,
         "pasar",
         "p04a04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(2);
        arrange(c.position);
        if (!c.position.offered) engine->currentPlayerPlay = "EAST";  // as after a forced take
        bot->doFinalPlayBot(c.canForzar, c.pagar);
        timers->advance(ConquianBot::FINAL_MS);
        EXPECT_EQ(outcome("EAST"), c.ends);
        if (c.onOffer) {
            EXPECT_EQ(engine->discardCard, c.onOffer);
        }
        expectEveryCardOnce();
    }
}

// The two fives are a partial set and "c01a01" with "c02a02" a partial run, which leaves "p13a10"
// as the card that helps no meld.
TEST_F(ConquianBotTest, TheDiscardChoiceGivesAnUnmatchedCardAndSortsTheHand) {
    start(2);
    arrange({.hands = {{"EAST", {"p13a10", "o05a05", "c01a01", "e05a05", "c02a02"}}}});
    // One unmatched card: it is the one given away, every time.
    EXPECT_EQ(bot->getBestCardToDiscard("EAST"), "p13a10");
    // The sorted order is plain text order, suit letter first and then number.
    EXPECT_EQ(bot->getBotHand("EAST"), (Ids{"c01a01", "c02a02", "e05a05", "o05a05", "p13a10"}));
    // The choice has a side effect: the engine's hand is reordered along with the bot's.
    EXPECT_EQ(engine->hand("EAST"), bot->getBotHand("EAST"));
    arrange({.hands = {{"EAST", {"o07a07"}}}});
    EXPECT_EQ(bot->getBestCardToDiscard("EAST"), "o07a07");
}

TEST_F(ConquianBotTest, TheRandomPickNeverTakesTheLastCardOfALongerList) {
    // Over many draws the easy exchange gives each of the first seven cards and never the eighth.
    start(1);
    const Ids hand = {"o01a01", "e03a03", "c05a05", "p07a07", "o11a08", "e12a09", "c13a10", "p02a02"};
    arrange({.hands = {{"EAST", hand}}});
    std::set<std::string> given;
    // The call only chooses and does not remove the card, so the same hand serves for all 200
    // draws. With seven equally likely cards, one of them staying out that often is practically
    // impossible.
    for (int i = 0; i < 200; ++i) given.insert(bot->onCambiarPlay("EAST"));
    // The card left out is the last in the given order, "p02a02". In a sorted hand it would be
    // "p07a07", so this also shows that the exchange picks from the hand as it stands.
    EXPECT_EQ(given, std::set<std::string>(hand.begin(), hand.end() - 1));
    // The easy payment and the discard choice follow the same rule; a list of one gives its card.
    arrange({.hands = {{"EAST", {"o07a07"}}}});
    EXPECT_EQ(bot->onCambiarPlay("EAST"), "o07a07");
    std::set<std::string> discarded;
    for (int i = 0; i < 100; ++i) {
        // Restores the hand's order, which the discard choice sorts. arrange() does not reseed the
        // generator, so the draws go on; calling start() here would repeat the same draw each
        // time.
        arrange({.hands = {{"EAST", {"o01a01", "e07a07", "p12a09"}}}});
        discarded.insert(bot->getBestCardToDiscard("EAST"));
    }
    EXPECT_EQ(discarded, (std::set<std::string>{"o01a01", "e07a07"}));
}

TEST_F(ConquianBotTest, TheExchangeChoices) {
    // The tutorial's easy bots give fixed cards of their fixed hands.
    SysContainer2::rd() = Random(3);
    table = std::make_shared<RecordingTable>();
    timers = std::make_shared<ManualSystemTimers>();
    // Built by hand instead of with start(), which makes an ordinary game and chooses a level; the
    // last argument makes this one the tutorial.
    engine = std::make_shared<ConquianSystem>(table, timers, true);
    engine->onBeginConfirmation();
    send("onReadyToPlay");
    EXPECT_EQ(engine->playersAlreadyCambiarPlayed["EAST"], "p07a07");
    EXPECT_EQ(engine->playersAlreadyCambiarPlayed["NORTH"], "e05a05");
    // Under the staff test deal "NORTH" gives its twelve of "o" at levels 2 and 3; level 1 draws.
    for (int level : {2, 3}) {
        start(level);
        // start() has already dealt a game, and a level sent during a game is ignored, so that
        // game has to end before the test deal can be made.
        engine->onEndGame();
        engine->setStaffSwitches(true, 0);
        send("onFillWithBots", {level});
        bot = std::dynamic_pointer_cast<ConquianBot>(engine->botDriver());
        send("onReadyToPlay");
        EXPECT_EQ(engine->playersAlreadyCambiarPlayed["NORTH"], "o12a09") << level;
    }
    std::set<std::string> northGives;
    // The test deal is the same for each seed, so different cards given by "NORTH" come from the
    // bot's draw and not from its hand.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SysContainer2::rd() = Random(seed);
        table = std::make_shared<RecordingTable>();
        engine = std::make_shared<ConquianSystem>(table, timers, false);
        engine->setStaffSwitches(true, 0);
        send("onFillWithBots", {1});
        send("onReadyToPlay");
        northGives.insert(engine->playersAlreadyCambiarPlayed["NORTH"]);
    }
    // Asks for at least two different cards over the 30 games, without fixing which.
    EXPECT_GT(northGives.size(), 1u);
}

TEST_F(ConquianBotTest, EasyForcesMoreOftenAfterLengtheningATableMeld) {
    // After lengthening a table meld the easy bot may force a hand card 6 times in 10.
    int forced = 0;
    const int runs = 200;
    // Unsigned multiplication wraps around without error, and an odd factor keeps all 200 seeds
    // different.
    for (uint32_t i = 1; i <= runs; ++i) {
        start(1, i * 2654435761u);
        // "p04a04" lengthens the seat's own run, and then "c13a10" is the one hand card that fits
        // an opponent's meld, so the final action depends on the draw.
        arrange({.hands = {{"EAST", {"c13a10", "o02a02"}}},
                 .boards = {{"EAST", {{"p01a01", "p02a02", "p03a03"}}},
                            {"NORTH", {{"o13a10", "e13a10", "p13a10"}}}},
                 .offered = "p04a04"});
        playMove();
        if (outcome("EAST") == "forzar") ++forced;
    }
    // Six in ten of 200 is 120; the limits work out to 90 and 150, both excluded, which leaves
    // wide room for chance. Multiplying before dividing matters, as 45 / 100 in whole numbers is
    // 0.
    EXPECT_GT(forced, runs * 45 / 100);
    EXPECT_LT(forced, runs * 75 / 100);
}

TEST_F(ConquianBotTest, MeldTestsOnTheSeatsTable) {
    start(3);
    arrange(
        {.boards = {{"EAST", {{"o05a05", "e05a05", "c05a05", "p05a05"}, {"o01a01", "o02a02", "o03a03"}}}}});
    // A copy, so that the lists below can be changed without touching the engine's table.
    const Melds board = engine->melds("EAST");
    EXPECT_TRUE(bot->checkIfIsSameMelds(board));
    Melds more = board;
    more[1].push_back("o04a04");
    EXPECT_FALSE(bot->checkIfIsSameMelds(more));
    // A longer run still holds all the table's cards; the list in the next check lacks the four
    // fives.
    EXPECT_TRUE(bot->checkIfContainsAllMeldsBoard(more));
    EXPECT_FALSE(bot->checkIfContainsAllMeldsBoard({{"o01a01", "o02a02", "o03a03"}}));
    EXPECT_TRUE(bot->isUsingCardFromBoard({{"p05a05", "p06a06", "p07a07"}}));
    EXPECT_FALSE(bot->isUsingCardFromBoard({{"p11a08", "p12a09", "p13a10"}}));
    // The set of four can give a card; the run of three cannot.
    EXPECT_TRUE(bot->checkIfCanUseCardFromMeld({{"p05a05", "p06a06", "p07a07"}}));
    // "o05a05" could come from the set of four, but "o03a03" would leave a run of two, and one
    // card that cannot be spared is enough to refuse.
    EXPECT_FALSE(bot->checkIfCanUseCardFromMeld({{"o03a03", "o04a04", "o05a05"}}));
    EXPECT_EQ(ConquianBot::removeCardFromMeld({"o01a01", "o02a02", "o03a03"}, "o02a02"),
              (Ids{"o01a01", "o03a03"}));
    // Seven cards lie on the table, two short of going out.
    EXPECT_FALSE(bot->checkIfCanGoOut("EAST"));
    EXPECT_TRUE(bot->checkIfUsingDicardCard(board));  // nothing on offer
}

TEST_F(ConquianBotTest, ABotTurnDrawsThenMovesThenEndsWithItsWaits) {
    start(2);
    // "EAST" becomes turn owner: 1 s to draw, 1.5 s to move, 1 s to its final action.
    arrange({.hands = {{"EAST", {"o13a10", "c02a02", "e04a04"}}}, .owner = "EAST"});
    bot->onBotBuy();
    // Stops one millisecond early to show that the draw happens at the end of the wait and not
    // before.
    timers->advance(ConquianBot::BUY_MS - 1);
    EXPECT_FALSE(engine->discardCard);
    timers->advance(1);
    ASSERT_TRUE(engine->discardCard);
    EXPECT_EQ(table->count("moveCardFromDeckToTrash"), 1u);
    timers->advance(ConquianBot::PLAY_MS + ConquianBot::FINAL_MS);
    // Accepts any final action, as the move depends on the card drawn; the order of steps is what
    // counts here.
    EXPECT_FALSE(outcome("EAST").empty());
    expectEveryCardOnce();
}

// Once the set is laid, the turn owner has no card on offer, which looks just like a turn that has
// yet to draw. The saved step "final" is what tells the two apart after loading.
TEST_F(ConquianBotTest, ASaveDuringTheFinalWaitResumesThePayNotADraw) {
    start(3);
    arrange({.hands = {{"EAST", {"o05a05", "e05a05", "p01a01", "c12a09"}}},
             .offered = "c05a05",
             .owner = "EAST"});
    bot->onBotPlay();
    timers->advance(ConquianBot::PLAY_MS);
    ASSERT_EQ(engine->melds("EAST").size(), 1u);
    EXPECT_EQ(bot->pendingStep, "final");
    // The save classes have to be registered before a system is written or read back.
    ConquianSystem::registerSaveClasses();
    const std::string bytes = SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(engine)));
    // The old engine shares the timers with the restored one. Without quitting, its waiting step
    // would also come due and act on the same table.
    engine->onPropagableAction("quit", pf::Value::null());
    auto restored = SaveGame::decodeSystem(bytes).recordAs<ConquianSystem>();
    ASSERT_TRUE(restored);
    engine = restored;
    // The restored engine needs its table and timers before refresh(), which sets the waiting step
    // going again.
    engine->setGui(table);
    engine->setTimers(timers);
    const size_t deck = engine->deck.size();
    ASSERT_TRUE(engine->refresh());
    // The earlier pointer still names the bot of the engine that has quit.
    bot = std::dynamic_pointer_cast<ConquianBot>(engine->botDriver());
    ASSERT_TRUE(bot);
    EXPECT_EQ(bot->botLevel, 3);
    timers->advance(ConquianBot::FINAL_MS);
    // An unchanged deck shows that no draw was made. Of four hand cards two went into the set and
    // one was paid, so one is left.
    EXPECT_EQ(engine->deck.size(), deck);
    EXPECT_EQ(outcome("EAST"), "pagar");
    EXPECT_EQ(engine->hand("EAST").size(), 1u);
    expectEveryCardOnce();
}

TEST_F(ConquianBotTest, AStepThatNoLongerHasTheMoveIsDropped) {
    start(1);
    arrange({.hands = {{"EAST", {"o13a10", "c02a02"}}}, .offered = "e04a04"});
    bot->onBotPlay();
    // Changes the engine alone and leaves the timer running, so the step still comes due and has
    // to notice by itself that its seat has lost the move.
    engine->currentPlayer = "NORTH";  // the move went elsewhere meanwhile
    // Covers both waits, so a final action wrongly started by the stale step would show up as
    // well.
    timers->advance(ConquianBot::PLAY_MS + ConquianBot::FINAL_MS);
    EXPECT_EQ(outcome("EAST"), "");
    expectEveryCardOnce();
}

}  // namespace
}  // namespace zt::test
