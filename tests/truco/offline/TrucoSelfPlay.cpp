/*
 * Plays whole Truco matches against a table double and checks the engine from outside. Each call
 * the engine makes on the table runs through onTableCall(), which first compares it with the
 * expected turn and scores, then queues the table's answer and the user's next check on the manual
 * clock. The user's moves come from a bot built on seat 0 and go back through the engine's method
 * table. check() counts cards and scores between steps, and saveAndRestore() swaps the engine for
 * one read from its own save while the watchers keep their state. Broken rules gather in
 * violations_ through fail().
 */
#include "TrucoSelfPlay.h"

#include "TrucoTestFacts.h"

#include <algorithm>
#include <exception>

#include "savegame/SaveGame.h"
#include "truco/offline/TrucoBot.h"
#include "truco/offline/Util.h"
#include "utils/Logger.h"

namespace zt::test {

namespace {

constexpr int64_t DISPATCH_MS = 10;         // a table call reaches a local system 10 ms later
constexpr int64_t LEVEL_CHOICE_MS = 500;    // the user picks the bot level
constexpr int64_t DEAL_LANDED_MS = 900;     // the user's third card lands
constexpr int64_t USER_THINKS_MS = 700;     // the user's own thinking time
constexpr int64_t RESULTS_SHOWN_MS = 8000;  // envido and flor results on the table

// Turns a bot's bet code into the word the truco button sends. Any code other than RUN and ACCEPT
// counts as a raise.
std::string word(int code) {
    return code == TrucoGame::RUN ? "RUNAWAY" : code == TrucoGame::ACCEPT ? "ACCEPT" : "RAISE";
}

}  // namespace

TrucoSelfPlay::TrucoSelfPlay(TrucoSelfPlayConfig config) : config_(std::move(config)) {
    // The wrong calls sent on purpose are refused with a warning each: only errors are worth a line here.
    Logger::fixLevels(Logger::ERROR, Logger::FATAL);
}

TrucoSelfPlay::~TrucoSelfPlay() {
    // The callback holds a bare this, and the table is shared, so it is cut before this object
    // goes.
    table_->onCall = nullptr;
    if (engine_) engine_->setGui({});
    Logger::resetLevels();
}

// The last flag is on just when a flor aid is configured, because start() then sends the matching
// staff message.
TrucoFacts TrucoSelfPlay::facts() const {
    return trucoTestFacts(config_.gameType, config_.tutorial, config_.allFlor || !config_.florSeat.empty());
}

// Shared by start() and saveAndRestore(), so a restored engine gets the same clock, table and
// generator. The generator is passed by address and goes on from where the earlier engine left it.
// The table comes last, after the rest of the setup is in place.
void TrucoSelfPlay::attach(const TrucoGamePtr& engine) {
    engine->setFacts(facts());
    engine->setTimers(timers_);
    engine->setRandomSource(&random_);
    engine->setDecisionMeter([this](int, const std::function<void()>& decide) { timeDecision(decide); });
    engine->setGui(table_);
}

void TrucoSelfPlay::start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) {
    seed_ = seed;
    timers_ = std::move(timers);
    // Seed 0 draws like seed 1 here, while seed_ keeps the 0 for decisionKey().
    random_ = Random(seed == 0 ? 1 : seed);
    TrucoGame::registerSaveClasses();
    // Three different bot numbers, as the table draws them.
    const int a = static_cast<int>(seed % 9);
    // The step from a is 1 to 8 modulo 9, so b never equals a. Seed 17 gives a = 8, a step of 2, b
    // = 1 and c = 2. Seed 63 gives a = 0 and b = 8, so c first lands on 0 and moves on to 1.
    const int b = (a + 1 + static_cast<int>(seed / 9 % 8)) % 9;
    int c = (b + 1) % 9;
    if (c == a) c = (c + 1) % 9;
    table_->botIndexes = pf::Map::make({{"WEST", a}, {"NORTH", b}, {"EAST", c}});
    table_->onCall = [this](const TrucoTableDouble::Call& call) { onTableCall(call); };
    const auto engine = std::make_shared<TrucoGame>(std::weak_ptr<SystemTable>(table_),
                                                    TrucoGame::variationOf(config_.gameType),
                                                    TrucoGame::seatsOf(config_.gameType));
    engine_ = engine;
    attach(engine);
    // The staff messages are only queued here, so they reach the engine after
    // onBeginConfirmation() below has run.
    if (config_.allFlor) dispatch("onUserMessage", {"florall", true}, DISPATCH_MS);
    if (!config_.florSeat.empty()) dispatch("onUserMessage", {"flor " + config_.florSeat, true}, DISPATCH_MS);
    // The training table calls its new engine directly.
    engine->onBeginConfirmation();
}

