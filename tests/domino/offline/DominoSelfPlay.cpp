/*
 * Plays domino games with DominoSystem as the referee and records each departure from the rules as
 * a violation. Calls the referee makes on the table reach onTableCall, which keeps its own copy of
 * hands, line, turn and totals, checks each call against that copy and queues the table's answers
 * on the manual timers. The user's seat is played by a delayed move armed whenever SOUTH gets the
 * turn or buys a tile. start must come first, since it sets the timers and the engine the other
 * steps use. saveAndRestore can then swap the engine for one read back from its own save, and
 * check and result report what was seen.
 */
#include "DominoSelfPlay.h"

#include "DominoTestFacts.h"

#include <algorithm>
#include <exception>
#include <set>

#include "domino/system/DominoUtils.h"
#include "savegame/SaveGame.h"
#include "utils/Logger.h"

namespace zt::test {

namespace {

constexpr int64_t DISPATCH_MS = 10;       // a table call reaches a local system 10 ms later
constexpr int64_t LEVEL_CHOICE_MS = 500;  // the user picks the bot level
constexpr int64_t DEAL_SHOWN_MS = 1500;   // the deal animation of every hand
constexpr int64_t USER_THINKS_MS = 700;   // the user's own thinking time
constexpr int64_t HAND_SHOWN_MS = 3000;   // the end-of-hand panel

using U = DominoUtils;

bool fits(const std::string& tile, const std::vector<std::string>& line) {
    return U::canPieceConnectOnSide(tile, U::LEFT_SIDE, line) ||
           U::canPieceConnectOnSide(tile, U::RIGHT_SIDE, line);
}

bool canPlay(const std::vector<std::string>& hand, const std::vector<std::string>& line) {
    return std::any_of(hand.begin(), hand.end(), [&](const std::string& t) { return fits(t, line); });
}

// A value that is not a list gives an empty vector, so callers that must tell a missing hand from
// an empty one test isList first.
std::vector<std::string> tilesOf(const pf::Value& v) {
    std::vector<std::string> out;
    if (!v.isList()) return out;
    for (const auto& t : *v.list()) out.push_back(t.toText());
    return out;
}

// Doubles are two equal digits, so comparing them as text ranks them by value: "55" beats "44".
// The result is empty when the hand has no double.
std::string biggestDouble(const std::vector<std::string>& hand) {
    std::string best;
    for (const auto& t : hand)
        if (U::isDouble(t) && (best.empty() || t > best)) best = t;
    return best;
}

int points(const std::vector<std::string>& hand) {
    int sum = 0;
    for (const auto& t : hand) sum += U::getPointsOfPiece(t);
    return sum;
}

}  // namespace

DominoSelfPlay::DominoSelfPlay(DominoSelfPlayConfig config) : config_(std::move(config)) {
    // The wrong calls sent on purpose are refused with a warning each: only errors are worth a line here.
    Logger::fixLevels(Logger::ERROR, Logger::FATAL);
}

// The table's callback captures this object, so it is cleared before the members go. The engine is
// null if start never ran or a restore failed.
DominoSelfPlay::~DominoSelfPlay() {
    table_->onCall = nullptr;
    if (engine_) engine_->setGui({});
    Logger::resetLevels();
}

// Used for a new engine and for a restored one, so both get the same facts, timers, random source
// and table.
void DominoSelfPlay::attach(const DominoSystemPtr& engine) {
    auto facts = dominoTestFacts(config_.gameType, config_.tutorial, config_.level, store_);
    const int level = config_.level;
    // Replaces the ready-made choice with one that answers later through the timers, as a user
    // would. The level is copied into the callback.
    facts.chooseLevel = [this, level](std::function<void(int)> done) {
        timers_->scheduleLate(LEVEL_CHOICE_MS, [done, level] { done(level); });
    };
    engine->setFacts(facts);
    engine->setTimers(timers_);
    // The engine is handed the address of a member, so this object must stay in place while the
    // engine draws from it.
    engine->setRandom(&random_);
    engine->setDecisionMeter([this](const std::function<void()>& decide) { timeDecision(decide); });
    engine->setGui(table_);
}

void DominoSelfPlay::start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) {
    timers_ = std::move(timers);
    // Seed 0 is run as 1 here, while the bot indexes below still use the seed as given.
    random_ = Random(seed == 0 ? 1 : seed);
    DominoSystem::registerSaveClasses();
    // Picks three different indexes from 0 to 8. The offset added to a runs from 1 to 8, so b
    // cannot equal a. With seed 63, a is 0, b is (0 + 1 + 7) % 9 = 8, and c wraps to 0, equals a
    // and moves on to 1.
    const int a = static_cast<int>(seed % 9);
    const int b = (a + 1 + static_cast<int>(seed / 9 % 8)) % 9;
    int c = (b + 1) % 9;
    if (c == a) c = (c + 1) % 9;
    table_->botIndexes = pf::Map::make({{"WEST", a}, {"NORTH", b}, {"EAST", c}});
    // Set before the engine starts, so that its first call on the table is already answered.
    table_->onCall = [this](const RecordingTable::Call& call) { onTableCall(call); };
    engine_ = std::make_shared<DominoSystem>(std::weak_ptr<SystemTable>(table_), config_.gameType);
    attach(engine_);
    // The training table calls its new referee directly.
    engine_->onBeginConfirmation();
}

