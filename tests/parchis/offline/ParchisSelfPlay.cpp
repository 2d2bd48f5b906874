/*
 * Plays whole Parchís or Ludo games against the referee with no real table. The referee's calls
 * land on a recording table, onTableCall answers them by arming work on the manual clock, and that
 * work calls the referee again, so the game goes on only as the clock runs. The user's seat is
 * player 0, letter A. Armed work carries the gen_ it was armed with and does nothing once gen_ has
 * changed. Broken rules are gathered through fail and handed out by check; start must come before
 * saveAndRestore.
 */
#include "ParchisSelfPlay.h"

#include <algorithm>

#include "savegame/SaveGame.h"
#include "support/EngineInvoke.h"
#include "utils/Logger.h"

namespace zt::test {

namespace {

constexpr int64_t DISPATCH_MS = 10;  // a table call reaches the local system 10 ms later
constexpr int64_t DICE_SHOWN_MS = 300;
constexpr int64_t USER_THINKS_MS = 500;

}  // namespace

ParchisSelfPlay::ParchisSelfPlay(ParchisSelfPlayConfig config) : config_(std::move(config)) {
    // The wrong calls sent on purpose are refused with a warning each: only errors are worth a line.
    Logger::fixLevels(Logger::ERROR, Logger::FATAL);
}

// The table's callback captures this object, so it is cut before the object goes. Resetting the
// levels undoes the constructor's change to the logger, which the whole process shares.
ParchisSelfPlay::~ParchisSelfPlay() {
    table_->onCall = nullptr;
    if (referee_) referee_->setGui({});
    Logger::resetLevels();
}

void ParchisSelfPlay::attach(const ParchisSystemPtr& referee) {
    ParchisFacts facts;
    facts.userAlias = [] { return std::string("me"); };
    facts.environment = [] { return std::string("prod"); };
    const uint32_t seed = seed_;
    // The draw stays the same for the whole game and depends on the seed alone: 1000000 gives
    // about 0.000466. The seed is copied, so the function does not reach into this object.
    facts.systemRandom = [seed] { return seed / 2147483647.0; };
    referee->setFacts(std::move(facts));
    referee->setDecisionMeter([this](const std::function<void()>& decide) { timeDecision(decide); });
    referee->setTimers(timers_);
    referee->setGui(table_);
}

void ParchisSelfPlay::start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) {
    seed_ = seed == 0 ? 1 : seed;
    timers_ = std::move(timers);
    ParchisSystem::registerSaveClasses();
    // Set before onBeginConfirmation, because a table call made while nobody listens gets no
    // answer and the game would stand still.
    table_->onCall = [this](const RecordingTable::Call& call) { onTableCall(call); };
    referee_ = std::make_shared<ParchisSystem>();
    referee_->setGameType(config_.gameType);
    attach(referee_);
    referee_->onBeginConfirmation();
}

// gen_ is read when the call is sent, so a call still under way when gen_ moves on is dropped on
// arrival. invokeEngine gives back the text of what escaped the referee, and an empty text means
// nothing did.
void ParchisSelfPlay::dispatch(const std::string& method, pf::List args, int64_t delay) {
    timers_->scheduleLate(delay, [this, method, args = std::move(args), gen = gen_] {
        if (!referee_ || gen != gen_) return;
        if (auto escaped = invokeEngine(*referee_, method, args); !escaped.empty()) fail(escaped);
    });
}

void ParchisSelfPlay::onTableCall(const RecordingTable::Call& call) {
    const auto& m = call.method;
    const auto arg = [&](size_t i) { return i < call.args.size() ? call.args[i] : pf::Value(); };
    if (m == "drawBotsButton") {
        // The level dialog's choice, which reaches the referee directly.
        timers_->scheduleLate(USER_THINKS_MS, [this, gen = gen_] {
            if (!referee_ || gen != gen_) return;
            try {
                referee_->onFillWithBots(config_.level);
            } catch (const std::exception& e) {
                fail(std::string("onFillWithBots: ") + e.what());
            }
        });
    } else if (m == "onCreateDice") {
        dispatch("onReadyToPlay", {}, DISPATCH_MS);
    } else if (m == "setCurrentPlayer") {
        if (!restoring_) watchTurn(arg(0).toText());
        lastSeat_ = arg(0).toText();
    } else if ((m == "mustRoll" || m == "mustRollRefresh") && arg(0).toText() == "A") {
        userRolls();
    } else if ((m == "showParchisPlayTime" && arg(1).toText() == "A" && !referee_->mustRoll) ||
               m == "refreshRolledDice") {
        // Play time for A with no roll due means a value waits to be moved, for example the
        // Parchís bonus of 20 after a capture. refreshRolledDice is taken for any seat, and
        // userMoves drops it when it is not the user's turn.
        userMoves();
    } else if (m == "endGameParchis") {
        if (auto points = arg(0).list())
            watchEnd(*points);
        else
            watchEnd(pf::List(call.args.begin(), call.args.end()));
        finished_ = true;
    } else if (m == "errorMessage" && !probing_ && !restoring_ && arg(0).toText() != "parchisThreeSixes") {
        // userMoves sends only moves that checkMove accepted, so a refusal here is a failure. The
        // third six is news to the user and no refusal.
        fail("the referee refused a move of the user: " + call.text());
    }
}

