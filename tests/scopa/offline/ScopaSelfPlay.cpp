/*
 * Plays one Scopa or Scopone game from start to end on a manual clock, standing in for both the
 * table and the user at SOUTH. The engine's calls to the recording table arrive in onTableCall,
 * which checks them and schedules the table's answers through dispatch. A turn at SOUTH arms a
 * timer for userTurn, where a bot picks the play and sends it the same way. Faults are gathered
 * with fail and handed over by check after a step. A restore swaps the engine and raises two
 * generation counters, so timers armed before it do nothing when they fire.
 */
#include "ScopaSelfPlay.h"

#include <algorithm>
#include <exception>
#include <set>

#include "savegame/SaveGame.h"
#include "scopa/system/ScopaBot.h"
#include "scopa/system/ScopaCaptureOptions.h"
#include "scopa/system/ScopaCards.h"
#include "support/EngineInvoke.h"
#include "system/SeatedCards.h"
#include "system/SysContainer2.h"
#include "utils/Logger.h"

namespace zt::test {

namespace {

constexpr int64_t DISPATCH_MS = 10;       // a table call reaches a local system 10 ms later
constexpr int64_t USER_THINKS_MS = 600;   // the user's own thinking time
constexpr int64_t LEVEL_CHOICE_MS = 500;  // the user picks the bot level
constexpr int64_t COUNT_SHOWN_MS = 5000;  // the end-of-hand panel

pf::Value scopaTexts(const std::vector<std::string>& texts) {
    auto list = pf::List::make();
    for (const auto& t : texts) list->push(t);
    return list;
}

// A team that is no map gives -1 for each key. Its five points then sum to -5 against a TOTAL of
// -1, so watchCount reports it instead of taking it for a team without points.
int pointOf(const pf::Value& team, const char* key) {
    return team.isMap() ? team.map()->getValue(key).toInt() : -1;
}

}  // namespace

ScopaSelfPlay::ScopaSelfPlay(ScopaSelfPlayConfig config) : config_(std::move(config)) {
    // The wrong calls sent on purpose are refused with a warning each: only errors are worth a line here.
    Logger::fixLevels(Logger::ERROR, Logger::FATAL);
}

ScopaSelfPlay::~ScopaSelfPlay() {
    // The hook captures this, while the table is shared with the engine and may outlive the game,
    // so it is unhooked before the members go.
    table_->onCall = nullptr;
    if (engine_) engine_->setGui({});
    Logger::resetLevels();
}

// Used for a new engine and for a restored one alike. The marks live here and not in the engine,
// so what the user has already seen survives a restore.
void ScopaSelfPlay::attach(const ScopaSystemPtr& engine) {
    ScopaFacts facts;
    facts.userAlias = [] { return std::string("me"); };
    facts.storeMark = [this](const std::string& key) {
        return std::find(marks_.begin(), marks_.end(), key) != marks_.end();
    };
    facts.setStoreMark = [this](const std::string& key) { marks_.push_back(key); };
    facts.chooseLevel = [this](std::function<void(int)> done) {
        // The user picks the level a moment after the dialog opens.
        timers_->scheduleLate(LEVEL_CHOICE_MS, [done, level = config_.level] { done(level); });
    };
    engine->setFacts(facts);
    engine->setTimers(timers_);
    // The bots' decisions run through the same meter as the user's own in userTurn.
    engine->setDecisionMeter([this](const std::function<void()>& decide) { timeDecision(decide); });
    engine->setGui(table_);
}

void ScopaSelfPlay::start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) {
    timers_ = std::move(timers);
    // The generator is shared by the whole process, so it is seeded before the engine exists and
    // can draw from it. Seed 0 is played as seed 1.
    SysContainer2::rd() = Random(seed == 0 ? 1 : seed);
    ScopaSystem::registerSaveClasses();
    // With its mark already stored, the tutorial counts as seen. It must be there before the
    // engine starts.
    if (!config_.tutorial) marks_.push_back("tutorial" + config_.gameType);
    table_->onCall = [this](const RecordingTable::Call& call) { onTableCall(call); };
    engine_ = std::make_shared<ScopaSystem>(table_);
    attach(engine_);
    engine_->mano = config_.mano && config_.gameType == "SCOPA";
    engine_->setGameType(config_.gameType);
    engine_->setStartScopa();
    engine_->onBeginConfirmation();
}