void DominoSelfPlay::fail(const std::string& what) {
    // The table's last calls say how the game got there.
    std::string recent;
    const auto& calls = table_->calls;
    // Keeps the last ten calls. With 25 recorded it starts at index 15; the size test stops the
    // unsigned subtraction from wrapping when there are fewer.
    for (size_t i = calls.size() > 10 ? calls.size() - 10 : 0; i < calls.size(); ++i)
        recent += "\n      " + calls[i].text();
    violations_.push_back(what + recent);
}

// The order wraps, so WEST is followed by SOUTH, or NORTH by SOUTH with two players. An unknown
// seat gives an empty string, which the turn check takes as no expectation.
std::string DominoSelfPlay::seatAfter(const std::string& seat) const {
    static const std::vector<std::string> four{"SOUTH", "EAST", "NORTH", "WEST"};
    static const std::vector<std::string> two{"SOUTH", "NORTH"};
    const auto& order = config_.gameType == "DOMINOMANO" ? two : four;
    const auto it = std::find(order.begin(), order.end(), seat);
    if (it == order.end()) return {};
    return it + 1 == order.end() ? order.front() : *(it + 1);
}

// Adds up the tiles still held by one team. SOUTH and NORTH are team 1, except in DOMINOMANO,
// where NORTH is the opponent.
int DominoSelfPlay::teamPoints(int team) const {
    int sum = 0;
    for (const auto& [seat, hand] : hands_) {
        const int t = seat == "SOUTH" || (seat == "NORTH" && config_.gameType != "DOMINOMANO") ? 1 : 2;
        if (t == team) sum += points(hand);
    }
    return sum;
}

// ---------------------------------------------------------------------- the table's answers

void DominoSelfPlay::dispatch(const std::string& method, pf::List args, int64_t delay,
                              std::function<void(const pf::Value&)> answered) {
    // The engine is looked up when the timer fires, not when the call is queued, so a call waiting
    // across saveAndRestore reaches the restored engine. The local shared pointer keeps that
    // engine alive for the whole call. An exception becomes a violation instead of stopping the
    // run.
    timers_->scheduleLate(delay, [this, method, args = std::move(args), answered = std::move(answered)] {
        const auto e = engine_;
        if (!e) return;
        try {
            const pf::Value r = e->methodTable().invoke(*e, method, args);
            if (answered) answered(r);
        } catch (const std::exception& ex) {
            fail("the referee let an error out of " + method + ": " + ex.what());
        }
    });
}

