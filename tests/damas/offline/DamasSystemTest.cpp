// The offline checkers controller through the calls of the table protocol, on a manual clock,
// against a recording table: the set-up and the colour swap of the next game, the user's steps and
// refusals, multiple captures on both sides (the bot's shown step by step), crowning in the middle
// of a capture, the end reports (a win and the 40-step draw), the saved game and its search depth,
// and a bot's answer that comes after its turn or its table has gone.
#include <gtest/gtest.h>

#include <memory>

#include "CheckersPositions.h"
#include "damas/system/DamasSystem.h"
#include "savegame/SaveGame.h"
#include "support/BotDrawTable.h"
#include "support/ManualSystemTimers.h"
#include "support/RecordingTable.h"

namespace zt {
namespace {

using damas::Checkers;
using test::BotDrawTable;
using test::checkersPosition;
using test::ManualSystemTimers;
using test::RecordingTable;

DamasFacts damasFacts(const std::string& alias = "ana") {
    DamasFacts f;
    f.userAlias = [alias] { return alias; };
    return f;
}

// A training table with the controller behind it, the bot searching at once and by depth only.
struct DamasTable {
    explicit DamasTable(DamasFacts facts = damasFacts())
        : table(std::make_shared<BotDrawTable>()),
          timers(std::make_shared<ManualSystemTimers>()),
          system(std::make_shared<DamasSystem>(table, timers, facts)) {
        // The table's training set-up: it waits for the level to be chosen.
        facts.chooseBotLevel = [this](std::function<void(int)> done) { levelDialog = std::move(done); };
        system->setFacts(std::move(facts));
        system->setUntimedSearch(true);
    }
    void chooseLevel(int level) {
        ASSERT_TRUE(levelDialog);
        auto done = std::move(levelDialog);
        levelDialog = nullptr;
        done(level);
    }

    pf::Value send(const std::string& method, pf::List args = {}) {
        return system->methodTable().invoke(*system, method, args);
    }
    void start(int level = 1) {
        send("onBeginConfirmation", {pf::Value(true), pf::Value(true)});
        chooseLevel(level);
    }
    bool play(int from, int to) {
        send("onPieceSelection", {pf::Value(std::to_string(from)), pf::Value(1), pf::Value(false)});
        return send("onPlay", {pf::Value("s" + std::to_string(to))}).toBoolean();
    }
    bool jump(int to) { return send("onPlay", {pf::Value("s" + std::to_string(to))}).toBoolean(); }
    void place(int toMove, const std::vector<test::Placed>& pieces) {
        system->game = std::make_shared<Checkers>(checkersPosition(toMove, pieces));
    }
    std::vector<std::string> since(size_t from, const std::vector<std::string>& only = {}) const {
        std::vector<std::string> out;
        for (size_t i = from; i < table->calls.size(); ++i) {
            const auto& c = table->calls[i];
            if (only.empty() || std::find(only.begin(), only.end(), c.method) != only.end())
                out.push_back(c.text());
        }
        return out;
    }

