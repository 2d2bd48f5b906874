// The money side of the poker table: the bet range and the buttons it leads to, the passing of the
// turn, each seat's bet with its chip, label and counters, the ante of draw poker, the pot with its
// chip piles, the total-pot line and the all-in state.
#include <algorithm>
#include <cmath>

#include "avatar/Avatar.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableLooks.h"
#include "graphics/table/TableSound.h"
#include "platform/display/TextField.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenValues.h"
#include "poker/PokerAmountText.h"
#include "poker/PokerBarClips.h"
#include "poker/PokerClips.h"
#include "poker/PokerGameScreen.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"
#include "utils/Random.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

// The logger is looked up on the first call and the reference is kept for later ones.
Logger& betsLog() {
    static Logger& l = Logger::getLogger("poker::PokerGameScreen");
    return l;
}

// Reads an amount back from what is on screen, so that a count can start from the number shown. A
// missing text, or one that holds no number, reads as 0.
double shownAmount(const pf::TextFieldPtr& t) {
    if (!t) return 0;
    const std::string d = ZTStringUtils::removeNotNumber(t->text());
    return d.empty() ? 0 : std::atof(d.c_str());
}

}  // namespace

// ---------------------------------------------------------------- counters and labels

pf::TweenPtr PokerGameScreen::countText(const pf::TextFieldPtr& text, double from, double to, double duration,
                                        const std::string& prefix, double delay,
                                        std::function<void()> started) {
    // The tween moves the value "v" of this counter, not the text itself. The write closure shares
    // ownership of the counter and is stored in the tween's callbacks, which keeps the counter
    // alive while it runs. The text is held weakly, so a count whose text has gone writes nothing.
    auto counter = std::make_shared<pf::TweenValues>();
    counter->set("v", from);
    std::weak_ptr<pf::TextField> weak = text;
    const auto write = [counter, weak, prefix] {
        if (auto t = weak.lock())
            PokerAmountText::write(*t, prefix + PokerAmountText::format(counter->get("v")));
    };
    // The start value is fixed when this is called, not when the queue reaches the step, so
    // callers pass the number the text will show by then. Writing again on completion leaves the
    // exact end value on the text, and Overwrite::None lets this tween stand beside others.
    return pf::Tween::to(*counter, duration, {{"v", to}},
                         {.delay = delay,
                          .ease = pf::Ease::linear,
                          .onStart =
                              [write, started = std::move(started)] {
                                  // The caller's start action comes before the first write, so a
                                  // text that it makes visible gets its starting number in the
                                  // same step.
                                  if (started) started();
                                  write();
                              },
                          .onUpdate = write,
                          .onComplete = write,
                          .owner = owner(),
                          .overwrite = pf::Overwrite::None});
}

pf::TweenPtr PokerGameScreen::raiseLabel(const std::string& seat, std::function<void()> started,
                                         std::function<void()> ended) {
    // The seat's label is found when the step is built. Without one, a plain step of the same 0.7
    // duration still runs both callbacks, so the bet logic that hangs on them is not lost with the
    // label.
    auto hand = getHand(seat);
    auto label = hand ? hand->getChildByName("label") : nullptr;
    if (!label) return step(0.7, 0, std::move(started), std::move(ended));
    pf::OwnerRef alive = owner();
    // The label starts 25 units off its resting place and fully transparent: with labelY at 93 it
    // moves from y 68 to y 93. fadeLabel runs the same distance backwards.
    return pf::Tween::to(*label, 0.7, {{"y", labelY}, {"alpha", 1}},
                         {.ease = pf::Ease::elasticOutWith(1, 0.75),
                          .onStart =
                              [alive, label, started = std::move(started)] {
                                  if (!alive.alive()) return;
                                  label->setVisible(true);
                                  if (started) started();
                              },
                          .onComplete = std::move(ended),
                          .owner = owner(),
                          .overwrite = pf::Overwrite::None,
                          .startAt = {{"y", labelY - 25}, {"alpha", 0}}});
}