void TrucoSelfPlay::fail(const std::string& what) {
    // The table's last calls say how the match got there.
    std::string recent;
    const auto& calls = table_->calls;
    // The size is tested before subtracting because it is unsigned: with 5 calls, 5 - 12 would
    // wrap to a huge index. With 20 calls the report starts at index 8.
    for (size_t i = calls.size() > 12 ? calls.size() - 12 : 0; i < calls.size(); ++i)
        recent += "\n      " + calls[i].text();
    violations_.push_back(what + recent);
}

std::string TrucoSelfPlay::nextSeat(const std::string& seat) const {
    static const std::vector<std::string> four{"SOUTH", "WEST", "NORTH", "EAST"};
    static const std::vector<std::string> two{"SOUTH", "NORTH"};
    const auto& order = engine_ && engine_->totalPlayers == 2 ? two : four;
    const auto it = std::find(order.begin(), order.end(), seat);
    // An unknown seat gives an empty name, which watchTurns() reads as no expectation at all.
    if (it == order.end()) return {};
    return it + 1 == order.end() ? order.front() : *(it + 1);
}

// ---------------------------------------------------------------------- the table's answers

void TrucoSelfPlay::dispatch(const std::string& method, pf::List args, int64_t delay, bool userMove) {
    const int restores = restores_;
    timers_->scheduleLate(delay, [this, method, args = std::move(args), userMove, restores] {
        const auto e = engine_;
        if (!e) return;
        try {
            const pf::Value r = e->methodTable().invoke(*e, method, args);
            // A restore may answer for the user (a flor it cannot hold): a move decided
            // before it may then find nothing left to answer.
            if (userMove && !r.toBoolean() && restores == restores_)
                fail("the user's move " + method + "(" + args.join(",") + ") was refused");
        } catch (const std::exception& ex) {
            fail("the engine let an error out of " + method + ": " + ex.what());
        }
    });
}

void TrucoSelfPlay::onTableCall(const TrucoTableDouble::Call& call) {
    // The watchers run before any answer is queued, and they see calls made during a restore or a
    // probe as well.
    watchTurns(call);
    watchScores(call);
    const auto& m = call.method;
    const auto arg = [&](size_t i) { return call.args.at(i); };
    if (m == "addBotDificultyDialog") {
        dispatch("onFillWithBots", {config_.level}, LEVEL_CHOICE_MS);
    } else if (m == "beginDistribution") {
        // A restore redraws the same hand, so its calls must not clear the record of played cards:
        // check() needs it for finished rounds.
        if (!restoring_) {
            southCards_ = 0;
            playedThisHand_.clear();
        }
    } else if (m == "distribute") {
        // Counting to three works since beginDistribution resets the count. The fourth and later
        // cards to SOUTH would not trigger another ready call.
        if (arg(0).toText() == "SOUTH" && ++southCards_ == 3) dispatch("onReadyToPlay", {}, DEAL_LANDED_MS);
    } else if (m == "updateScoreLigth") {
        dispatch("onReadyToPlay", {}, DISPATCH_MS);  // the re-entry flag of a restore
    } else if (m == "playPiece") {
        if (!restoring_) {
            const pf::Value info = arg(1);
            const std::string seat =
                info.isList() && !info.list()->empty() ? info.list()->at(0).toText() : "";
            playedThisHand_.emplace_back(seat, arg(0).toText());
        }
    } else if (m == "endGame") {
        finished_ = true;
        endInfo_ = arg(0).isMap() ? arg(0).map()->toJSON() : "";
    } else if (m == "acceptEnvidoOrFlor" || m == "runawayEnvidoOrFlor") {
        // The user waits while the results are shown. If they appear at 1000 ms, a check at 1700
        // ms finds the block lasting until 9000 ms and arms itself again for the remaining 7300
        // ms.
        userBlockedUntil_ = timers_->now() + RESULTS_SHOWN_MS;
    }
    // Any table call may have given the user something to do, so each one asks for a check. Calls
    // made during a probe don't count, as the probe runs inside such a check.
    if (!probing_ && !finished_) armUser(USER_THINKS_MS);
}

