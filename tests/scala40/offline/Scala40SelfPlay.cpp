/*
 * Plays one whole match on manual timers. start() seeds the generators and builds the engine,
 * attach() wires its facts, timers and bot hook, and from then on each call the engine makes on
 * the table comes to onCall(), which schedules the reply a table would send. The turn at "SOUTH"
 * is a chain, userTurn() to userMelds() to userDiscard(), where each step schedules the next and
 * checks again that the turn still stands. saveAndRestore() replaces engine_ with a decoded copy,
 * so callbacks reach the engine through the member when they run, not through a pointer they kept.
 */
#include "Scala40SelfPlay.h"

#include <algorithm>

#include "platform/value/Convert.h"
#include "savegame/SaveGame.h"
#include "scala40/system/Scala40Bot.h"
#include "scala40/system/Scala40MeldsUtils.h"
#include "system/SysContainer2.h"
#include "savegame/WorkerSearch.h"
#include "support/TimedSearch.h"
#include "support/WorkerReplies.h"

namespace zt::test {

namespace {

constexpr int64_t USER_THINKS_MS = 700;
constexpr int64_t READY_MS = 1000;
constexpr int64_t END_SHOWN_MS = 4000;

// The Boolean a play answers, once its search (on the worker when one runs) has answered.
bool answered(const pf::Value& v) {
    return awaitedAnswer(v).toBoolean();
}

}  // namespace

Scala40SelfPlay::Scala40SelfPlay(int level, bool probes) : level_(level), probes_(probes) {}

void Scala40SelfPlay::start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) {
    timers_ = std::move(timers);
    SysContainer2::rd() = Random(seed);
    marks_->insert("tutorialSCALA40");
    engine_ = std::make_shared<Scala40System>(table_, "SCALA40");
    // The product wraps modulo 2^32, so neighbouring seeds land far apart: 1 gives 2654435762 and
    // 2 gives 1013904227.
    engine_->setChanceSeed(seed * 2654435761u + 1);
    attach();
    // Hooked up before the engine is told to begin, so that no call it makes from there on goes
    // unanswered.
    table_->onCall = [this](const RecordingTable::Call& c) { onCall(c); };
    engine_->onBeginConfirmation();
}

// Runs for the first engine and again for a restored one. Both get the same marks, level and
// timers, so a restored match goes on under the conditions it began with.
void Scala40SelfPlay::attach() {
    Scala40Facts f;
    // The facts hold their own share of the set, so they don't depend on this object staying
    // alive.
    auto marks = marks_;
    f.storeMark = [marks](const std::string& key) { return marks->count(key) > 0; };
    f.setStoreMark = [marks](const std::string& key) { marks->insert(key); };
    const int level = level_;
    f.chooseDifficulty = [level](std::function<void(int)> done) { done(level); };
    // The bots search as in the app: through its hook, on the background worker when one runs; each
    // search is timed from its request to its answer.
    Scala40Facts::installWorker();
    f.search = timedSearch(WorkerSearch::onWorker(Scala40System::WORKER_CLASS),
                           [this, alive = std::weak_ptr<bool>(alive_)](double micros) {
                               // A search answered (or failed) after the match is gone notes nothing.
                               if (alive.lock()) noteDecision(micros);
                           });
    engine_->setTimers(timers_);
    engine_->setFacts(f);
    engine_->setBotMove([this] { timeDecision([this] { engine_->playBot(); }); });
}

// Calls the engine by method name, the way a table's message arrives. engine_ is read when the
// call is made, so a reply scheduled before a restore goes to the restored engine.
pf::Value Scala40SelfPlay::send(const std::string& method, const pf::List& args) {
    return engine_->methodTable().invoke(*engine_, method, args);
}