pf::TweenPtr PokerGameScreen::fadeLabel(const std::string& seat, std::function<void()> started,
                                        bool endsRound) {
    auto hand = getHand(seat);
    auto label = hand ? hand->getChildByName("label") : nullptr;
    pf::OwnerRef alive = owner();
    // The clearing happens when the queue reaches the fade, not at the call, so the amount stays
    // readable while earlier steps play. highestBetValue belongs to the whole table, so a single
    // seat's fade with endsRound resets it for every seat.
    auto start = [this, alive, seat, endsRound, started = std::move(started)] {
        if (!alive.alive()) return;
        if (endsRound) {
            if (auto b = handText(seat, "betValue")) b->setText("");
            highestBetValue = 0;
        }
        if (started) started();
    };
    // A seat without a label still gets a step of the fade's length, so the clearing and the
    // caller's action run either way.
    if (!label) return step(0.3, 0, start);
    return pf::Tween::to(*label, 0.3, {{"y", labelY - 25}, {"alpha", 0}},
                         {.onStart = start, .owner = owner(), .overwrite = pf::Overwrite::None});
}

pf::TweenPtr PokerGameScreen::flyChip(const pf::DisplayObjectPtr& from, const pf::DisplayObjectPtr& to,
                                      double duration, double delay, bool onTable,
                                      std::function<void()> landed) {
    // A new chip is made for each flight and is owned by the tween's callbacks. It takes its place
    // from the start object and its size from the target, both read now; without a start object it
    // keeps the position it was made with.
    auto chip = PokerClips::pokerCoin();
    if (from) {
        chip->setX(from->x());
        chip->setY(from->y());
    }
    // With no target there is nothing to fly to, but the step keeps its timing and still calls
    // landed.
    if (!to) return step(duration, delay, {}, std::move(landed));
    chip->setScale(to->scaleX());
    pf::OwnerRef alive = owner();
    return pf::Tween::to(*chip, duration, {{"x", to->x()}, {"y", to->y()}},
                         {.delay = delay,
                          .onStart =
                              [this, alive, chip, onTable] {
                                  // The chip joins the table when its flight starts, so a queued
                                  // chip is not seen waiting. With onTable false it never joins:
                                  // the tween moves an unseen clip and serves as a timer for
                                  // landed.
                                  if (alive.alive() && onTable && gameScreen) gameScreen->addChild(chip);
                              },
                          .onComplete =
                              [this, alive, chip, landed = std::move(landed)] {
                                  if (!alive.alive()) return;
                                  // Read before the removal, because afterwards the chip has no
                                  // parent. It tells a chip that was seen, which is removed and
                                  // makes a sound, from a silent one; landed runs for both.
                                  const bool shown = chip->parent() != nullptr;
                                  if (shown) chip->parent()->removeChild(chip.get());
                                  if (shown) playCoinSound();
                                  if (landed) landed();
                              },
                          .owner = owner(),
                          .overwrite = pf::Overwrite::None});
}

pf::TweenPtr PokerGameScreen::flyBetChip(const std::string& seat, double value) {
    pf::OwnerRef alive = owner();
    // A bet of 0 flies no visible chip and makes no sound, yet the landing still shows the seat's
    // own chip clip and turns off its turn look. The clips are looked up again on landing, not
    // held through the flight.
    return flyChip(getPokerAvatar(seat), seatObj("coin_bet_", seat), 0.25, 0, value > 0, [this, alive, seat] {
        if (!alive.alive()) return;
        if (auto chip = seatObj("coin_bet_", seat)) chip->setVisible(true);
        if (auto hand = getHand(seat))
            if (auto bg = hand->getChild<pf::MovieClip>("background")) bg->gotoAndStop("off");
        for (const char* prefix : {"current_", "avatar_back_"})
            if (auto o = seatObj(prefix, seat)) o->setVisible(false);
    });
}

void PokerGameScreen::playCoinSound() {
    // The first entry of coinSounds is played, and the standard coin sound stands in while that
    // list is empty.
    TableSound::play(coinSounds.empty() ? GameSoundsFiles::POKER_COIN_1_SFX : coinSounds.front());
}

void PokerGameScreen::playAnimation(const std::string& name) {
    // These clips are decoration that the player can switch off, so the setting is tested first. A
    // clip the table lacks is skipped as well.
    if (!TableLooks::getExtraAnimation()) return;
    auto clip = tableClip(name);
    if (!clip) return;
    moveToTop(clip);
    clip->setVisible(true);
    clip->gotoAndPlay(2);
}

// ---------------------------------------------------------------- bet range and buttons