void ScopaSelfPlay::dispatch(const std::string& method, pf::List args, int64_t delay) {
    // A call still on its way when the game is saved goes with the table that sent it, as a closed
    // table's calls do.
    timers_->scheduleLate(delay, [this, method, args = std::move(args), gen = tableGen_] {
        // The generation was copied when the call was sent and is compared when the timer fires: a
        // call sent at 0 is dropped once a restore has made it 1. The engine is empty after a save
        // that did not read back.
        if (!engine_ || gen != tableGen_) return;
        if (auto escaped = invokeEngine(*engine_, method, args); !escaped.empty()) fail(escaped);
    });
}

void ScopaSelfPlay::onTableCall(const RecordingTable::Call& call) {
    const auto& m = call.method;
    if (m == "propagateMatchChoice") {
        dispatch("onMatchesChoice", {config_.limit}, DISPATCH_MS);
    } else if (m == "beginConfirmation" && config_.gameType == "SCOPONE") {
        // The user picks the level first, then the length.
        dispatch("onMatchesChoice", {config_.limit}, LEVEL_CHOICE_MS + USER_THINKS_MS);
    } else if (m == "beginDistribution") {
        // The next turn is then checked against the hand's leader and not against the seat after
        // the last one.
        if (!restoring_) leadNext_ = true;
    } else if (m == "setCurrentPlayer") {
        const std::string seat = call.args.at(0).toText();
        // watchTurn compares with lastTurn_, so it has to run before the new seat is stored. The
        // turn that a restore shows again is stored but not checked, as it is no move.
        if (!restoring_) watchTurn(seat);
        lastTurn_ = seat;
        // The turn may be announced more than once before the user acts. The flag keeps that to
        // one timer, and so to one play.
        if (seat == "SOUTH" && !userArmed_) {
            userArmed_ = true;
            timers_->scheduleLate(USER_THINKS_MS, [this, gen = userGen_] {
                if (gen == userGen_) userTurn();
            });
        }
    } else if (m == "endMatch") {
        // A count shown again by a restore must not be added to the totals twice. It is still
        // answered, because the answer queued for the old table is dropped.
        if (!restoring_) watchCount(call.args.at(0));
        dispatch("onEndMatch", {}, COUNT_SHOWN_MS);
    } else if (m == "endGame") {
        end_ = engine_ ? std::to_string(engine_->totalPoints1) + ":" + std::to_string(engine_->totalPoints2)
                       : "";
        finished_ = true;
    } else if (m == "iWon" || m == "iLost") {
        // This records the outcome without ending the run: finished_ is set by endGame.
        end_ = m;
    } else if (m == "errorMessage" && !restoring_ && probeTurn_ == 0) {
        fail("the engine refused a play of the user: " + call.args.join(","));
    }
}

void ScopaSelfPlay::watchTurn(const std::string& seat) {
    const auto& pos = engine_->positions;
    if (std::find(pos.begin(), pos.end(), seat) == pos.end()) {
        fail("the turn went to a seat out of play: " + seat);
        return;
    }
    // A hand is led by its leader; otherwise the turn goes to the next seat round.
    std::string expected;
    // firstPlayer is taken modulo the number of seats, so with four seats a value of 5 means the
    // seat at index 1.
    if (leadNext_) {
        expected = pos[static_cast<size_t>(engine_->firstPlayer) % pos.size()];
        leadNext_ = false;
    } else if (!lastTurn_.empty()) {
        const auto at = static_cast<size_t>(std::find(pos.begin(), pos.end(), lastTurn_) - pos.begin());
        // The last seat passes to the first: with four seats, index 3 gives (3 + 1) % 4 = 0.
        // Before the first turn lastTurn_ is empty and nothing is expected.
        expected = pos[(at + 1) % pos.size()];
    }
    if (!expected.empty() && seat != expected)
        fail("the turn went from " + lastTurn_ + " to " + seat + ", not " + expected);
}