// Follows the turn by what the table is told. expectedNext_ holds the seat the rules name next and
// is empty when nothing is known. playPiece, the round endings and beginDistribution set it, and
// the next setCurrentPlayer must agree with it and clears it. In a four-seat round, a card from
// WEST expects NORTH, while the fourth card sets nothing because the round's ending names the next
// seat.
void TrucoSelfPlay::watchTurns(const TrucoTableDouble::Call& call) {
    const auto& m = call.method;
    if (restoring_) {
        // The restore names the seat to play: the turn goes on from there.
        if (m == "setCurrentPlayer") {
            // The match is redrawn: what follows are the restore's own moves (an answer the rules
            // leave the user no choice in).
            compareRestored();
            namedCurrent_ = call.args.at(0).toText();
            // cardsThisRound_ survives the restore, as redrawn cards are not counted. With no card
            // down yet, the named seat leads the round.
            if (cardsThisRound_ == 0) roundLeader_ = namedCurrent_;
            expectedNext_.clear();
        }
        return;
    }
    const int n = engine_ ? engine_->totalPlayers : 4;
    if (m == "setCurrentPlayer") {
        const std::string seat = call.args.at(0).toText();
        if (!expectedNext_.empty() && seat != expectedNext_)
            fail("the turn went to " + seat + " where the rules give it to " + expectedNext_);
        expectedNext_.clear();
        namedCurrent_ = seat;
        // The leader is remembered because a tied round gives the lead back to the same seat.
        if (cardsThisRound_ == 0) roundLeader_ = seat;
    } else if (m == "playPiece") {
        const auto info = call.args.at(1).list();
        const std::string seat = info ? info->at(0).toText() : "";
        const bool down = info && info->at(1).toBoolean();
        if (seat != namedCurrent_) fail(seat + " played while the turn was " + namedCurrent_ + "'s");
        // An open truco, envido or flor call has to be answered before a card may be played.
        if (engine_ && (engine_->isBetActive() || engine_->isEnvidoActive() || engine_->isFlorActive()))
            fail(seat + " played a card over a call still to answer");
        // A face-down card is legal only after the first round of the hand, and not in an iron
        // hand or the Espanhol game.
        if (down && engine_ &&
            (engine_->roundWinner.empty() || engine_->isIronHand() || engine_->isEspanhol()))
            fail(seat + " played face down where the rules forbid it");
        if (++cardsThisRound_ < n) expectedNext_ = nextSeat(seat);
    } else if (m == "endTurn") {
        if (cardsThisRound_ != n) fail("a round ended with " + std::to_string(cardsThisRound_) + " cards");
        cardsThisRound_ = 0;
        expectedNext_ = call.args.at(0).toText();
    } else if (m == "endTurnTied") {
        if (cardsThisRound_ != n)
            fail("a tied round ended with " + std::to_string(cardsThisRound_) + " cards");
        cardsThisRound_ = 0;
        expectedNext_ = roundLeader_;
    } else if (m == "beginDistribution") {
        cardsThisRound_ = 0;
        expectedNext_.clear();
        // A new hand is led by the engine's starting slot, whatever the last round expected.
        if (engine_) expectedNext_ = engine_->slots[static_cast<size_t>(engine_->setStartingSlot)]->seat;
    }
}