void PokerGameScreen::setBetRange(double cobrir, double min, double max) {
    // The highest raise is never shown itself: any negative one sets no limit, any other bounds the raise.
    if (!amountShown("setBetRange", cobrir) || !amountShown("setBetRange", min) ||
        !amountShown("setBetRange", cobrir + min) || std::isnan(max))
        return;
    // This only logs; the range is stored all the same. A call of 20 with a minimum of 40 gives
    // 60, which warns against a highest raise of 50.
    if (max >= 0 && cobrir + min > max)
        betsLog().warn("setBetRange: the lowest raise {} is above the highest {}", cobrir + min, max);
    // All amounts are checked before the first assignment, so a refused call leaves the previous
    // range whole. The sum is checked too, because two amounts that can be shown may add up to one
    // that cannot.
    callValue = cobrir;
    minBet = min;
    // The bet and the raise both start at the lowest raise: a call of 10 with a minimum raise of
    // 20 makes each of them 30.
    currentBet = cobrir + min;
    currentRaiseValue = cobrir + min;
    maxRaiseValue = max;
}

void PokerGameScreen::updateBetButtons() {
    // Finds a text inside one of the bar's buttons and gives null when the button is absent, so
    // every use below tests the result.
    const auto text = [&](const std::string& button, const char* child) {
        auto b = tableClip(button);
        return b ? b->getChild<pf::TextField>(child) : nullptr;
    };
    const auto show = [&](const std::string& name, bool v) {
        if (auto o = getObj(name)) o->setVisible(v);
    };
    show("button_change", interfaceChangeMode);
    // While cards are being changed, the change button replaces the four betting buttons and shows
    // how many cards are selected. The early return keeps the bet logic below from showing those
    // buttons again.
    if (interfaceChangeMode) {
        if (auto v = text("button_change", "value1"))
            v->setText(std::to_string(bar_.getSelectedCards().size()));
        for (const char* n : {"button_run", "button_check", "button_call", "button_raise"}) show(n, false);
        return;
    }
    if (isNoBarTable()) bar_.enableSlider(false);
    // Before the table's first bet range there is no call amount: every test on it fails, so
    // neither check nor call shows and the pre-ticked boxes are left as they are.
    const double cash = myCash();
    const bool known = callValue.has_value();
    const double call = callValue.value_or(0);
    const bool capped = maxRaiseValue && *maxRaiseValue != -1;
    bool raise = true;
    // Nothing to call means a check, even with an empty stack, which is why this is tested before
    // the all-in case. Raising stays possible unless the user is already all in.
    if (known && call == 0) {
        if (auto t = text("button_check", "texto1")) t->setText(getString("check"));
        raise = !allInMode;
    } else if (known && call >= cash) {
        // The call takes the whole stack or more, for example 500 to call with 300 left, so the
        // call button reads as all in and no raise remains. It is tested before the raise limit,
        // which no longer matters here.
        if (auto t = text("button_call", "texto2")) t->setText(getString("allIn"));
        raise = false;
    } else if (known && capped && call > 0 && call < *maxRaiseValue) {
        if (auto t = text("button_call", "texto2")) t->setText(getString("call"));
    } else if (known && capped && call > 0 && call >= *maxRaiseValue) {
        // The call alone already reaches the highest raise, for example 100 to call with a limit
        // of 100, so both the raise button and the slider go. A call of 40 against that limit
        // takes the branch above and keeps them.
        if (auto t = text("button_call", "texto2")) t->setText(getString("call"));
        raise = false;
        bar_.enableSlider(false);
    } else {
        if (auto t = text("button_call", "texto2")) t->setText(getString("call"));
    }
    const bool check = known && call == 0, callable = known && call > 0;
    show("button_raise", raise);
    show("button_check", check);
    show("button_call", callable);
    if (callable)
        if (auto v = text("button_call", "value1"))
            PokerAmountText::write(*v, "+" + PokerAmountText::format(call));
    // The raise button and both bet fields get the same string, so they cannot disagree. Right
    // after setBetRange it is the call plus the minimum raise.
    const std::string lowest = "+" + PokerAmountText::format(currentRaiseValue);
    if (auto v = text("button_raise", "value1")) PokerAmountText::write(*v, lowest);
    for (const char* name : {"bet_field", "bet_field2"})
        if (auto f = tableText(name)) PokerAmountText::write(*f, lowest);
    // The boxes for deciding ahead give way once the user can check or call directly.
    if (check || callable) {
        show("checkbox_run", false);
        show("checkbox_call", false);
    }
}

