// The Parchís and Ludo training tables' marks are promises: for the piece the user taps after a roll,
// a marked destination is a move the referee takes, every move it takes is marked (but behind the
// user's own pair, which the board counts as a barrier), and a tap on the mark makes the move; checked over
// games of both boards the user plays by taps against the bots.
#include <gtest/gtest.h>

#include <map>

#include "../../graphics/table/TableFixture.h"
#include "../../sound/HeardSounds.h"
#include "parchis/ParchisGameScreen.h"
#include "parchis/system/ParchisSystem.h"
#include "platform/display/TextField.h"
#include "savegame/SaveGame.h"
#include "sound/GameSoundsFiles.h"
#include "support/AppTrainingTable.h"
#include "support/TapWhereHit.h"

using namespace zt;

namespace {

class ParchisMarksTest : public zt::test::TableTest {
  protected:
    ParchisMarksTest() { zt::test::signIn(); }
    ~ParchisMarksTest() override {
        if (table && table->parentScreen()) table->close(false);
        LobbySelection::selectedGameType.reset();
        GameFactory::currentGame.reset();
    }
    void run(int ms) {
        for (int t = 0; t < ms; t += 50) {
            ml.advance(50);
            ml.loop.pumpIo(0);
        }
    }
    static bool shownOnStage(const pf::DisplayObjectPtr& o) {
        if (!o || !o->stage()) return false;
        for (const pf::DisplayObject* p = o.get(); p; p = p->parent())
            if (!p->visible() || p->alpha() <= 0) return false;
        return true;
    }
    bool idle() const { return table->animTimeline->empty(); }
    /// The destination mark of the selected piece (not the red one of a barrier), as the board shows it.
    pf::DisplayObjectPtr destinationMark() const {
        for (const char* name : {"selecao_casa_h", "selecao_casa_v"})
            if (auto m = table->getObj(name); shownOnStage(m)) return m;
        return nullptr;
    }
    /// The referee takes the user's piece (a copy of it judges, the game itself goes on untouched).
    bool accepts(const std::string& pieceId) const {
        auto& r = *table->engine;
        const auto piece = ParchisBoard::parsePiece(pieceId);
        if (!piece) return false;
        const auto dest = r.destination(0, piece->second, r.currentDiceRoll);
        if (!dest) return false;
        ParchisSystem::registerSaveClasses();
        auto copy =
            SaveGame::decodeSystem(
                SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(table->engine))))
                .recordAs<ParchisSystem>();
        return copy && copy->requestMove(pieceId, std::to_string(*dest));
    }
    bool userToMove() const {
        return table->isMyTurn() && table->engine->waitingForMove() &&
               table->engine->currentPlayerIndex == 0 && !table->canRoll;
    }
    void openTraining(const std::string& gameType, uint32_t seed) {
        table = zt::test::openAppTrainingTable<ParchisGameScreen>(*root, gameType);
        ASSERT_TRUE(table && table->engine);
        // The board and the shared parts (the menu among them) lie or stand up together.
        ASSERT_EQ(table->isLandscape(), Screen::isLandscape());
        // The game's dice from the seed.
        auto facts = ParchisFacts::fromApp();
        facts.systemRandom = [seed] { return (seed % 1000) / 1000.0; };
        table->engine->setFacts(facts);
        run(1500);
        auto dialog = table->guiLayer->getChildByName("BotDificultyDialog");
        ASSERT_TRUE(dialog);
        zt::test::playTrainingLevel(dialog, "easy");
        run(1000);
    }

    /// Lays the board out, each listed piece (player, piece) on its tile and every other one at home,
    /// and has the user throw `roll` with the go button; then waits for the user's move.
    void rollOn(const std::map<std::pair<int, int>, int>& tiles, int roll) {
        ASSERT_NO_FATAL_FAILURE(throwOn(tiles, roll));
        for (int t = 0; t < 100 && !(userToMove() && idle()); ++t) run(100);
        ASSERT_TRUE(userToMove());
        ASSERT_EQ(table->currentRoll, roll);
    }
    /// The same board and throw, without waiting for what the roll leads to.
    void throwOn(const std::map<std::pair<int, int>, int>& tiles, int roll) {
        for (int t = 0; t < 300 && !(table->isMyTurn() && table->canRoll && idle()); ++t) run(100);
        auto& r = *table->engine;
        for (auto& l : r.boardTiles) l.clear();
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < 4; ++i) {
                const auto at = tiles.find({p, i});
                const int t = at == tiles.end() ? 0 : at->second;
                r.pieceTiles(p)[static_cast<size_t>(i)] = t;
                if (t) r.boardTiles[static_cast<size_t>(t)].push_back(ParchisBoard::pieceId(p, i));
            }
        r.currentPlayerIndex = 0;
        r.mustRoll = true;
        r.dice6count = 0;
        r.cheatDices = {roll};
        ASSERT_TRUE(r.refresh());
        for (int t = 0; t < 300 && !(table->isMyTurn() && table->canRoll && idle()); ++t) run(100);
        ASSERT_TRUE(zt::test::tapWhereHit(host, table->botaoGo));
    }

    std::shared_ptr<ParchisGameScreen> table;
};