// Checks score changes by the difference between two updateScore calls. endMatch marks the next
// update as the score of a played hand, and acceptEnvidoOrFlor is checked against the gain of the
// latest update, so that update has to come first.
void TrucoSelfPlay::watchScores(const TrucoTableDouble::Call& call) {
    const auto& m = call.method;
    if (m == "endMatch") {
        scoringHand_ = true;
        return;
    }
    if (m == "acceptEnvidoOrFlor") {
        const int winner = call.args.at(1).toInt();
        const int points = call.args.at(4).toInt();
        if (call.args.at(3).toBoolean() != (winner == 0)) fail("acceptEnvidoOrFlor names the wrong winner");
        if (!lastGain_ || lastGain_->first != winner || lastGain_->second != points)
            fail("acceptEnvidoOrFlor's points do not match the score");
        return;
    }
    if (m != "updateScore") return;
    const int a = call.args.at(0).toInt();
    const int b = call.args.at(1).toInt();
    const int value = call.args.at(2).toInt();
    // A restore shows the scores again, which is no gain: they are taken over unchecked, and
    // lastGain_ and scoringHand_ stay as they were.
    if (restoring_) {
        shownScores_ = {a, b};
        return;
    }
    const int d0 = a - shownScores_[0], d1 = b - shownScores_[1];
    if (d0 < 0 || d1 < 0) fail("a score went down");
    if (d0 > 0 && d1 > 0) fail("both teams scored at once");
    // Cleared first, so that an update without a change leaves no old gain behind to match.
    lastGain_.reset();
    if (d0 > 0) lastGain_ = std::make_pair(0, d0);
    if (d1 > 0) lastGain_ = std::make_pair(1, d1);
    if (scoringHand_) {
        scoringHand_ = false;
        const int max = engine_ ? engine_->maxScore : 12;
        if (!lastGain_) {
            fail("a scored hand gave no points");
        } else {
            // shownScores_ still holds the old scores here. Gains stop at the maximum: a hand
            // worth 3 for a team at 11 of 12 must score min(3, 1) = 1.
            const int before = lastGain_->first == 0 ? shownScores_[0] : shownScores_[1];
            if (lastGain_->second != std::min(value, max - before))
                fail("a hand worth " + std::to_string(value) + " scored " +
                     std::to_string(lastGain_->second));
        }
        handResults_.push_back(std::to_string(a) + ":" + std::to_string(b));
    }
    shownScores_ = {a, b};
}

// ---------------------------------------------------------------------- the user's seat

void TrucoSelfPlay::armUser(int64_t delay) {
    // One check at most is pending. A request made while one is armed is dropped, even if it asks
    // for another delay.
    if (userArmed_ || finished_) return;
    userArmed_ = true;
    timers_->scheduleLate(delay, [this] {
        // Released before the check runs, because userCheck() may have to arm the next one itself.
        userArmed_ = false;
        userCheck();
    });
}

int32_t TrucoSelfPlay::decisionKey() const {
    // The user's draws follow from the state alone, so that a restored match
    // gets the very same user as the match played through.
    uint32_t h = seed_ * 2654435761u;
    // Each value is mixed into the hash of those before it, so the order of the list matters as
    // much as the numbers. The arithmetic is unsigned and may wrap.
    const auto mix = [&h](int v) { h ^= static_cast<uint32_t>(v) + 0x9e3779b9u + (h << 6) + (h >> 2); };
    const auto& e = *engine_;
    for (int v : {e.playId, e.currentBet, static_cast<int>(e.roundWinner.size()),
                  static_cast<int>(e.slotsToAnswer.size()), static_cast<int>(e.envidoMaxAnswered.size()),
                  static_cast<int>(e.florMaxAnswered.size()), e.scores[0], e.scores[1], e.currentEnvido,
                  e.currentFlor})
        mix(v);
    return static_cast<int32_t>(h);
}

// Runs the user's turn: wait out the shown results, send a probe if configured, then let a bot
// decide for seat 0. The probe runs even when the user has nothing to play, which is how calls out
// of turn get tried.
void TrucoSelfPlay::userCheck() {
    const auto e = engine_;
    if (!e || finished_ || !e->running || e->slots.empty()) return;
    if (timers_->now() < userBlockedUntil_) {
        armUser(userBlockedUntil_ - timers_->now());
        return;
    }
    if (config_.probes) probe();
    const auto user = e->slots[0];
    if (!e->doIHaveToPlay(user)) return;
    Util draws;
    // A fresh generator, seeded from the match state, keeps the choice independent of how many
    // draws were made before.
    draws.seed(decisionKey());
    TrucoBot bot(*e, user, config_.level, e->totalPlayers, draws);
    TrucoBotAction a;
    timeDecision([&] { a = bot.decide(); });
    switch (a.kind) {
        case TrucoBotAction::Kind::None:
            break;
        case TrucoBotAction::Kind::Bet:
            dispatch("onTrucoButtonClicked", {word(a.code)}, DISPATCH_MS, true);
            break;
        case TrucoBotAction::Kind::Envido:
            dispatch("onEnvidoButtonClickedMobile", {a.code}, DISPATCH_MS, true);
            break;
        case TrucoBotAction::Kind::Flor:
            dispatch("onFlorButtonClickedMobile", {a.code}, DISPATCH_MS, true);
            break;
        case TrucoBotAction::Kind::Card:
            // The face-down choice is queued ahead of the card it applies to. It is not marked as
            // a user move, so only a refusal of trucoPlay is reported.
            if (a.faceDown) dispatch("onPieceSelection", {a.card->externalId, 3, true}, DISPATCH_MS);
            dispatch("trucoPlay", {a.card->externalId}, DISPATCH_MS, true);
            break;
    }
}