void ScopaSelfPlay::watchCount(const pf::Value& info) {
    if (!info.isMap()) {
        fail("the count is no record");
        return;
    }
    const auto t1 = info.map()->getValue("T1");
    const auto t2 = info.map()->getValue("T2");
    int totals[2] = {0, 0};
    int sette = 0;
    int i = 0;
    for (const auto& t : {t1, t2}) {
        const int sum = pointOf(t, "SCOPAS") + pointOf(t, "MORE_CARDS") + pointOf(t, "SETTEBELLO") +
                        pointOf(t, "PRIMIERA") + pointOf(t, "DIAMONDS");
        if (sum != pointOf(t, "TOTAL")) fail("a team's TOTAL is not the sum of its points");
        sette += pointOf(t, "SETTEBELLO");
        totals[i++] = pointOf(t, "TOTAL");
    }
    // One card cannot be shared or left out of the count, so a sum of 0 is as wrong as a sum of 2.
    if (sette != 1) fail("the settebello went to " + std::to_string(sette) + " teams");
    total1_ += totals[0];
    total2_ += totals[1];
    const int g1 = info.map()->getValue("gamePoints1").map()->getValue("GAME_POINTS").toInt();
    const int g2 = info.map()->getValue("gamePoints2").map()->getValue("GAME_POINTS").toInt();
    if (g1 != total1_ || g2 != total2_)
        fail("the game totals " + std::to_string(g1) + ":" + std::to_string(g2) + " are not the hands' " +
             std::to_string(total1_) + ":" + std::to_string(total2_));
    hands_.push_back(std::to_string(totals[0]) + "-" + std::to_string(totals[1]));
    // A game that ends starts its totals again.
    const int limit = engine_->limitMatchPoints;
    // A tie at the limit plays on. With a limit of 11, 11:11 keeps the totals and a following
    // 12:11 clears them. With a limit of 1 each hand is a game of its own.
    if (limit == 1 || ((g1 >= limit || g2 >= limit) && g1 != g2)) total1_ = total2_ = 0;
}

std::string ScopaSelfPlay::fingerprint() const {
    const auto& e = *engine_;
    std::string out = e.currentPlayer + "|" + std::to_string(e.turnPending) + "|";
    for (const auto& c : e.allCards()) out += c;
    out += "|" + std::to_string(e.matchPoints1.at("SCOPAS")) + std::to_string(e.matchPoints2.at("SCOPAS"));
    return out;
}

void ScopaSelfPlay::probe() {
    // Wrong calls, each of which must be refused and leave the game as it was.
    auto& e = *engine_;
    const auto hand = SeatedCards::list(e.hands["SOUTH"]);
    const auto table = SeatedCards::list(e.communityCardsList);
    if (hand.empty()) return;
    std::vector<std::pair<std::string, pf::List>> calls;
    calls.push_back({"onCaptureOption", {"z99a99", scopaTexts({})}});
    calls.push_back({"onPlayMobile", {"o07a07x", pf::Value::null()}});
    if (!table.empty()) {
        // A capture of a card that is not on the table, and one that names the table card twice.
        calls.push_back({"onCaptureOption", {hand.front()->getCardId(), scopaTexts({"z99a99"})}});
        calls.push_back({"onCaptureOption",
                         {hand.front()->getCardId(),
                          scopaTexts({table.front()->getCardId(), table.front()->getCardId()})}});
    }
    // While this is above zero, onTableCall takes an errorMessage as the expected answer to a
    // wrong call and not as a violation.
    ++probeTurn_;
    // A play of a card that is not where it says fails with the engine's error, logged by the call's
    // dispatch: expected here, so not shown.
    Logger::fixLevels(Logger::FATAL + 1, Logger::FATAL + 1);
    for (const auto& [method, args] : calls) {
        // Taken anew for each call, so that a change is blamed on the call that made it.
        const std::string before = fingerprint();
        if (auto escaped = invokeEngine(e, method, args); !escaped.empty()) fail(escaped);
        if (fingerprint() != before) fail("a wrong " + method + "(" + args.join(",") + ") changed the game");
    }
    // Back to the levels the constructor set, not to the logger's defaults.
    Logger::fixLevels(Logger::ERROR, Logger::FATAL);
    --probeTurn_;
}

