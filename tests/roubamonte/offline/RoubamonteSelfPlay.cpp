/*
 * Plays whole matches of the engine against a RecordingTable under manually driven timers and
 * records a violation when a rule is broken. start builds and wires the engine; from then on the
 * engine's calls to the table arrive in onTableCall, which counts plays, checks each event and
 * schedules userTurn when SOUTH is to play. userTurn asks the bot logic for a play and sends it
 * through dispatch, whose effect comes back as further table calls. The flags restoring_ and
 * probing_ tell onTableCall which calls are not real plays or real refusals, so they must be set
 * around the code that causes them.
 */
#include "RoubamonteSelfPlay.h"

#include <algorithm>
#include <exception>

#include "savegame/SaveGame.h"
#include "support/EngineInvoke.h"
#include "system/SysContainer2.h"
#include "utils/Logger.h"

namespace zt::test {

namespace {

constexpr int64_t RM_DISPATCH_MS = 10;      // a table call reaches a local system 10 ms later
constexpr int64_t RM_USER_THINKS_MS = 700;  // the user's own thinking time
constexpr int64_t RM_LEVEL_MS = 500;        // the user picks the bot level

}  // namespace

RoubamonteSelfPlay::RoubamonteSelfPlay(RoubamonteSelfPlayConfig config) : config_(config) {
    // The wrong calls sent on purpose are refused with a warning each: only errors are worth a line here.
    Logger::fixLevels(Logger::ERROR, Logger::FATAL);
}

// The table is shared with the engine and its callback captures this object, so the callback is
// cleared before anything else goes. The log levels fixed by the constructor are global to the run
// and are given back last.
RoubamonteSelfPlay::~RoubamonteSelfPlay() {
    table_->onCall = nullptr;
    if (engine_) engine_->setGui({});
    Logger::resetLevels();
}

void RoubamonteSelfPlay::attach(const RoubamonteSystemPtr& engine) {
    TrainingGameFacts facts;
    facts.userAlias = [] { return std::string("me"); };
    // The answer comes through a timer, as a person's choice would, and not inside the engine's
    // own call. timers_ is read through this when the engine asks, so it must be set before
    // attach; the level is copied into the closure.
    facts.chooseLevel = [this](std::function<void(int)> done) {
        timers_->scheduleLate(RM_LEVEL_MS, [done, level = config_.level] { done(level); });
    };
    engine->setFacts(facts);
    engine->setTimers(timers_);
    engine->setDecisionMeter([this](const std::function<void()>& decide) { timeDecision(decide); });
    engine->setGui(table_);
}

void RoubamonteSelfPlay::start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) {
    timers_ = std::move(timers);
    // Seed 0 is replaced by 1, so both start the same sequence. Seeding comes before the engine
    // exists, so that everything it draws follows from the seed and a match can be repeated.
    SysContainer2::rd() = Random(seed == 0 ? 1 : seed);
    RoubamonteSystem::registerSaveClasses();
    table_->onCall = [this](const RecordingTable::Call& call) { onTableCall(call); };
    engine_ = std::make_shared<RoubamonteSystem>(table_);
    attach(engine_);
    engine_->onBeginConfirmation();
}

// The engine is looked up when the timer fires, not when the call is queued, so the call goes to
// whichever engine is current then, or nowhere if there is none. An error text that escapes the
// call becomes a violation.
void RoubamonteSelfPlay::dispatch(const std::string& method, pf::List args, int64_t delay) {
    timers_->scheduleLate(delay, [this, method, args = std::move(args)] {
        if (!engine_) return;
        if (auto escaped = invokeEngine(*engine_, method, args); !escaped.empty()) fail(escaped);
    });
}

