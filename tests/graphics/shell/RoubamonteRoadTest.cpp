// A whole Rouba-Monte training match in the app, as a user plays it: the game choice, the game's tile,
// its training room, the bots' level, then every play by taps at screen positions (a hand card, then a
// robbed pile, a table card of its number or the table itself), to the end-of-match screen, and the next
// match's level dialog after it; a match left and taken up again; and a match that ends in a tie for
// the most cards, the user's win on a drawn end screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../../roubamonte/table/RoubamonteTapPlayer.h"
#include "../AppFixture.h"
#include "graphics/cards/Card.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/screen/Dialog.h"
#include "roubamonte/RoubamonteGameScreen.h"
#include "roubamonte/system/RoubamonteSystem.h"
#include "savegame/SaveGame.h"
#include "support/ButtonsOver.h"
#include "system/SeatedCards.h"
#include "system/SysCardFactory.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace {

using zt::RoubamonteGameScreen;

std::vector<std::string> idsOf(const std::vector<zt::CardPtr>& list) {
    std::vector<std::string> ids;
    for (const auto& c : list) ids.push_back(c->value());
    return ids;
}

class RoubamonteRoadTest : public zt::test::AppTest {
  protected:
    /// Plays to the end screen; at each own turn the engine holds every card once and the table shows
    /// the engine's hand, table cards and piles.
    bool playToTheEndScreen(RoubamonteGameScreen& table, zt::test::RoubamonteTapPlayer& user) {
        int idle = 0;
        for (int step = 0; step < 40000 && idle < 3000; ++step) {
            advance(100);
            // The end screen is reached once it stands on the stage.
            if (table.matchEnd().finalScreen && table.matchEnd().finalScreen->stage()) return true;
            if (zt::test::RoubamonteTapPlayer::myTurnShown(table)) checkTheTable(table);
            if (::testing::Test::HasFailure()) return false;
            if (user.act(table, host)) {
                idle = 0;
                advance(300);
            } else {
                ++idle;
            }
        }
        return false;
    }

    /// The training room's button, then the saved-game dialog's load: the table of the saved match, once
    /// it is the user's turn there.
    void takeUpTheSavedMatch(zt::RoomChoiceScreen& rooms, RoubamonteGameScreen*& table) {
        ASSERT_TRUE(host.tapObject(*rooms.content->getChildByName("treinoButton")));
        ASSERT_TRUE(runUntil([&] { return rooms.saveDialog != nullptr; }, 3000));
        auto load = rooms.saveDialog->element("loadButton");
        ASSERT_TRUE(load);
        ASSERT_TRUE(host.tapObject(*load));
        ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 10000));
        table = dynamic_cast<RoubamonteGameScreen*>(active());
        ASSERT_TRUE(table);
        ASSERT_TRUE(runUntil([&] { return zt::test::RoubamonteTapPlayer::myTurnShown(*table); }, 20000));
    }

    void checkTheTable(RoubamonteGameScreen& table) {
        auto engine = table.engine;
        const auto all = engine->allCards();
        ASSERT_EQ(all.size(), 52u);
        ASSERT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 52u);
        EXPECT_EQ(idsOf(table.southHandList), zt::SeatedCards::codes(engine->hands.at("SOUTH")));
        EXPECT_EQ(idsOf(table.comunityCardsList), zt::SeatedCards::codes(engine->comunityCardsList));
        for (const std::string seat : {"SOUTH", "WEST", "NORTH", "EAST"}) {
            EXPECT_EQ(idsOf(table.getCaptureList(seat)),
                      zt::SeatedCards::codes(engine->capturedCards.at(seat)))
                << seat;
            EXPECT_EQ(static_cast<int>(table.getHandList(seat).size()), engine->hands.at(seat)->getLenght())
                << seat;
        }
        EXPECT_EQ(static_cast<int>(table.deckList.size()), engine->deck->getLenght());
        // The other hands show clear of the table's corner buttons; the looks icon stands apart from the
        // rest.
        EXPECT_EQ(zt::test::buttonMeetingLooksIcon(table), "");
        for (const std::string seat : {"WEST", "NORTH", "EAST"})
            for (const auto& card : table.getHandList(seat))
                EXPECT_EQ(zt::test::cornerButtonOver(host, table, *card), "")
                    << seat << "'s card lies under it";
    }
};

