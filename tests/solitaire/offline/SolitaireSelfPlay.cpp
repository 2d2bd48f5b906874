/*
 * Plays whole solitaire games against the engine with a simulated user on a manual clock. start()
 * wires an engine to the table double and arms the user, whose steps pick an action from the
 * engine's snapshot and send it by method name. The table's calls come back through onTableCall(),
 * which tracks the offers, the outcome and a separate ledger of the points. check() compares the
 * engine with the rules and that ledger, and saveAndRestore() swaps in an engine read back from a
 * save while the same store, table and clock stay in use.
 */
#include "SolitaireSelfPlay.h"

#include <algorithm>
#include <set>

#include "savegame/SaveGame.h"
#include "solitaire/system/SolitaireCards.h"
#include "solitaire/system/SolitaireLockWorker.h"
#include "support/WorkerReplies.h"
#include "system/SysContainer2.h"

namespace zt::test {

namespace {

using C = SolitaireCards;

constexpr int64_t USER_PACE_MS = 300;
// Actions in a row without a card turned up or sent home before the user gives the deal up.
constexpr int GIVE_UP_AFTER = 600;
// The random user, whose undos take progress back, gives up after this many actions in all.
constexpr int MAX_ACTIONS = 4000;

}  // namespace

SolitaireSelfPlay::SolitaireSelfPlay(SolitaireSelfPlayConfig config) : config_(std::move(config)) {}

// Shared by start() and saveAndRestore(), so a restored engine gets the same surroundings as the
// first one.
void SolitaireSelfPlay::attach(const std::shared_ptr<SolitaireSystem>& engine) {
    SolitaireFacts facts = solitaireTestFacts(store_);
    // The easy deals (every duel's, a new user's) are picked from the harness's seed, so that many
    // seeds try many deals.
    facts.unseededIndex = [this](int n) { return dealPick_.nextIndex(n); };
    engine->setFacts(std::move(facts));
    engine->setTimers(timers_);
    engine->setGui(table_);
    engine->setBotMeter([this](const std::function<void()>& step) { timeDecision(step); });
    // The lock check runs as in the app: on the background worker when one runs.
    SolitaireLockWorker::install();
    engine->setLockRunner(SolitaireLockWorker::runner());
}

void SolitaireSelfPlay::awaitAnswers() {
    if (!awaitWorker()) fail("the lock check on the background worker did not answer");
}

void SolitaireSelfPlay::start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) {
    SolitaireSystem::registerSaveClasses();
    timers_ = std::move(timers);
    // The user's choices, the easy-deal picks and the shuffle each have their own generator
    // derived from the seed, so a choice by the user does not shift the cards.
    random_ = Random(seed * 2654435761u + 1u);
    dealPick_ = Random(seed * 40503u + 7u);
    mode_ = config_.gameType == "SOLITAIRE3" ? 3 : 1;
    duel_ = config_.gameType == "SOLITAIRE";
    store_->values["solitaire_matches"] = pf::Value(100);
    // Set before attach(), so that calls the engine makes as soon as it has a table already reach
    // the ledger.
    table_->onCall = [this](const RecordingTable::Call& call) { onTableCall(call); };
    engine_ = std::make_shared<SolitaireSystem>();
    attach(engine_);
    SysContainer2::rd() = Random(seed);
    if (duel_) {
        engine_->startBotSystem();
        engine_->startGame(1, false, true, true);
        engine_->checkCreateTimer();  // a duel's clock runs from the deal
    } else {
        engine_->startGame(mode_);
    }
    armUser(1500);
}

