#include "BackgammonSelfPlay.h"

#include "savegame/SaveGame.h"

namespace zt::test {

BackgammonSelfPlay::~BackgammonSelfPlay() {
    if (referee_) referee_->stop();
}

void BackgammonSelfPlay::start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) {
    timers_ = std::move(timers);
    random_ = std::make_unique<Random>(seed);
    table_->onCall = [this](const RecordingTable::Call& call) { onTableCall(call); };
    referee_ = std::make_shared<BackgammonSystem>(BackgammonSystem::GAME_TYPE, table_);
    attach(*referee_);
    send("onBeginConfirmation");
    send("onFillWithBots", {config_.level});
}

void BackgammonSelfPlay::attach(BackgammonSystem& referee) {
    referee.setGui(table_);
    referee.setTimers(timers_);
    referee.setRandomSource(random_.get());
    BackgammonFacts facts;
    facts.userAlias = [] { return std::string("selfplay"); };
    facts.drawBot = [] { return 2; };
    referee.setFacts(facts);
}

pf::Value BackgammonSelfPlay::send(const std::string& method, pf::List args) {
    return referee_->methodTable().invoke(*referee_, method, args);
}

void BackgammonSelfPlay::onTableCall(const RecordingTable::Call& call) {
    if (call.method == "rollBothDices") openThrow(call);
    if (call.method == "movePiece" || call.method == "bearOffPiece" || call.method == "rescuePiece")
        throwMove(call);
    if (call.method == "setCurrentPlayer" && throw_ && !call.args.empty() &&
        call.args.front().text() != throw_->side)
        judgeThrow();
    // A game may end with dice of its last throw left.
    if (call.method == "endGameBackgammon") throw_.reset();
    if (call.method == "endGameBackgammon") endText_ = call.text();
    if (call.method == "endGame") {
        ended_ = true;
        finished_ = true;
        return;
    }
    armUser();
}

void BackgammonSelfPlay::armUser() {
    if (armed_ || ended_) return;
    armed_ = true;
    timers_->scheduleLate(USER_PAUSE_MS, [this] {
        armed_ = false;
        userStep();
    });
}

void BackgammonSelfPlay::userStep() {
    if (!referee_->gameInProgress() || referee_->sideToMove() != BackgammonTable::SOUTH) return;
    if (config_.probes) probe();
    if (referee_->availableDices.empty()) {
        if (referee_->lastPlayedDices.empty()) send("rollSweepstakeDice");
        return;
    }
    if (referee_->getNumAvailableDices() == 0) {
        send("rollDices");
        return;
    }
    const auto values = referee_->getAvailableDiceNumbers();
    BackgammonMovePtr move;
    timeDecision([&] { move = referee_->table->getBestMoveBasedOnMove(values); });
    if (!move) {
        fail("the user has dice left and no move, and the turn did not pass");
        return;
    }
    ++userMoves_;
    const int source = move->from == BackgammonTable::BAR ? 25 : move->from;
    if (move->isBearOff())
        send("onBearOffPieceMobile", {source, *move->bearOffTo});
    else
        send("onMoveMobile", {source, move->to});
}

void BackgammonSelfPlay::openThrow(const RecordingTable::Call& call) {
    if (throw_) judgeThrow();
    if (!referee_->table || call.args.size() < 2) return;
    const int a = static_cast<int>(call.args[0].asInt());
    const int b = static_cast<int>(call.args[1].asInt());
    throw_ = Throw{referee_->table->getClone(),
                   referee_->sideToMove(),
                   a == b ? std::vector<int>{a, a, a, a} : std::vector<int>{a, b},
                   {}};
}

void BackgammonSelfPlay::throwMove(const RecordingTable::Call& call) {
    if (!throw_ || call.args.empty()) return;
    // The last argument names the die (1 or 2; a double's dice are 1, 1, 2, 2).
    const auto id = call.args.back().asInt();
    throw_->played.push_back(id == 2 ? throw_->values[1] : throw_->values[0]);
}

void BackgammonSelfPlay::judgeThrow() {
    const Throw t = std::move(*throw_);
    throw_.reset();
    const int most = t.board->mostDicePlayable(t.side, t.values);
    const std::string dice = std::to_string(t.values[0]) + "-" + std::to_string(t.values[1]);
    if (static_cast<int>(t.played.size()) != most)
        fail(t.side + "'s " + dice + " played " + std::to_string(t.played.size()) + " dice where " +
             std::to_string(most) + " could be played");
    if (most != 1 || t.values.size() != 2 || t.played.size() != 1) return;
    int higher = 0;
    for (int value : t.values)
        if (value > higher && !t.board->getPossibleMoves(t.side, value).empty()) higher = value;
    if (t.played.front() != higher)
        fail(t.side + "'s " + dice + " played the " + std::to_string(t.played.front()) + " where only the " +
             std::to_string(higher) + " was allowed");
}

std::string BackgammonSelfPlay::snapshot() const {
    std::string s = referee_->table ? referee_->table->tableToString() : "no board";
    for (const auto& d : referee_->availableDices) s += d->toString();
    return s + referee_->sideToMove();
}

void BackgammonSelfPlay::probe() {
    // Wrong calls of the user's: each is refused and changes nothing.
    const std::string before = snapshot();
    const bool diceLeft = !referee_->availableDices.empty() && referee_->getNumAvailableDices() > 0;
    send("onMoveMobile", {24, 30});
    send("onMoveMobile", {3, 9});
    if (diceLeft) send("rollDices");
    send("rollBothDices", {1, 2, "WHITE"});
    if (snapshot() != before) fail("a wrong call changed the game");
}

std::vector<std::string> BackgammonSelfPlay::check() {
    if (referee_->table) {
        const auto& board = *referee_->table;
        const auto fault = board.integrityFault();
        if (!fault.empty()) fail("the board lost its integrity: " + fault);
        const int south = board.getPointsSouth();
        const int north = board.getPointsNorth();
        if (south < lastSouthOff_ || north < lastNorthOff_) fail("a borne-off piece came back");
        lastSouthOff_ = south;
        lastNorthOff_ = north;
        const auto n = referee_->availableDices.size();
        if (n != 0 && n != 2 && n != 4) fail("a roll of " + std::to_string(n) + " dice");
    } else if (!ended_ && !endText_.empty()) {
        lastSouthOff_ = lastNorthOff_ = 0;
    }
    return takeViolations();
}

void BackgammonSelfPlay::saveAndRestore() {
    // Once the game has ended the app deletes its save: there is nothing to restore.
    if (!endText_.empty() && !referee_->gameInProgress()) return;
    BackgammonSystem::registerSaveClasses();
    const std::string bytes =
        SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(referee_)));
    referee_->stop();
    auto loaded = readSave(bytes).recordAs<BackgammonSystem>();
    if (!loaded) {
        refuseRestore("the save reads back as no referee");
        return;
    }
    referee_ = loaded;
    attach(*referee_);
    if (!referee_->refresh()) refuseRestore("the restored referee refused its game");
}

std::string BackgammonSelfPlay::result() const {
    return endText_.empty() ? "unfinished"
                            : endText_ + " after " + std::to_string(userMoves_) + " user moves";
}

}  // namespace zt::test
