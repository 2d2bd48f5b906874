#include "TrilhaSelfPlay.h"

#include "support/SelfPlayCases.h"
#include "support/WorkerReplies.h"
#include "trilha/system/TrilhaBoard.h"
#include "trilha/system/bot/TrilhaPlayTree.h"

namespace zt::test {

namespace {

TrilhaFacts trilhaSelfPlayFacts(uint32_t seed) {
    TrilhaFacts f;
    f.userAlias = [] { return std::string("player"); };
    f.userStarts = [seed] { return seed % 2 == 1; };
    f.searchSeed = [seed] { return seed; };
    // The bot searches as in the app: through its hook, on the background worker when one runs.
    f.search = TrilhaFacts::appSearch();
    // Off the real clock: the search keeps its fixed budget, not the free memory's, so that a match
    // from a seed plays the same on the worker and in place, on every machine.
    f.realTimeClock = [] { return false; };
    return f;
}

std::string trilhaPositionText(const TrilhaSystem& s) {
    std::string out =
        s.currentPlayer + ":" + std::to_string(s.numberOfPlays) + ":" + (s.removing ? "r" : "") + ":";
    for (int v : s.boardInfo) out += char('0' + v);
    return out;
}

}  // namespace

void TrilhaSelfPlay::start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) {
    seed_ = seed;
    timers_ = std::move(timers);
    table_->onCall = [this](const RecordingTable::Call& call) { onTableCall(call); };
    attach(std::make_shared<TrilhaSystem>(table_, timers_, trilhaSelfPlayFacts(seed)));
    timers_->scheduleLate(10, [this] { send("onBeginConfirmation"); });
}

void TrilhaSelfPlay::attach(const std::shared_ptr<TrilhaSystem>& system) {
    system_ = system;
    system_->setGui(table_);
    system_->setTimers(timers_);
    TrilhaFacts facts = trilhaSelfPlayFacts(seed_);
    // The level dialog answers with the configured level.
    facts.chooseBotLevel = [this](std::function<void(int)> done) {
        const uint64_t asked = ++levelAsks_;
        levelPending_ = true;
        timers_->scheduleLate(500, [this, done, asked] {
            if (asked != levelAsks_) return;
            levelPending_ = false;
            done(config_.level);
        });
    };
    system_->setFacts(std::move(facts));
}

void TrilhaSelfPlay::awaitAnswers() {
    if (!awaitWorker()) fail("the bot's search on the background worker did not answer");
}

pf::Value TrilhaSelfPlay::send(const std::string& method, pf::List args) {
    return system_->methodTable().invoke(*system_, method, args);
}

void TrilhaSelfPlay::onTableCall(const RecordingTable::Call& call) {
    const std::string& m = call.method;
    if ((m == "setCurrentPlayer" || m == "refreshCurrentPlayer") &&
               call.args.at(0).toText() == "SOUTH" && !userPending_) {
        userPending_ = true;
        timers_->scheduleLate(300, [this] { userPlay(); });
    } else if (m == "movePiece" && !finished_ && int(table_->count("movePiece")) >= config_.moveCap) {
        result_ =
            "drawn out after " + std::to_string(config_.moveCap) + " moves " + trilhaPositionText(*system_);
        finished_ = true;
    } else if (m == "endGameTrilha") {
        result_ = call.text() + " " + trilhaPositionText(*system_);
    } else if (m == "iWon" || m == "iLost") {
        result_ += " " + call.text();
        finished_ = true;
    } else if (m == "errorMessage" && probeTurn_ == 0) {
        fail("the table was told " + call.text() + " outside a probe");
    }
}