// ---------------------------------------------------------------- turns

void PokerGameScreen::setCurrentPlayer(const std::string& position) {
    // Done before the seat is checked, so the loading icon goes even when the seat is refused.
    hideLoadingIcon();
    if (!knownSeat("setCurrentPlayer", position)) return;
    // The position changes at once, while the look of the turn and turns().myTurn wait for the
    // queue.
    currentPlayerPosition = position;
    std::vector<pf::AnimationPtr> group;
    pf::OwnerRef alive = owner();
    group.push_back(step(0.1, 0, {}, [this, alive, position] {
        if (!alive.alive()) return;
        // Every seat is put back to its idle look before the new one is lit, so no highlight of an
        // earlier turn is left, whichever seat had it.
        for (const auto& seat : tempDirections) {
            if (auto hand = getHand(seat))
                if (auto bg = hand->getChild<pf::MovieClip>("background")) bg->gotoAndStop("off");
            for (const char* prefix : {"current_", "avatar_back_"})
                if (auto o = seatObj(prefix, seat)) o->setVisible(false);
        }
        if (auto hand = getHand(position)) {
            if (auto bg = hand->getChild<pf::MovieClip>("background")) bg->gotoAndStop("on");
            if (auto label = hand->getChildByName("label")) label->setVisible(false);
        }
        if (auto b = handText(position, "betValue")) b->setText("");
        if (auto back = std::dynamic_pointer_cast<pf::MovieClip>(seatObj("avatar_back_", position))) {
            back->gotoAndStop(1);
            back->setVisible(true);
        }
        if (position == "A") {
            // The bar starts the user's turn first; the buttons are then set from the bet range
            // and from the stack shown at that moment, not from those at the time of the call.
            bar_.myTurnBegins();
            updateBetButtons();
        } else {
            bar_.otherTurnBegins();
        }
        turns().myTurn = position == "A";
        if (position == "A")
            queue(0.1, {}, [this, alive] {
                if (alive.alive()) vibrateAndSound();
            });
    }));
    if (auto hand = getHand(position))
        if (auto label = hand->getChildByName("label"); label && label->visible() && label->alpha() == 1)
            group.push_back(fadeLabel(position, {}, false));
    // A label that was fully visible at the time of the call also gets a fade in this group. That
    // fade is asked for with endsRound false, since a passing turn must not reset the round's
    // highest bet.
    queueGroup(group);
}

// ---------------------------------------------------------------- bets