void SolitaireSelfPlay::onTableCall(const RecordingTable::Call& call) {
    const std::string& m = call.method;
    // A restored engine shows its state again. Those calls repeat charges already booked, so only
    // the clock's charge is taken; saveAndRestore() sets the offer flags itself.
    if (restoring_) {
        if (m == "setTime") ledger_ = std::max(0, ledger_ - SolitaireSystem::bleedTime);
        return;
    }
    if (m == "enableUnlock") locked_ = call.args.at(0).toBoolean();
    if (m == "activateFinishButton") finishOffered_ = true;
    if (m == "disableFinishButton") finishOffered_ = false;
    // The clock's first showing, 00:00, costs nothing. Like the other charges this one stops at 0,
    // so the ledger does not go negative.
    if (m == "setTime" && call.args.at(0).toText() != "00:00")
        ledger_ = std::max(0, ledger_ - SolitaireSystem::bleedTime);
    // Charged only when the count rises: with 1 shown, the calls 2 and 2 again cost one charge.
    if (m == "setMistakes" && call.args.at(0).toInt() > shownMistakes_) {
        shownMistakes_ = call.args.at(0).toInt();
        ledger_ = std::max(0, ledger_ - SolitaireSystem::bleedError);
    }
    if (m == "tipCdAnimation") ledger_ = std::max(0, ledger_ - SolitaireSystem::bleedTip);
    if (m == "powerupCdAnimation") ledger_ = std::max(0, ledger_ - SolitaireSystem::bleedUnlock);
    // An unlock that found nothing to pull gives its price back.
    if (m == "errorMessage" && call.args.at(0).toText() == "gameNotLocked")
        ledger_ += SolitaireSystem::bleedUnlock;
    if (m == "iWon") {
        // The bonus uses integer division: 150 moves give 3333. The max() keeps a win with 0 moves
        // from dividing by zero.
        ledger_ += 500000 / std::max(1, engine_->moves);
        outcome_ = "won";
        finished_ = true;
    }
    if (m == "iLost") {
        outcome_ = "lost to the bot";
        finished_ = true;
    }
}

void SolitaireSelfPlay::armUser(int64_t delay) {
    // Each step arms the next one, so the user acts every 300 ms until finished_ is set; the step
    // pending at that time returns at once and ends the chain.
    timers_->scheduleLate(delay, [this] {
        if (finished_) return;
        userStep();
        armUser(USER_PACE_MS);
    });
}

// Changes whenever a card goes home or turns up: 3 cards home with 20 face down give 280, and one
// more turned up gives 281.
int SolitaireSelfPlay::progressMark() const {
    return engine_->getTotalFoundationCards() * 100 - engine_->getFlippedTotalQuantity();
}

void SolitaireSelfPlay::send(const std::string& method, const pf::List& args) {
    engine_->methodTable().invoke(*engine_, method, args);
}

// Lists the moves the rules allow in the current snapshot, each with the weight the tip-order user
// goes by. Sources are 0 for the waste and 1 to 7 for the columns, while the loops count from 0.
std::vector<SolitaireSelfPlay::Action> SolitaireSelfPlay::legalActions() const {
    const SolitaireDeal d = engine_->snapshot();
    std::vector<Action> out;
    auto fitsHome = [&d](int card) {
        return C::canMoveToStaticFoundation(card, d.foundations[static_cast<size_t>(C::suit(card))]);
    };
    if (!d.waste.empty()) {
        const int top = d.waste.back();
        if (fitsHome(top)) out.push_back({"foundationPlayCheck", {pf::Value(C::id(top)), pf::Value(0)}, 100});
        for (int t = 0; t < 7; ++t)
            if (C::canPlay(top, d.columns[static_cast<size_t>(t)]))
                out.push_back({"playOnColumn",
                               {pf::Value(t + 1), pf::toValue(std::vector<std::string>{C::id(top)}),
                                pf::Value(0), pf::Value(false), pf::Value(true)},
                               30});
    }
    for (int c = 0; c < 7; ++c) {
        const auto& col = d.columns[static_cast<size_t>(c)];
        if (col.empty()) continue;
        const int down = d.flipped[static_cast<size_t>(c)];
        if (fitsHome(col.back()))
            out.push_back({"foundationPlayCheck", {pf::Value(C::id(col.back())), pf::Value(c + 1)}, 100});
        // Any face-up card can head a run. With 2 face down and 3 up, p = 2 weighs 60 because it
        // uncovers a card, and p = 3 and 4 weigh 1; with none face down, p = 0 weighs 20.
        for (int p = down; p < static_cast<int>(col.size()); ++p) {
            for (int t = 0; t < 7; ++t) {
                if (t == c || !C::canPlay(col[static_cast<size_t>(p)], d.columns[static_cast<size_t>(t)]))
                    continue;
                // Moving a whole column to an empty one only swaps their places, and the user
                // could repeat it without end.
                if (p == 0 && d.columns[static_cast<size_t>(t)].empty()) continue;
                const std::vector<int> run(col.begin() + p, col.end());
                // Turning a card up is worth most; other shifts are for the random player.
                const int weight = p == down && down > 0 ? 60 : (p == down ? 20 : 1);
                out.push_back({"playOnColumn",
                               {pf::Value(t + 1), pf::toValue(C::ids(run)), pf::Value(c + 1),
                                pf::Value(false), pf::Value(true)},
                               weight});
            }
        }
    }
    // Offered while either pile has cards, so it covers turning the waste over as well as drawing.
    if (!d.waste.empty() || !d.stock.empty()) out.push_back({"onBuy", {}, 10});
    return out;
}

