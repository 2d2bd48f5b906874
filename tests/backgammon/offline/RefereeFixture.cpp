/*
 * Builds referees wired to a recording table, a manual clock and scripted dice, and gives the
 * tests ways to move them: a call by method name, a position written straight into the fields, or
 * play one step at a time. Table, clock and script belong to the fixture and are shared by every
 * referee a test makes, so records and timers carry over unless cleared or stopped.
 */
#include "RefereeFixture.h"

#include "savegame/SaveGame.h"

namespace zt::test {

void RefereeTest::SetUp() {
    referee = make();
}

BackgammonSystemPtr RefereeTest::make() {
    auto r = std::make_shared<BackgammonSystem>("BACKGAMMON", table);
    attach(*r);
    return r;
}

void RefereeTest::attach(BackgammonSystem& r) {
    r.setGui(table);
    r.setTimers(timers);
    r.setRandomSource(&random);
    // The script is read at the moment of the throw, so a test may fill it after attaching. An
    // empty one fails the test and yields 1, since front() on an empty deque is undefined.
    r.setDiceSource([this] {
        if (dice.empty()) {
            ADD_FAILURE() << "a die was thrown beyond the script";
            return 1;
        }
        const int d = dice.front();
        dice.pop_front();
        return d;
    });
    BackgammonFacts facts;
    facts.userAlias = [] { return std::string("tester"); };
    facts.drawBot = [] { return 4; };
    r.setFacts(facts);
    r.setSafePointListener([this] { ++safePoints; });
}

void RefereeTest::start(int level) {
    send("onFillWithBots", {level});
    table->clear();
}

// Schedules nothing: the bot starts on such a position after a refresh.
void RefereeTest::setPosition(BackgammonTablePtr board, const std::string& toMove, std::vector<int> roll,
                              std::vector<bool> used) {
    if (referee->players.empty()) start();
    board->setCurrentPosition(toMove);
    referee->table = std::move(board);
    referee->currentPlayer = toMove == "SOUTH" ? 0 : 1;
    referee->lastPlayedDices = roll;
    referee->availableDices.clear();
    const bool doubles = roll.size() == 2 && roll[0] == roll[1];
    for (size_t i = 0; i < (doubles ? 4u : roll.size()); ++i) {
        // A roll of {3,3} gives four dice with ids 1, 1, 2, 2; {5,2} gives ids 1 and 2.
        auto die = std::make_shared<BackgammonDice>(
            roll[doubles ? 0 : i], doubles ? 1 + static_cast<int>(i) / 2 : 1 + static_cast<int>(i));
        if (i < used.size() && used[i]) die->playedTurn = 0;
        referee->availableDices.push_back(die);
    }
    referee->currentMatchTurn = 0;
    for (bool u : used) referee->currentMatchTurn += u ? 1 : 0;
    table->clear();
}

pf::Value RefereeTest::send(const std::string& method, pf::List args) {
    return referee->methodTable().invoke(*referee, method, args);
}

bool RefereeTest::step() {
    if (!referee->gameInProgress()) return false;
    if (referee->sideToMove() != "SOUTH") return timers->runNext();
    // No dice yet means the roll-off: either a throw already made is left to the clock, or the
    // user has to throw.
    if (referee->availableDices.empty()) {
        if (!referee->lastPlayedDices.empty()) return timers->runNext();
        send("rollSweepstakeDice");
        return true;
    }
    if (referee->getNumAvailableDices() == 0) {
        send("rollDices");
        return true;
    }
    const auto values = referee->getAvailableDiceNumbers();
    for (int value : values) {
        const auto moves = referee->table->getPossibleMoves("SOUTH", value);
        if (moves.empty()) continue;
        const auto& m = moves.front();
        // The board calls the bar -1, but the user's calls name it 25.
        const int source = m->from == -1 ? 25 : m->from;
        if (m->isBearOff())
            send("onBearOffPieceMobile", {source, *m->bearOffTo});
        else
            send("onMoveMobile", {source, m->to});
        return true;
    }
    ADD_FAILURE() << "the user has dice and no move, and the turn did not pass";
    return false;
}

BackgammonSystemPtr RefereeTest::saveAndLoad() {
    BackgammonSystem::registerSaveClasses();
    const std::string bytes =
        SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(referee)));
    // Stopped after encoding, so the old referee's timers cannot play on at the shared table.
    referee->stop();
    auto loaded = SaveGame::decodeSystem(bytes).recordAs<BackgammonSystem>();
    if (!loaded) {
        ADD_FAILURE() << "the save reads back as no referee";
        return referee;
    }
    attach(*loaded);
    return loaded;
}

}  // namespace zt::test