TEST_F(RoubamonteRoadTest, ATrainingMatchIsPlayedByTapsFromTheGameChoiceToTheEndScreen) {
    RoubamonteGameScreen* table = nullptr;
    // The edition's list of games online leaves Rouba-Monte out; here it names it.
    const std::string games = "roubamonte," + zt::ResourceBundle::getConf("unlocked_games");
    zt::ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"unlocked_games", games}}));
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("roubamonte", "hard", table));
    auto engine = table->engine;
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->botLevel, 3);  // the chosen level is the level played
    zt::test::RoubamonteTapPlayer user;
    ASSERT_TRUE(playToTheEndScreen(*table, user))
        << "plays " << user.plays << " engine turn " << engine->currentPlayer << " shown "
        << table->currentPlayerPosition << " hand " << table->southHandList.size();
    EXPECT_TRUE(engine->matchEnded);
    EXPECT_EQ(user.plays, 12) << "the user plays four cards in each of the three deals";
    EXPECT_GT(user.captures + user.steals, 0);
    // The table was cleared for the end screen.
    EXPECT_TRUE(table->southHandList.empty());
    EXPECT_TRUE(table->comunityCardsList.empty());
    // The end screen's buttons lead back to the table, where the next match's level dialog shows.
    ASSERT_TRUE(tapThroughEndScreen(*table));
}

TEST_F(RoubamonteRoadTest, ATrainingMatchLeftMidDealGoesOnWhereItWasWhenTheUserComesBack) {
    RoubamonteGameScreen* table = nullptr;
    const std::string games = "roubamonte," + zt::ResourceBundle::getConf("unlocked_games");
    zt::ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"unlocked_games", games}}));
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("roubamonte", "medium", table));
    zt::test::RoubamonteTapPlayer user;
    for (int step = 0; step < 3000 && user.plays < 2; ++step) {
        advance(100);
        if (user.act(*table, host)) advance(300);
    }
    ASSERT_EQ(user.plays, 2);
    ASSERT_TRUE(runUntil([&] { return zt::test::RoubamonteTapPlayer::myTurnShown(*table); }, 20000));
    run(1000);
    const auto hand = idsOf(table->southHandList);
    const auto onTable = idsOf(table->comunityCardsList);
    const auto pile = idsOf(table->southCaptureList);
    const auto westPile = idsOf(table->westCaptureList);
    const size_t deck = table->deckList.size();
    const std::string west = table->getNick("WEST");
    ASSERT_FALSE(hand.empty());

    // The user leaves the table: the match is saved, the room choice shows.
    table->onExit();
    ASSERT_TRUE(runUntil([&] { return active() && active()->is(zt::ScreenKind::RoomChoice); }, 10000));
    EXPECT_TRUE(zt::SaveGame::hasGameSaved("ROUBAMONTE"));

    // Back in: the training room offers the saved match, which the user takes up.
    auto* rooms = dynamic_cast<zt::RoomChoiceScreen*>(active());
    ASSERT_TRUE(rooms && rooms->content);
    ASSERT_TRUE(runUntil([&] { return !rooms->drawnRooms.empty(); }, 3000));
    RoubamonteGameScreen* again = nullptr;
    ASSERT_NO_FATAL_FAILURE(takeUpTheSavedMatch(*rooms, again));
    run(1000);
    // The same match: the same players, cards and piles, the chosen level kept, no level asked again.
    EXPECT_EQ(again->getNick("WEST"), west);
    EXPECT_EQ(idsOf(again->southHandList), hand);
    EXPECT_EQ(idsOf(again->comunityCardsList), onTable);
    EXPECT_EQ(idsOf(again->southCaptureList), pile);
    EXPECT_EQ(idsOf(again->westCaptureList), westPile);
    EXPECT_EQ(again->deckList.size(), deck);
    ASSERT_TRUE(again->engine);
    EXPECT_EQ(again->engine->botLevel, 2);
    EXPECT_FALSE(again->guiLayer->getChildByName("BotDificultyDialog"));
    checkTheTable(*again);
    // And it plays on by taps.
    const int before = user.plays;
    for (int step = 0; step < 3000 && user.plays == before; ++step) {
        advance(100);
        if (user.act(*again, host)) advance(300);
    }
    EXPECT_EQ(user.plays, before + 1);
}

