/*
 * Plays whole games of the engine against a recording table on manual timers and collects every
 * breach of the rules it notices. The engine's calls on the table arrive in onTableCall(), which
 * feeds the watchers and may schedule an answer; dispatch() later sends that answer to the engine,
 * whose next table calls carry the game on. gen_ guards this loop: it is raised when a user's move
 * is armed or a save is restored, and work scheduled under an older number does nothing. The last
 * mover, the last turn owner and the cards gone are remembered, so each event is judged against
 * the one before.
 */
#include "ConquianSelfPlay.h"

#include <algorithm>
#include <iterator>

#include "conquian/system/ConquianValues.h"
#include "savegame/SaveGame.h"
#include "support/EngineInvoke.h"
#include "system/SysContainer2.h"
#include "utils/Logger.h"

namespace zt::test {

namespace {

constexpr int64_t DISPATCH_MS = 10;     // a table call reaches the local engine 10 ms later
constexpr int64_t DEAL_SHOWN_MS = 800;  // the deal's animation, then "onReadyToPlay"
constexpr int64_t USER_THINKS_MS = 600;
const char* const SOUTH = "SOUTH";

// The result serves as the key of tried_ and as part of the fingerprint, so order counts: the same
// cards in another order are another text.
std::string joined(const std::vector<std::string>& cards) {
    std::string out;
    for (const auto& c : cards) out += (out.empty() ? "" : ",") + c;
    return out;
}

}  // namespace

ConquianSelfPlay::ConquianSelfPlay(ConquianSelfPlayConfig config) : config_(config) {
    // The wrong calls sent on purpose are refused with a warning each: only errors are worth a line.
    Logger::fixLevels(Logger::ERROR, Logger::FATAL);
}

// The table is shared with the engine and its callback holds this object, so both links are cut
// before the members go; a later table call would otherwise reach a destroyed game.
ConquianSelfPlay::~ConquianSelfPlay() {
    table_->onCall = nullptr;
    if (engine_) engine_->setGui({});
    Logger::resetLevels();
}

// Wires up the first engine and a restored one alike, so anything a restored engine must be given
// again belongs here rather than in start().
void ConquianSelfPlay::attach(const ConquianSystemPtr& engine) {
    ConquianFacts facts;
    facts.userAlias = [] { return std::string("me"); };
    engine->setFacts(facts);
    engine->setDecisionMeter([this](const std::function<void()>& decide) { timeDecision(decide); });
    engine->setTimers(timers_);
    engine->setGui(table_);
}

void ConquianSelfPlay::start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) {
    timers_ = std::move(timers);
    // Seeded before the engine is built, so that what it draws from this generator follows from
    // the seed. Seeds 0 and 1 give the same game.
    SysContainer2::rd() = Random(seed == 0 ? 1 : seed);
    ConquianSystem::registerSaveClasses();
    table_->onCall = [this](const RecordingTable::Call& call) { onTableCall(call); };
    engine_ = std::make_shared<ConquianSystem>(table_, timers_, config_.tutorial);
    attach(engine_);
    engine_->setStaffSwitches(config_.testDeal, 0);
    engine_->onBeginConfirmation();
    // The user picks the level on the dialog a moment later; the tutorial starts without one.
    if (!config_.tutorial) dispatch("onFillWithBots", {config_.level}, USER_THINKS_MS);
}

// Sends a call to the engine after the delay, unless gen_ has moved on or the engine is gone by
// then. The number is taken when the call is scheduled, so arming a new user's move also drops
// calls still on their way. An exception text returned by invokeEngine() counts as a violation.
void ConquianSelfPlay::dispatch(const std::string& method, pf::List args, int64_t delay) {
    timers_->scheduleLate(delay, [this, method, args = std::move(args), gen = gen_] {
        if (!engine_ || gen != gen_) return;
        if (auto escaped = invokeEngine(*engine_, method, args); !escaped.empty()) fail(escaped);
    });
}

