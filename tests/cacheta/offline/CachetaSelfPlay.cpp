/*
 * Plays a whole game against the engine's bots by reacting to the calls the engine makes on its
 * table. After start, each recorded call reaches onCall, which puts the table's replies and the
 * user's next move on the manual clock. userMove then picks a claim, going out, a draw or the play
 * after it, judging the hand with the engine's own meld functions. saveAndRestore swaps the engine
 * for a decoded copy, while table, timers, marks and counters stay with this object. Broken rules
 * are gathered through fail and handed out by check.
 */
#include "CachetaSelfPlay.h"

#include <algorithm>
#include <map>

#include "cacheta/system/CachetaMelds.h"
#include "cacheta/system/CachetaVariant.h"
#include "platform/value/Convert.h"
#include "savegame/SaveGame.h"
#include "system/SysContainer2.h"
#include "savegame/WorkerSearch.h"
#include "support/TimedSearch.h"
#include "support/WorkerReplies.h"

namespace zt::test {

namespace {

constexpr const char* USER = "SOUTH";
// These are times on the manual clock. Their sizes set the order: a table reply armed together
// with a user move comes 690 ms before it.
constexpr int64_t USER_THINKS_MS = 700;
constexpr int64_t TABLE_CALL_MS = 10;
constexpr int64_t END_MATCH_MS = 7000;

}  // namespace

CachetaSelfPlay::CachetaSelfPlay(CachetaSelfPlayConfig config) : config_(std::move(config)) {}

void CachetaSelfPlay::start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) {
    timers_ = std::move(timers);
    SysContainer2::rd() = Random(seed);
    if (!config_.tutorial) marks_->insert("tutorial" + config_.gameType);
    engine_ = std::make_shared<CachetaSystem>();
    // The product wraps at 32 bits, which spreads neighbouring seeds far apart: seed 1 gives
    // 2654435762 and seed 2 gives 1013904227.
    engine_->setChanceSeed(seed * 2654435761u + 1);
    // Must be set before the engine begins, or the calls of the first deal would go unanswered.
    table_->onCall = [this](const RecordingTable::Call& c) { onCall(c); };
    attach();
    engine_->onBeginConfirmation();
}

// Runs for the first engine and again for each restored one, which comes back without timers,
// facts or table. Whatever has to outlive an engine is therefore held by this object and only lent
// here.
void CachetaSelfPlay::attach() {
    CachetaFacts f;
    auto marks = marks_;
    f.storeMark = [marks](const std::string& key) { return marks->count(key) > 0; };
    f.setStoreMark = [marks](const std::string& key) { marks->insert(key); };
    const int level = config_.level;
    f.chooseDifficulty = [level](std::function<void(int, int)> done) { done(level, 0); };
    // The bots search as in the app: through its hook, on the background worker when one runs; each
    // search is timed from its request to its answer.
    CachetaFacts::installWorker();
    f.search = timedSearch(WorkerSearch::onWorker(CachetaMelds::WORKER_CLASS),
                           [this, alive = std::weak_ptr<bool>(alive_)](double micros) {
                               // A search answered (or failed) after the match is gone notes nothing.
                               if (alive.lock()) noteDecision(micros);
                           });
    engine_->setTimers(timers_);
    engine_->setFacts(f);
    engine_->setGui(table_);
    engine_->setGameType(config_.gameType);
    engine_->setDecisionMeter([this](const std::function<void()>& decide) { timeDecision(decide); });
}

pf::Value CachetaSelfPlay::send(const std::string& method, const pf::List& args) {
    return awaitedAnswer(engine_->methodTable().invoke(*engine_, method, args));
}

// Runs while the engine is in the middle of its own step, so replies are scheduled and not sent at
// once, which would enter the engine a second time.
void CachetaSelfPlay::onCall(const RecordingTable::Call& call) {
    const auto& m = call.method;
    if (m == "distributeCardsCacheta") {
        // A new deal (a restored one is a redraw of the same).
        if (!call.args.at(6).toBoolean()) {
            ++matches_;
            heldCardLost_ = false;
        }
        // The lambda looks up engine_ when it fires, so a reply still waiting during a restore
        // goes to the restored engine.
        timers_->scheduleLate(TABLE_CALL_MS, [this] { send("onReadyToPlay"); });
        // A restored table has no lesson to go on with.
        if (config_.tutorial && restores_ == 0)
            timers_->scheduleLate(TABLE_CALL_MS, [this] { send("continueTutorialMatch"); });
    } else if (m == "setScoreboardElapsed") {
        // The restored match is redrawn: what follows are the restore's own steps (a turn passed).
        compareRestored();
    } else if (m == "endMatch") {
        timers_->scheduleLate(END_MATCH_MS, [this] { send("onEndMatch"); });
    } else if (m == "endGame") {
        finished_ = true;
    } else if (m == "iWon" || m == "iLost") {
        ending_ = m;
    } else if (m == "setCurrentPlayer" || m == "showHighlightOnTrashCard" || m == "setHasToGoOut" ||
               m == "boughtFromDrawDeck" || m == "boughtDiscardPile") {
        // Each of these calls may leave the user something to do. Whether it really does is
        // decided in userMove, when the pause is over.
        armUser(USER_THINKS_MS);
    }
}