void ScopaSelfPlay::userTurn() {
    // Cleared before the early returns, or a turn that came to nothing would keep later ones from
    // being armed.
    userArmed_ = false;
    auto e = engine_;
    // The game may have moved on during the thinking time, so the turn is checked again.
    if (!e || e->currentPlayer != "SOUTH" || !e->handInPlay() || e->turnPending) return;
    if (config_.probes) probe();
    const auto hand = SeatedCards::list(e->hands["SOUTH"]);
    if (hand.empty()) return;
    ScopaBot bot(config_.userLevel > 0 ? config_.userLevel : config_.level);
    ScopaBotPlay play;
    timeDecision(
        [&] { play = bot.playBot(hand, SeatedCards::list(e->communityCardsList), e->teamPile("SOUTH")); });
    if (play.cardsToCapture.empty())
        dispatch("onPlayMobile", {play.handCard->getCardId(), pf::Value::null()}, DISPATCH_MS);
    else
        dispatch("onCaptureOption",
                 {play.handCard->getCardId(), scopaTexts(SeatedCards::codes(play.cardsToCapture))},
                 DISPATCH_MS);
}

std::vector<std::string> ScopaSelfPlay::check() {
    if (engine_ && engine_->deck) {
        const auto cards = engine_->allCards();
        const std::set<std::string> distinct(cards.begin(), cards.end());
        // Both sizes are needed: a card held twice in place of another still gives 40 cards, but
        // 39 distinct ones.
        if (cards.size() != 40 || distinct.size() != 40)
            fail("the game holds " + std::to_string(cards.size()) + " cards, " +
                 std::to_string(distinct.size()) + " distinct");
        for (const auto& c : distinct)
            if (!ScopaCards::isScopaCode(c)) fail("a card that is no Scopa card: " + c);
    }
    return takeViolations();
}

void ScopaSelfPlay::saveAndRestore() {
    const std::string bytes = SaveGame::encodeSystem(pf::Value(engine_));
    // The old engine is cut off from the table and released before the save is read, so the game
    // goes on from the saved bytes alone.
    engine_->setGui({});
    engine_.reset();
    const auto restored = readSave(bytes).recordAs<ScopaSystem>();
    if (!restored) {
        refuseRestore("the saved game did not read back");
        return;
    }
    attach(restored);
    restored->setGameType(config_.gameType);
    // Set before refresh, whose calls to the table come back into onTableCall and may read
    // engine_.
    engine_ = restored;
    restoring_ = true;
    // The timer armed for the old table will be dropped. If the flag stayed set, no new one would
    // be armed and the user's seat would never play.
    userArmed_ = false;
    ++userGen_;
    // Raised before refresh, so that the answers to its calls carry the new generation and are
    // delivered.
    ++tableGen_;
    if (!restored->refresh()) refuseRestore("the saved game could not be played on");
    restoring_ = false;
}

// One line that two runs can be compared by, such as "hands 3-2 8-4 end iWon".
std::string ScopaSelfPlay::result() const {
    std::string out = "hands";
    for (const auto& h : hands_) out += " " + h;
    return out + " end " + end_;
}

}  // namespace zt::test
