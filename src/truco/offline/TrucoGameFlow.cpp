/*
 * Plays a match as a chain of hands, each of up to three rounds. startGame seeds the generator and
 * opens the first hand; startSet deals one and, except in a restored match, waits for
 * onReadyToPlay to start the round. playCard then either passes the turn on or closes the round,
 * and endRound starts another round or schedules the end of the hand. Scoring happens later, when
 * the EndSet step runs finishSet, which deals again or ends the match. Bots act through delayed
 * steps, so a move never plays the next one inside its own call.
 */
#include <algorithm>
#include <climits>

#include "truco/offline/TrucoBot.h"
#include "truco/offline/TrucoGame.h"
#include "truco/offline/TrucoInternal.h"
#include "truco/offline/TrucoMineiroTutorialCardsFiller.h"
#include "truco/offline/TrucoPaulistaTutorialCardsFiller.h"
#include "utils/Logger.h"
#include "utils/Random.h"

namespace zt {

namespace t = detail::truco;

// Without timers the clock stands at 0, and so would a seed taken from it.
int64_t TrucoGame::now() const {
    return timers_ ? timers_->now() : 0;
}

// ---------------------------------------------------------------------- the match

void TrucoGame::start() {
    if (started) return;
    started = true;
    tell("enterPlayer", {"SOUTH", facts_.alias(), facts_.avatar()});
    tell("setUserVip", {"SOUTH", facts_.passport()});
    tell("hideErrorMessage");
    tell("onSetOwner", {"P1"});
}

void TrucoGame::startGame() {
    int32_t seed;
    // A fixed seed wins over the random source, and the clock is the last resort. A fixed seed of
    // 0 counts as none.
    if (fixedSeed != 0)
        seed = static_cast<int32_t>(static_cast<int64_t>(fixedSeed));
    else if (random_)
        seed = random_->nextIndex(INT32_MAX);
    else
        seed = static_cast<int32_t>(now() & INT32_MAX);
    // Seeding comes before the first draw below. The starting seat, the shuffles, the signs and
    // the bots' call delays all draw from this one generator, so adding or moving a draw changes
    // what a given seed deals.
    util_.seed(seed);
    currentSeed = seed;
    running = true;
    if (needShowTutorial()) {
        tutorialEnabled = true;
        setStartingSlot = 0;
    } else {
        tutorialEnabled = false;
        setStartingSlot = util_.randomInt(totalPlayers);
        tell("setShowTutorial", {false});
        tell("setTrucoButtonBlockedForTutorial", {false});
    }
    scores = {0, 0};
    maxScore = isEspanhol() ? 24 : 12;
    currentGame = 0;
    startSet();
}

// Resets what belongs to one hand; the scores and the leading seat carry over. It doesn't clear
// endSetScheduled: finishSet does so before coming here, since playCard refuses every card while
// it is set.
void TrucoGame::startSet() {
    vira.reset();
    for (auto& s : slots) {
        s->hand.clear();
        s->dealed.reset();
        s->hide.reset();
    }
    // Counted before newDeck, which picks the tutorial deck by this number; the first hand is 1.
    ++currentGame;
    roundWinner.clear();
    thisRoundCards.clear();
    slotsToPlay = totalPlayers;
    currentSlot = setStartingSlot;
    answers.clear();
    slotsToAnswer.clear();
    lastBetTeam = -1;
    refreshSetWinner = -1;
    awaitingReady = false;
    // No call of the last hand outlives it, whatever ended that hand.
    clearContests();
    deck = newDeck();
    if (variation == "paulista") {
        currentBet = 1;
        if (!deck.empty()) {
            // The turned card leaves the front of the deck while deal takes from the back, so the
            // two meet only if the deck runs out.
            vira = deck.front();
            deck.erase(deck.begin());
        }
    } else if (variation == "mineiro") {
        // currentBet is what finishSet adds to the winner's score, so a hand without any raise is
        // worth 2 here and 1 in the other variations.
        currentBet = 2;
    } else {
        currentBet = 1;
        envidoTeamWinner = -1;
        envidoAlreadyPlayed = false;
        tell("setEnvidoAlreadyPlayed", {false});
    }
    notifyScore();
    tell("createDeck");
    tell("beginDistribution");
    if (tutorialEnabled) {
        tell("setCanSave", {false});
        tell("setShowTutorial", {true});
    }
    shuffledSigns = util_.drawWithoutReplacement(std::vector<int>{1, 2, 3, 4});
    tell("signsMappingAcquired", {pf::toValue(shuffledSigns)});
    deal();
    if (vira) tell("showVira", {vira->externalId});
    setUpSpecialHand();
    if (loading) {
        // A restored engine starts the first turn itself: the table's ready call is not awaited.
        tell("setCurrentPlayer", {slots[static_cast<size_t>(currentSlot)]->seat});
        // This works because awaitingReady is still false: doIHaveToPlay gives no seat a turn
        // while it is set.
        checkBots2Play();
    } else {
        // Until onReadyToPlay clears this, playCard refuses cards with "round not started".
        awaitingReady = true;
    }
}

// The tutorial deck comes before the staff switches, and allPlayersFlor before noShuffle. An
// unshuffled deck is dealt from its end, so the last cards of the order go out first.
std::vector<TrucoCardPtr> TrucoGame::newDeck() {
    if (tutorialEnabled) {
        if (variation == "mineiro") return TrucoMineiroTutorialCardsFiller(currentGame).getDeckPredefined();
        return TrucoPaulistaTutorialCardsFiller(currentGame).getDeckPredefined();
    }
    if (allPlayersFlor) return allFlorDeck();
    auto ordered = TrucoCard::orderedDeck();
    return noShuffle ? ordered : util_.drawWithoutReplacement(std::move(ordered));
}

// Deals three cards a seat from the back of the deck, from seat 0 on, whoever leads. The tutorial
// gives a seat its three cards in a row, so its decks must be laid out seat by seat; otherwise
// each pass gives one card. With two seats, seat 0 gets the last three cards in the tutorial, but
// the last, third last and fifth last in a normal deal.
void TrucoGame::deal() {
    const auto take = [this](const TrucoSlotPtr& s) {
        if (deck.empty()) {
            t::log().error("The deck ran out while dealing to {}", s->seat);
            return false;
        }
        s->hand.push_back(deck.back());
        deck.pop_back();
        tell("distribute", {s->seat, s->hand.back()->externalId});
        return true;
    };
    if (tutorialEnabled) {
        for (const auto& s : slots)
            for (int k = 0; k < 3; ++k)
                if (!take(s)) return;
        return;
    }
    TrucoSlotPtr florSeat;
    // Looked up by index, so the seat dealt to is the one in the current list; the loop below
    // compares pointers and depends on that.
    if (playerSlotFlor && static_cast<size_t>(playerSlotFlor->idx) < slots.size())
        florSeat = slots[static_cast<size_t>(playerSlotFlor->idx)];
    if (florSeat) addFlorToSlot(florSeat);
    for (size_t pass = 0; pass < 3; ++pass)
        for (const auto& s : slots) {
            if (s == florSeat) {
                // The preset seat takes nothing from the deck: its cards are told in its places.
                if (pass < s->hand.size()) tell("distribute", {s->seat, s->hand[pass]->externalId});
            } else if (!take(s)) {
                return;
            }
        }
}

// ---------------------------------------------------------------------- rounds and turns

void TrucoGame::onReadyToPlay() {
    if (slots.empty()) return;
    // A repeated ready call stops here; let through, it would reset slotsToPlay and the table's
    // cards in the middle of a round.
    if (loading || !awaitingReady) {
        t::log().debug("onReadyToPlay ignored: the round runs already");
        return;
    }
    // Cleared before startRound, or a bot that leads would not count as having to play and would
    // not be prompted.
    awaitingReady = false;
    startRound();
}

void TrucoGame::startRound() {
    if (roundWinner.size() >= 3) {
        t::log().warn("there_no_forth_round");
        return;
    }
    slotsToPlay = totalPlayers;
    thisRoundCards.clear();
    playerHave2Play();
}

void TrucoGame::playerHave2Play() {
    const std::string seat = slots[static_cast<size_t>(currentSlot)]->seat;
    tell("setCurrentPlayer", {seat});
    tell("showNewPlayTimeTruco", {-1, seat});
    checkBots2Play();
}

// On a plain turn only the seat at currentSlot passes the test; while a call is open, the seats
// that owe an answer do.
void TrucoGame::checkBots2Play() {
    for (const auto& s : slots)
        if (s->bot && doIHaveToPlay(s)) promptBot(s);
}

bool TrucoGame::isPlayOpen() const {
    // Once an envido or flor has decided the match, nothing more is played before its end.
    return running && !isMatchEnding();
}

// An open call comes before the turn: a bet first, then flor, then envido, and while one stands
// nobody owes a card. The tests for a finished or unstarted round come after the calls, so they
// don't keep a seat from answering.
bool TrucoGame::doIHaveToPlay(const TrucoSlotPtr& slot) const {
    if (!slot || !isPlayOpen() || isHolding()) return false;
    if (isBetActive()) return doIHaveToAnswer(slot);
    if (isFlorActive()) return doIHaveToAnswerFlor(slot);
    if (isEnvidoActive()) return doIHaveToAnswerEnvido(slot);
    if (slotsToPlay == 0 || endSetScheduled || awaitingReady) return false;
    return slot->idx == currentSlot;
}

bool TrucoGame::canHide() const {
    return !roundWinner.empty() && !isIronHand();
}

// All refusals come before the first change, so a refused card leaves the match as it was.
TrucoRuling TrucoGame::playCard(const TrucoSlotPtr& slot, const TrucoCardPtr& card, bool faceDown) {
    if (!isPlayOpen()) return TrucoRuling::refused("game ended");
    if (endSetScheduled || slotsToPlay <= 0) return TrucoRuling::refused("set ended");
    if (isBetActive()) return TrucoRuling::refused("cant play while betting");
    // A card played over an envido or flor still to answer would leave it unanswerable.
    if (isEnvidoActive() || isFlorActive()) return TrucoRuling::refused("cant play while envido");
    if (awaitingReady) return TrucoRuling::refused("round not started");
    if (!slot || slot->idx != currentSlot) return TrucoRuling::refused("not your turn");
    if (!slot->holds(card)) return TrucoRuling::refused("not your card");
    if (faceDown && roundWinner.empty()) return TrucoRuling::refused("cant flip card in first round");
    if (faceDown && isIronHand()) return TrucoRuling::refused("iron hand cant play flipped cards");

    slot->hand.erase(std::find(slot->hand.begin(), slot->hand.end(), card));
    // Grows with every card played; getWinnerSlots uses it to put equal cards in order of play.
    slot->lastPlayId = playId++;
    // A face-down card is kept in hide and leaves dealed empty, so it has no power in the round
    // and cannot win it.
    slot->dealed = faceDown ? nullptr : card;
    slot->hide = faceDown ? card : nullptr;
    tell("playPiece", {card->externalId, pf::Value::list({slot->seat, faceDown})});
    --slotsToPlay;
    thisRoundCards.push_back(card);
    if (slotsToPlay == 0) {
        endRound();
    } else {
        currentSlot = (currentSlot + 1) % totalPlayers;
        playerHave2Play();
    }
    return TrucoRuling::done();
}

// Returns the seats showing the strongest face-up card, earliest played first. Powers 5, 9, 9, 2
// for seats 0 to 3 give seats 1 and 2, which are on different teams, so the round is tied. With no
// card face up, all seats are returned, which is a tie as well.
std::vector<TrucoSlotPtr> TrucoGame::getWinnerSlots() const {
    int top = -1;
    for (const auto& s : slots)
        if (s->dealed) top = std::max(top, s->dealed->cardPower(vira.get(), variation));
    if (top < 0) return slots;
    std::vector<TrucoSlotPtr> winners;
    for (const auto& s : slots)
        if (s->dealed && s->dealed->cardPower(vira.get(), variation) == top) winners.push_back(s);
    std::stable_sort(winners.begin(), winners.end(), [](const TrucoSlotPtr& a, const TrucoSlotPtr& b) {
        return a->lastPlayId < b->lastPlayId;
    });
    return winners;
}

// Once a round is tied, the first round with a winner decides: {-1, 0} and {0, 1, -1} both go to
// team 0. Without a tie a team needs two wins, so {0, 1} gives -1. That value means undecided as
// well as all tied; endRound tells them apart by the number of rounds.
int TrucoGame::getSetWinnerTeamFromRoundHistory(const std::vector<int>& rounds) {
    if (std::find(rounds.begin(), rounds.end(), -1) != rounds.end()) {
        for (int r : rounds)
            if (r != -1) return r;
        return -1;
    }
    const auto wins0 = std::count(rounds.begin(), rounds.end(), 0);
    const auto wins1 = std::count(rounds.begin(), rounds.end(), 1);
    if (wins0 >= 2) return 0;
    if (wins1 >= 2) return 1;
    return -1;
}

void TrucoGame::endRound() {
    // The winners and the top power are read from dealed, so both must be taken before the seats
    // are cleared below.
    const auto winners = getWinnerSlots();
    int top = -1;
    for (const auto& s : slots)
        if (s->dealed) top = std::max(top, s->dealed->cardPower(vira.get(), variation));
    if (top >= TrucoCard::TOP_POWER)
        for (const auto& w : winners)
            if (w->team == 0) tell("attemptReactionTrump");
    thisRoundCards.clear();
    for (auto& s : slots) {
        s->dealed.reset();
        s->hide.reset();
    }
    const bool team0 =
        std::any_of(winners.begin(), winners.end(), [](const TrucoSlotPtr& s) { return s->team == 0; });
    const bool team1 =
        std::any_of(winners.begin(), winners.end(), [](const TrucoSlotPtr& s) { return s->team == 1; });
    // winners is never empty, so if team 0 is not among them team 1 is.
    const int result = team0 && team1 ? -1 : team0 ? 0 : 1;
    if (result == -1) {
        pf::List seats;
        for (const auto& w : winners) seats.push(w->seat);
        tell("endTurnTied", {pf::Value(std::make_shared<pf::List>(std::move(seats)))});
    } else {
        tell("endTurn", {winners.front()->seat});
    }
    roundWinner.push_back(result);
    const int handWinner = getSetWinnerTeamFromRoundHistory(roundWinner);
    // A third round closes the hand even without a winner; finishSet then gets -1 and deals again.
    if (handWinner != -1 || roundWinner.size() >= 3) {
        endSet(handWinner);
        return;
    }
    // A winning team leads with its first winner; a tie leaves the lead where it was.
    currentSlot = result != -1 ? winners.front()->idx : (currentSlot + 1) % totalPlayers;
    startRound();
}

// ---------------------------------------------------------------------- hands and the end

void TrucoGame::endSet(int winner) {
    // Only the first result counts, so a hand cannot be scored twice.
    if (endSetScheduled) return;
    endSetScheduled = true;
    // Kept beside the step so that refresh can schedule the scoring again after a restore.
    refreshSetWinner = winner;
    arm(Step::EndSet, HAND_SCORING_DELAY_MS, -1, winner);
}

void TrucoGame::finishSet(int winner) {
    endSetScheduled = false;
    // The match may have ended while the scoring step was waiting.
    if (!running) return;
    if (winner != 0 && winner != 1) {
        // Three tied rounds: dealt again, no points, the same leading seat.
        startSet();
        return;
    }
    setStartingSlot = (setStartingSlot + 1) % totalPlayers;
    auto& score = scores[static_cast<size_t>(winner)];
    // Capped at the target: 11 points and a bet of 3 make 12, not 14. currentBet must be read
    // before startSet puts it back to the opening value.
    score = std::min(score + currentBet, maxScore);
    tell("endMatch");
    notifyScore();
    if (score >= maxScore)
        endGame(winner);
    else
        startSet();
}

// Clearing running first makes a second call do nothing. T1 is team 0, the side of seat 0, and the
// closing win or loss is told from that side.
void TrucoGame::endGame(int winner) {
    if (!running) return;
    running = false;
    const auto names = [this](int team) {
        auto list = pf::List::make();
        for (const auto& s : teamSeats(team)) list->push(playerName(s));
        return pf::Value(list);
    };
    auto info = pf::Map::make();
    info->put("T1_NAMES", names(0));
    info->put("T1", pf::Value(pf::Map::make({{"GAME_POINTS", scores[0]}})));
    info->put("T2_NAMES", names(1));
    info->put("T2", pf::Value(pf::Map::make({{"GAME_POINTS", scores[1]}})));
    tell("endGame", {pf::Value(info)});
    tell(winner == 0 ? "iWon" : "iLost");
}

void TrucoGame::notifyScore() {
    tell("updateScore", {scores[0], scores[1], currentBet});
}

}  // namespace zt