// Raising gen_ cancels what the user had armed before, so two requests in a row give one click:
// armed with 5 and then 6, the first wakes, sees that gen_ is 6 and stops. The state is checked
// again on waking because the game may have moved on.
void ParchisSelfPlay::userRolls() {
    const int gen = ++gen_;
    timers_->scheduleLate(DICE_SHOWN_MS, [this, gen] {
        if (gen != gen_ || !referee_ || !referee_->mustRoll || referee_->currentPlayerIndex != 0) return;
        if (config_.probes) probe();
        dispatch("diceClicked", {}, DISPATCH_MS);
    });
}

void ParchisSelfPlay::userMoves() {
    const int gen = ++gen_;
    timers_->scheduleLate(USER_THINKS_MS, [this, gen] {
        auto r = referee_;
        if (gen != gen_ || !r || !r->waitingForMove() || r->currentPlayerIndex != 0) return;
        if (config_.probes) probe();
        // A piece out of home first (a five must bring one out), else the first that may move.
        std::vector<int> order;
        // With pieces 0 and 2 at home and 1 and 3 on tiles, the order is 0, 2, 1, 3.
        for (int i = 0; i < ParchisBoard::PIECES; ++i)
            if (r->tileOf(0, i) == ParchisBoard::HOME) order.push_back(i);
        for (int i = 0; i < ParchisBoard::PIECES; ++i)
            if (r->tileOf(0, i) != ParchisBoard::HOME) order.push_back(i);
        for (int i : order)
            if (r->checkMove(i) == ParchisSystem::OK) {
                // The table writes its own final row in letter form.
                const int to = *r->destination(0, i, r->currentDiceRoll);
                dispatch("onPlayMobile", {ParchisBoard::pieceId(0, i), r->board().letterForm(to)},
                         DISPATCH_MS);
                return;
            }
        fail("the user was asked to move without a movable piece");
    });
}

void ParchisSelfPlay::probe() {
    // Each wrong call is refused and leaves the game as it was.
    const std::string before = fingerprint();
    probing_ = true;
    const auto& r = *referee_;
    std::vector<std::pair<std::string, pf::List>> wrong = {
        {"onPlayMobile", {"P21", "1"}}, {"onPlayMobile", {"P11", "999"}}, {"onPlayMobile", {"P1x", "5"}}};
    // Whichever phase the turn is in, the call that belongs to the other phase is added, so four
    // wrong calls are sent.
    if (!r.mustRoll) wrong.push_back({"diceClicked", {}});
    if (r.mustRoll) wrong.push_back({"onPlayMobile", {"P11", "5"}});
    for (const auto& [method, args] : wrong) {
        if (auto escaped = invokeEngine(*referee_, method, args); !escaped.empty()) fail(escaped);
        if (fingerprint() != before) fail("a wrong call changed the game: " + method);
    }
    probing_ = false;
}

void ParchisSelfPlay::watchTurn(const std::string& seat) {
    const int to = ParchisBoard::seatIndex(seat);
    if (to < 0) {
        fail("the turn went to a seat out of play: " + seat);
        return;
    }
    if (lastSeat_.empty()) return;
    const int from = ParchisBoard::seatIndex(lastSeat_);
    // In Parchís adding 3 modulo 4 steps back one seat without going below zero: from A (0) to D
    // (3). Ludo goes from A to B. The same seat again is allowed too, for extra turns and bonuses.
    const int next = referee_->board().isParchis() ? (from + 3) % 4 : (from + 1) % 4;
    if (to != from && to != next) fail("the turn went from " + lastSeat_ + " to " + seat);
}