void RoubamonteSelfPlay::onTableCall(const RecordingTable::Call& call) {
    const auto& m = call.method;
    if (m == "scheduleSetCurrentPlayerFromOfflineMode" || m == "setCurrentPlayer") {
        const std::string seat = call.args.at(0).toText();
        const auto& pos = engine_->positions;
        if (std::find(pos.begin(), pos.end(), seat) == pos.end())
            fail("the turn went to a seat out of play: " + seat);
        lastTurn_ = seat;
        if (seat == "SOUTH" && !engine_->matchEnded)
            timers_->scheduleLate(RM_USER_THINKS_MS, [this, gen = userGen_] {
                // The generation is copied when the timer is set and compared when it fires. A
                // timer set under generation 0 does nothing once saveAndRestore has raised it to
                // 1; without this the old timer and the one set by the restored turn could both
                // play for SOUTH.
                if (gen == userGen_) userTurn();
            });
    } else if (m == "onCapture" || m == "onDiscart" || m == "onCaptureFromPlayer") {
        // A capture, discard or steal told again while a match is being restored is not a new
        // play; counting it would upset the checks on 16 and 48 below.
        if (!restoring_) ++plays_;
    } else if (m == "distributeCards") {
        const bool refresh = call.args.at(7).toBoolean();
        // Sixteen plays empty the four hands of four cards, so a new deal may come only at 0, 16
        // or 32 plays. A refresh shows the cards again at any moment and is let through.
        if (!refresh && plays_ % 16 != 0) fail("a deal came after " + std::to_string(plays_) + " plays");
    } else if (m == "endGame") {
        // The first deal puts 4 of the 52 cards on the table; the other 48 are played from the
        // hands, one a play.
        if (plays_ != 48) fail("the match ended after " + std::to_string(plays_) + " plays, not 48");
        int points = 0;
        const auto map = call.args.at(0).map();
        for (const auto& seat : map->getKeys()) points += map->getValue(seat).toInt();
        // With the hands and the deck used up, a card lies either in a pile or on the table: 40
        // points must leave 12 table cards.
        if (points + engine_->comunityCardsList->getLenght() != 52)
            fail("the points and the table cards make " + std::to_string(points) + " + " +
                 std::to_string(engine_->comunityCardsList->getLenght()));
        // The user wins with the most cards, a tie for the most included; nobody wins with none.
        const int mine = map->getValue("SOUTH").toInt();
        bool userWins = mine > 0;
        for (const auto& seat : map->getKeys())
            if (map->getValue(seat).toInt() > mine) userWins = false;
        // end_ still holds the bare outcome from the earlier iWon or iLost call, so the engine
        // must announce the outcome before endGame; an empty end_ fails here too.
        if (end_ != (userWins ? "iWon" : "iLost")) fail("the engine told " + end_ + " for " + map->toJSON());
        // Adding the points makes result() differ between two matches with the same winner but
        // other scores, which the save test relies on.
        end_ += " " + map->toJSON();
        finished_ = true;
    } else if (m == "iWon" || m == "iLost") {
        end_ = m;
    } else if (m == "errorMessage" && !restoring_ && !probing_) {
        fail("the engine refused a play of the user: " + call.args.join(","));
    }
}

// Text that changes with the current seat, the pending flag or the order in which allCards lists
// the cards, so comparing two of them shows whether a call had an effect on these.
std::string RoubamonteSelfPlay::fingerprint() const {
    const auto& e = *engine_;
    std::string out = e.currentPlayer + "|" + std::to_string(e.turnPending) + "|";
    for (const auto& c : e.allCards()) out += c;
    return out;
}