// With a 5 and a piece at home the piece must come out while the start tile has room: the piece
// suggested is one at home, and the pieces already out get no mark.
TEST_F(ParchisMarksTest, AFiveWithAPieceAtHomeMarksOnlyTheWayOut) {
    connect();
    ASSERT_NO_FATAL_FAILURE(openTraining("PARCHIS", 33));
    const ParchisBoard& b = table->engine->board();
    ASSERT_NO_FATAL_FAILURE(rollOn({{{0, 0}, b.path(0)[3]},
                                    {{0, 1}, b.path(0)[12]},
                                    {{1, 0}, b.path(1)[20]},
                                    {{2, 0}, b.path(2)[20]},
                                    {{3, 0}, b.path(3)[20]}},
                                   5));
    ASSERT_TRUE(table->selectedPiece);
    EXPECT_LT(table->getTileOfPiece("P" + table->selectedPiece->name().substr(6)), 0);  // a piece at home
    EXPECT_TRUE(destinationMark());
    for (const char* out : {"peca_p11", "peca_p12"}) {
        ASSERT_TRUE(zt::test::tapWhereHit(host, table->getObj(out))) << out;
        run(100);
        EXPECT_FALSE(destinationMark()) << out;
    }
}

// A five whose only way out is onto a full start tile (the user's piece and another player's) is no
// move: the referee passes the turn, and the board neither suggests the piece at home nor opens the go
// button for it; the small dice goes and the duck sounds.
TEST_F(ParchisMarksTest, AFiveOntoAFullStartTileWithNothingElseToMoveSoundsTheDuck) {
    zt::test::HeardSounds heard;
    // The dice and pieces sound too: one missing would mute the others for a second.
    heard.download({GameSoundsFiles::DUCK_SFX, GameSoundsFiles::DICE_SOUND_1_SFX,
                    GameSoundsFiles::DICE_SOUND_2_SFX, GameSoundsFiles::DICE_SOUND_3_SFX,
                    GameSoundsFiles::DICE_SOUND_4_SFX, GameSoundsFiles::PARCHIS_PIECE_1_SFX,
                    GameSoundsFiles::PARCHIS_PIECE_2_SFX, GameSoundsFiles::PARCHIS_PIECE_3_SFX,
                    GameSoundsFiles::PARCHIS_PIECE_4_SFX, GameSoundsFiles::PARCHIS_PIECE_5_SFX});
    connect();
    ASSERT_NO_FATAL_FAILURE(openTraining("PARCHIS", 33));
    const ParchisBoard& b = table->engine->board();
    // The user's second piece and the next seat's share the start tile; the piece out is held by a pair
    // of the third seat three tiles on.
    ASSERT_NO_FATAL_FAILURE(throwOn(
        {{{0, 1}, b.startTile(0)}, {{1, 2}, b.startTile(0)}, {{2, 0}, b.path(0)[3]}, {{2, 1}, b.path(0)[3]}},
        5));
    // The roll's whole show, and the seats after it start theirs.
    bool offered = false, passed = false;
    for (int t = 0; t < 60; ++t) {
        run(50);
        heard.endAll();
        offered = offered || table->botaoGo->currentLabel() == "go_up" || table->selectedPiece;
        passed = passed || table->engine->currentPlayerIndex != 0;
    }
    EXPECT_TRUE(passed) << "the referee passed the turn";
    EXPECT_FALSE(offered) << "a way out the referee does not take was offered";
    EXPECT_EQ(heard.count(GameSoundsFiles::DUCK_SFX), 1);
}

