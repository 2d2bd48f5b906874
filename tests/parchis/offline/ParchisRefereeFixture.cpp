/*
 * Wires a referee to a table, timers and fixed facts, then lets tests write a position straight
 * into its state. The usual order is start, emptyBoard, put for each piece, then toMove; toRoll
 * sets up a roll instead. A piece's place is held twice, in boardTiles as lists of ids and in
 * pieceTiles as tile numbers, so the helpers change both together and expectSixteenPieces checks
 * that they agree.
 */
#include "ParchisRefereeFixture.h"

#include <algorithm>

#include "platform/value/Map.h"

namespace zt::test {

ParchisRefereeFixture::ParchisRefereeFixture(const std::string& gameType, double seedDraw, bool staffOn)
    : staff(staffOn) {
    referee->setGameType(gameType);
    referee->setGui(table);
    referee->setTimers(timers);
    ParchisFacts facts;
    facts.userAlias = [] { return std::string("me"); };
    facts.environment = [] { return std::string("dev"); };
    facts.systemRandom = [seedDraw] { return seedDraw; };
    // Reads staff through this at each call, so a later change to it takes effect, but the fixture
    // has to stay at its address while the referee uses the fact.
    facts.cheatAllowed = [this] { return staff; };
    // A message reads as its key followed by its arguments, so that both show in what is sent.
    facts.messageText = [](const std::string& key, const std::vector<std::string>& args) {
        std::string text = key;
        for (const auto& a : args) text += " " + a;
        return text;
    };
    referee->setFacts(std::move(facts));
}

pf::Value ParchisRefereeFixture::send(const std::string& method, pf::List args) {
    return referee->methodTable().invoke(*referee, method, args);
}

void ParchisRefereeFixture::start(int level) {
    referee->onFillWithBots(level);
    // Drops the messages recorded while starting, so that a test counts only what comes
    // afterwards.
    table->clear();
}

void ParchisRefereeFixture::emptyBoard() {
    for (auto& list : referee->boardTiles) list.clear();
    // 0 stands for home, and a piece at home is in no tile list.
    for (int p = 0; p < 4; ++p) referee->pieceTiles(p).assign(4, 0);
}

void ParchisRefereeFixture::put(const std::string& pieceId, int to) {
    const auto piece = ParchisBoard::parsePiece(pieceId);
    // A bad id ends only this helper: the failure is recorded and the calling test goes on.
    ASSERT_TRUE(piece) << pieceId;
    const int from = referee->tileOf(piece->first, piece->second);
    if (from) {
        auto& old = referee->boardTiles[static_cast<size_t>(from)];
        old.erase(std::remove(old.begin(), old.end(), pieceId), old.end());
    }
    referee->pieceTiles(piece->first)[static_cast<size_t>(piece->second)] = to;
    // Appends behind the pieces already there without applying any game rule, so the caller
    // decides the order on a shared tile.
    if (to) referee->boardTiles[static_cast<size_t>(to)].push_back(pieceId);
}

void ParchisRefereeFixture::toMove(int player, int value) {
    referee->currentPlayerIndex = player;
    referee->currentDiceRoll = value;
    referee->mustRoll = false;
}

void ParchisRefereeFixture::toRoll(int player) {
    referee->currentPlayerIndex = player;
    referee->mustRoll = true;
}

void ParchisRefereeFixture::runAll(int steps) {
    // The limit is tested first, so no timer runs once the steps are used up, even if one is still
    // waiting.
    while (steps-- > 0 && timers->runNext()) {
    }
}

int ParchisRefereeFixture::tile(const std::string& pieceId) const {
    const auto piece = ParchisBoard::parsePiece(pieceId);
    return piece ? referee->tileOf(piece->first, piece->second) : -1;
}

void ParchisRefereeFixture::expectSixteenPieces() const {
    const ParchisBoard& b = referee->board();
    size_t listed = 0;
    for (const auto& l : referee->boardTiles) listed += l.size();
    size_t onBoard = 0;
    for (const auto& id : ParchisBoard::allPieces()) {
        const auto piece = ParchisBoard::parsePiece(id);
        const int t = referee->tileOf(piece->first, piece->second);
        size_t seen = 0;
        for (const auto& l : referee->boardTiles)
            seen += static_cast<size_t>(std::count(l.begin(), l.end(), id));
        if (t == 0) {
            EXPECT_EQ(seen, 0u) << id << " at home is listed on a tile";
            continue;
        }
        ++onBoard;
        EXPECT_GE(b.pathIndex(piece->first, t), 0) << id << " stands off its path on " << t;
        const auto there = list(t);
        EXPECT_EQ(std::count(there.begin(), there.end(), id), 1) << id << " on " << t;
        EXPECT_EQ(seen, 1u) << id;
    }
    // Each piece away from home should be listed once, so a larger total here means that some list
    // holds an id that is not one of the sixteen.
    EXPECT_EQ(listed, onBoard);
}

std::string ParchisRefereeFixture::state() const {
    std::string s;
    // List order is part of the text, so swapping two pieces on a tile counts as a change. With
    // just P11 out on 30, the text begins "P11@30 30,0,0,0,".
    for (size_t t = 0; t < referee->boardTiles.size(); ++t)
        for (const auto& id : referee->boardTiles[t]) s += id + "@" + std::to_string(t) + " ";
    for (int p = 0; p < 4; ++p)
        for (int t : referee->pieceTiles(p)) s += std::to_string(t) + ",";
    s += " cur=" + std::to_string(referee->currentPlayerIndex) +
         " roll=" + std::to_string(referee->currentDiceRoll) + " must=" + std::to_string(referee->mustRoll) +
         " six=" + std::to_string(referee->dice6count) + " extra=" + std::to_string(referee->extraPlays) +
         " played=" + std::to_string(referee->turnsPlayed) + " over=" + std::to_string(referee->gameOver);
    for (const auto& id : referee->lastMovedPieces) s += " last=" + id;
    return s;
}

}  // namespace zt::test