void ParchisSelfPlay::watchEnd(const pf::List& points) {
    const auto expected = referee_->points();
    const ParchisBoard& b = referee_->board();
    if (points.size() != 4) fail("the end names " + std::to_string(points.size()) + " points");
    end_.clear();
    for (size_t i = 0; i < points.size() && i < 4; ++i) {
        const int got = points[i].toInt();
        if (got != expected[i]) fail("seat " + ParchisBoard::seat(static_cast<int>(i)) + " got wrong points");
        end_ += ParchisBoard::seat(static_cast<int>(i)) + ":" + std::to_string(got) + " ";
    }
    const int winner = referee_->currentPlayerIndex;
    // The turn must still stand with the finisher. Four pieces on the goal make 1200 points in
    // Parchís and 1000 in Ludo.
    if (expected[static_cast<size_t>(winner)] != 4 * b.goalPoints()) fail("the winner has not finished");
    end_ += "winner=" + ParchisBoard::seat(winner);
}

std::string ParchisSelfPlay::fingerprint() const {
    const auto& r = *referee_;
    std::string s = r.boardStatus() ? pf::Value(r.boardStatus()).toText() : "";
    s += "|" + std::to_string(r.currentPlayerIndex) + "|" + std::to_string(r.currentDiceRoll) + "|" +
         std::to_string(r.mustRoll) + "|" + std::to_string(r.dice6count) + "|" +
         std::to_string(r.extraPlays) + "|" + std::to_string(r.turnsPlayed) + "|" +
         std::to_string(r.gameOver);
    return s;
}

std::vector<std::string> ParchisSelfPlay::check() {
    if (!referee_ || !referee_->started()) return takeViolations();
    const auto& r = *referee_;
    const ParchisBoard& b = r.board();
    size_t listed = 0;
    // The piece checks below look only at the tile a piece stands on. A piece on 30 that is also
    // listed on 31 passes them, but then two entries are counted against one piece on the board.
    for (const auto& l : r.boardTiles) listed += l.size();
    size_t onBoard = 0;
    for (int p = 0; p < ParchisBoard::PLAYERS; ++p)
        for (int i = 0; i < ParchisBoard::PIECES; ++i) {
            const int t = r.tileOf(p, i);
            if (t == ParchisBoard::HOME) continue;
            ++onBoard;
            const auto& there = r.boardTiles[static_cast<size_t>(t)];
            if (b.pathIndex(p, t) < 0) fail(ParchisBoard::pieceId(p, i) + " stands off its path");
            if (std::count(there.begin(), there.end(), ParchisBoard::pieceId(p, i)) != 1)
                fail(ParchisBoard::pieceId(p, i) + " is not listed once on its tile");
            if (b.isParchis() && there.size() > 2 && t != b.goalTile(p))
                fail("more than two pieces on Parchís tile " + std::to_string(t));
        }
    if (listed != onBoard) fail("the tile lists hold pieces that stand elsewhere");
    return takeViolations();
}

void ParchisSelfPlay::saveAndRestore() {
    const std::string bytes =
        SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(referee_)));
    // The save leaves the generator out; the harness hands it back so that the game draws on as if
    // it had not been left, and the rest of the round trip is what is compared.
    const auto generator = referee_->generatorState();
    // Likewise the two Ludo extra turns a restore on the user's turn counts as used.
    const int turnsPlayed = referee_->turnsPlayed;
    referee_->setGui({});
    // The old referee is let go before the bytes are read, so the restored one has to come from
    // the save alone.
    referee_.reset();
    ++gen_;
    auto restored = readSave(bytes).recordAs<ParchisSystem>();
    if (!restored) {
        refuseRestore("the saved referee could not be read");
        return;
    }
    referee_ = restored;
    // Facts, timers and table are set before refresh, which already makes calls on the table.
    attach(referee_);
    if (generator) referee_->resumeGenerator(*generator);
    restoring_ = true;
    if (!referee_->refresh()) refuseRestore("the restored referee could not be played on");
    if (referee_) referee_->turnsPlayed = turnsPlayed;
    restoring_ = false;
}

std::string ParchisSelfPlay::result() const {
    return end_;
}

}  // namespace zt::test