void ConquianSelfPlay::onTableCall(const RecordingTable::Call& call) {
    const auto& m = call.method;
    const auto arg = [&](size_t i) { return i < call.args.size() ? call.args[i] : pf::Value(); };
    pile_.see(call);
    // A new deal: every card is back in play.
    if (m == "createDeck") outOfPlay_.clear();
    if (m == "startTutorial") {
        dispatch("closeTutorial", {}, DISPATCH_MS);
    } else if (m == "setCanSave") {
        canSave_ = arg(0).toBoolean();
    } else if (m == "endDistribution") {
        dispatch("onReadyToPlay", {}, DEAL_SHOWN_MS);
        // The user passes a card once the table offers the exchange.
        timers_->scheduleLate(DEAL_SHOWN_MS + USER_THINKS_MS, [this, gen = gen_] {
            // Checked when the timer fires, 800 + 600 = 1400 ms after the deal, because only then
            // is it known whether an exchange is wanted. The play itself follows 10 ms later.
            if (gen != gen_ || !engine_ || !engine_->needCambiar) return;
            const auto& hand = engine_->hand(SOUTH);
            if (!hand.empty())
                dispatch("onPlayMobile", {"CAMBIAR_PLAY", hand.front(), pf::Value::list({})}, DISPATCH_MS);
        });
    } else if (m == "setCurrentPlayer") {
        const std::string seat = arg(0).toText();
        // While a restored game is refreshed the table is only told the state again, so such calls
        // are not judged as moves.
        if (!restoring_) watchMove(seat);
        // The buttons of the user's move come just before; only a draw is asked for here.
        if (seat == SOUTH) {
            tried_.clear();
            // Arming anything but a due draw here would raise gen_ and drop the move already armed
            // by the buttons.
            if (userDrawDue()) armUser("draw");
        }
    } else if (m == "setCurrentTurnOwner") {
        if (!restoring_) watchOwner(arg(0).toText());
    } else if (m == "showActionButtons") {
        armUser(arg(0).toText());
    } else if (m == "refreshCurrentPlayer") {
        lastMover_ = arg(0).toText();
        lastOwner_ = arg(3).toText();
        repeatAllowed_ = true;
        ownerJustChanged_ = false;
        // A missing button set is taken for a draw; that is harmless when none is due, since
        // userMove() asks userDrawDue() again.
        if (lastMover_ == SOUTH) armUser(arg(5).isNullish() ? "draw" : arg(5).toText());
    } else if (m == "setPlayerPoints") {
        // The points have to arrive before cortarPlay, where watchEnd() compares them with the
        // hands.
        points_.clear();
        if (auto map = arg(0).map())
            for (const auto& key : map->getKeys()) points_[key] = map->get(key).toInt();
    } else if (m == "cortarPlay") {
        watchEnd(arg(0));
        finished_ = true;
    } else if ((m == "invalidPlay" || m == "showMessage") && !probing_ && !restoring_) {
        fail("the engine refused a play of the user: " + call.text());
    }
}

// The first move belongs to SOUTH, the first after a change of turn to the new owner, and any
// other to the seat after the last mover. So setCurrentTurnOwner has to come before the
// setCurrentPlayer it affects: once the turn passes to EAST, EAST must move next, whoever moved
// last.
void ConquianSelfPlay::watchMove(const std::string& seat) {
    if (!ConquianRules::isSeat(seat)) {
        fail("the move went to a seat out of play: " + seat);
        return;
    }
    std::string expected = SOUTH;
    if (ownerJustChanged_)
        expected = lastOwner_;
    else if (!lastMover_.empty())
        expected = ConquianRules::nextSeat(lastMover_);
    // After a refresh the table may name the same mover once more; the permission lasts for one
    // call.
    const bool repeat = repeatAllowed_ && seat == lastMover_;
    if (seat != expected && !repeat)
        fail("the move went from " + lastMover_ + " to " + seat + ", not " + expected);
    lastMover_ = seat;
    ownerJustChanged_ = false;
    repeatAllowed_ = false;
}