void DominoSelfPlay::onTableCall(const RecordingTable::Call& call) {
    const auto& m = call.method;
    // An argument the call does not have reads as an empty value, so the branches below need no
    // size checks.
    const auto arg = [&](size_t i) { return i < call.args.size() ? call.args.at(i) : pf::Value(); };
    if (m == "beginConfirmation") {
        dispatch("initGameWithTotalPoints", {config_.target}, DISPATCH_MS);
    } else if (m == "beginDistribution") {
        hands_.clear();
        line_.clear();
        dealt_ = 0;
        newHand_ = true;
        handOver_ = false;
        lockedShown_ = false;
    } else if (m == "distribute") {
        const std::string seat = arg(0).toText();
        const std::string tile = arg(1).toText();
        // The number of tiles dealt tells the deal from purchases: in DOMINODRAW the first 20
        // distribute calls are the deal and the 21st is a bought tile. The last dealt tile
        // triggers onReadyToPlay.
        const int dealTiles = config_.gameType == "DOMINODRAW"   ? 20
                              : config_.gameType == "DOMINOMANO" ? 14
                                                                 : 28;
        if (dealt_ < dealTiles) {
            if (++dealt_ == dealTiles) dispatch("onReadyToPlay", {}, DEAL_SHOWN_MS);
        } else {
            if (config_.gameType == "DOMINO") fail("a tile was bought in DOMINO");
            if (seat != current_) fail(seat + " bought a tile on " + current_ + "'s turn");
            // Tested before the new tile joins the hand. Otherwise a bought tile that fits would
            // itself look like a reason not to buy.
            if (canPlay(hands_[seat], line_)) fail(seat + " bought " + tile + " holding a tile to play");
            if (seat == "SOUTH") armUser();
        }
        hands_[seat].push_back(tile);
    } else if (m == "setCurrentPlayer") {
        const std::string seat = arg(0).toText();
        if (newHand_ && !restoring_) {
            std::string want;
            // In the first hand the holder of "66" opens. If nobody holds it, the highest double
            // decides: with 44 at SOUTH and 55 at EAST, EAST opens. With no double at all, want
            // stays empty and any seat is accepted.
            if (engine_ && engine_->isFirstMatch()) {
                for (const auto& [s, hand] : hands_)
                    if (std::find(hand.begin(), hand.end(), "66") != hand.end()) want = s;
                if (want.empty()) {
                    std::string best;
                    for (const auto& [s, hand] : hands_) {
                        const std::string d = biggestDouble(hand);
                        if (!d.empty() && d > best) {
                            best = d;
                            want = s;
                        }
                    }
                }
            } else {
                // Later hands are opened by the seat after the previous opener, so opener_ may
                // only be overwritten once this comparison is done.
                want = seatAfter(opener_);
            }
            if (!want.empty() && seat != want) fail(seat + " opened the hand where the rules name " + want);
        } else if (!restoring_ && !expected_.empty() && seat != expected_) {
            fail("the turn went to " + seat + " where the rules give it to " + expected_);
        }
        if (newHand_) opener_ = seat;
        newHand_ = false;
        // An expectation serves for one turn. It is set again by the next play or pass, and
        // without one the next turn change is not checked.
        expected_.clear();
        current_ = seat;
        if (seat == "SOUTH") armUser();
    } else if (m == "playPiece") {
        watchPlay(call);
    } else if (m == "onPass") {
        if (canPlay(hands_[current_], line_)) fail(current_ + " passed holding a tile to play");
        if (engine_ && engine_->hasShop() && !engine_->shop.empty())
            fail(current_ + " passed with tiles to buy");
        expected_ = seatAfter(current_);
    } else if (m == "errorMessage" && arg(0).toText() == "Jogo trancado") {
        // Remembered until the next deal, because watchScore picks the winner of a locked hand by
        // points instead of by an empty hand.
        lockedShown_ = true;
        for (const auto& [s, hand] : hands_)
            if (canPlay(hand, line_)) fail("a locked game was declared while " + s + " can play");
        if (engine_ && engine_->hasShop() && !engine_->shop.empty()) fail("a locked game with tiles to buy");
    } else if (m == "updateScore") {
        watchScore(call);
    } else if (m == "showErrorMessage") {
        // Refusals are expected while probe sends its wrong calls; at other times the user only
        // asks for legal plays.
        if (!probing_) fail("the user's play was refused: " + arg(0).toText());
    } else if (m == "refreshFull" || m == "refreshFullDrawDominoes") {
        // A full refresh replaces the copy kept here. Seats whose hand is not sent as a list are
        // left out.
        line_ = tilesOf(arg(0));
        hands_.clear();
        const char* seats[] = {"SOUTH", "NORTH", "EAST", "WEST"};
        for (size_t i = 0; i < 4; ++i)
            if (arg(i + 1).isList()) hands_[seats[i]] = tilesOf(arg(i + 1));
    } else if (m == "endGame") {
        finished_ = true;
        if (engine_ && !engine_->gameOver()) fail("the game ended before a team reached the target");
    } else if (m == "iWon" || m == "iLost") {
        // Works both ways: iWon needs team 1 at or over the target, and iLost needs it below.
        if ((m == "iWon") != (totals_[0] >= config_.target)) fail(m + " does not match the totals");
        end_ = m;
    }
}