// With a five and the user's own pair on the start tile no piece comes out (the referee refuses it):
// the board suggests a piece out that the five carries, and its move is taken.
TEST_F(ParchisMarksTest, AFiveOntoTheUsersOwnPairOnTheStartTileSuggestsAPieceOut) {
    connect();
    ASSERT_NO_FATAL_FAILURE(openTraining("PARCHIS", 33));
    const ParchisBoard& b = table->engine->board();
    ASSERT_NO_FATAL_FAILURE(rollOn({{{0, 1}, b.startTile(0)},
                                    {{0, 2}, b.startTile(0)},
                                    {{0, 3}, b.path(0)[20]},
                                    {{1, 0}, b.path(1)[20]}},
                                   5));
    for (int t = 0; t < 20 && !table->selectedPiece; ++t) run(100);
    ASSERT_TRUE(table->selectedPiece);
    const std::string id = "P" + table->selectedPiece->name().substr(6);
    EXPECT_GT(table->getTileOfPiece(id), 0) << "a piece out is suggested";
    EXPECT_TRUE(accepts(id));
    EXPECT_TRUE(destinationMark());
    EXPECT_EQ(table->botaoGo->currentLabel(), "go_up");
    const auto before = table->engine->boardStatus()->join(",");
    ASSERT_TRUE(zt::test::tapWhereHit(host, table->botaoGo));
    run(300);
    EXPECT_NE(table->engine->boardStatus()->join(","), before) << "the go button made the suggested move";
}

// A capture's bonus move is suggested while the board is laid out again: its mark, on a tile where
// another of the user's pieces stands, is drawn over that piece, and a tap on it makes the move.
TEST_F(ParchisMarksTest, TheBonusMovesMarkOverAnotherPieceTakesTheTap) {
    connect();
    ASSERT_NO_FATAL_FAILURE(openTraining("PARCHIS", 33));
    auto& r = *table->engine;
    const auto& path = r.board().path(0);
    // A 4 takes the first piece onto the next seat's piece; the 20 then carries the second piece onto
    // the third, which is too near its goal to use it.
    ASSERT_NO_FATAL_FAILURE(
        rollOn({{{0, 0}, path[2]}, {{0, 1}, path[35]}, {{0, 2}, path[55]}, {{1, 0}, path[6]}}, 4));
    ASSERT_TRUE(zt::test::tapWhereHit(host, table->botaoGo));
    for (int t = 0; t < 100 && !(userToMove() && idle() && table->currentRoll == 20); ++t) run(100);
    ASSERT_EQ(table->currentRoll, 20);
    ASSERT_TRUE(userToMove());
    ASSERT_EQ(table->selectedPiece ? table->selectedPiece->name() : "", "peca_p12");
    auto mark = destinationMark();
    auto under = table->getObj("peca_p13");
    ASSERT_TRUE(mark && shownOnStage(under));
    const pf::Rectangle m = mark->getBounds(mark->root());
    ASSERT_TRUE(m.intersects(under->getBounds(under->root())));
    const double x = m.x + m.width / 2, y = m.y + m.height / 2;
    bool onMark = false;
    for (auto* hit = host.stage().input().hitTarget(x, y); hit; hit = hit->parent())
        onMark = onMark || hit == mark.get();
    EXPECT_TRUE(onMark) << "the piece is drawn over the mark";
    host.tap(x, y);
    run(300);
    EXPECT_EQ(r.pieceTiles(0)[1], path[55]) << "the tap on the mark made the move";
    EXPECT_TRUE(shownOnStage(under));
}