// One action per call, in a fixed order: the end of the game, giving up, a finish on offer, an
// unlock on offer, then a move.
void SolitaireSelfPlay::userStep() {
    if (!engine_->gameRunning) {
        if (!engine_->gameLost) return;
        // A lost duel may still be played on: the user leaves instead.
        outcome_ = "lost to the bot";
        finished_ = true;
        return;
    }
    if (config_.probes) probe();
    const int mark = progressMark();
    // Counts the steps in a row that left the progress mark as it was; any change, an undo's
    // included, sets it back to 0.
    idle_ = mark == lastMark_ ? idle_ + 1 : 0;
    lastMark_ = mark;
    if (idle_ > GIVE_UP_AFTER || ++actions_ > MAX_ACTIONS) {
        outcome_ = "gave up";
        finished_ = true;
        return;
    }
    if (finishOffered_) {
        send("finishGame", {});
        return;
    }
    if (locked_ && !engine_->blocked) {
        // Cleared before the call, so that an enableUnlock made during the unlock has the last
        // word.
        locked_ = false;
        send("unlockGame", {});
        return;
    }
    if (config_.legal) {
        // One number decides both: below 0.04 undoes, from 0.04 up to 0.06 asks for a tip, and the
        // rest goes on to a move. So 0.05 is a tip.
        const double r = random_.getNext();
        if (r < 0.04) {
            send("undoMove", {});
            return;
        }
        if (r < 0.06) {
            send("getTip", {});
            return;
        }
    }
    auto actions = legalActions();
    if (actions.empty()) {
        send("onBuy", {});
        return;
    }
    if (config_.legal) {
        // The random user ignores the weights; every listed action is equally likely.
        const auto& a = actions[static_cast<size_t>(random_.nextIndex(static_cast<int>(actions.size())))];
        send(a.method, a.args);
        return;
    }
    // The tip's spirit: the heaviest action, ties broken at random; now and then any other.
    if (idle_ > 60 && random_.getNext() < 0.3) {
        const auto& a = actions[static_cast<size_t>(random_.nextIndex(static_cast<int>(actions.size())))];
        send(a.method, a.args);
        return;
    }
    int best = 0;
    for (const auto& a : actions) best = std::max(best, a.weight);
    // These point into actions, which must stay unchanged until the pick is sent. The list was not
    // empty, so at least one entry has the best weight.
    std::vector<const Action*> top;
    for (const auto& a : actions)
        if (a.weight == best) top.push_back(&a);
    const Action* pick = top[static_cast<size_t>(random_.nextIndex(static_cast<int>(top.size())))];
    send(pick->method, pick->args);
}

void SolitaireSelfPlay::probe() {
    // Calls the rules refuse: a card that is not where the call says, an unknown card, a card
    // that does not fit its foundation. None may change the deal, the points or the moves.
    const SolitaireDeal before = engine_->snapshot();
    const int points = engine_->points;
    const int moves = engine_->moves;
    const auto& col = before.columns[0];
    if (!col.empty()) {
        // The card is the bottom one of column 1, but the call below names column 3 as its source.
        const pf::Value card(C::id(col.front()));
        send("playOnColumn", {pf::Value(2), pf::Value(pf::List::make({card})), pf::Value(3)});
        // A card of a column is no foundation's top.
        send("checkPossiblePlay", {pf::Value(12), card});
    }
    send("playOnColumn", {pf::Value(3), pf::Value(pf::List::make({pf::Value("q77a77")})), pf::Value(1)});
    // Source 9 lies beyond the seven columns.
    send("foundationPlayCheck", {pf::Value("c13a12"), pf::Value(9)});
    send("checkPossiblePlay", {pf::Value(12), pf::Value("e05")});
    if (!(engine_->snapshot() == before) || engine_->points != points || engine_->moves != moves)
        fail("a refused call changed the deal");
}