// The order matters: the tile must be tested against the hand and line as they were before the
// play, then both are updated, and only then compared with the line and hands sent along in the
// same call.
void DominoSelfPlay::watchPlay(const RecordingTable::Call& call) {
    const std::string tile = call.args.at(0).toText();
    const int side = call.args.at(1).toInt();
    auto& hand = hands_[current_];
    const auto it = std::find(hand.begin(), hand.end(), tile);
    if (it == hand.end()) fail(current_ + " played " + tile + ", which it does not hold");
    if (!U::canPieceConnectOnSide(tile, side, line_))
        fail(tile + " does not fit side " + std::to_string(side));
    // Must run before the tile is erased, as the double just played has to count among those held.
    if (line_.empty() && engine_ && engine_->isFirstMatch() && current_ == opener_) {
        const std::string d = biggestDouble(hand);
        if (!d.empty() && tile != d) fail(current_ + " opened the game with " + tile + " holding " + d);
    }
    if (it != hand.end()) hand.erase(it);
    if (side == U::LEFT_SIDE)
        line_.insert(line_.begin(), tile);
    else
        line_.push_back(tile);
    if (tilesOf(call.args.at(2)) != line_) fail("the line of play sent differs from the plays shown");
    const char* seats[] = {"SOUTH", "NORTH", "EAST", "WEST"};
    for (size_t i = 0; i < 4; ++i) {
        // Arguments 3 to 6 are the hands in the order of seats. One that is not a list was not
        // sent and is skipped.
        const auto& v = call.args.at(i + 3);
        if (!v.isList()) continue;
        if (tilesOf(v) != hands_[seats[i]]) fail(std::string("the hand of ") + seats[i] + " sent differs");
    }
    expected_ = seatAfter(current_);
}

void DominoSelfPlay::watchScore(const RecordingTable::Call& call) {
    const int a = call.args.at(0).toInt();
    const int b = call.args.at(1).toInt();
    int winner = 0;
    // In a locked hand the team holding fewer points wins, and a tie goes against the team of the
    // seat whose turn it is. With 12 points against 9, team 2 wins; at 12 each on SOUTH's turn,
    // team 2 wins as well.
    if (lockedShown_) {
        const int one = teamPoints(1);
        const int two = teamPoints(2);
        const int locker =
            current_ == "SOUTH" || (current_ == "NORTH" && config_.gameType != "DOMINOMANO") ? 1 : 2;
        winner = one < two ? 1 : two < one ? 2 : (locker == 1 ? 2 : 1);
    } else if (hands_[current_].empty()) {
        winner = current_ == "SOUTH" || (current_ == "NORTH" && config_.gameType != "DOMINOMANO") ? 1 : 2;
    } else {
        fail("a hand was scored with neither a locked line nor an empty hand");
    }
    // The winner gains only what the other team still holds, so a locked 12 against 9 adds 12 to
    // team 2. The expected totals build on those of the previous hand.
    std::vector<int> want = totals_;
    if (winner == 1) want[0] += teamPoints(2);
    if (winner == 2) want[1] += teamPoints(1);
    if (winner != 0 && (a != want[0] || b != want[1]))
        fail("the scores " + std::to_string(a) + ":" + std::to_string(b) + " do not add up to " +
             std::to_string(want[0]) + ":" + std::to_string(want[1]));
    totals_ = {a, b};
    // An L marks a locked hand: from 15:0, the case above is stored as "2L=15:12".
    handResults_.push_back(std::to_string(winner) + (lockedShown_ ? "L" : "") + "=" + std::to_string(a) +
                           ":" + std::to_string(b));
    handOver_ = true;
    dispatch("onEndMatch", {}, HAND_SHOWN_MS);
}