void PokerGameScreen::playerBet(const std::string& position, double value, const std::string& action,
                                double cash) {
    // A cash of -1 means that no stack came with the bet: it skips the check here, and the stack
    // text is left alone further down.
    if (!knownSeat("playerBet", position) || !amountShown("playerBet", value) ||
        (cash != -1 && !amountShown("playerBet", cash)))
        return;
    // A call that costs nothing is shown as a check, with none of the bet's chip or counters.
    if (action == "CALL" && value == 0) {
        check(position);
        return;
    }
    // This list serves only the warning. An unknown action still shows its chip and amounts and
    // gets the label frame of a call, but takes none of the branches that set flags or play
    // effects.
    static const std::vector<std::string> actions = {
        "CALL", "RAISE", "ALL_IN_RAISE", "ALL_IN_CALL", "SMALL_BLIND", "BIG_BLIND", "PINGO", "BLIND"};
    if (std::find(actions.begin(), actions.end(), action) == actions.end())
        betsLog().warn("playerBet: unknown action \"{}\" of seat {}; shown as a call", action, position);
    hideLoadingIcon();
    // The value is what this action adds and bet is the seat's total for the round. With 20
    // already in, a value of 30 counts the seat's bet text from 20 to 50, while the label's amount
    // counts up to +30.
    const double old = roundBet(position), bet = old + value;
    if (bet > highestBetValue.value_or(0)) highestBetValue = bet;
    // Stored now rather than when the animation plays, so a second bet that arrives while the
    // first is still queued starts from the right total.
    setRoundBet(position, bet);
    std::vector<pf::AnimationPtr> group;
    pf::OwnerRef alive = owner();
    // The bet and the pot show when the queue reaches this group, not while earlier steps play.
    if (auto t = seatText("bet_value_", position)) {
        group.push_back(step(0, 0, [t, alive] {
            if (alive.alive()) t->setVisible(true);
        }, {}));
        group.push_back(countText(t, old, bet, 0.5, "", 0, [t, alive] {
            if (alive.alive()) t->setVisible(true);
        }));
    }
    if (cash != -1)
        if (auto t = handText(position, "value")) group.push_back(countText(t, shownAmount(t), cash, 0.5));
    if (auto total = tableText("total_pot")) {
        // The line counts towards the pot with this bet in it, for example from 100 to 130, but
        // potCash keeps its value: updatePotCash sets that field.
        const double pot = potCash.value_or(0);
        group.push_back(countText(total, pot, pot + value, 0.5, getString("pote") + ": "));
        group.push_back(step(0, 0, [total, alive] {
            if (alive.alive()) total->setVisible(true);
        }, {}));
    }
    group.push_back(flyBetChip(position, value));
    const std::string frame = action == "CALL"                         ? "cobriu"
                              : action == "RAISE"                      ? "aumentou"
                              : action == "ALL_IN_RAISE"               ? "all_in_raise"
                              : action == "ALL_IN_CALL"                ? "all_in_call"
                              : action == "SMALL_BLIND"                ? "small"
                              : action == "BIG_BLIND"                  ? "big"
                              : action == "PINGO" || action == "BLIND" ? "ante"
                                                                       : "cobriu";
    // All of this runs as the label starts to move, so the sound, the flags and the check boxes
    // change in step with what the table shows, not when the call arrives.
    group.push_back(raiseLabel(position, [this, alive, position, action, frame] {
        if (!alive.alive()) return;
        auto hand = getHand(position);
        auto label = hand ? hand->getChild<pf::MovieClip>("label") : nullptr;
        if (label) label->gotoAndStop(frame);
        const bool me = position == "A";
        if (action == "CALL") {
            if (me) bar_.enableCheckboxes(false);
        } else if (action == "RAISE" || action == "ALL_IN_RAISE") {
            TableSound::play(GameSoundsFiles::POKER_RAISE_SFX);
            // A raise changes the amount to call, so a call ticked ahead for the old amount is
            // dropped, whichever seat raised.
            checkCallChecked = false;
            if (!me) {
                checkBoxMesaMode = false;
                bar_.enableCheckboxes(true);
            } else {
                bar_.enableCheckboxes(false);
                if (action == "RAISE") playAnimation("anim_raise");
                // Set for the user's own all-in alone. updateBetButtons then keeps the raise
                // button hidden when there is nothing to call.
                if (action == "ALL_IN_RAISE") allInMode = true;
            }
            if (action == "ALL_IN_RAISE") playAnimation("anim_allin_" + TableText::lowerKey(position));
        } else if (action == "ALL_IN_CALL") {
            if (me) {
                bar_.enableCheckboxes(false);
                allInMode = true;
            }
            playAnimation("anim_allincall_" + TableText::lowerKey(position));
        } else if (action == "SMALL_BLIND") {
            checkBoxMesaMode = false;
            bar_.enableCheckboxes(true);
        } else if (action == "BIG_BLIND") {
            // The big blind has nothing more to match until somebody raises, so the flag is true
            // only when the user posted it. A small blind or another seat's raise sets it to
            // false, and an ante sets it to true.
            checkBoxMesaMode = me;
            bar_.enableCheckboxes(true);
        } else if (action == "PINGO" || action == "BLIND") {
            checkBoxMesaMode = true;
            bar_.enableCheckboxes(true);
        }
        bar_.enableBottomBar(false);
        // Comes after gotoAndStop, so that the texts translated are those of the frame chosen for
        // this action.
        if (label) Screen::translateTexts(label.get());
    }));
    if (auto amount = handText(position, "betValue")) {
        // For the blinds the label shows no amount: the text is emptied instead of counted up.
        if (action == "SMALL_BLIND" || action == "BIG_BLIND")
            group.push_back(step(0.5, 0.1, [amount, alive] {
                if (alive.alive()) amount->setText("");
            }));
        else
            group.push_back(countText(amount, 0, value, 0.5, "+", 0.1));
    }
    queueGroup(group);
}