void ConquianSelfPlay::watchOwner(const std::string& seat) {
    const std::string expected = lastOwner_.empty() ? SOUTH : ConquianRules::nextSeat(lastOwner_);
    if (seat != expected) fail("the turn went from " + lastOwner_ + " to " + seat + ", not " + expected);
    // The very first owner is no change of turn; watchMove() then expects SOUTH by default.
    ownerJustChanged_ = !lastOwner_.empty();
    lastOwner_ = seat;
}

void ConquianSelfPlay::watchEnd(const pf::Value& winner) {
    const std::string named = winner.isNullish() ? "" : winner.toText();
    // Counted before the loop, because points_[seat] adds a missing seat with 0 points and would
    // hide the gap.
    if (points_.size() != 3) fail("the points name " + std::to_string(points_.size()) + " seats");
    for (const auto& seat : ConquianRules::seats()) {
        // A loser scores one point for each card fewer than CARDS_PER_PLAYER left in hand, so a
        // hand of exactly that size scores 0. The cast keeps the subtraction signed.
        const int expected =
            seat == named ? ConquianRules::WINNER_POINTS
                          : ConquianRules::CARDS_PER_PLAYER - static_cast<int>(engine_->hand(seat).size());
        if (points_[seat] != expected)
            fail(seat + " has " + std::to_string(points_[seat]) + " points, not " + std::to_string(expected));
    }
    if (!named.empty() && !engine_->deckRanOut &&
        static_cast<int>(ConquianRules::cardsOf(engine_->melds(named)).size()) !=
            ConquianRules::CARDS_TO_GO_OUT)
        fail(named + " went out without nine cards in melds");
    // This text is what a saved and a straight run are compared by, so it holds only the outcome
    // and lists the seats in a fixed order.
    end_ = "winner=" + named + (engine_->deckRanOut ? " deck" : " out");
    for (const auto& seat : ConquianRules::seats()) end_ += " " + seat + ":" + std::to_string(points_[seat]);
}

bool ConquianSelfPlay::userDrawDue() const {
    const auto& e = *engine_;
    return e.currentPlayer == SOUTH && e.turnOwner == SOUTH && !e.discardCard && !e.currentPlayerPlay &&
           !e.positionForzarPlay && !e.needDiscard && !e.needCambiar && !e.ended();
}

// Raising gen_ makes every earlier timer stale: if buttons appear twice within 600 ms, the first
// timer finds a newer number and does nothing, and only the second one moves.
void ConquianSelfPlay::armUser(const std::string& set) {
    // Only the latest thing the table showed is acted on.
    const int gen = ++gen_;
    timers_->scheduleLate(USER_THINKS_MS, [this, gen, set] {
        if (gen == gen_) userMove(set);
    });
}