    std::function<void(int)> levelDialog;
    std::shared_ptr<BotDrawTable> table;
    std::shared_ptr<ManualSystemTimers> timers;
    std::shared_ptr<DamasSystem> system;
};

const std::vector<std::string> MOVES = {"movePieceTo", "capturePiece", "crownPiece", "setCurrentPlayer"};

TEST(DamasSystem, SetUpSeatsBothPlayersAndTheLevelGivesTheDepth) {
    DamasTable t;
    t.send("onBeginConfirmation", {pf::Value(true), pf::Value(true)});
    // The first game's set-up asks for the level itself: the table hears nothing before the choice.
    EXPECT_TRUE(t.since(0).empty());
    t.chooseLevel(3);
    EXPECT_EQ(t.system->searchDepth, 4);  // the hard level searches four steps, not three
    // The bot the table drew for "NORTH" takes the seat; the draw is kept for all three seats.
    EXPECT_EQ(t.since(0),
              (std::vector<std::string>{"enterPlayer(SOUTH,ana,)", "getMapByPositionOfOfflineBotsIndex()",
                                        "enterPlayer(NORTH,bot-8," + DamasFacts().botPicture(8) + ")",
                                        "setCurrentPlayer(SOUTH)", "setColor(true)"}));
    EXPECT_EQ(t.system->botsToUse, (std::map<std::string, int>{{"EAST", 2}, {"NORTH", 8}, {"WEST", 0}}));
    // The next game draws again.
    t.send("onEndGame");
    t.table->northBot = 3;
    t.send("onFillWithBots", {pf::Value(3)});
    EXPECT_EQ(t.system->nickPerPosition["NORTH"], "bot-3");
    for (int level : {1, 2, 3}) EXPECT_EQ(DamasSystem::depthOfLevel(level), level == 3 ? 4 : level);
    t.send("onFillWithBots", {pf::Value(9)});
    EXPECT_EQ(t.system->searchDepth, 4);  // an unknown level leaves the depth
}

TEST(DamasSystem, AStepOfTheUserThenTheBotsAnswerASecondLater) {
    DamasTable t;
    t.start();
    const size_t mark = t.table->calls.size();
    ASSERT_TRUE(t.play(9, 13));
    EXPECT_EQ(t.since(mark), (std::vector<std::string>{"movePieceTo(13,9)", "setCurrentPlayer(NORTH)"}));
    EXPECT_EQ(t.system->movesStringList, "5,5,4,4;");
    t.timers->advance(DamasSystem::BOT_TURN_DELAY_MS + DamasSystem::BOT_SHOW_DELAY_MS - 1);
    EXPECT_EQ(t.table->count("movePieceTo"), 1u);
    t.timers->advance(1);
    EXPECT_EQ(
        t.since(mark + 2, {"selectPiece", "movePieceTo", "setCurrentPlayer", "showCaptureMoves2"}),
        (std::vector<std::string>{"selectPiece(11,true,true)", "movePieceTo(16,20)", "selectPiece(15,false)",
                                  "setCurrentPlayer(SOUTH)", t.table->last("showCaptureMoves2").text()}));
    EXPECT_EQ(t.system->movesStringList, "5,5,4,4;2,6,3,7;");
}

TEST(DamasSystem, RefusedStepsChangeNothing) {
    DamasTable t;
    t.start();
    struct Case {
        const char* from;
        const char* to;
        const char* answer;
    };
    const std::vector<Case> cases = {
        {"9", "s17", "onInvalidMove(true)"},   // two rows at once without a capture
        {"9", "s8", "onInvalidMove(true)"},    // backwards
        {"20", "s16", "onInvalidMove(true)"},  // the bot's piece
        {"9", "sX", "onInvalidMove(true)"},    // not a square
        {"9", "s99", "onInvalidMove(true)"},   // off the board
        {"9", "13", "onInvalidMove(true)"},    // without its prefix
        {"x", "s13",
         "onInvalidMove(true)"},  // the selection is kept from before: 9 -> 13 is fine, so select 22
    };
    for (size_t i = 0; i + 1 < cases.size(); ++i) {
        const size_t mark = t.table->calls.size();
        t.send("onPieceSelection", {pf::Value(cases[i].from)});
        EXPECT_FALSE(t.send("onPlay", {pf::Value(cases[i].to)}).toBoolean()) << i;
        EXPECT_EQ(t.since(mark), (std::vector<std::string>{cases[i].answer})) << i;
    }
    EXPECT_EQ(t.system->movesStringList, "");
    EXPECT_EQ(t.system->game->getPiecesPositionRefresh(true, false).size(), 12u);
    // Out of turn.
    ASSERT_TRUE(t.play(9, 13));
    const size_t mark = t.table->calls.size();
    EXPECT_FALSE(t.play(13, 17));
    EXPECT_EQ(t.since(mark), (std::vector<std::string>{"errorMessage(notyourturn)"}));
}

TEST(DamasSystem, AUsersMultipleCaptureKeepsTheTurnAndGoesOnFromWhereItLanded) {
    DamasTable t;
    t.start();
    t.place(1, {{5, 5, 1}, {4, 6, 2}, {2, 6, 2}, {0, 0, 2}});
    const size_t mark = t.table->calls.size();
    ASSERT_TRUE(t.play(9, 16));
    EXPECT_EQ(t.since(mark, MOVES), (std::vector<std::string>{"capturePiece(16,9,12)"}));
    EXPECT_EQ(t.table->count("showCaptureMoves2"), 1u);
    EXPECT_EQ(t.system->lastPosition, 16);
    ASSERT_TRUE(t.jump(25));
    EXPECT_EQ(t.since(mark, MOVES),
              (std::vector<std::string>{"capturePiece(16,9,12)", "capturePiece(25,16,20)",
                                        "setCurrentPlayer(NORTH)"}));
}

TEST(DamasSystem, AManCrownedInTheMiddleOfACaptureGoesOnAsAKingAndWins) {
    DamasTable t;
    t.start();
    t.place(1, {{2, 2, 1}, {1, 3, 2}, {2, 6, 2}, {7, 7, 2}});
    const size_t mark = t.table->calls.size();
    ASSERT_TRUE(t.play(22, 29));
    ASSERT_TRUE(t.jump(16));
    // The bot's last man cannot step: the user has won.
    EXPECT_EQ(t.since(mark, {"capturePiece", "crownPiece", "iWon", "iLost", "setCurrentPlayer"}),
              (std::vector<std::string>{"capturePiece(29,22,26)", "crownPiece(29)", "capturePiece(16,29,20)",
                                        "crownPiece(16)", "iWon()"}));
    t.timers->advance(DamasSystem::END_REPORT_DELAY_MS);
    EXPECT_EQ(t.since(mark, {"endMatch", "endGame"}),
              (std::vector<std::string>{"endMatch()", t.table->last("endGame").text()}));
    const auto record = t.table->last("endGame").args.at(0).map();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->get("winner").toText(), "ana");
    EXPECT_EQ(record->get("END_TYPE").toText(), "MATE");
    EXPECT_EQ(t.system->movesStringList, "");
}

TEST(DamasSystem, TheBotsMultipleCaptureArrivesStepByStep) {
    DamasTable t;
    t.start(2);
    t.place(1, {{4, 4, 1}, {6, 2, 1}, {7, 7, 1}, {3, 5, 2}, {2, 6, 2}});
    ASSERT_TRUE(t.play(0, 4));
    const size_t mark = t.table->calls.size();
    t.timers->advance(DamasSystem::BOT_TURN_DELAY_MS + DamasSystem::BOT_SHOW_DELAY_MS);
    EXPECT_EQ(t.since(mark, MOVES), (std::vector<std::string>{"capturePiece(10,17,13)"}));
    t.timers->advance(DamasSystem::BOT_SHOW_DELAY_MS);
    EXPECT_EQ(t.since(mark, MOVES),
              (std::vector<std::string>{"capturePiece(10,17,13)", "capturePiece(3,10,6)", "crownPiece(3)",
                                        "setCurrentPlayer(SOUTH)"}));
}

TEST(DamasSystem, FortyStepsWithoutACaptureAreADraw) {
    DamasTable t;
    t.start();
    t.place(1, {{7, 1, 1, true}, {0, 6, 2, true}});
    t.system->game->numPlaysWithoutJump = 39;
    ASSERT_TRUE(t.play(3, 7));
    EXPECT_EQ(t.table->last("iLost").text(), "iLost(false)");
    t.timers->advance(DamasSystem::END_REPORT_DELAY_MS);
    const auto record = t.table->last("endGame").args.at(0).map();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->get("END_TYPE").toText(), "DRAW");
    EXPECT_EQ(record->get("winner").toText(), "");
}