void PokerGameScreen::playersPingo(const pf::ListPtr& positions, double value) {
    // Antes belong to draw poker, so a hold'em table refuses the call.
    if (!forThisGame("playersPingo", false) || !positions || !amountShown("playersPingo", value)) return;
    std::vector<pf::AnimationPtr> group;
    pf::OwnerRef alive = owner();
    const double old = potCash.value_or(0);
    auto total = tableText("total_pot");
    int seated = 0;
    for (const auto& p : *positions) {
        const std::string seat = p.toText();
        // A seat that is refused is left out of the animations and also out of the pot, which is
        // worked out from the number of accepted seats.
        if (!knownSeat("playersPingo", seat)) continue;
        ++seated;
        setRoundBet(seat, value);
        if (auto t = seatText("bet_value_", seat)) {
            group.push_back(countText(t, 0, value, 0.5, "", 0, [t, alive] {
                if (alive.alive()) t->setVisible(true);
            }));
        }
        if (auto t = handText(seat, "value")) {
            // No stack comes with an ante, so the new one is worked out from the text: 1000 shown
            // with an ante of 50 counts down to 950.
            const double cash = shownAmount(t);
            group.push_back(countText(t, cash, cash - value, 0.5));
        }
        if (total) group.push_back(countText(total, old, old + value, 0.5, getString("pote") + ": "));
        group.push_back(flyBetChip(seat, value));
        group.push_back(raiseLabel(seat, [this, alive, seat] {
            if (!alive.alive()) return;
            auto hand = getHand(seat);
            auto label = hand ? hand->getChild<pf::MovieClip>("label") : nullptr;
            if (label) label->gotoAndStop("ante");
            checkBoxMesaMode = true;
            bar_.enableCheckboxes(true);
            bar_.enableBottomBar(false);
            if (label) Screen::translateTexts(label.get());
        }));
        if (auto amount = handText(seat, "betValue"))
            group.push_back(countText(amount, 0, value, 0.5, "+", 0.1));
    }
    // The antes replace the pot instead of adding to it: four seats at 50 make 200. It must be set
    // before updatePot, which reads it as the target of its count.
    potCash = value * seated;
    // The ante counts the total-pot line on without showing it: the first bet shows it.
    if (total) group.push_back(countText(total, old, *potCash, 1, getString("pote") + ": "));
    queueGroup(group);
    // Forced, because the bet counters have only just been queued and the seats' texts may still
    // show their old values. The number of bets that updatePot counts now could be too low to let
    // the chips fly.
    updatePot(true);
    // The antes are in the pot, so the first bet of the round counts each seat from 0. The
    // animations above hold their own copies of the amounts and are not affected.
    for (const auto& seat : tempDirections) setRoundBet(seat, 0);
}

// ---------------------------------------------------------------- the pot

void PokerGameScreen::updatePotCash(double value, bool refresh) {
    if (!amountShown("updatePotCash", value)) return;
    const double old = potCash.value_or(0);
    potCash = value;
    // In normal play only the total line counts on; the pile and its amount change later, through
    // updatePot. A refresh takes the path below and sets both at once, without animation.
    if (!refresh) {
        if (auto total = tableText("total_pot"))
            animTimeline->append(countText(total, old, value, 0.5, getString("pote") + ": "));
        return;
    }
    auto pot = tableClip("pot");
    auto potValue = tableText("pot_value");
    const bool show = value > 0;
    if (pot) pot->setVisible(show);
    if (potValue) potValue->setVisible(show);
    if (!show) return;
    if (potValue) PokerAmountText::write(*potValue, PokerAmountText::format(value));
    updateFichas(pot, value);
}

void PokerGameScreen::updateTotalPot(double value) {
    if (!amountShown("updateTotalPot", value)) return;
    auto total = tableText("total_pot");
    if (!total) return;
    // Writes the rounded amount alone, without the pot word that the counting steps put in front,
    // and leaves potCash as it was. An amount of 12.5 is rounded to 13.
    PokerAmountText::write(*total, pf::Value(std::round(value)).toText());
    total->setVisible(true);
}