void TrucoSelfPlay::probe() {
    // One wrong call a check, in turn: each must be refused and change nothing.
    const auto e = engine_;
    const auto& user = e->slots[0];
    const int n = e->totalPlayers;
    const auto other = e->slots[static_cast<size_t>((e->currentSlot + 1) % n)];
    const auto current = e->slots[static_cast<size_t>(e->currentSlot)];
    probing_ = true;
    // The encoded save serves as a fingerprint of the match. Comparing it afterwards shows a
    // change to any saved field, even if the call itself was refused.
    const std::string before = SaveGame::encodeSystem(pf::Value(e));
    std::string name;
    bool taken = false;
    const auto tableCall = [&](const std::string& method, pf::List args) {
        name = method + "(" + args.join(",") + ")";
        taken = e->methodTable().invoke(*e, method, args).toBoolean();
    };
    // Cases that would be legal in the present state are skipped: name stays empty, nothing is
    // compared, and the turn still moves on to the next case.
    switch (probeTurn_++ % 8) {
        case 0:
            tableCall("trucoPlay", {"x99ax99"});
            break;
        case 1:
            if (e->currentSlot != 0 && !user->hand.empty())
                tableCall("trucoPlay", {user->hand[0]->externalId});
            break;
        case 2:
            if (!e->isBetActive()) tableCall("onTrucoButtonClicked", {"ACCEPT"});
            break;
        case 3:
            if (!other->hand.empty()) {
                // other sits right after the seat on turn, so its card is out of turn. With four
                // seats and slot 3 to play, that is slot 0.
                name = other->seat + " plays out of turn";
                taken = e->playCard(other, other->hand[0], false).isDone();
            }
            break;
        case 4:
            if (!e->isEnvidoActive() && !e->isFlorActive()) tableCall("onEnvidoButtonClickedMobile", {2});
            break;
        case 5:
            if (!e->canPlayFlor(user)) tableCall("onFlorButtonClickedMobile", {9});
            break;
        case 6:
            if (e->roundWinner.empty() && !current->hand.empty()) {
                name = current->seat + " plays face down in the first round";
                taken = e->playCard(current, current->hand[0], true).isDone();
            }
            break;
        case 7:
            if (!e->isBetActive()) {
                name = other->seat + " calls truco out of turn";
                taken = e->playBet(other, TrucoGame::RAISE).isDone();
            }
            break;
    }
    if (!name.empty()) {
        if (taken) fail("a wrong call was taken: " + name);
        if (SaveGame::encodeSystem(pf::Value(e)) != before) fail("a wrong call changed the match: " + name);
    }
    probing_ = false;
}

// ---------------------------------------------------------------------- checks and the round trip