TEST(DamasSystem, AUserNamedLikeABotStillWinsAsHimself) {
    DamasTable t(damasFacts("robot77"));
    t.start();
    t.place(1, {{2, 2, 1}, {1, 3, 2}, {2, 6, 2}, {7, 7, 2}});
    ASSERT_TRUE(t.play(22, 29));
    ASSERT_TRUE(t.jump(16));
    EXPECT_EQ(t.table->count("iWon"), 1u);
    t.timers->advance(DamasSystem::END_REPORT_DELAY_MS);
    EXPECT_EQ(t.table->last("endGame").args.at(0).map()->get("winner").toText(), "robot77");
}

TEST(DamasSystem, TheNextGameSwapsTheColoursAndTheBotOpensWithWhite) {
    DamasTable t;
    t.start();
    t.send("onEndGame");
    EXPECT_EQ(t.table->last("drawBotsButton").text(), "drawBotsButton()");
    const size_t mark = t.table->calls.size();
    t.send("onFillWithBots", {pf::Value(1)});
    EXPECT_FALSE(t.system->myPlayerIsWhite);
    EXPECT_EQ(t.since(mark, {"setCurrentPlayer", "setColor"}),
              (std::vector<std::string>{"setCurrentPlayer(NORTH)", "setColor(false)"}));
    t.timers->advance(DamasSystem::BOT_SHOW_DELAY_MS);
    EXPECT_EQ(t.since(mark, MOVES), (std::vector<std::string>{"setCurrentPlayer(NORTH)", "movePieceTo(16,20)",
                                                              "setCurrentPlayer(SOUTH)"}));
    // The user plays black from his own side: his men still start on 0 to 11.
    ASSERT_TRUE(t.play(9, 13));
}

TEST(DamasSystem, TheBotAlwaysDeclinesADraw) {
    DamasTable t;
    t.start();
    t.send("offerDraw");
    EXPECT_EQ(t.table->last("errorMessage").text(), "errorMessage(drawRejected)");
}