void PokerGameScreen::updatePot(bool forceAnimation) {
    // Counts the seats with a bet on show at the moment of the call. The chips use this number
    // later to decide whether they fly.
    int count = 0;
    for (const auto& seat : tempDirections)
        if (auto t = seatText("bet_value_", seat); t && t->text() != "0") ++count;
    std::vector<pf::AnimationPtr> group;
    pf::OwnerRef alive = owner();
    auto pot = tableClip("pot");
    for (const auto& seat : tempDirections) {
        auto from = seatObj("coin_bet_", seat);
        auto chip = PokerClips::pokerCoin();
        if (from) {
            chip->setX(from->x());
            chip->setY(from->y());
            chip->setScale(from->scaleX());
        }
        // Without a pot clip no chips can fly, but the counter for the pot's amount is still
        // queued below.
        if (!pot) continue;
        group.push_back(pf::Tween::to(*chip, 0.5, {{"x", pot->x()}, {"y", pot->y()}},
                                      {.delay = 0.5,
                                       .onStart =
                                           [this, alive, chip, seat, count, forceAnimation] {
                                               if (!alive.alive()) return;
                                               auto t = seatText("bet_value_", seat);
                                               auto c = seatObj("coin_bet_", seat);
                                               // Tested again when the flight starts, since the
                                               // seat's text and chip may have changed while the
                                               // group waited. A lone bet stays in front of its
                                               // seat unless the animation is forced; with two or
                                               // more, every seat that shows a bet sends its chip.
                                               const bool shows =
                                                   (t && t->text() != "0") || (c && c->visible());
                                               if (!shows || !(count > 1 || forceAnimation)) return;
                                               if (gameScreen) gameScreen->addChild(chip);
                                               // The flying chip takes the place of the seat's own.
                                               // Setting the text back to "0" is what marks the
                                               // seat as having no bet for the next count.
                                               if (c) c->setVisible(false);
                                               if (t) {
                                                   t->setText("0");
                                                   t->setVisible(false);
                                               }
                                           },
                                       .onComplete =
                                           [this, alive, chip] {
                                               // A chip without a parent never joined the table, so
                                               // it makes no sound.
                                               if (!alive.alive() || !chip->parent()) return;
                                               chip->parent()->removeChild(chip.get());
                                               playCoinSound();
                                           },
                                       .owner = owner(),
                                       .overwrite = pf::Overwrite::None}));
    }
    auto potValue = tableText("pot_value");
    // The count runs from the amount on screen to potCash as it is now, so the target must be set
    // before this call.
    const double shown = shownAmount(potValue), target = potCash.value_or(0);
    auto counter = std::make_shared<pf::TweenValues>();
    counter->set("v", shown);
    std::weak_ptr<pf::TextField> weakValue = potValue;
    const auto write = [counter, weakValue] {
        if (auto v = weakValue.lock()) {
            const double n = counter->get("v");
            // The amount is hidden while it stands at 0, so an empty pot shows no number.
            v->setVisible(n > 0);
            PokerAmountText::write(*v, PokerAmountText::format(n));
        }
    };
    group.push_back(pf::Tween::to(*counter, 0.5, {{"v", target}},
                                  {.delay = 0.5,
                                   .ease = pf::Ease::linear,
                                   .onUpdate = write,
                                   .onComplete =
                                       [this, alive, write, pot] {
                                           if (!alive.alive()) return;
                                           write();
                                           // The pile is rebuilt once the count has ended, from
                                           // potCash as it stands at that moment.
                                           updateFichas(pot, potCash.value_or(0));
                                       },
                                   .owner = owner(),
                                   .overwrite = pf::Overwrite::None}));
    queueGroup(group);
}