// Runs inside the engine's own call, so replies are scheduled instead of sent at once: a direct
// send would enter the engine again in the middle of its step.
void Scala40SelfPlay::onCall(const RecordingTable::Call& call) {
    if (call.method == "distributeCardsScala40")
        timers_->scheduleLate(READY_MS, [this] { send("onReadyToPlay"); });
    if (call.method == "endMatch") timers_->scheduleLate(END_SHOWN_MS, [this] { send("onEndMatch"); });
    // The table is redrawn: what follows are the restore's own steps (a game that had ended is scored).
    if (call.method == "endRefresh") compareRestored();
    // Starts the result text afresh; iWon or iLost is then appended to it and marks the match as
    // finished.
    if (call.method == "endGameScala40") ending_ = call.text();
    if (call.method == "iWon" || call.method == "iLost") {
        ending_ += " " + call.method;
        finished_ = true;
    }
    // Answers with the first suit offered. The argument is copied into the timer's closure because
    // the call is only borrowed here.
    if (call.method == "showChooseSuitDialog")
        timers_->scheduleLate(USER_THINKS_MS, [this, suits = call.args.at(0)] {
            send("onPlayMobile",
                 {"CHOOSE_SUIT", pf::Value::list({suits.list()->at(0), pf::Value::list({})}), -1});
        });
    if (call.method == "setCurrentPlayer" && call.args.at(0).toText() == "SOUTH") {
        // Only the latest announcement of the user's turn plays. If a second one comes within the
        // 700 ms, the first timer finds a newer serial and does nothing, so the turn isn't played
        // twice.
        const uint64_t serial = ++userTurnSerial_;
        timers_->scheduleLate(USER_THINKS_MS, [this, serial] {
            if (serial == userTurnSerial_) userTurn();
        });
    }
}

void Scala40SelfPlay::userTurn() {
    // The timer may fire after the match has ended or the turn has moved on.
    if (engine_->matchEnded || engine_->currentPlayer != "SOUTH") return;
    if (probes_) {
        // A meld before the draw is refused and changes nothing.
        const auto before = fingerprint();
        if (answered(
                send("onPlayMobile", {"PLAY_MELD", pf::toValue(engine_->hand("SOUTH")->getCardsId()), -1})))
            fail("a meld before the draw was accepted");
        if (fingerprint() != before) fail("a refused meld changed the game");
    }
    // A restored turn may have drawn already.
    if (engine_->buying && !answered(send("onPlayMobile", {"BUYPILE_CLIKED", pf::Value::list({}), -1}))) {
        fail("the user's draw was refused");
        return;
    }
    timers_->scheduleLate(USER_THINKS_MS, [this] { userMelds(); });
}

void Scala40SelfPlay::userMelds() {
    if (engine_->matchEnded || engine_->currentPlayer != "SOUTH") return;
    auto hand = engine_->hand("SOUTH")->getCardsId();
    // One card is held back for the discard, so at least four are needed to offer three.
    if (hand.size() > 3) {
        // Everything but the card it would discard: the engine lays the best melds among them.
        const auto keep = Scala40System::getBestMelds(hand);
        std::erase(hand, Scala40Bot::hardDiscard(hand, keep));
        // The answer is awaited but not judged, since a hand without a meld may rightly be
        // refused.
        awaitedAnswer(send("onPlayMobile", {"PLAY_MELD", pf::toValue(hand), -1}));
    }
    timers_->scheduleLate(USER_THINKS_MS, [this] { userDiscard(); });
}

