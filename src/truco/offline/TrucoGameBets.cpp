/*
 * Rules on the truco bet and plays it, from the opening call to the answer that settles it.
 * playBet asks refuseCall first, which changes nothing, and only then touches the state.
 * slotsToAnswer holds the seats that still owe an answer, answers gathers what they said, and
 * lastBetTeam keeps whose call is the latest. currentBet stays at the agreed stake while a call is
 * open and climbs the nextBet ladder when it is accepted or raised over.
 */
#include <algorithm>
#include <stdexcept>

#include "truco/offline/TrucoGame.h"
#include "truco/offline/TrucoInternal.h"
#include "utils/Logger.h"

namespace zt {

namespace t = detail::truco;

bool TrucoGame::doIHaveToAnswer(const TrucoSlotPtr& slot) const {
    return t::inList(slotsToAnswer, slot);
}

// Special means a score of 11 in paulista or 10 in mineiro; espanhol has no such hand. A bad team
// number or an unfilled scores list gives false before scores is indexed.
bool TrucoGame::isSpecialHand(int team) const {
    if (team < 0 || team > 1 || scores.size() != 2) return false;
    if (variation == "paulista") return scores[static_cast<size_t>(team)] == 11;
    if (variation == "mineiro") return scores[static_cast<size_t>(team)] == 10;
    if (variation == "espanhol") return false;
    t::log().error("unknown variation: {}", variation);
    return false;
}

// Gives the step after value on the variation's ladder: 3 becomes 6 in paulista, 4 becomes 6 in
// mineiro. A value that is off the ladder or already its top throws, so callers must know that a
// step is left.
int TrucoGame::nextBet(int value) const {
    static const std::vector<int> paulista{1, 3, 6, 9, 12};
    static const std::vector<int> mineiro{2, 4, 6, 10, 12};
    static const std::vector<int> espanhol{1, 2, 3, 4};
    const auto& ladder = variation == "mineiro" ? mineiro : variation == "espanhol" ? espanhol : paulista;
    const auto it = std::find(ladder.begin(), ladder.end(), value);
    if (it == ladder.end() || it + 1 == ladder.end())
        throw std::invalid_argument(variation == "espanhol" ? "Invalid truco level: " + std::to_string(value)
                                                            : "");
    return *(it + 1);
}

bool TrucoGame::canIRaise(const TrucoSlotPtr& slot) const {
    if (!slot || isIronHand()) return false;
    if (currentBet == 12) return false;
    if (isEspanhol() && currentBet == 4) return false;
    if (isBetActive()) {
        // An open call already asks for the step above currentBet, so a raise needs two steps
        // left. At 9 in paulista the open call is for 12, and nothing lies above it.
        if (currentBet >= 9) return false;
        if (isEspanhol() && currentBet >= 3) return false;
        return true;
    }
    if (isSpecialHand(slot->team)) return false;
    return slot->team != lastBetTeam;
}

TrucoRuling TrucoGame::refuseCall(const TrucoSlotPtr& slot, int level) const {
    if (!isPlayOpen()) return TrucoRuling::refused("game ended");
    if (endSetScheduled) return TrucoRuling::refused("set ended");
    if (isIronHand()) return TrucoRuling::refused("iron hand");
    if (!isBetActive()) {
        // A truco over an envido or flor still to answer would leave that contest hanging.
        if (isEnvidoActive() || isFlorActive()) return TrucoRuling::refused("cant bet while envido");
        if (level != RAISE) return TrucoRuling::refused("starting bet without a RAISE");
        if (slot->idx != currentSlot) return TrucoRuling::refused("not your turn");
        if (!canIRaise(slot)) return TrucoRuling::refused("cant bet now");
        return TrucoRuling::done();
    }
    if (!doIHaveToAnswer(slot)) return TrucoRuling::refused(slot->seat + " not in answer list");
    if (level != RUN && level != ACCEPT && level != RAISE) return TrucoRuling::refused("invalid answer");
    if (level == RAISE && !canIRaise(slot)) return TrucoRuling::refused("cant raise now");
    return TrucoRuling::done();
}

TrucoRuling TrucoGame::playBet(const TrucoSlotPtr& slot, int level) {
    if (!hasGui()) return TrucoRuling::ignored("no table");
    if (!slot) return TrucoRuling::refused("no seat");
    if (auto refusal = refuseCall(slot, level); !refusal.isDone()) return refusal;
    const int other = t::otherTeam(slot->team);

    if (!isBetActive()) {
        lastBetTeam = slot->team;
        slotsToAnswer = teamSeats(other);
        // Just after a restore the table is still redrawing: the call is told a little later.
        if (waitTruco)
            arm(Step::AnnounceCall, LATE_CALL_DELAY_MS, slot->idx);
        else
            announceCall(slot->idx);
        return TrucoRuling::done();
    }

    tell("trucoAnswered", {t::trucoAnswerWord(level), playerName(slot)});
    t::removeFrom(slotsToAnswer, slot);
    answers.push_back(level);
    if (!slotsToAnswer.empty()) return TrucoRuling::done();  // the partner's answer is still to come

    // The largest code speaks for both partners, so the numeric order of RUN, ACCEPT and RAISE is
    // part of the rules.
    const int answer = *std::max_element(answers.begin(), answers.end());
    answers.clear();
    const bool onTeam1 = slot->team == 1;
    if (answer == RUN) {
        tell("trucoRunAnim", {onTeam1});
        tell("runawayTruco", {onTeam1});
        // currentBet has not moved: with 3 agreed and 6 refused in paulista, it is still 3 when
        // the set ends.
        endSet(other);
    } else if (answer == ACCEPT) {
        tell("trucoAcceptAnim", {onTeam1});
        currentBet = nextBet(currentBet);
        if (isSpecialHand(slot->team))
            tell("elevenHandAccepted", {onTeam1});
        else
            tell("trucoAccepted", {currentBet, onTeam1});
        checkBots2Play();
    } else {
        lastBetTeam = slot->team;
        slotsToAnswer = teamSeats(other);
        // A raise accepts the open call and makes the next one: from 1 in paulista the stake
        // becomes 3 and the new call is for 6. canIRaise has checked that both steps exist.
        currentBet = nextBet(currentBet);
        tell("trucoAccepted", {currentBet, onTeam1});
        // The last seat to answer may have said something else; then the raise came from its
        // partner.
        const auto raiser = level == RAISE ? slot : partnerOf(slot);
        trucoCaller = playerName(raiser);
        tell("trucoCalled", {nextBet(currentBet), raiser->team == 1, trucoCaller});
        checkBots2Play();
    }
    return TrucoRuling::done();
}

void TrucoGame::announceCall(int seat) {
    if (seat < 0 || static_cast<size_t>(seat) >= slots.size() || !isBetActive()) return;
    const auto& slot = slots[static_cast<size_t>(seat)];
    trucoCaller = playerName(slot);
    tell("trucoCalled", {nextBet(currentBet), slot->team == 1, trucoCaller});
    checkBots2Play();
}

void TrucoGame::setUpSpecialHand() {
    const bool first = isSpecialHand(0);
    const bool second = isSpecialHand(1);
    if (first == second) return;  // none, or the iron hand: no question is asked
    const int team = first ? 0 : 1;
    tell("elevenHand", {team == 1});
    // The question is set up as an open call, so playBet takes the answer. With the other team as
    // latest caller, canIRaise keeps it from opening a bet after an accept; the special team is
    // kept from it by its score.
    slotsToAnswer = teamSeats(team);
    lastBetTeam = t::otherTeam(team);
}

}  // namespace zt