std::vector<std::string> TrucoSelfPlay::check() {
    // The violations found since the last check are taken first, so they are reported even when no
    // match is running.
    std::vector<std::string> out = takeViolations();
    const auto e = engine_;
    if (!e || !e->running) return out;
    const int n = e->totalPlayers;
    if (e->scores != shownScores_)
        out.push_back("the engine's scores " + std::to_string(e->scores[0]) + ":" +
                      std::to_string(e->scores[1]) + " differ from the table's");

    // Every card exactly once: the deck, the vira, the hands, the table, and the
    // cards of the hand's finished rounds. The staff flor seat holds its own three
    // cards besides, which the deck keeps copies of.
    const TrucoSlotPtr florSeat = config_.tutorial ? nullptr : e->playerSlotFlor;
    std::set<std::string> florCards;
    // The staff seat's cards are ranks 0 to 2 of the suit numbered by its slot, wrapped at the
    // number of suits.
    if (florSeat)
        for (int rank = 0; rank < 3; ++rank)
            florCards.insert(TrucoCard::make(rank, florSeat->idx % TrucoCard::SUIT_COUNT)->externalId);
    std::map<std::string, int> seen, florSeen;
    std::set<const TrucoCard*> objects;
    size_t objectsCount = 0;
    const auto count = [&](const std::string& seat, const std::string& code) {
        // The staff seat's cards go to a tally of their own. In the common tally they would clash
        // with the copies in the deck and look like duplicates.
        ++(florSeat && seat == florSeat->seat ? florSeen : seen)[code];
    };
    const auto add = [&](const std::string& seat, const TrucoCardPtr& c) {
        if (!c) return;
        count(seat, c->externalId);
        // Pointers are kept beside the codes: a card object shared by two places makes the set
        // smaller than the count of additions.
        objects.insert(c.get());
        ++objectsCount;
    };
    for (const auto& c : e->deck) add("", c);
    add("", e->vira);
    std::set<std::pair<std::string, std::string>> onTable;
    int cardsOnTable = 0;
    for (const auto& s : e->slots) {
        for (const auto& c : s->hand) add(s->seat, c);
        if (s->dealed && s->hide) out.push_back(s->seat + " has two cards on the table");
        if (auto c = s->tableCard()) {
            add(s->seat, c);
            onTable.emplace(s->seat, c->externalId);
            ++cardsOnTable;
            if (std::find(e->thisRoundCards.begin(), e->thisRoundCards.end(), c) == e->thisRoundCards.end())
                out.push_back(s->seat + "'s table card is not among the round's cards");
        }
        const size_t rounds = e->roundWinner.size();
        // Each finished round has cost the seat one card. After one round, with a card on the
        // table, one must be left in hand: 1 + 1 + 1 = 3.
        if (s->hand.size() + rounds + (s->tableCard() ? 1 : 0) != 3)
            out.push_back(s->seat + " holds " + std::to_string(s->hand.size()) + " cards after " +
                          std::to_string(rounds) + " rounds");
    }
    // The record also holds cards still on the table, which were counted above. Only those of
    // finished rounds are added, by code alone.
    for (const auto& played : playedThisHand_)
        if (!onTable.count(played)) count(played.first, played.second);
    for (const auto& [code, times] : florSeen)
        if (!florCards.count(code) || times != 1)
            out.push_back("the flor seat holds " + code + " " + std::to_string(times) + " times");
    if (objects.size() != objectsCount) out.push_back("one card object stands in two places");
    int total = 0;
    for (const auto& [code, count] : seen) {
        total += count;
        if (count != 1) out.push_back("the card " + code + " is there " + std::to_string(count) + " times");
    }
    // The staff all-flor deck is the twelve figures (and the turned four of a four-seat Paulista hand).
    const int deckSize =
        !e->allPlayersFlor ? TrucoCard::DECK_SIZE : (e->variation == "paulista" && n == 4 ? 13 : 12);
    if (total != deckSize) out.push_back("the match holds " + std::to_string(total) + " cards");

    if (e->slotsToPlay < 0 || e->slotsToPlay > n)
        out.push_back("slotsToPlay is " + std::to_string(e->slotsToPlay));
    if (e->roundWinner.size() > 3) out.push_back("a hand has more than three rounds");
    // With four seats and one still to play, three cards must lie on the table. Once the end of
    // the hand is scheduled, this count is not applied.
    if (!e->endSetScheduled && cardsOnTable != n - e->slotsToPlay)
        out.push_back(std::to_string(cardsOnTable) + " cards on the table with " +
                      std::to_string(e->slotsToPlay) + " seats still to play");
    if (e->scores[0] > e->maxScore + 24 || e->scores[1] > e->maxScore + 24) out.push_back("a score ran away");
    return out;
}