// ---------------------------------------------------------------------- the user's seat

void DominoSelfPlay::armUser() {
    // Each arming makes the moves scheduled earlier stale, as userMove drops any token but the
    // latest. The user therefore acts once even when armed again before the delay is over.
    const unsigned token = ++userToken_;
    timers_->scheduleLate(USER_THINKS_MS, [this, token] { userMove(token); });
}

void DominoSelfPlay::userMove(unsigned token) {
    if (token != userToken_ || !engine_ || finished_) return;
    const auto south = engine_->playerAt("SOUTH");
    // The game may have moved on during the thinking time, so the engine is asked again whether
    // SOUTH can still act.
    if (!south || !engine_->isMyTurn() || south->alreadyPlayedThisTurn || engine_->matchEnded) return;
    // Every third move that gets this far is preceded by wrong calls, and the real move then goes
    // on from the unchanged game.
    if (config_.probes && ++probeTurn_ % 3 == 0) probe();
    const auto& hand = hands_["SOUTH"];
    std::string tile;
    int side = U::LEFT_SIDE;
    // The opener of the first hand must lead its highest double; in other hands any tile may open,
    // so the first one is taken.
    if (line_.empty()) {
        const std::string d = biggestDouble(hand);
        tile = engine_->isFirstMatch() && !d.empty() ? d : (hand.empty() ? "" : hand.front());
    } else {
        for (const auto& t : hand) {
            if (U::canPieceConnectOnSide(t, U::LEFT_SIDE, line_)) {
                tile = t;
                break;
            }
            if (U::canPieceConnectOnSide(t, U::RIGHT_SIDE, line_)) {
                tile = t;
                side = U::RIGHT_SIDE;
                break;
            }
        }
    }
    if (!tile.empty()) {
        // Both calls get the same delay, so the selection is queued first to be handled before the
        // play that uses it.
        dispatch("onPieceSelection", {tile, 1, false}, DISPATCH_MS);
        dispatch("onPlay", {side}, DISPATCH_MS);
        return;
    }
    // With nothing to play, the same call asks to pass or to buy. A bought tile comes back as a
    // distribute call, which arms the user again.
    dispatch("onPass", {}, DISPATCH_MS, [this](const pf::Value& bought) {
        // Refused only when the user could have played, which the user never asks.
        if (!bought.toBoolean() && engine_ && engine_->isMyTurn() &&
            !engine_->currentPlayer->alreadyPlayedThisTurn)
            fail("the user's pass was refused");
    });
}

// Puts the game into one string for comparing before and after. Tile order counts, so a reordered
// hand also shows as a change. The engine must exist.
std::string DominoSelfPlay::state() const {
    std::string out;
    for (const auto& p : engine_->players) {
        out += p->position + ":";
        for (const auto& t : p->hand) out += t;
        out += p->alreadyPlayedThisTurn ? "+" : "-";
        out += " ";
    }
    out += "line:";
    for (const auto& t : engine_->tablePieces) out += t;
    out += " shop:";
    for (const auto& t : engine_->shop) out += t;
    out += " turn:" + (engine_->currentPlayer ? engine_->currentPlayer->position : std::string());
    return out + " score:" + std::to_string(engine_->myTeamPoints) + ":" +
           std::to_string(engine_->enemyTeamPoints);
}

