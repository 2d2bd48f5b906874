/*
 * Keeps the engine's delayed work as a list of steps, so that a pause can be saved with the match
 * and taken up again. arm records a step and sets its timer; the timer hands the step's id to
 * runStep, which takes it off the list and carries it out. The list is also game state: isHolding
 * and isMatchEnding answer from the steps still waiting in it. A bot's turn passes through it once
 * to think and, for a bet or an envido, a second time before the call is made.
 */
#include <algorithm>

#include "truco/offline/TrucoBot.h"
#include "truco/offline/TrucoGame.h"
#include "truco/offline/TrucoInternal.h"
#include "utils/Logger.h"

namespace zt {

namespace t = detail::truco;

// The step is recorded even when no timer can be set; it then waits unarmed until armStep is
// called for it again, as refresh does for the whole list.
void TrucoGame::arm(Step kind, int64_t delay, int seat, int code) {
    PendingStep s;
    s.id = nextStepId_++;
    s.kind = kind;
    s.seat = seat;
    s.code = code;
    s.delay = std::max<int64_t>(0, delay);
    steps_.push_back(s);
    armStep(steps_.back());
}

void TrucoGame::armStep(PendingStep& s) {
    // An armed step is left alone, so going over the whole list again never sets a second timer
    // for it.
    if (s.armed || !timers_ || !hasGui()) return;
    s.due = timers_->now() + s.delay;
    // The timer holds the game weakly, so a waiting step does not keep a dropped match alive. It
    // carries the id, not the step, because the step may be gone when it fires.
    std::weak_ptr<pf::Record> weak = weak_from_this();
    const uint64_t id = s.id;
    s.timer = timers_->schedule(s.delay, [weak, id] {
        if (auto self = std::static_pointer_cast<TrucoGame>(weak.lock())) self->runStep(id);
    });
    s.armed = true;
}

void TrucoGame::disarmAll() {
    for (auto& s : steps_) {
        if (!s.armed) continue;
        if (timers_) {
            // Turns the due time back into a remaining delay, so armStep can resume the wait. A
            // step of 1500 armed at 10000 is due at 11500; disarmed at 10600 it keeps 900. An
            // overdue step keeps 0.
            s.delay = std::max<int64_t>(0, s.due - timers_->now());
            timers_->cancel(s.timer);
        }
        s.armed = false;
    }
}

void TrucoGame::runStep(uint64_t id) {
    auto it = std::find_if(steps_.begin(), steps_.end(), [id](const PendingStep& s) { return s.id == id; });
    if (it == steps_.end()) return;
    // Copied and erased before it runs: the step may arm others and change the list, and isHolding
    // and isMatchEnding must no longer count it.
    const PendingStep step = *it;
    steps_.erase(it);
    if (!hasGui()) return;
    // Holds the game until the step is over, even if something called inside it lets go of the
    // other owners.
    auto keep = weak_from_this().lock();
    t::guarded("step " + std::to_string(static_cast<int>(step.kind)), [&] { runStepNow(step); });
}

void TrucoGame::runStepNow(const PendingStep& step) {
    const auto user = slots.empty() ? nullptr : slots[0];
    switch (step.kind) {
        case Step::BotThink:
            botThink(step.seat);
            break;
        case Step::BotBet:
            botAct(step.seat, false, step.code);
            break;
        case Step::BotEnvido:
            botAct(step.seat, true, step.code);
            break;
        case Step::ContestDone:
            // A code of 0 or more is the team that has won the match; a negative one means that
            // play goes on, and the bots are asked again.
            if (step.code >= 0)
                endGame(step.code);
            else
                checkBots2Play();
            break;
        case Step::AnnounceCall:
            announceCall(step.seat);
            break;
        case Step::FillWithBots:
            onFillWithBots(step.code);
            break;
        case Step::EndSet:
            finishSet(step.code);
            break;
        case Step::EndLateCalls:
            waitTruco = false;
            break;
        // The questions put again after a restore: only while they still stand.
        case Step::AskTrucoAgain:
            if (doIHaveToAnswer(user) && !isSpecialHand(0))
                tell("trucoCalled", {nextBet(currentBet), true, trucoCaller});
            break;
        case Step::AskElevenAgain:
            // isSpecialHand(0) decides between this question and the truco one above, so at most
            // one of the two is put to the user.
            if (doIHaveToAnswer(user) && isSpecialHand(0)) tell("elevenHand", {false});
            break;
        case Step::AskEnvidoAgain:
            if (doIHaveToAnswerEnvido(user))
                tell("envidoCalled", {currentEnvido, true, envidoCaller, calculateEnvidoHand(user)});
            break;
        case Step::AskFlorAgain:
            if (doIHaveToAnswerFlor(user))
                tell("florCalled", {currentFlor, true, florCaller, calculateFlorHand(user)});
            break;
        case Step::RefreshManilhas:
            tell(variation == "mineiro" ? "refreshManilhasTrucoMineiro" : "refreshManilhasTrucoEspanhol");
            break;
    }
}

pf::Value TrucoGame::stepsValue() const {
    auto list = pf::List::make();
    for (const auto& s : steps_) {
        if (!persists(s.kind, s.code)) continue;
        // An armed step is saved with the time left until it is due; an unarmed one already holds
        // its remaining delay.
        const int64_t left = s.armed && timers_ ? std::max<int64_t>(0, s.due - timers_->now()) : s.delay;
        list->push(pf::Value(pf::Map::make({{"kind", static_cast<int>(s.kind)},
                                            {"seat", s.seat},
                                            {"code", s.code},
                                            {"delay", static_cast<long long>(left)}})));
    }
    return pf::Value(list);
}

// Replaces the whole list; a value that is not a list leaves it empty, and entries that are not
// maps are skipped. The steps get fresh ids and no timers here: refresh arms them once the match
// has proved playable.
void TrucoGame::readSteps(const pf::Value& v) {
    steps_.clear();
    if (!v.isList()) return;
    for (const auto& item : *v.list()) {
        const auto m = item.map();
        if (!m) continue;
        PendingStep s;
        s.id = nextStepId_++;
        s.kind = static_cast<Step>(m->get("kind").toInt());
        s.seat = m->get("seat").toInt();
        s.code = m->get("code").toInt();
        if (!persists(s.kind, s.code)) continue;
        s.delay = static_cast<int64_t>(m->get("delay").toNumber());
        steps_.push_back(s);
    }
}

// While a call waits to be announced, doIHaveToPlay is false for every seat, so no bot is
// prompted.
bool TrucoGame::isHolding() const {
    return std::any_of(steps_.begin(), steps_.end(),
                       [](const PendingStep& s) { return s.kind == Step::AnnounceCall; });
}

// Covers the time between a contest that decides the match and endGame; isPlayOpen closes play for
// that long.
bool TrucoGame::isMatchEnding() const {
    return std::any_of(steps_.begin(), steps_.end(),
                       [](const PendingStep& s) { return s.kind == Step::ContestDone && s.code >= 0; });
}

// ---------------------------------------------------------------------- the bots' turns

void TrucoGame::promptBot(const TrucoSlotPtr& slot) {
    if (!slot || !slot->bot) return;
    arm(Step::BotThink, slot->bot->thinkDelay(), slot->idx);
}

void TrucoGame::botThink(int seat) {
    // The seat number comes from a step, which may have been read from a saved match, so it is
    // checked before use.
    if (seat < 0 || static_cast<size_t>(seat) >= slots.size()) return;
    const auto slot = slots[static_cast<size_t>(seat)];
    if (!slot->bot) return;
    // A decision whose seat no longer has to act still draws as any other; the engine refuses its move.
    TrucoBotAction action;
    // Wrapped so that the meter can run it. The meter has to call it before returning, or action
    // keeps its default value.
    const auto decide = [&] { action = slot->bot->decide(); };
    if (decisionMeter_)
        decisionMeter_(seat, decide);
    else
        decide();
    TrucoRuling ruling;
    switch (action.kind) {
        case TrucoBotAction::Kind::None:
            return;
        case TrucoBotAction::Kind::Bet:
            // A call waits at least one more second, while a card or a flor is played at once. The
            // match can change in the meantime, so botAct submits the call for a ruling when the
            // wait is over.
            arm(Step::BotBet, 1000 + util_.randomInt(2000), seat, action.code);
            return;
        case TrucoBotAction::Kind::Envido:
            arm(Step::BotEnvido, 1000 + util_.randomInt(2000), seat, action.code);
            return;
        case TrucoBotAction::Kind::Flor:
            ruling = playFlor(slot, action.code);
            break;
        case TrucoBotAction::Kind::Card:
            ruling = playCard(slot, action.card, action.faceDown);
            break;
    }
    if (!ruling.isDone()) t::log().debug("{}'s move was not taken: {}", slot->seat, ruling.reason);
}

void TrucoGame::botAct(int seat, bool envidoCall, int code) {
    if (seat < 0 || static_cast<size_t>(seat) >= slots.size()) return;
    const auto slot = slots[static_cast<size_t>(seat)];
    const TrucoRuling ruling = envidoCall ? playEnvido(slot, code) : playBet(slot, code);
    if (!ruling.isDone()) t::log().debug("{}'s call was not taken: {}", slot->seat, ruling.reason);
}

}  // namespace zt