void TrilhaSelfPlay::userPlay() {
    userPending_ = false;
    auto& s = *system_;
    if (s.ended() || s.currentPlayer != "SOUTH") return;
    // The user's seat is played by the same search, for the user's pieces.
    // Two easy bots can move to and fro for ever (the rules end only three against three by the move
    // limit): unless told, the user's seat plays the medium level against the easy bot.
    const int level = config_.userLevel > 0 ? config_.userLevel : config_.level == 1 ? 2 : config_.level;
    auto board = pf::List::make();
    for (int v : s.boardInfo) board->push(pf::Value(v));
    const pf::List request = {pf::Value(board),
                              pf::Value(TrilhaGameModes::text(s.currentTrilhaMode)),
                              pf::Value(TrilhaSystem::depthOfLevel(level)),
                              pf::Value(1),
                              pf::Value(s.numberOfPlays),
                              pf::Value(double(seed_ + 1))};
    pf::Value answer;
    timeDecision([&] { answer = TrilhaPlayTree::think(request); });
    auto l = answer.list();
    std::vector<std::pair<int, int>> plays;
    const auto& t = TrilhaBoard::translation();
    if (l && l->size() == 2) plays.push_back({t[size_t(l->at(0).toInt())], t[size_t(l->at(1).toInt())]});
    // Without a play of the search, any legal one: placements and removals by point, moves by pieces.
    for (int from = 1; from <= 24; ++from)
        for (int to = 1; to <= 24; ++to) plays.push_back({from, to});
    if (config_.probes) {
        const std::string before = trilhaPositionText(s);
        ++probeTurn_;
        const bool bad = send("onPlayMobile", {pf::Value("25")}).toBoolean() ||
                         send("onMoveMobile", {pf::Value("0"), pf::Value("1")}).toBoolean();
        --probeTurn_;
        if (bad || trilhaPositionText(s) != before) fail("a wrong play was taken");
    }
    ++probeTurn_;  // the search's own play may be refused only when it is not one (the scan goes on)
    for (const auto& [from, to] : plays) {
        bool made = false;
        switch (s.currentTrilhaMode) {
            case TrilhaGameMode::MOVE_PIECES:
                made = send("onMoveMobile", {pf::Value(std::to_string(from)), pf::Value(std::to_string(to))})
                           .toBoolean();
                break;
            case TrilhaGameMode::REMOVE_PIECES:
                made =
                    send("onRemoveMobile", {pf::Value(std::to_string(to)), pf::Value("NORTH")}).toBoolean();
                break;
            case TrilhaGameMode::PLACE_PIECES:
                made = send("onPlayMobile", {pf::Value(std::to_string(to))}).toBoolean();
                break;
        }
        if (made) break;
    }
    --probeTurn_;
}

std::vector<std::string> TrilhaSelfPlay::check() {
    if (!system_ || finished_) return takeViolations();
    const auto& s = *system_;
    int removed = 0, onBoard = 0;
    for (const std::string seat : {"SOUTH", "NORTH"}) {
        const auto pieces = s.playerPieces.count(seat) ? s.playerPieces.at(seat) : std::vector<int>{};
        const auto gone =
            s.playerRemovedPieces.count(seat) ? s.playerRemovedPieces.at(seat) : std::vector<int>{};
        if (pieces.size() + gone.size() > 9) fail(seat + " has more than nine pieces");
        for (int p : pieces)
            if (s.boardInfo[size_t(TrilhaBoard::charPos()[size_t(p - 1)])] != (seat == "SOUTH" ? 1 : 2))
                fail("the board does not hold " + seat + "'s piece on " + std::to_string(p));
        removed += int(gone.size());
        onBoard += int(pieces.size());
    }
    if (onBoard + removed != std::min(s.numberOfPlays, 18))
        fail("pieces out of count: " + trilhaPositionText(s));
    int cells = 0;
    for (int v : s.boardInfo) cells += v != 0 ? 1 : 0;
    if (cells != onBoard) fail("the board holds pieces of no seat: " + trilhaPositionText(s));
    return takeViolations();
}

void TrilhaSelfPlay::saveAndRestore() {
    auto restored = savedAndReadBack(
        system_, [this](const std::string& why) { refuseRestore(why); },
        [this](const std::string& bytes) { return readSave(bytes); });
    if (!restored) return;
    attach(restored);
    userPending_ = false;
    // Saved while the set-up asked for the level: the app forgets such a save and asks again.
    if (levelPending_) {
        ++levelAsks_;
        levelPending_ = false;
        send("onBeginConfirmation");
        return;
    }
    // Before the level is chosen there is no match to redraw.
    if ((table_->count("showPiecesOnDrawer") > 0 || readDamaged()) && !restored->refresh())
        refuseRestore("the restored game did not play on");
}

}  // namespace zt::test