TEST(DamasSystem, ASavedGameComesBackWithItsPiecesKingsTurnAndDepth) {
    DamasTable t;
    t.start(3);
    t.place(1, {{5, 5, 1}, {7, 1, 1, true}, {2, 2, 2}, {0, 0, 2, true}});
    ASSERT_TRUE(t.play(9, 13));  // the bot's turn: saved while it waits
    DamasSystem::registerSaveClasses();
    const std::string saved =
        SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(t.system)));

    std::vector<pf::List> requests;
    DamasFacts facts = damasFacts();
    facts.search = [&](const std::string& fn, const pf::List& args, WorkerSearch::Done done,
                       WorkerSearch::Failed failed) {
        requests.push_back(args);
        WorkerSearch::runHere(damas::CheckersBot::WORKER_CLASS, {{"think", &damas::CheckersBot::think}}, fn,
                              args, done, failed);
    };
    DamasTable back(facts);
    auto restored = SaveGame::decodeSystem(saved).recordAs<DamasSystem>();
    ASSERT_TRUE(restored);
    restored->setGui(back.table);
    restored->setTimers(back.timers);
    restored->setFacts(facts);
    ASSERT_TRUE(restored->refresh());
    EXPECT_EQ(restored->searchDepth, 4);
    // The bot drawn for the game was bot 8; the resumed seat shows the first bot picture.
    EXPECT_EQ(back.table->last("enterPlayer").text(), "enterPlayer(NORTH,bot-8," + DamasFacts().botPicture(1) + ")");
    EXPECT_EQ(back.since(0, {"setColor", "setBoardPiecesPositions", "crownPiece", "setCurrentPlayer"}),
              (std::vector<std::string>{"setColor(true)",
                                        "setBoardPiecesPositions([13,3],[31,22],[-1,-1,-1,-1,-1,-1,-1,"
                                        "-1,-1,-1],[-1,-1,-1,-1,-1,-1,-1,-1,-1,-1])",
                                        "crownPiece(31)", "crownPiece(3)", "setCurrentPlayer(NORTH)"}));
    back.timers->advance(DamasSystem::RESTORED_BOT_DELAY_MS);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].at(1).toInt(), 4);  // the game's own depth, not the app's
    back.timers->advance(DamasSystem::BOT_SHOW_DELAY_MS);
    EXPECT_EQ(back.table->last("setCurrentPlayer").text(), "setCurrentPlayer(SOUTH)");
}

TEST(DamasSystem, ADamagedSaveIsNotPlayedOn) {
    DamasTable t;
    t.start();
    t.system->game->setCell(4, 1, Checkers::PLAYER_TWO);  // a piece on a light square
    EXPECT_FALSE(t.system->refresh());
    DamasSystem empty;
    EXPECT_FALSE(empty.refresh());
}

TEST(DamasSystem, ABotAnswerAfterItsTurnOrItsTableIsDropped) {
    std::vector<WorkerSearch::Done> held;
    DamasFacts facts = damasFacts();
    facts.search = [&](const std::string&, const pf::List&, WorkerSearch::Done done, WorkerSearch::Failed) {
        held.push_back(std::move(done));
    };
    const pf::Value answer(pf::List::make({pf::Value(2), pf::Value(6), pf::Value(3), pf::Value(7)}));
    {
        DamasTable t(facts);
        t.start();
        t.send("onEndGame");
        t.send("onFillWithBots", {pf::Value(1)});  // the bot opens with white: its search is held
        ASSERT_EQ(held.size(), 1u);
        t.send("onEndGame");  // a new game before the answer
        const size_t mark = t.table->calls.size();
        held[0](answer);
        t.timers->advance(5000);
        EXPECT_EQ(t.since(mark, MOVES), std::vector<std::string>{});
        EXPECT_EQ(t.system->game->getPiecesPositionRefresh(false, false).front(), 31);
        EXPECT_EQ(t.system->movesStringList, "");
    }
    {
        DamasTable t(facts);
        t.start();
        t.send("onEndGame");
        t.send("onFillWithBots", {pf::Value(1)});
        ASSERT_EQ(held.size(), 2u);
        t.send("onPropagableAction", {pf::Value("quit"), pf::Value::null()});
        const size_t mark = t.table->calls.size();
        held[1](answer);
        t.timers->advance(5000);
        EXPECT_EQ(t.since(mark), std::vector<std::string>{});
    }
    // The controller itself has gone: its answer reaches nothing.
    held[0](answer);
}

TEST(DamasSystem, AFailedSearchStillMoves) {
    DamasFacts facts = damasFacts();
    facts.search = [](const std::string&, const pf::List&, WorkerSearch::Done, WorkerSearch::Failed failed) {
        failed("worker gone");
    };
    DamasTable t(facts);
    t.start();
    ASSERT_TRUE(t.play(9, 13));
    t.timers->advance(DamasSystem::BOT_TURN_DELAY_MS + DamasSystem::BOT_SHOW_DELAY_MS);
    EXPECT_EQ(t.table->last("setCurrentPlayer").text(), "setCurrentPlayer(SOUTH)");
    EXPECT_EQ(t.table->count("movePieceTo"), 2u);
}

}  // namespace
}  // namespace zt