// Picks one play in a fixed order: draw, cortar, claim the offered card, lay down a claimed card,
// lay down a meld of the hand, then pay or pass. The state is checked first because it may have
// changed since the buttons were shown.
void ConquianSelfPlay::userMove(const std::string& set) {
    auto e = engine_;
    if (!e || e->ended() || e->currentPlayer != SOUTH || e->needCambiar) return;
    if (config_.probes) probe();
    auto play = [this](const std::string& action, pf::Value card, pf::Value cards) {
        dispatch("onPlayMobile", {action, std::move(card), std::move(cards)}, DISPATCH_MS);
    };
    if (set == "draw") {
        if (userDrawDue()) dispatch("deckBuying", {}, DISPATCH_MS);
        return;
    }
    if (set == "cortar") {
        play("CORTAR_PLAY", pf::Value::null(), pf::Value::null());
        return;
    }
    if (set.find("quiero") != std::string::npos) {
        // Take the card and lay it down with the meld's cards the table preselects: those in the hand
        // and the card taken (cards already on the table are not selectable).
        std::vector<std::string> meld;
        const auto onTable = ConquianRules::cardsOf(e->melds(SOUTH));
        for (const auto& c : e->meldsToSelect)
            if (!ConquianRules::contains(onTable, c)) meld.push_back(c);
        play("QUIERO_PLAY", pf::Value::null(), pf::Value::null());
        // The meld was copied before the claim is sent, as the preselection may change with it. If
        // the table shows new buttons meanwhile, this timer goes stale and the branch for a
        // claimed card below lays the meld down instead.
        timers_->scheduleLate(DISPATCH_MS + USER_THINKS_MS, [this, meld, gen = gen_] {
            if (gen != gen_) return;
            dispatch("onPlayMobile", {"AGRUPAR_PLAY", pf::Value::null(), ConquianValues::codes(meld)},
                     DISPATCH_MS);
        });
        return;
    }
    // The card claimed with quiero goes down with its meld (after a restore the quiero set is not
    // offered again).
    if (e->alreadyQuiero && e->discardCard) {
        const auto onTable = ConquianRules::cardsOf(e->melds(SOUTH));
        for (const auto& m : ConquianRules::bestArrangement(e->seatCards(SOUTH), e->discardCard)) {
            if (!ConquianRules::contains(m, *e->discardCard)) continue;
            std::vector<std::string> selection;
            for (const auto& c : m)
                if (!ConquianRules::contains(onTable, c)) selection.push_back(c);
            // A selection already tried in this move ends the search, and the user goes on to the
            // hand's own melds, paying or passing. If p05a05 joins a set of three fives on the
            // table, the selection is p05a05 alone.
            if (tried_.count(joined(selection))) break;
            tried_.insert(joined(selection));
            play("AGRUPAR_PLAY", pf::Value::null(), ConquianValues::codes(selection));
            return;
        }
    }
    // A meld of the hand alone is laid down once per move; then the user pays or passes.
    const auto own = ConquianRules::bestArrangement(e->hand(SOUTH));
    if (!own.empty() && !tried_.count(joined(own.front()))) {
        tried_.insert(joined(own.front()));
        play("AGRUPAR_PLAY", pf::Value::null(), ConquianValues::codes(own.front()));
        return;
    }
    // Passing is no way out while a pay is due (probe() expects it to be refused), so this set
    // must not reach the pass at the end.
    if (set == "agrupar_forzar_pagar") {
        if (!e->hand(SOUTH).empty()) play("PAGAR_PLAY", e->hand(SOUTH).front(), pf::Value::null());
        return;
    }
    play("PASAR_PLAY", pf::Value::null(), pf::Value::null());
}

// Two equal fingerprints mean the same mover, owner, offered card, flags and cards in the same
// order. Melds are flattened for each seat, so the borders between them are not part of the text.
std::string ConquianSelfPlay::fingerprint() const {
    const auto& e = *engine_;
    std::string out = e.currentPlayer + "|" + e.turnOwner + "|" + e.discardCard.value_or("-") + "|" +
                      std::to_string(e.needDiscard) + std::to_string(e.alreadyQuiero) + "|" +
                      joined(e.heldCards());
    for (const auto& seat : ConquianRules::seats())
        out += "|" + joined(ConquianRules::cardsOf(e.melds(seat)));
    return out;
}

// The conditions make sure each call really is wrong at this moment: paying counts only when no
// pay is due, passing only when one is, and drawing only when no draw is due. The exchange is over
// by now, since userMove() returns while it is pending. The engine is called directly, not through
// dispatch(), so the state can be compared right after each call.
void ConquianSelfPlay::probe() {
    // Wrong calls, each of which must be refused and leave the game as it was.
    auto& e = *engine_;
    const auto& hand = e.hand(SOUTH);
    std::vector<pf::List> calls;
    calls.push_back({"onPlayMobile", "NOT_AN_ACTION", pf::Value::null(), pf::Value::null()});
    calls.push_back({"onPlayMobile", "PAGAR_PLAY", "x99a99", pf::Value::null()});
    if (!e.hand("EAST").empty())
        calls.push_back({"onPlayMobile", "AGRUPAR_PLAY", pf::Value::null(),
                         ConquianValues::codes({e.hand("EAST").front()})});
    if (!hand.empty()) {
        calls.push_back({"onPlayMobile", "CAMBIAR_PLAY", hand.front(), pf::Value::list({})});
        if (!e.needDiscard) calls.push_back({"onPlayMobile", "PAGAR_PLAY", hand.front(), pf::Value::null()});
    }
    if (e.needDiscard) calls.push_back({"onPlayMobile", "PASAR_PLAY", pf::Value::null(), pf::Value::null()});
    if (!userDrawDue()) calls.push_back({"deckBuying"});
    // Keeps onTableCall() from reporting the refusals provoked here as failures of the user's
    // play.
    probing_ = true;
    for (const auto& call : calls) {
        const std::string method = call.front().toText();
        const pf::List args(call.begin() + 1, call.end());
        const std::string before = fingerprint();
        if (auto escaped = invokeEngine(e, method, args); !escaped.empty()) fail(escaped);
        if (fingerprint() != before) fail("a wrong " + method + "(" + args.join(",") + ") changed the game");
    }
    probing_ = false;
}