// Saves the match, drops the engine and plays on with the one read back. The save is encoded
// before the old engine is taken off the table and released. If it does not read back, engine_
// stays empty and queued calls and user checks do nothing when they fire.
void TrucoSelfPlay::saveAndRestore() {
    // The table may save once the bot level is chosen: before that (a staff command on its way) it
    // holds no match.
    if (!engine_->begun()) return;
    noteSaved();
    const std::string bytes = SaveGame::encodeSystem(pf::Value(engine_));
    engine_->setGui({});
    engine_.reset();
    const auto restored = readSave(bytes).recordAs<TrucoGame>();
    if (!restored) {
        refuseRestore("the saved match did not read back");
        return;
    }
    attach(restored);
    restored->setVariation(TrucoGame::variationOf(config_.gameType), true);
    // Set before refresh(), so that whatever the refresh sets off finds the restored match.
    engine_ = restored;
    // Tells user moves already on their way that the match was restored, so a refusal of one is no
    // violation.
    ++restores_;
    // refresh() redraws the table. While this is set, the watchers take over the turn and scores
    // they are told instead of checking them as new moves.
    restoring_ = true;
    const bool ok = restored->refresh();
    restoring_ = false;
    if (!ok) refuseRestore("the saved match could not be played on");
}

// Writes the state of the match as text, line by line. The order of cards and seats is kept, so a
// deck in another order gives another text, and an empty place shows as a dash.
std::string TrucoSelfPlay::snapshot() const {
    const auto e = engine_;
    if (!e) return {};
    const auto cards = [](const std::vector<TrucoCardPtr>& list) {
        std::string out;
        for (const auto& c : list) out += " " + (c ? c->externalId : std::string("-"));
        return out;
    };
    const auto numbers = [](const std::vector<int>& list) {
        std::string out;
        for (int v : list) out += " " + std::to_string(v);
        return out;
    };
    const auto seats = [](const std::vector<TrucoSlotPtr>& list) {
        std::string out;
        for (const auto& s : list) out += " " + (s ? s->seat : std::string("-"));
        return out;
    };
    std::string out = "score" + numbers(e->scores) + " play " + std::to_string(e->playId) + "\n";
    out += "turn " + std::to_string(e->currentSlot) + " starter " + std::to_string(e->setStartingSlot) +
           " to play " + std::to_string(e->slotsToPlay) + " rounds" + numbers(e->roundWinner) + "\n";
    out += "deck" + cards(e->deck) + " vira" + cards({e->vira}) + "\n";
    for (const auto& s : e->slots)
        out += s->seat + " hand" + cards(s->hand) + " up" + cards({s->dealed}) + " down" + cards({s->hide}) +
               "\n";
    out += "table" + cards(e->thisRoundCards) + "\n";
    out += "bet " + std::to_string(e->currentBet) + " team " + std::to_string(e->lastBetTeam) + " to answer" +
           seats(e->slotsToAnswer) + " answers" + numbers(e->answers) + "\n";
    out += "envido " + std::to_string(e->currentEnvido) + " to answer" + seats(e->envidoSlotsToAnswer) +
           " calls" + numbers(e->envidoMaxAnswered) + " played " + std::to_string(e->envidoAlreadyPlayed) +
           "\n";
    out += "flor " + std::to_string(e->currentFlor) + " to answer" + seats(e->florSlotsToAnswer) + " calls" +
           numbers(e->florMaxAnswered) + "\n";
    out += "end of hand " + std::to_string(e->endSetScheduled) + " " + std::to_string(e->refreshSetWinner) +
           " clock " + std::to_string(static_cast<int64_t>(e->elapsedTime)) + "\n";
    // The timers the save keeps, with the time each has left.
    for (const auto& f : e->recordType().fields())
        if (f.name == "pendingSteps") out += "timers " + f.get(*e).toText() + "\n";
    return out;
}

// Sums up the match by scores, number of plays, the score after each hand and the end information.
// Without an engine, the scores and plays are left out.
std::string TrucoSelfPlay::result() const {
    std::string out;
    if (engine_)
        out = "scores " + std::to_string(engine_->scores[0]) + ":" + std::to_string(engine_->scores[1]) +
              " plays " + std::to_string(engine_->playId);
    out += " hands";
    for (const auto& h : handResults_) out += " " + h;
    return out + " end " + endInfo_;
}

}  // namespace zt::test