// Adds what it finds to the violations collected since the last call and hands them all over.
// Without an engine, as after a save that did not read back, it only hands over what is there.
std::vector<std::string> SolitaireSelfPlay::check() {
    if (!engine_) return takeViolations();
    const SolitaireDeal d = engine_->snapshot();
    if (config_.watch) config_.watch(d, engine_->buyQuantity);
    std::multiset<int> cards;
    auto add = [&cards](const std::vector<int>& p) { cards.insert(p.begin(), p.end()); };
    add(d.waste);
    add(d.stock);
    for (const auto& c : d.columns) add(c);
    for (const auto& f : d.foundations) add(f);
    // Both sizes are needed: one card lost and another doubled still count 52, but the set then
    // holds 51.
    if (cards.size() != 52 || std::set<int>(cards.begin(), cards.end()).size() != 52)
        fail("the deal holds " + std::to_string(cards.size()) + " cards, not 52 different ones");
    for (size_t c = 0; c < 7; ++c) {
        const auto& col = d.columns[c];
        const int down = d.flipped[c];
        // A column with cards must show at least its top one: 4 cards allow up to 3 face down. An
        // empty column must have a count of 0.
        if (down < 0 || (down > 0 && down >= static_cast<int>(col.size())))
            fail("column " + std::to_string(c + 1) + " has a face-down count of " + std::to_string(down));
        // Starts one past the first face-up card, because that card may lie on any face-down one.
        // With 2 down in a column of 5, positions 3 and 4 are checked.
        for (size_t p = static_cast<size_t>(std::max(down, 0)) + 1; p < col.size(); ++p)
            if (!C::canPlay(col[p], std::vector<int>(col.begin(), col.begin() + static_cast<long>(p))))
                fail("column " + std::to_string(c + 1) + " has " + C::id(col[p]) + " out of order");
    }
    for (int s = 0; s < 4; ++s) {
        const auto& f = d.foundations[static_cast<size_t>(s)];
        // Foundation s holds suit s from value 1 without gaps, so index k must hold value k + 1.
        for (size_t k = 0; k < f.size(); ++k)
            if (C::suit(f[k]) != s || C::value(f[k]) != static_cast<int>(k) + 1)
                fail("a foundation is out of order");
    }
    for (const auto& name : table_->unlisted) fail("the engine called " + name + ", which it does not list");
    // Emptied so that each unlisted call is reported once and not again at every later check.
    table_->unlisted.clear();
    if (engine_->points != ledger_)
        fail("the points read " + std::to_string(engine_->points) + " where the table's calls add up to " +
             std::to_string(ledger_));
    return takeViolations();
}

void SolitaireSelfPlay::saveAndRestore() {
    const std::string bytes = SaveGame::encodeSystem(pf::Value(engine_));
    // The old engine is taken off the table before it is dropped, and only after its state has
    // been encoded.
    engine_->setGui({});
    engine_.reset();
    auto restored = readSave(bytes).recordAs<SolitaireSystem>();
    if (!restored) {
        refuseRestore("the saved deal did not read back");
        return;
    }
    engine_ = restored;
    // Covers attach() as well as refresh(), since either may make the engine call the table.
    restoring_ = true;
    attach(engine_);
    if (!engine_->refresh()) refuseRestore("the saved deal could not be played on");
    restoring_ = false;
    // The old offer is dropped; the user unlocks again only after the restored engine makes a new
    // enableUnlock call.
    locked_ = false;
    // Read from the engine, because an activateFinishButton call during the restore was ignored.
    finishOffered_ = engine_->buttonActivated;
}

std::string SolitaireSelfPlay::result() const {
    return outcome_.empty() ? "unfinished" : outcome_;
}

}  // namespace zt::test