void DominoSelfPlay::probe() {
    // Wrong calls of the user's own: each must change nothing.
    const auto& hand = hands_["SOUTH"];
    // Calls go straight to the engine instead of through the timers, so nothing else can run
    // between the two snapshots. The flag keeps the refusals from being recorded as violations.
    probing_ = true;
    const std::string before = state();
    const size_t calls = table_->calls.size();
    const auto& t = engine_->methodTable();
    std::string wrong;
    // Looks for a held tile that does not fit on the right. On an empty line there is none, and
    // that attempt is left out.
    for (const auto& tile : hand)
        if (!line_.empty() && !U::canPieceConnectOnSide(tile, U::RIGHT_SIDE, line_)) wrong = tile;
    if (!wrong.empty()) {
        t.invoke(*engine_, "onPieceSelection", {wrong, 1, false});
        t.invoke(*engine_, "onPlay", {U::RIGHT_SIDE});
    }
    t.invoke(*engine_, "onPieceSelection", {std::string("77"), 1, false});
    t.invoke(*engine_, "onPlay", {7});
    // Without a boneyard to buy from, a pass request is the user's pass, whatever the hand holds.
    if (!engine_->shop.empty() && canPlay(hand, line_) && t.invoke(*engine_, "onPass", {}).toBoolean())
        fail("the user bought holding a tile to play");
    if (state() != before) fail("a wrong call of the user changed the game: " + before + " -> " + state());
    for (size_t i = calls; i < table_->calls.size(); ++i)
        if (table_->calls[i].method != "showErrorMessage")
            fail("a wrong call of the user made the table call " + table_->calls[i].method);
    probing_ = false;
}

// ---------------------------------------------------------------------- checks, saving, result

std::vector<std::string> DominoSelfPlay::check() {
    if (engine_ && engine_->allPieces) {
        // Hands, boneyard, line and undealt tiles together must equal the full set. A multiset is
        // needed because a plain set would hide a tile present twice.
        std::multiset<std::string> seen;
        for (const auto& p : engine_->players) seen.insert(p->hand.begin(), p->hand.end());
        seen.insert(engine_->shop.begin(), engine_->shop.end());
        seen.insert(engine_->tablePieces.begin(), engine_->tablePieces.end());
        seen.insert(engine_->allPieces->begin(), engine_->allPieces->end());
        const auto all = U::createAllPieces();
        if (seen != std::multiset<std::string>(all.begin(), all.end()))
            fail("the 28 tiles are not each there once: " + state());
        // Once dealt, every hand is what the table was shown.
        if (engine_->allPieces->empty())
            for (const auto& p : engine_->players)
                if (hands_.count(p->position) && hands_[p->position] != p->hand)
                    fail("the hand of " + p->position + " differs from the table's");
    }
    return takeViolations();
}

// The old engine is detached and released before the save is read, so play goes on only from what
// the bytes hold. If reading fails, engine_ stays null, and queued calls and user moves then do
// nothing.
void DominoSelfPlay::saveAndRestore() {
    const std::string bytes = SaveGame::encodeSystem(pf::Value(engine_));
    engine_->setGui({});
    engine_.reset();
    const auto restored = readSave(bytes).recordAs<DominoSystem>();
    if (!restored) {
        refuseRestore("the saved game did not read back");
        return;
    }
    // The table is attached and engine_ set before refresh, because the calls refresh makes on the
    // table are handled by onTableCall, which consults engine_.
    attach(restored);
    engine_ = restored;
    // A turn announced during refresh repeats the current one, so it is not held against the
    // opening or turn order rules.
    restoring_ = true;
    if (!restored->refresh()) refuseRestore("the saved game was not fit to play on");
    restoring_ = false;
}

// Gives one line such as "hands 1=15:0 2L=15:12 end iWon". Nothing follows "end" until iWon or
// iLost has been called.
std::string DominoSelfPlay::result() const {
    std::string out = "hands";
    for (const auto& h : handResults_) out += " " + h;
    return out + " end " + end_;
}

}  // namespace zt::test