void PokerGameScreen::updateFichas(const pf::MovieClipPtr& pile, double value, bool animateOut,
                                   bool animateIn, const std::string& position) {
    if (!pile) return;
    if (value <= 0) {
        pile->setVisible(false);
        return;
    }
    pile->setVisible(true);
    // Chips stand for whole units, so a fraction is dropped. An amount of 0.5 leaves nothing to
    // build and ends at the empty check after the loop.
    double rest = std::floor(value);
    std::vector<std::pair<int, int>> used;
    for (int v : PokerClips::chipValues()) {
        // A pile has at most three stacks. What is left after the third chip value is not shown,
        // so the pile gives an impression of the amount and need not add up to it.
        if (used.size() == 3) break;
        // Chips above 5 need more than their own value left: a rest of exactly 25 passes over a
        // chip of 25 and is made of smaller ones, while a rest of 5 does take a chip of 5.
        const bool takes = v <= 5 ? rest >= v : rest > v;
        if (!takes) continue;
        // Takes as many chips of this value as fit: a rest of 130 at a chip of 50 gives two chips
        // and leaves 30 for the following values.
        const int n = static_cast<int>(std::floor(rest / v));
        rest -= n * static_cast<double>(v);
        used.emplace_back(v, n);
    }
    if (used.empty()) {
        pile->setVisible(false);
        return;
    }
    // The frame number equals the number of stacks. It is set before the loop looks up the stacks,
    // so that they are those of the chosen frame.
    pile->gotoAndStop(static_cast<int>(used.size()));
    Random scatter;  // unseeded: each draw from the system's source
    for (size_t i = 0; i < used.size(); ++i) {
        auto stack = pile->getChild<pf::MovieClip>("pilha" + std::to_string(i + 1));
        if (!stack) continue;
        for (int f = 1; f <= 4; ++f) {
            auto chip = stack->getChild<pf::MovieClip>("ficha" + std::to_string(f));
            if (!chip) continue;
            chip->gotoAndStop("v" + std::to_string(used[i].first));
            // The first chip is always visible and the others follow the count: three chips show
            // three, and nine still show four, the height of a stack.
            chip->setVisible(f == 1 || used[i].second > f - 1);
            if (!chip->visible()) continue;
            if (animateOut) {
                // Each chip is scattered by its own random offset, with a leaning towards smaller
                // y: a draw of 0.5 gives 0 across and -15 down.
                const double dx = -75 + 150 * scatter.getNext(), dy = -90 + 150 * scatter.getNext();
                pf::Tween::to(*chip, 0.6, {{"x", chip->x() + dx}, {"y", chip->y() + dy}},
                              {.ease = pf::Ease::cubicOut, .owner = owner()});
            }
            if (animateIn) {
                pf::OwnerRef alive = owner();
                pf::Tween::to(*chip, 0.6, {{"x", 0}, {"y", 0}},
                              {.ease = pf::Ease::linear,
                               .onComplete =
                                   [this, alive, position] {
                                       // The winner's stars belong to a seat, so without a
                                       // position the chips simply gather and nothing more plays.
                                       if (!alive.alive() || position.empty()) return;
                                       auto stars =
                                           tableClip("anim_pot_ganho_" + TableText::lowerKey(position));
                                       if (!stars) return;
                                       moveToTop(stars);
                                       stars->setVisible(true);
                                       if (auto anim = stars->getChild<pf::MovieClip>("anim"))
                                           anim->gotoAndPlay(2);
                                   },
                               .owner = owner()});
            }
        }
        if (animateIn) pf::Tween::to(*stack, 0.5, {{"x", -14}, {"y", -14}}, {.owner = owner()});
    }
}

// ---------------------------------------------------------------- all in

void PokerGameScreen::allInState(const pf::MapPtr& handCards) {
    // The flag and the bar change at once, ahead of the queue, and do so even when no hands are
    // sent.
    allInMode = true;
    bar_.enableCheckboxes(false);
    bar_.enableBottomBar(false);
    if (!handCards) return;
    std::vector<pf::AnimationPtr> group;
    pf::OwnerRef alive = owner();
    for (const auto& seat : handCards->getKeys()) {
        if (!knownSeat("allInState", seat)) continue;
        const pf::Value codes = handCards->get(seat);
        const auto hand = handOf(seat);
        // Only the first two cards move, one to each of the seat's two show places; a seat with
        // fewer cards moves what it has.
        for (size_t i = 0; i < 2 && i < hand.size(); ++i) {
            auto card = hand[i];
            // The user's cards keep the values they already have. For the other seats the codes
            // sent here supply the faces; a code that is refused leaves the card's value alone,
            // and the card still moves.
            if (seat != "A" && codes.isList() && codes.list()->size() > i) {
                const std::string code = codes.list()->at(i).toText();
                if (knownCard("allInState", code)) card->setValue(code, getCardType());
            }
            // The value is set right away, but the card is turned only when its move starts, so a
            // hand is not revealed before the queue gets to it.
            dealMove(card, seatObj("showt" + std::to_string(i + 1), seat), 1, 0.5, group,
                     [this, alive, card] {
                         if (!alive.alive()) return;
                         card->setFliped(false);
                         card->showCard(false);
                         adjustCardValueAndSuit(card);
                     },
                     {});
        }
    }
    queueGroup(group);
}

}  // namespace zt