/// A match saved before its last play: the user holds the last card, the deck and the table are empty,
/// and the piles hold the rest of the deck, `piles` cards a seat in the order "SOUTH", "WEST", "NORTH",
/// "EAST".
zt::RoubamonteSystemPtr lastPlayOfAMatch(const std::vector<int>& piles) {
    auto engine = std::make_shared<zt::RoubamonteSystem>();
    engine->positions = {"SOUTH", "WEST", "NORTH", "EAST"};
    engine->hands = zt::SeatedCards::emptySeats(engine->positions);
    engine->capturedCards = zt::SeatedCards::emptySeats(engine->positions);
    engine->deck = zt::SysCardFactory::createSysContainer(0);
    engine->comunityCardsList = zt::SysCardFactory::createSysContainer(0);
    auto all = zt::SysCardFactory::createSysContainer(0);
    all->createDeck(true, true, true, true, true, true, true, true, true, true, true, true, true, false, "a");
    auto cards = zt::SeatedCards::list(all);
    engine->hands["SOUTH"]->addCard(cards.back());
    cards.pop_back();
    size_t next = 0;
    for (size_t seat = 0; seat < piles.size(); ++seat)
        for (int i = 0; i < piles[seat] && next < cards.size(); ++i)
            engine->capturedCards[engine->positions[seat]]->addCard(cards[next++]);
    engine->currentPlayerIndex = 0;
    engine->currentPlayer = "SOUTH";
    engine->botLevel = 1;
    engine->botsToUse = {{"WEST", 0}, {"NORTH", 1}, {"EAST", 2}};
    return engine;
}

TEST_F(RoubamonteRoadTest, ATieForTheMostCardsIsTheUsersWinAndTheEndScreenShowsADraw) {
    const std::string games = "roubamonte," + zt::ResourceBundle::getConf("unlocked_games");
    zt::ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"unlocked_games", games}}));
    zt::RoomChoiceScreen* rooms = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoRooms("roubamonte", rooms));
    zt::Register::getInstance().setValue("i_won_last_match", false);
    // SOUTH and NORTH hold 20 cards each, WEST 6 and EAST 5; the user's last card goes on the table.
    zt::SaveGame::saveSystem(pf::Value(lastPlayOfAMatch({20, 6, 20, 5})), "ROUBAMONTE");
    ASSERT_TRUE(zt::SaveGame::hasGameSaved("ROUBAMONTE"));
    RoubamonteGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(takeUpTheSavedMatch(*rooms, table));
    ASSERT_EQ(table->southHandList.size(), 1u);
    ASSERT_EQ(table->southCaptureList.size(), 20u);
    // The user lays the last card on the bare table.
    ASSERT_TRUE(host.tapObject(*table->southHandList.front()));
    ASSERT_TRUE(host.tapObject(*table->getObj("community_cards_position")));
    ASSERT_TRUE(runUntil([&] { return table->matchEnd().finalScreen != nullptr; }, 20000));
    run(3000);
    auto end = std::dynamic_pointer_cast<zt::GameFinalScreen>(table->matchEnd().finalScreen);
    ASSERT_TRUE(end && end->panel);
    // The engine tells the table the user won; the end screen shows the draw of 20 against 20.
    EXPECT_TRUE(zt::Register::getInstance().getBoolean("i_won_last_match"));
    EXPECT_TRUE(shownOnStage(end->panel->getChildByName("you_draw")));
    EXPECT_FALSE(end->panel->getChildByName("you_win"));
    EXPECT_FALSE(end->panel->getChildByName("you_lose"));
    EXPECT_EQ(table->engine->capturedCards.at("SOUTH")->getLenght(), 20);
    EXPECT_EQ(table->engine->capturedCards.at("NORTH")->getLenght(), 20);
    for (const auto& line : errorLines()) ADD_FAILURE() << line;
}

}  // namespace