std::vector<std::string> ConquianSelfPlay::check() {
    if (engine_ && !engine_->positions.empty()) {
        // Every card is held once or lies on the discard pile; a card covered there is out of play.
        auto held = engine_->heldCards();
        // adjacent_find needs equal cards side by side, and includes and set_difference need both
        // lists sorted.
        std::sort(held.begin(), held.end());
        auto deck = ConquianRules::deckCodes();
        std::sort(deck.begin(), deck.end());
        if (std::adjacent_find(held.begin(), held.end()) != held.end() ||
            !std::includes(deck.begin(), deck.end(), held.begin(), held.end()))
            fail("the game holds " + std::to_string(held.size()) +
                 " cards, not each of the 40 once: " + joined(held));
        // The cards gone are the deck less those held: with 38 held, two are gone. Both must be on
        // the discard pile, and at the next check of the same deal both must still be gone.
        std::set<std::string> gone;
        std::set_difference(deck.begin(), deck.end(), held.begin(), held.end(),
                            std::inserter(gone, gone.end()));
        for (const auto& c : gone)
            if (!pile_.holds(c)) fail(c + " left the game without going to the discard pile");
        for (const auto& c : outOfPlay_)
            if (!gone.count(c)) fail(c + " came back from the discard pile");
        outOfPlay_ = std::move(gone);
        for (const auto& seat : ConquianRules::seats()) {
            // Compared as one flat list for the seat, because a meld may be split to build
            // another; only the loss of a card from the table is wrong.
            const auto cards = ConquianRules::cardsOf(engine_->melds(seat));
            for (const auto& meld : engine_->melds(seat))
                if (!ConquianRules::isValid(meld)) fail(seat + " has a meld that is none: " + joined(meld));
            // Cards never go back from the table to a hand.
            if (!ConquianRules::holdsAll(cards, meldCards_[seat]))
                fail(seat + "'s melds lost cards: " + joined(meldCards_[seat]) + " -> " + joined(cards));
            meldCards_[seat] = cards;
        }
    } else {
        meldCards_.clear();
        outOfPlay_.clear();
    }
    return takeViolations();
}

void ConquianSelfPlay::saveAndRestore() {
    // The table saves only while the engine allows it, and not after the end.
    if (!canSave_ || finished_ || !engine_) return;
    // Encoded before "quit" is sent, so the bytes show the game as it was still being played.
    const std::string bytes =
        SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(engine_)));
    engine_->onPropagableAction("quit", pf::Value::null());
    engine_.reset();
    const auto restored = readSave(bytes).recordAs<ConquianSystem>();
    if (!restored) {
        refuseRestore("the saved game did not read back");
        return;
    }
    attach(restored);
    engine_ = restored;
    // The user's calls still on their way were lost with the old table, its tries with them.
    ++gen_;
    tried_.clear();
    restoring_ = true;
    const bool ok = restored->refresh();
    restoring_ = false;
    if (!ok) refuseRestore("the saved game could not be played on");
}

// Empty until cortarPlay has arrived.
std::string ConquianSelfPlay::result() const {
    return end_;
}

}  // namespace zt::test
