#include "DamasSelfPlay.h"

#include "damas/system/CheckersBot.h"
#include "support/SelfPlayCases.h"
#include "support/WorkerReplies.h"

namespace zt::test {

namespace {

DamasFacts damasSelfPlayFacts() {
    DamasFacts f;
    f.userAlias = [] { return std::string("player"); };
    f.environment = [] { return std::string("prod"); };
    // The bot searches as in the app: through its hook, on the background worker when one runs.
    f.search = DamasFacts::appSearch();
    return f;
}

/// The user's first steps, drawn from the seed (about the first four steps of the game).
constexpr int OPENING_USER_STEPS = 2;

/// The whole position as a text, to tell whether a call changed it.
std::string damasPositionText(const damas::Checkers& g) {
    std::string out = std::to_string(g.player) + ":" + std::to_string(g.numPlaysWithoutJump) + ":";
    for (const damas::Cell& c : g.matrix) out += char('0' + c.player + (c.king ? 4 : 0));
    if (g.pieceMustPerformJump) out += ":" + g.pieceMustPerformJump->toString();
    if (g.lastMove) out += ":" + g.lastMove->toString();
    return out;
}

}  // namespace

void DamasSelfPlay::start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) {
    seed_ = seed;
    draw_ = seed;
    timers_ = std::move(timers);
    table_->onCall = [this](const RecordingTable::Call& call) { onTableCall(call); };
    attach(std::make_shared<DamasSystem>(table_, timers_, damasSelfPlayFacts()));
    const bool userWhite = seed % 2 == 1;
    timers_->scheduleLate(10, [this, userWhite] {
        send("onBeginConfirmation", {pf::Value(userWhite), pf::Value(true)});
    });
}

void DamasSelfPlay::attach(const std::shared_ptr<DamasSystem>& system) {
    system_ = system;
    system_->setGui(table_);
    system_->setTimers(timers_);
    DamasFacts facts = damasSelfPlayFacts();
    // The first game's training set-up answers with the configured level; later games ask the table.
    facts.chooseBotLevel = [this](std::function<void(int)> done) {
        seated_ = false;
        const uint64_t asked = ++levelAsks_;
        levelPending_ = true;
        timers_->scheduleLate(500, [this, done, asked] {
            if (asked != levelAsks_) return;
            levelPending_ = false;
            done(config_.level);
        });
    };
    facts.trainingLevel = [this] { return config_.level; };
    system_->setFacts(std::move(facts));
    system_->setUntimedSearch(true);
}

pf::Value DamasSelfPlay::send(const std::string& method, pf::List args) {
    return system_->methodTable().invoke(*system_, method, args);
}

void DamasSelfPlay::onTableCall(const RecordingTable::Call& call) {
    const std::string& m = call.method;
    if (m == "drawBotsButton") {
        seated_ = false;
        timers_->scheduleLate(500, [this] { send("onFillWithBots", {pf::Value(config_.level)}); });
    } else if (m == "setCurrentPlayer" || m == "showCaptureMoves2") {
        if (system_->currentPosition == "SOUTH" && !userPending_) {
            userPending_ = true;
            timers_->scheduleLate(300, [this] { userMove(); });
        }
    } else if (m == "setColor") {
        seated_ = true;
    } else if (m == "capturePiece") {
        ++taken_;
        steps_ += " x" + call.args.at(0).toText();
    } else if (m == "movePieceTo") {
        steps_ += " " + call.args.at(0).toText();
    } else if (m == "endGame") {
        const auto record = call.args.empty() ? nullptr : call.args.at(0).map();
        const std::string type = record ? record->get("END_TYPE").toText() : "";
        if (type != "MATE" && type != "DRAW") fail("the game ended outside the rules: " + type);
        // The end and the final position: a restored game shows its last step by its board, not by a move.
        result_ = type + " " + (record ? record->get("winner").toText() : "");
        if (system_->game) result_ += " " + damasPositionText(*system_->game);
        finished_ = true;
    } else if ((m == "errorMessage" || m == "onInvalidMove") && probeTurn_ == 0) {
        fail("the table was told " + call.text() + " outside a probe");
    }
}

