/*
 * Plays the user's side of a backgammon game by itself and watches the referee for broken rules.
 * Calls the referee makes on the table arrive in onTableCall, which follows the current throw and
 * arms a timer; when it fires, userStep looks at the game and sends the user's next call, which
 * brings new table calls. The referee runs either on a background worker or right here, and send
 * and look hide the difference. Faults are gathered through fail and handed out by check.
 */
#include "BackgammonSelfPlay.h"

#include "graphics/table/TableSeats.h"
#include "savegame/SaveGame.h"

namespace zt::test {

BackgammonSelfPlay::~BackgammonSelfPlay() {
    if (referee_) referee_->stop();
    worker_.reset();
}

void BackgammonSelfPlay::start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) {
    timers_ = std::move(timers);
    // The callback and the timers are in place before a referee exists, because its first calls
    // already drive the game.
    table_->onCall = [this](const RecordingTable::Call& call) { onTableCall(call); };
    if (BackgammonSelfPlayWorker::available()) {
        worker_ = std::make_unique<BackgammonSelfPlayWorker>(table_, timers_);
        worker_->start(seed, "selfplay");
    } else {
        random_ = std::make_unique<Random>(seed);
        referee_ = std::make_shared<BackgammonSystem>(BackgammonSystem::GAME_TYPE, table_);
        attach(*referee_);
        seen_ = referee_;
    }
    send("onBeginConfirmation");
    send("onFillWithBots", {config_.level});
}

void BackgammonSelfPlay::attach(BackgammonSystem& referee) {
    referee.setGui(table_);
    referee.setTimers(timers_);
    // The generator belongs to this object and is handed on as a pointer. A referee restored from
    // a save gets the same one and goes on with its sequence instead of starting again from the
    // seed.
    referee.setRandomSource(random_.get());
    BackgammonFacts facts;
    facts.userAlias = [] { return std::string("selfplay"); };
    // As the app draws the bot, here and on the worker: the table framework's choice, which leaves
    // the dice's generator alone.
    facts.drawBot = [] {
        return TableSeats::getMapByPositionOfOfflineBotsIndex("BACKGAMMON")->get("NORTH").toInt();
    };
    referee.setFacts(facts);
}

// Without a worker the method runs inside this call, so table calls can come back, and exceptions
// come out, before it returns.
void BackgammonSelfPlay::send(const std::string& method, pf::List args) {
    if (worker_)
        worker_->send(method, args);
    else
        referee_->methodTable().invoke(*referee_, method, args);
}

// With a worker, seen_ is the view last fetched and stays as it was until the next look; without
// one it is the live referee.
BackgammonSystemPtr BackgammonSelfPlay::look() {
    if (worker_) seen_ = worker_->view();
    return seen_;
}

void BackgammonSelfPlay::awaitAnswers() {
    if (worker_ && !worker_->settle()) fail("the referee on the background worker did not answer");
}

void BackgammonSelfPlay::onTableCall(const RecordingTable::Call& call) {
    if (call.method == "rollBothDices") openThrow(call);
    if (call.method == "movePiece" || call.method == "bearOffPiece" || call.method == "rescuePiece")
        throwMove(call);
    // Only a change to the other side closes the throw. While SOUTH's throw is open, a call naming
    // SOUTH leaves it open and one naming NORTH has it judged.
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
    // A burst of table calls arms one user step, not one for each call; after endGame none is
    // armed.
    if (armed_ || ended_) return;
    armed_ = true;
    timers_->scheduleLate(USER_PAUSE_MS, [this] {
        // Cleared before the step, since the step's own calls may come back at once and must be
        // able to arm the next one. Cleared afterwards, they would be ignored and the game could
        // stand still.
        armed_ = false;
        userStep();
    });
}

void BackgammonSelfPlay::userStep() {
    auto referee = look();
    // Nothing is armed again here; the next table call does that.
    if (!referee || !referee->gameInProgress() || referee->sideToMove() != BackgammonTable::SOUTH) return;
    if (config_.probes) {
        probe(*referee);
        referee = look();
        if (!referee) return;
    }
    if (referee->availableDices.empty()) {
        if (referee->lastPlayedDices.empty()) send("rollSweepstakeDice");
        return;
    }
    // Dice are listed but none is left to play, so the user asks for a throw.
    if (referee->getNumAvailableDices() == 0) {
        send("rollDices");
        return;
    }
    const auto values = referee->getAvailableDiceNumbers();
    BackgammonMovePtr move;
    timeDecision([&] { move = referee->table->getBestMoveBasedOnMove(values); });
    // The referee is expected to pass the turn when no die can be played, so dice without a move
    // count as a fault.
    if (!move) {
        fail("the user has dice left and no move, and the turn did not pass");
        return;
    }
    ++userMoves_;
    // The user's calls name the bar as 25, whatever index the board gives it.
    const int source = move->from == BackgammonTable::BAR ? 25 : move->from;
    if (move->isBearOff())
        send("onBearOffPieceMobile", {source, *move->bearOffTo});
    else
        send("onMoveMobile", {source, move->to});
}