void Scala40SelfPlay::userDiscard() {
    if (engine_->matchEnded || engine_->currentPlayer != "SOUTH" || engine_->alreadyDiscarded) return;
    // While melds are still waiting, the discard puts itself off by another 700 ms and looks
    // again.
    if (!engine_->submitedMeldsInWaiting.empty()) {
        timers_->scheduleLate(USER_THINKS_MS, [this] { userDiscard(); });
        return;
    }
    const auto hand = engine_->hand("SOUTH")->getCardsId();
    if (hand.empty()) return;
    // Sent before the real discard, while it is still the user's turn to discard; afterwards a
    // refusal would prove nothing about the card.
    if (probes_ && answered(send("onPlayMobile", {"DISCARDPILE_CLIKED",
                                                  pf::toValue(std::vector<std::string>{"z99z00"}), -1})))
        fail("a discard of a card not in the hand was accepted");
    // The melds are worked out anew, because the hand may have shrunk since userMelds().
    const auto card = Scala40Bot::hardDiscard(hand, Scala40System::getBestMelds(hand));
    if (!answered(
            send("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(std::vector<std::string>{card}), -1})))
        fail("the user's discard was refused");
}

void Scala40SelfPlay::awaitAnswers() {
    if (!awaitWorker()) fail("a bot's search on the background worker did not answer");
}

// Joins the turn, whether a draw is due, and the stock, discard and hands in their order. Melds
// enter only by their number; a card laid on one shows as missing from its hand.
std::string Scala40SelfPlay::fingerprint() const {
    std::string out = engine_->currentPlayer + (engine_->buying ? "+" : "-");
    for (const auto& c : engine_->deck->getCardsId()) out += c;
    out += "|";
    for (const auto& c : engine_->discard->getCardsId()) out += c;
    for (const auto& [seat, h] : engine_->hands) {
        out += "|" + seat;
        for (const auto& c : h->getCardsId()) out += c;
    }
    out += "|" + std::to_string(engine_->submittedMelds.size());
    return out;
}

// Unlike fingerprint(), spells out each meld and the points, one line apiece, so a difference can
// be traced to its pile or seat.
std::string Scala40SelfPlay::snapshot() const {
    const auto& e = *engine_;
    const auto cards = [](const std::vector<std::string>& ids) {
        std::string out;
        for (const auto& id : ids) out += " " + id;
        return out;
    };
    std::string out = "turn " + e.currentPlayer + " seats" + cards(e.positions) + "\n";
    out += "stock" + cards(e.deck->getCardsId()) + "\ndiscard" + cards(e.discard->getCardsId()) + "\n";
    for (const auto& [seat, h] : e.hands) out += seat + cards(h->getCardsId()) + "\n";
    for (const auto& m : e.submittedMelds) out += "meld" + cards(m) + "\n";
    for (const auto& [seat, points] : e.playersPoints) out += seat + " points " + std::to_string(points) + "\n";
    return out;
}

std::vector<std::string> Scala40SelfPlay::check() {
    if (engine_ && engine_->deck) {
        std::multiset<std::string> all;
        for (const auto& c : engine_->deck->getCardsId()) all.insert(c);
        for (const auto& c : engine_->discard->getCardsId()) all.insert(c);
        for (const auto& [seat, h] : engine_->hands)
            for (const auto& c : h->getCardsId()) all.insert(c);
        for (const auto& c : engine_->submittedMeldsContainer->getCardsId()) all.insert(c);
        const std::set<std::string> distinct(all.begin(), all.end());
        // Both counts are needed. A lost card gives 107 held and 107 distinct, a doubled one 109
        // and 108, and a card replaced by a copy of another 108 and 107.
        if (all.size() != 108 || distinct.size() != 108)
            fail("the cards are not the 108 once each: " + std::to_string(all.size()) + " held, " +
                 std::to_string(distinct.size()) + " distinct");
        for (const auto& m : engine_->submittedMelds)
            if (!Scala40MeldsUtils::isMeld(m)) fail("a meld on the table is no meld");
        for (const auto& [seat, points] : engine_->playersPoints)
            if (points < 0) fail("negative points for " + seat);
    }
    return takeViolations();
}

void Scala40SelfPlay::saveAndRestore() {
    SaveGame::registerClasses();
    Scala40System::registerSaveClasses();
    if (!engine_->deck || finished_) return;
    // False only when a seat that plays itself has drawn and not yet discarded. It is read here,
    // before the engine is replaced.
    roadKept_ = !(engine_->seatPlaysItself(engine_->currentPlayer) && engine_->botBought && !engine_->discarded);
    noteSaved();
    const std::string bytes =
        SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(engine_)));
    // Comes after the encoding and before the new engine takes over: the old one shares the timers
    // and the table, and its pending moves would otherwise mix with those of the restored match.
    engine_->onPropagableAction("quit", {});
    auto restored = readSave(bytes).recordAs<Scala40System>();
    if (!restored) {
        refuseRestore("the saved engine did not come back");
        return;
    }
    engine_ = restored;
    // Must follow the assignment, as attach() works on engine_, and come before refresh(), so that
    // the engine has its timers, facts and bot hook when it redraws the table.
    attach();
    engine_->setGui(table_);
    engine_->setGameType("SCALA40");
    if (!engine_->refresh()) refuseRestore("the restored engine refused to refresh");
}

std::string Scala40SelfPlay::result() const {
    return ending_;
}

}  // namespace zt::test