void DamasSelfPlay::userMove() {
    userPending_ = false;
    auto game = system_->game;
    if (!game || system_->currentPosition != "SOUTH" || system_->ended() || game->player != 1) return;
    const bool continuing = game->hadJumpFor(1);
    const auto legal = game->getPossibleMovess(continuing);
    if (legal.empty()) return;
    std::optional<damas::Move> step;
    // Counted as the user's own steps, not from the table's shown moves: a save between the bot's
    // step and its display shows that step by the board alone, and the count must not change.
    if (userSteps_++ < OPENING_USER_STEPS) {
        // The first steps come from the seed, so that every seed opens its own game.
        draw_ = draw_ * 1103515245u + 12345u;
        step = legal[(draw_ >> 8) % legal.size()];
    } else {
        timeDecision([&] {
            damas::CheckersBot bot;
            bot.setTimeLimit(-1);
            step = bot.getBestMoveToHumanPlayer(
                *game, DamasSystem::depthOfLevel(config_.userLevel > 0 ? config_.userLevel : config_.level));
        });
    }
    if (!step) {
        fail("the user's bot found no step where the rules give one");
        return;
    }
    const int from = step->coordBegin.boardNumber();
    const int to = step->coordEnd.boardNumber();
    if (config_.probes) {
        // A step onto its own square, and one out of the board, are refused and change nothing.
        const std::string before = damasPositionText(*game);
        ++probeTurn_;
        send("onPieceSelection", {pf::Value(std::to_string(from))});
        const bool bad1 = send("onPlay", {pf::Value("s" + std::to_string(from))}).toBoolean();
        const bool bad2 = send("onPlay", {pf::Value("s40")}).toBoolean();
        --probeTurn_;
        if (bad1 || bad2 || damasPositionText(*system_->game) != before) fail("a wrong step was taken");
    }
    // The table names the origin at the first step of a turn; a continuing capture is its target alone.
    if (!continuing || config_.probes) send("onPieceSelection", {pf::Value(std::to_string(from))});
    if (!send("onPlay", {pf::Value("s" + std::to_string(to))}).toBoolean())
        fail("the user's legal step " + step->toStringShort() + " was refused");
}

void DamasSelfPlay::awaitAnswers() {
    if (!awaitWorker()) fail("the bot's search on the background worker did not answer");
}

std::vector<std::string> DamasSelfPlay::check() {
    auto game = system_ ? system_->game : nullptr;
    if (game && !finished_) {
        const int pieces = game->countPieces(1) + game->countPieces(2);
        if (pieces + taken_ != 24 && !system_->botThinking())
            fail("pieces out of count: " + std::to_string(pieces) + " on the board, " +
                 std::to_string(taken_) + " taken");
        if (game->countPieces(1) > 12 || game->countPieces(2) > 12)
            fail("a side has more than twelve pieces");
        if (seated_ && !system_->ended() && !system_->botThinking()) {
            const bool southToMove = game->player == 1;
            if (southToMove != (system_->currentPosition == "SOUTH")) fail("the seat to move is wrong");
        }
    }
    return takeViolations();
}

void DamasSelfPlay::saveAndRestore() {
    auto restored = savedAndReadBack(
        system_, [this](const std::string& why) { refuseRestore(why); },
        [this](const std::string& bytes) { return readSave(bytes); });
    if (!restored) return;
    attach(restored);
    userPending_ = false;
    // Saved while the first game's set-up asked for the level: the app forgets such a save and asks again.
    if (levelPending_) {
        ++levelAsks_;
        levelPending_ = false;
        send("onBeginConfirmation", {pf::Value(restored->myPlayerIsWhite), pf::Value(true)});
        return;
    }
    // Before the level is chosen there is no game to redraw: the set-up calls on their way reach
    // the restored controller. A bot's step made but not yet shown was already counted.
    if ((restored->game && !restored->botColor.empty()) || readDamaged()) {
        if (!restored->refresh()) {
            refuseRestore("the restored game did not play on");
            return;
        }
        taken_ = 24 - restored->game->countPieces(1) - restored->game->countPieces(2);
    }
}

}  // namespace zt::test