TEST_F(ParchisMarksTest, OverSelfPlayedGamesTheMarkedDestinationIsTheRefereesMove) {
    connect();
    int choices = 0, refusedPieces = 0;
    for (const auto& [gameType, seed] : {std::pair{"PARCHIS", 31u}, std::pair{"LUDO", 32u}}) {
        ASSERT_NO_FATAL_FAILURE(openTraining(gameType, seed));
        uint32_t draw = seed;
        for (int step = 0; step < 5000 && choices < 35 * static_cast<int>(seed - 30); ++step) {
            run(100);
            if (table->engine->over()) break;
            if (!idle() || !table->isMyTurn()) continue;
            if (table->canRoll) {
                if (table->botaoGo && table->botaoGo->currentLabel() == "dice_up")
                    zt::test::tapWhereHit(host, table->botaoGo);
                continue;
            }
            if (!userToMove()) continue;
            ++choices;
            std::vector<pf::MovieClipPtr> movable;
            for (int n = 1; n <= 4; ++n) {
                auto piece = table->getObjAs<pf::MovieClip>("peca_p1" + std::to_string(n));
                if (!zt::test::tapWhereHit(host, piece)) continue;
                run(100);
                ASSERT_TRUE(table->selectedPiece);
                const std::string id = table->selectedPiece->name().substr(6);  // "peca_p11" → "11"
                const bool marked = destinationMark() != nullptr;
                const bool taken = accepts("P" + id);
                // A marked move is one the referee takes, and every move it takes is marked, but for
                // the user's own pair, which the board counts as a barrier where the referee lets the
                // pieces behind it pass.
                const int barrier = table->barrierOnTile;
                const bool ownPairInTheWay = barrier > 0 && table->piecesOnTiles.pairOfOnePlayer(barrier) &&
                                             table->piecesOnTiles.at(barrier)[0].rfind("P1", 0) == 0;
                EXPECT_TRUE(!marked || taken)
                    << gameType << " piece P" << id << " marked but refused, roll " << table->currentRoll;
                EXPECT_TRUE(marked || !taken || ownPairInTheWay)
                    << gameType << " piece P" << id << " on " << table->getTileOfPiece("P" + id) << " roll "
                    << table->currentRoll << " at choice " << choices << " board "
                    << table->engine->boardStatus()->join(",") << " barrier " << table->barrierOnTile;
                if (marked && taken) movable.push_back(piece);
                if (!taken) ++refusedPieces;
            }
            if (movable.empty()) continue;  // the referee tells that nothing moves
            draw = draw * 1103515245u + 12345u;
            // The drawn piece, or the next one a tap reaches: another piece's mark may cover it, and
            // the selection's arrow stands over the selected one, which needs no tap.
            pf::MovieClipPtr chosen;
            for (size_t k = 0; k < movable.size() && !chosen; ++k) {
                auto candidate = movable[((draw >> 8) + k) % movable.size()];
                if (table->selectedPiece != candidate) zt::test::tapWhereHit(host, candidate);
                run(100);
                if (table->selectedPiece == candidate) chosen = candidate;
            }
            ASSERT_TRUE(chosen);
            const auto before = table->engine->boardStatus()->join(",");
            const int player = table->engine->currentPlayerIndex;
            const int roll = table->engine->currentDiceRoll;
            auto mark = destinationMark();
            ASSERT_TRUE(mark);
            // Where a control of the table covers the mark (the menu button over the top row of the
            // lying board) the user confirms with the go button instead.
            if (!zt::test::tapWhereHit(host, mark)) {
                ASSERT_TRUE(zt::test::tapWhereHit(host, table->botaoGo));
            }
            run(300);
            EXPECT_TRUE(table->engine->boardStatus()->join(",") != before ||
                        table->engine->currentPlayerIndex != player || table->engine->currentDiceRoll != roll)
                << "the marked move of " << chosen->name() << " was not made";
        }
        table->close(false);
        table.reset();
        run(100);
    }
    EXPECT_GE(choices, 60);
    EXPECT_GT(refusedPieces, 0);
}

}  // namespace
