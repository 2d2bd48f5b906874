/*
 * Plays the envido and flor contests of an espanhol hand, from call through raises to the points.
 * Both run through the same playContest and endContest, which work on a Contest that stands for
 * the fields of one or the other. Each call made is added to the history, and playScore turns that
 * history into points when an answer closes the contest. envidoAlreadyPlayed then bars both kinds,
 * since canPlayFlor also depends on canPlayEnvido.
 */
#include <algorithm>

#include "truco/offline/TrucoGame.h"
#include "truco/offline/TrucoInternal.h"
#include "utils/Logger.h"

namespace zt {

namespace t = detail::truco;

namespace {

bool isContestCall(int code) {
    return code != TrucoGame::RUN && code != TrucoGame::ACCEPT;
}

}  // namespace

// The values are matched to the members of Contest by position, so this order and the one in
// flor() must follow its declaration. envidoMaxAnswered serves as the history of calls. Writes
// through a Contest must reach these fields, as playContest receives it by value and keeps nothing
// else.
TrucoGame::Contest TrucoGame::envido() {
    return {false,          envidoSlotsToAnswer, envidoSlotAnswers, envidoMaxAnswered, currentEnvido,
            lastEnvidoTeam, envidoCaller,        envidoScore,       envidoTeamWinner};
}

TrucoGame::Contest TrucoGame::flor() {
    return {true,         florSlotsToAnswer, florSlotAnswers, florMaxAnswered, currentFlor,
            lastFlorTeam, florCaller,        florScore,       florTeamWinner};
}

// ---------------------------------------------------------------------- queries

bool TrucoGame::doIHaveToAnswerEnvido(const TrucoSlotPtr& slot) const {
    return t::inList(envidoSlotsToAnswer, slot);
}

bool TrucoGame::doIHaveToAnswerFlor(const TrucoSlotPtr& slot) const {
    return t::inList(florSlotsToAnswer, slot);
}

// This stays true while an envido is being answered, because envidoAlreadyPlayed is set only when
// the contest ends; playEnvido relies on that for answers too.
bool TrucoGame::canPlayEnvido() const {
    // Nothing may be opened while a decided hand waits for its scoring either.
    return isEspanhol() && isPlayOpen() && currentBet == 1 && !isBetActive() && roundWinner.empty() &&
           !envidoAlreadyPlayed && !endSetScheduled;
}

std::vector<TrucoCardPtr> TrucoGame::cardsOfHand(const TrucoSlotPtr& slot) const {
    std::vector<TrucoCardPtr> cards;
    if (!slot) return cards;
    cards = slot->hand;
    // The card in dealed counts with the hand: two cards held and one there still make the three
    // that canPlayFlor asks for.
    if (slot->dealed) cards.push_back(slot->dealed);
    return cards;
}

bool TrucoGame::canPlayFlor(const TrucoSlotPtr& slot) const {
    if (!canPlayEnvido()) return false;
    const auto cards = cardsOfHand(slot);
    if (cards.size() != 3) return false;
    return std::all_of(cards.begin(), cards.end(),
                       [&](const TrucoCardPtr& c) { return c->suitId == cards[0]->suitId; });
}

bool TrucoGame::canIRaiseEnvido(const TrucoSlotPtr& slot) const {
    return slot && isEnvidoActive() && currentEnvido != FALTA_ENVIDO && !envidoAlreadyPlayed &&
           slot->team != lastEnvidoTeam;
}

bool TrucoGame::canIRaiseFlor(const TrucoSlotPtr& slot) const {
    return slot && isFlorActive() && currentFlor != CONTRA_FLOR_RESTO && canPlayFlor(slot) &&
           slot->team != lastFlorTeam;
}

// Two or more cards of a suit are worth 20 plus the two highest numbers: 7, 5 and 2 of one suit
// give 32. Without a pair the highest single number counts, and no cards give 0.
int TrucoGame::calculateEnvidoHand(const TrucoSlotPtr& slot) const {
    const auto cards = cardsOfHand(slot);
    int best = -1;
    for (int suit = 0; suit < TrucoCard::SUIT_COUNT; ++suit) {
        std::vector<int> numbers;
        for (const auto& c : cards)
            if (c->suitId == suit) numbers.push_back(c->envidoNumber());
        if (numbers.size() < 2) continue;
        std::sort(numbers.rbegin(), numbers.rend());
        best = std::max(best, 20 + numbers[0] + numbers[1]);
    }
    if (best >= 0) return best;
    int high = 0;
    for (const auto& c : cards) high = std::max(high, c->envidoNumber());
    return high;
}

// All three numbers count here, so 7, 5 and 2 give 34. The result is 0 whenever canPlayFlor fails,
// which includes the time after the contest has been closed.
int TrucoGame::calculateFlorHand(const TrucoSlotPtr& slot) const {
    if (!canPlayFlor(slot)) return 0;
    int sum = 20;
    for (const auto& c : cardsOfHand(slot)) sum += c->envidoNumber();
    return sum;
}

int TrucoGame::contestValue(const TrucoSlotPtr& slot, bool isFlor) const {
    return isFlor ? calculateFlorHand(slot) : calculateEnvidoHand(slot);
}

// Adds up the calls in the history, without the last one if it was refused. ENVIDO then
// REAL_ENVIDO is worth 5 when accepted and 2 when the second is refused. A first call refused
// leaves nothing to add and pays 1, or 3 for a flor.
int TrucoGame::playScore(std::vector<int> history, bool run, bool isFlor, int winner) const {
    if (run && !history.empty()) history.pop_back();  // the refused call counts nothing
    if (history.empty()) return isFlor ? 3 : 1;
    const int last = history.back();
    // As the last call these replace the sum with what the winner lacks: at 22 of a maxScore of 30
    // they pay 8.
    if (last == FALTA_ENVIDO || last == CONTRA_FLOR_RESTO)
        return std::max(0, maxScore - scores[static_cast<size_t>(winner)]);
    int sum = 0;
    for (int code : history) {
        switch (code) {
            case ENVIDO:
                sum += 2;
                break;
            case REAL_ENVIDO:
            case FLOR:
                sum += 3;
                break;
            case CONTRA_FLOR:
                sum += 6;
                break;
            default:
                break;
        }
    }
    return sum;
}

// ---------------------------------------------------------------------- plays

TrucoRuling TrucoGame::playEnvido(const TrucoSlotPtr& slot, int code) {
    if (!hasGui()) return TrucoRuling::ignored("no table");
    if (!slot) return TrucoRuling::refused("no seat");
    if (isFlorActive()) return TrucoRuling::ignored("a flor is pending");
    if (!canPlayEnvido()) return TrucoRuling::refused("Can't play envido");
    return playContest(envido(), slot, code);
}

TrucoRuling TrucoGame::playFlor(const TrucoSlotPtr& slot, int code) {
    if (!hasGui()) return TrucoRuling::ignored("no table");
    if (!slot) return TrucoRuling::refused("no seat");
    if (!canPlayFlor(slot) && code != RUN) return TrucoRuling::refused("Can't play flor");
    if (!isFlorActive()) {
        // An answer with nothing to answer would close a flor that nobody called.
        if (!isContestCall(code)) return TrucoRuling::refused("nothing to answer");
        // The flor takes the place of an envido still to answer, which counts nothing.
        if (isEnvidoActive()) anullEnvido();
    }
    return playContest(flor(), slot, code);
}

TrucoRuling TrucoGame::playContest(Contest c, const TrucoSlotPtr& slot, int code) {
    const bool call = isContestCall(code);
    if (!c.slotsToAnswer.empty()) {
        if (!t::inList(c.slotsToAnswer, slot))
            return TrucoRuling::ignored(slot->seat + " not in answer list");
        tell("envidoOrFlorAnswered", {t::contestAnswerWord(code), playerName(slot)});
    } else if (!call) {
        return TrucoRuling::refused("nothing to answer");
    }
    // For an opening call the list is already empty, so the call passes straight through as the
    // only entry in answers.
    t::removeFrom(c.slotsToAnswer, slot);
    c.answers.push_back(code);
    if (!c.slotsToAnswer.empty()) return TrucoRuling::done();  // the partner's answer is still to come

    // The largest code decides for the team, so a raise must be numbered above ACCEPT to prevail
    // over a partner who accepts.
    const int answer = *std::max_element(c.answers.begin(), c.answers.end());
    c.answers.clear();
    if (answer == RUN) {
        tell("runawayEnvidoOrFlor");
        endContest(c, true);
        return TrucoRuling::done();
    }
    if (answer == ACCEPT) {
        // This must come before the message, which sends the hand map, the winner and the score
        // that it fills in.
        endContest(c, false);
        tell("acceptEnvidoOrFlor",
             {pf::Value(playHandMap), c.teamWinner, c.current, c.teamWinner == 0, c.score});
        return TrucoRuling::done();
    }
    const auto caller = code == answer ? slot : partnerOf(slot);
    c.history.push_back(answer);
    c.caller = playerName(caller);
    c.current = answer;
    c.slotsToAnswer = teamSeats(t::otherTeam(slot->team));
    c.lastTeam = slot->team;
    const auto& user = slots[0];
    tell(c.flor ? "florCalled" : "envidoCalled",
         {answer, slot->team == 1, c.caller, c.flor ? calculateFlorHand(user) : calculateEnvidoHand(user)});
    checkBots2Play();
    return TrucoRuling::done();
}

void TrucoGame::endContest(Contest c, bool run) {
    // A refused contest goes to the latest caller's team. An accepted one compares the best single
    // seat of each team, not their sums.
    int winner = c.lastTeam;
    if (!run) {
        playHandMap = pf::Map::make();
        int best[2] = {-1, -1};
        for (const auto& s : slots) {
            const int value = contestValue(s, c.flor);
            playHandMap->put(s->seat, pf::Value(pf::Map::make({{"score", value}, {"team", s->team}})));
            best[s->team] = std::max(best[s->team], value);
        }
        if (best[0] != best[1]) winner = best[0] > best[1] ? 0 : 1;  // equal values: the latest caller's team
    }
    if (winner != 0 && winner != 1) {
        t::log().error("A {} closed without a caller", c.flor ? "flor" : "envido");
        return;
    }
    // The points are worked out before the score changes and before the history is cleared, as
    // playScore reads both.
    const int points = playScore(c.history, run, c.flor, winner);
    scores[static_cast<size_t>(winner)] += points;
    c.score = points;
    c.teamWinner = winner;
    notifyScore();
    c.slotsToAnswer.clear();
    c.answers.clear();
    c.history.clear();
    // It must be set after the hands are valued: calculateFlorHand would return 0 for every seat
    // once this is true.
    envidoAlreadyPlayed = true;  // one contest a hand, envido or flor
    const bool reached = scores[static_cast<size_t>(winner)] >= maxScore;
    arm(Step::ContestDone, CONTEST_RESULT_DELAY_MS, -1, reached ? winner : -1);
}

// envidoAlreadyPlayed is left alone, because the flor that replaces the envido still has to pass
// canPlayFlor.
void TrucoGame::anullEnvido() {
    envidoSlotsToAnswer.clear();
    envidoSlotAnswers.clear();
    envidoMaxAnswered.clear();
    currentEnvido = 0;
    envidoScore = 0;
    lastEnvidoTeam = -1;
    envidoTeamWinner = -1;
}

// Only the lists are emptied; the current calls, latest teams and scores keep their values.
void TrucoGame::clearContests() {
    envidoSlotsToAnswer.clear();
    envidoSlotAnswers.clear();
    envidoMaxAnswered.clear();
    florSlotsToAnswer.clear();
    florSlotAnswers.clear();
    florMaxAnswered.clear();
}

}  // namespace zt
