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
    auto loaded = SaveGame::decodeSystem(bytes).recordAs<BackgammonSystem>();
    if (!loaded) {
        fail("the save reads back as no referee");
        return;
    }
    referee_ = loaded;
    attach(*referee_);
    if (!referee_->refresh()) fail("the restored referee refused its game");
}

std::string BackgammonSelfPlay::result() const {
    return endText_.empty() ? "unfinished"
                            : endText_ + " after " + std::to_string(userMoves_) + " user moves";
}

}  // namespace zt::test