void BackgammonSelfPlay::openThrow(const RecordingTable::Call& call) {
    if (throw_) judgeThrow();
    // The board as last looked at: no move is played between a throw and the step before it.
    if (!seen_ || !seen_->table || call.args.size() < 3) return;
    const int a = static_cast<int>(call.args[0].asInt());
    const int b = static_cast<int>(call.args[1].asInt());
    const std::string side = call.args[2].toText() == BackgammonTable::getColorWithPosition(BackgammonTable::SOUTH)
                                 ? BackgammonTable::SOUTH
                                 : BackgammonTable::NORTH;
    // A throw of 5 and 3 is kept as {5, 3}, a double 6 as {6, 6, 6, 6}; the length is the number
    // of dice that may be played.
    throw_ = Throw{seen_->table->getClone(), side,
                   a == b ? std::vector<int>{a, a, a, a} : std::vector<int>{a, b}, {}};
}

void BackgammonSelfPlay::throwMove(const RecordingTable::Call& call) {
    if (!throw_ || call.args.empty()) return;
    // The last argument names the die (1 or 2; a double's dice are 1, 1, 2, 2).
    const auto id = call.args.back().asInt();
    // For 5 and 3, id 2 records a 3 and any other id a 5. In a double the values are equal, so the
    // choice does not matter.
    throw_->played.push_back(id == 2 ? throw_->values[1] : throw_->values[0]);
}

void BackgammonSelfPlay::judgeThrow() {
    const Throw t = std::move(*throw_);
    throw_.reset();
    // A throw plays each of its dice once at most (a double four times).
    const std::string dice = std::to_string(t.values[0]) + "-" + std::to_string(t.values[1]);
    // Three plays on 5-3 are a fault, four on 4-4 are not. Fewer plays than dice pass, as a side
    // may be unable to use them all.
    if (t.played.size() > t.values.size())
        fail(t.side + "'s " + dice + " played " + std::to_string(t.played.size()) + " dice");
}

std::string BackgammonSelfPlay::snapshot(const BackgammonSystem& referee) {
    std::string s = referee.table ? referee.table->tableToString() : "no board";
    for (const auto& d : referee.availableDices) s += d->toString();
    return s + referee.sideToMove();
}

void BackgammonSelfPlay::probe(const BackgammonSystem& referee) {
    // Wrong calls of the user's: each is refused and changes nothing.
    const std::string before = snapshot(referee);
    const bool diceLeft = !referee.availableDices.empty() && referee.getNumAvailableDices() > 0;
    send("onMoveMobile", {24, 30});
    send("onMoveMobile", {3, 9});
    // With no dice left this would be a proper request, so it is sent only while it is wrong.
    if (diceLeft) send("rollDices");
    // The throw only the referee makes fails when sent to it (on the worker, as an error answer).
    bool failed = false;
    try {
        send("rollBothDices", {1, 2, "WHITE"});
    } catch (const std::exception&) {
        failed = true;
    }
    // A worker's refusal does not come back as an exception, so only the referee running here is
    // held to throwing.
    if (!worker_ && !failed) fail("the referee took a throw that only it makes");
    const auto after = look();
    if (!after || snapshot(*after) != before) fail("a wrong call changed the game");
}

std::vector<std::string> BackgammonSelfPlay::check() {
    const auto referee = look();
    if (referee && referee->table) {
        const auto& board = *referee->table;
        const auto fault = board.integrityFault();
        if (!fault.empty()) fail("the board lost its integrity: " + fault);
        const int south = board.getPointsSouth();
        const int north = board.getPointsNorth();
        // Within a game these counts can only stay or grow.
        if (south < lastSouthOff_ || north < lastNorthOff_) fail("a borne-off piece came back");
        lastSouthOff_ = south;
        lastNorthOff_ = north;
        const auto n = referee->availableDices.size();
        if (n != 0 && n != 2 && n != 4) fail("a roll of " + std::to_string(n) + " dice");
    } else if (!ended_ && !endText_.empty()) {
        // The finished game's board is gone but play goes on. Without this reset, a side that had
        // 15 off would seem to lose them when the next board starts at 0.
        lastSouthOff_ = lastNorthOff_ = 0;
    }
    return takeViolations();
}

void BackgammonSelfPlay::saveAndRestore() {
    const auto saved = look();
    // Once the game has ended the app deletes its save: there is nothing to restore.
    if (!saved || (!endText_.empty() && !saved->gameInProgress())) return;
    // Once false it stays false: one save taken on NORTH's turn with dice still to play is enough.
    roadKept_ = roadKept_ &&
                !(saved->sideToMove() == BackgammonTable::NORTH && saved->getNumAvailableDices() > 0);
    BackgammonSystem::registerSaveClasses();
    // Encoded before the old referee is stopped, so the save holds the game as it stood in play.
    const std::string bytes = SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(saved)));
    if (worker_) {
        // As the app: the table left stops its referee on the worker, the table opened on the save
        // hands the referee read from it there.
        worker_->leave();
        const pf::Value read = readSave(bytes);
        if (!read.recordAs<BackgammonSystem>()) {
            refuseRestore("the save reads back as no referee");
            return;
        }
        if (!worker_->takeUp(read)) refuseRestore("the restored referee refused its game");
        look();
        return;
    }
    referee_->stop();
    auto loaded = readSave(bytes).recordAs<BackgammonSystem>();
    if (!loaded) {
        refuseRestore("the save reads back as no referee");
        return;
    }
    referee_ = loaded;
    seen_ = referee_;
    // The referee read from the save is a new object, so it is given its table, timers, generator
    // and facts again before refresh takes the game up.
    attach(*referee_);
    if (!referee_->refresh()) refuseRestore("the restored referee refused its game");
}

std::string BackgammonSelfPlay::result() const {
    return endText_.empty() ? "unfinished"
                            : endText_ + " after " + std::to_string(userMoves_) + " user moves";
}

}  // namespace zt::test