void RoubamonteSelfPlay::probe() {
    // Wrong plays, each of which must be refused and leave the match as it was.
    auto& e = *engine_;
    const auto hand = SeatedCards::list(e.hands["SOUTH"]);
    const auto table = SeatedCards::list(e.comunityCardsList);
    if (hand.empty()) return;
    const std::string card = hand.front()->getCardId();
    // These three can be built from any non-empty hand: a capture naming no cards, a discard of a
    // card that is not held, and a steal from the user's own seat.
    std::vector<pf::List> calls = {
        {"CAPTURE", SeatedCards::textsValue({}), card, pf::Value::null()},
        {"DISCART", SeatedCards::textsValue({}), "z99a99", pf::Value::null()},
        {"CAPTURE_FROM_PLAYER", SeatedCards::textsValue({}), card, "SOUTH"},
    };
    for (const auto& t : table)
        if (t->getValue() != hand.front()->getValue()) {
            // Names a card that does lie on the table, so the difference in value is what makes
            // the capture wrong. One such card is enough.
            calls.push_back({"CAPTURE", SeatedCards::textsValue({t->getCardId()}), card, pf::Value::null()});
            break;
        }
    for (const auto& seat : e.positions)
        if (seat != "SOUTH" && e.capturedCards[seat]->getLenght() > 0 &&
            e.capturedCards[seat]->getTopCard()->getValue() != hand.front()->getValue()) {
            // The whole pile is named, in its order, so the top card's value is the one thing
            // wrong with this steal.
            calls.push_back(
                {"CAPTURE_FROM_PLAYER", SeatedCards::codesValue(e.capturedCards[seat]), card, seat});
            break;
        }
    // Keeps onTableCall from reporting the error messages that these calls are meant to cause.
    probing_ = true;
    // A discard of a card not held fails with the engine's error, logged by the call's dispatch: expected
    // here, so not shown.
    Logger::fixLevels(Logger::FATAL + 1, Logger::FATAL + 1);
    for (const auto& args : calls) {
        // Taken anew before each call, so a change is reported against the play that made it.
        const std::string before = fingerprint();
        if (auto escaped = invokeEngine(e, "onPlayMobile", args); !escaped.empty()) fail(escaped);
        if (fingerprint() != before) fail("a wrong play (" + args.join(",") + ") changed the match");
    }
    Logger::fixLevels(Logger::ERROR, Logger::FATAL);
    probing_ = false;
}

// Runs 700 ms after the turn was told, so the turn, the hand and the pending flag are checked
// again before playing. The probes go first, and the hand is read after them.
void RoubamonteSelfPlay::userTurn() {
    auto e = engine_;
    if (!e || e->currentPlayer != "SOUTH" || !e->handInPlay() || e->turnPending) return;
    if (config_.probes) probe();
    const auto hand = SeatedCards::list(e->hands["SOUTH"]);
    if (hand.empty()) return;
    RoubamontePlay play;
    timeDecision([&] {
        play = RoubamonteBot::choose(config_.level, "SOUTH", hand, SeatedCards::list(e->comunityCardsList),
                                     e->positions, e->capturedCards);
    });
    // The play goes through the same named call as the table's own, as card codes and not card
    // objects. A play that robs nobody carries null for the seat.
    dispatch("onPlayMobile",
             {play.type, SeatedCards::textsValue(SeatedCards::codes(play.cards)), play.card->getCardId(),
              play.robbed.empty() ? pf::Value::null() : pf::Value(play.robbed)},
             RM_DISPATCH_MS);
}

// Before the first deal there is no deck and the card count is skipped. Violations gathered since
// the last check are handed over along with a new one.
std::vector<std::string> RoubamonteSelfPlay::check() {
    if (engine_ && engine_->deck && !SeatedCards::eachOnce(engine_->allCards(), 52))
        fail("the match does not hold the 52 cards each once");
    return takeViolations();
}

// Replaces the engine by one read back from its own saved bytes. The old engine is cut off from
// the table first, so it can tell it nothing more. If reading fails, engine_ stays null, which
// dispatch, userTurn and check allow for.
void RoubamonteSelfPlay::saveAndRestore() {
    const std::string bytes = SaveGame::encodeSystem(pf::Value(engine_));
    engine_->setGui({});
    engine_.reset();
    const auto restored = readSave(bytes).recordAs<RoubamonteSystem>();
    if (!restored) {
        refuseRestore("the saved match did not read back");
        return;
    }
    attach(restored);
    engine_ = restored;
    // Raised before refresh, so timers of the old engine are void while a turn told during the
    // refresh gets the new generation. engine_ is already set by then because onTableCall reads
    // it.
    ++userGen_;
    restoring_ = true;
    // Before the first deal there is nothing to play on: the table's engine then starts its game
    // where the level dialog left it.
    if ((restored->deck || readDamaged()) && !restored->refresh())
        refuseRestore("the saved match could not be played on");
    restoring_ = false;
}

std::string RoubamonteSelfPlay::result() const {
    return "plays " + std::to_string(plays_) + " end " + end_;
}

}  // namespace zt::test