// Keeps at most one user move waiting. Two calls 100 ms apart give a single move, 700 ms after the
// first.
void CachetaSelfPlay::armUser(int64_t ms) {
    if (userArmed_ || finished_) return;
    userArmed_ = true;
    timers_->scheduleLate(ms, [this] {
        // Cleared before the move, so that the move and the table calls it causes can arm the next
        // one.
        userArmed_ = false;
        userMove();
    });
}

void CachetaSelfPlay::awaitAnswers() {
    if (!awaitWorker()) fail("a bot's search on the background worker did not answer");
}

// Holds the turn, whether a draw is due, the sizes of hands and piles, and the user's own cards. A
// fresh CACHETA deal with the user to draw gives "SOUTH+|9|9|9|9|67|0" followed by the nine ids.
std::string CachetaSelfPlay::fingerprint() const {
    const auto& e = *engine_;
    std::string out = e.currentPlayer + (e.buying ? "+" : "-");
    for (const auto& seat : e.positions) out += "|" + std::to_string(e.handOf(seat)->getLenght());
    out += "|" + std::to_string(e.deck->getLenght()) + "|" + std::to_string(e.discard->getLenght());
    for (const auto& id : e.handIds(USER)) out += id;
    return out;
}

// Unlike fingerprint, this names every card in its order and the points, one line per place. The
// lesson's held-back card is left out.
std::string CachetaSelfPlay::snapshot() const {
    const auto& e = *engine_;
    const auto cards = [](const std::vector<std::string>& ids) {
        std::string out;
        for (const auto& id : ids) out += " " + id;
        return out;
    };
    std::string out = "turn " + e.currentPlayer + " seats" + cards(e.positions) + " on good" +
                      cards(e.playerOnGood) + "\n";
    out += "stock" + cards(e.deck->getCardsId()) + "\ndiscard" + cards(e.discard->getCardsId()) + "\n";
    if (e.vira) out += "vira " + e.vira->getCardId() + "\n";
    for (const auto& seat : e.positions) out += seat + cards(e.handIds(seat)) + "\n";
    for (const auto& [seat, points] : e.playersPoints) out += seat + " points " + std::to_string(points) + "\n";
    return out;
}

void CachetaSelfPlay::probe(const std::string& info, const std::vector<std::string>& ids) {
    if (!config_.probes) return;
    const std::string before = fingerprint();
    if (send("onPlayMobile", {info, pf::toValue(ids)}).toBoolean())
        fail("the wrong play " + info + " was taken");
    // A refusal alone is not enough: the engine must not have moved a card or the turn before it
    // said no.
    if (fingerprint() != before) fail("the refused play " + info + " changed the match");
}

// The match may have moved on since the move was armed, so everything is checked again here.
void CachetaSelfPlay::userMove() {
    auto& e = *engine_;
    if (finished_ || e.matchEnded || e.gameEnded || e.positions.empty()) return;
    // A user who is out of the game has no seat in positions, while the bots play on.
    if (!std::count(e.positions.begin(), e.positions.end(), USER)) return;
    const bool onGood = e.isOnGoodSeat(USER);
    // While the trash is in dispute a seat on good may claim it out of turn, so this comes before
    // the test for the current player. No new move is armed here; a later table call does that.
    if (e.waitingAllPlayersDisputeTrash && e.buying) {
        if (onGood && e.canGoOutWithTrashCard(USER))
            send("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(std::vector<std::string>{})});
        return;
    }
    if (e.currentPlayer != USER) return;
    if (e.playerHasToGoOut) {
        if (!send("onGoOutPlayMobile").toBoolean()) fail("the user who jumped in could not go out");
        return;
    }
    if (e.buying)
        userDraw();
    else
        userAfterDraw();
    // Covers a move that leaves the user on turn, such as a draw refused during a dispute. If a
    // table call has already armed a move, this does nothing.
    if (!e.matchEnded && e.currentPlayer == USER) armUser(USER_THINKS_MS);
}

void CachetaSelfPlay::userDraw() {
    auto& e = *engine_;
    probe("BOARD_CLIKED", {});
    const std::vector<std::string> none;
    if (e.needPassOrBuyDiscard || e.needRePassOrBuyDiscard) {
        // During the opening offer the stock is closed: the discard is either taken or passed.
        probe("BUYPILE_CLIKED", {});
        const auto top = (e.discard->getLenght() ? e.discard->getTopCard() : nullptr);
        auto hand = e.handIds(USER);
        const int before = static_cast<int>(
            hand.size() - CachetaSystem::getCardsOutOfMeld(e.getBestMelds(hand), hand).size());
        if (top) hand.push_back(top->getCardId());
        const int after = static_cast<int>(
            hand.size() - CachetaSystem::getCardsOutOfMeld(e.getBestMelds(hand), hand).size());
        // Taking must bring more than the card itself. A third 7 beside two loose ones lifts the
        // melded cards from 0 to 3, so it is taken; a card that stretches a run from 3 to 4 is
        // passed.
        const char* kind =
            after > before + 1 ? "DISCARDPILE_CLIKED" : (e.needPassOrBuyDiscard ? "PASS" : "REPASS");
        if (!send("onPlayMobile", {kind, pf::toValue(none)}).toBoolean())
            fail(std::string("the user's ") + kind + " was refused");
        return;
    }
    const auto top = (e.discard->getLenght() ? e.discard->getTopCard() : nullptr);
    // The trash is worth taking only if fewer cards stay loose. Completing a set from a loose pair
    // turns 9 loose cards into 7; merely lengthening a run leaves the number unchanged, so the
    // stock is drawn.
    bool takeTrash = false;
    if (top && !e.needBuyDeck) {
        auto hand = e.handIds(USER);
        const size_t before = CachetaSystem::getCardsOutOfMeld(e.getBestMelds(hand), hand).size();
        hand.push_back(top->getCardId());
        const size_t after = CachetaSystem::getCardsOutOfMeld(e.getBestMelds(hand), hand).size();
        takeTrash = after < before;
    }
    const char* kind = takeTrash ? "DISCARDPILE_CLIKED" : "BUYPILE_CLIKED";
    const bool taken = send("onPlayMobile", {kind, pf::toValue(none)}).toBoolean();
    // A refusal is accepted while the trash is in dispute, because the claims have to be settled
    // first.
    if (!taken && !e.waitingAllPlayersDisputeTrash)
        fail(std::string("the user's draw ") + kind + " was refused");
}

// Tries the ways of ending the match first and falls back to a plain discard, so the turn ends
// even when a knock is refused.
void CachetaSelfPlay::userAfterDraw() {
    auto& e = *engine_;
    probe("BUYPILE_CLIKED", {});
    const auto hand = e.handIds(USER);
    // The pile takes one card or the whole hand when going out, so two cards must be refused.
    if (hand.size() >= 2) probe("DISCARDPILE_CLIKED", {hand[0], hand[1]});
    // The answer is not looked at, since a hand that is not yet on good may be turned down.
    if (e.hasVira && !e.isOnGoodSeat(USER)) send("onOnGoodClikedMobile");
    const auto melds = e.getBestMelds(hand);
    const auto unmatched = CachetaSystem::getCardsOutOfMeld(melds, hand);
    if (CachetaVariant::knocks(e.gameType)) {
        const int inMelds = static_cast<int>(hand.size() - unmatched.size());
        // A knock needs enough cards in melds and loose cards the engine accepts. Only the melded
        // cards are sent, and a refusal is no violation here.
        if (inMelds >= e.minCardsToKnock && e.canBotWinTheMach(unmatched)) {
            std::vector<std::string> chosen;
            for (const auto& m : melds) chosen.insert(chosen.end(), m.begin(), m.end());
            if (send("onPlayMobile", {"BOARD_CLIKED", pf::toValue(chosen)}).toBoolean()) return;
        }
    } else if (unmatched.size() <= 1) {
        // Going out sends the whole hand. With 10 cards and 9 of them in melds the last one is the
        // discard, so a refusal is a violation.
        if (send("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(hand)}).toBoolean()) return;
        fail("the user's going out with " + std::to_string(unmatched.size()) + " card left was refused");
    }
    // Loose cards go first and jokers are kept. With no loose card the whole hand is searched, and
    // if only jokers turn up the first card of the hand goes.
    std::string card = e.firstNotJoker(unmatched.empty() ? hand : unmatched);
    if (card.empty()) card = hand.front();
    if (!send("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(std::vector<std::string>{card})})
             .toBoolean())
        fail("the user's discard of " + card + " was refused");
}

std::vector<std::string> CachetaSelfPlay::check() {
    const auto& e = *engine_;
    // Before the first deal there are no piles or hands to count.
    if (e.deck && e.discard && !e.hands.empty()) {
        std::map<std::string, int> seen;
        int total = 0;
        auto count = [&](const SysContainerPtr& c) {
            for (const auto& id : c->getCardsId()) ++seen[id], ++total;
        };
        for (const auto& [seat, hand] : e.hands) count(hand);
        count(e.deck);
        count(e.discard);
        if (e.vira) ++seen[e.vira->getCardId()], ++total;
        if (e.cardToBuyTutorial) ++seen[e.cardToBuyTutorial->getCardId()], ++total;
        for (const auto& [id, n] : seen)
            if (n != 1) fail(id + " lies in " + std::to_string(n) + " places");
        // A lesson restored before the user's second turn plays on without the card it held back.
        if (total != e.deckSize - (heldCardLost_ ? 1 : 0))
            fail(std::to_string(total) + " cards in play instead of " + std::to_string(e.deckSize));
        if (!e.matchEnded)
            for (const auto& seat : e.positions) {
                // A hand has its dealt size between turns; only the current seat may hold one
                // more, between its draw and its discard. In CACHETA that is 9, or 10 for the seat
                // on turn.
                const int n = e.handOf(seat)->getLenght();
                const bool current = seat == e.currentPlayer;
                if (n != e.cardsPerPlayer && !(current && n == e.cardsPerPlayer + 1))
                    fail(seat + " holds " + std::to_string(n) + " cards");
            }
    }
    // Games without a knock take points away, so there a score may neither rise within a match nor
    // fall below zero.
    const bool countsDown = !CachetaVariant::knocks(e.gameType);
    for (const auto& [seat, p] : e.playersPoints) {
        const auto it = lastPoints_.find(seat);
        if (it != lastPoints_.end() && !e.matchEnded && e.currentPlayerIndex >= 0 && countsDown &&
            p > it->second)
            fail(seat + "'s points went up in a game that counts down");
        if (p < 0 && countsDown) fail(seat + " has fewer than no points");
    }
    // Stored after the comparison, so that the next check measures against this one.
    lastPoints_ = e.playersPoints;
    return takeViolations();
}

void CachetaSelfPlay::saveAndRestore() {
    SaveGame::registerClasses();
    CachetaSystem::registerSaveClasses();
    if (!engine_->deck || engine_->gameEnded) return;
    // The bots' generator is not saved: a medium bot's claims may go another way after a restore.
    // A seat saved after its discard, before the turn passed, plays its turn again once restored.
    roadKept_ =
        !engine_->tutorial && engine_->botLevel != CachetaSystem::BOT_MEDIUM && !engine_->turnPassPending;
    // Read before the engine is replaced. The flag stays set over further restores until a new
    // deal clears it, since check expects one card fewer as long as it holds.
    heldCardLost_ = heldCardLost_ || engine_->cardToBuyTutorial != nullptr;
    noteSaved();
    const std::string bytes =
        SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(engine_)));
    // Takes the table away from the old engine, so that nothing it still does is recorded beside
    // the new one's calls.
    engine_->setGui({});
    auto restored = readSave(bytes).recordAs<CachetaSystem>();
    if (!restored) {
        refuseRestore("the saved engine did not come back");
        return;
    }
    // Counted before refresh, because the redraw reaches onCall, which must already see a restored
    // match and leave the lesson alone.
    ++restores_;
    engine_ = restored;
    // refresh draws on the table, so the new engine has to be connected first.
    attach();
    if (!engine_->refresh()) refuseRestore("the restored engine refused to refresh");
}

std::string CachetaSelfPlay::result() const {
    std::string out = config_.gameType + " " + ending_ + " after " + std::to_string(matches_) + " matches:";
    for (const auto& [seat, p] : engine_->playersPoints) out += " " + seat + "=" + std::to_string(p);
    return out;
}

}  // namespace zt::test
