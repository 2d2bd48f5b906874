/*
 * Turns touches on the poker bar into a bet amount and an action sent through the table, and
 * decides which of its controls are shown, lit or off. wire() attaches the listeners; afterwards
 * myTurnBegins() and otherTurnBegins() switch between the action buttons of the user's own turn
 * and the two checkboxes that choose a move in advance. The slider, plus() and minus() all write
 * currentBet, which the raise button sends. Bets, ticks and modes live in the table screen, while
 * this class keeps the drag flag and the ids of its stage listeners. Clips are looked up by name
 * at each use, and most steps do nothing when one is absent.
 */
#include "poker/PokerBetBar.h"

#include <algorithm>
#include <cmath>

#include "graphics/screen/Screen.h"
#include "graphics/table/TableSound.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "poker/PokerAmountText.h"
#include "poker/PokerGameScreen.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

// Shared by the raise and call captions, so both mark an all-in with the same colour.
constexpr uint32_t kAllInYellow = 0xFCF064;

std::string plusAmount(double v) {
    return "+" + PokerAmountText::format(v);
}

}  // namespace

// Holds a reference, so the table must outlive the bar.
PokerBetBar::PokerBetBar(PokerGameScreen& table) : table_(table) {}

pf::MovieClipPtr PokerBetBar::control(const std::string& name) const {
    return table_.tableClip(name);
}

void PokerBetBar::setFrame(const std::string& name, const std::string& frame) {
    if (auto c = control(name)) c->gotoAndStop(frame);
}

void PokerBetBar::showControl(const std::string& name, bool visible) {
    if (auto c = control(name)) c->setVisible(visible);
}

void PokerBetBar::takeTouches(const std::string& name, bool on) {
    if (auto c = control(name)) c->setMouseEnabled(on);
}

// ---------------------------------------------------------------- set-up

void PokerBetBar::wire() {
    // t1 and t2 are string keys that get translated, while v1 is written as it stands. An empty
    // key clears its field, so no placeholder text from the clip stays visible.
    const auto caption = [&](const std::string& name, const std::string& t1, const std::string& t2,
                             const std::string& v1) {
        auto b = control(name);
        if (!b) return;
        const auto write = [&](const char* child, const std::string& key, bool isKey) {
            if (auto t = b->getChild<pf::TextField>(child))
                t->setText(key.empty() ? "" : (isKey ? GameScreen::getString(key) : key));
        };
        write("texto1", t1, true);
        write("texto2", t2, true);
        write("value1", v1, false);
    };
    caption("button_check", "check", "", "");
    caption("button_call", "", "call", "");
    caption("button_run", "run", "", "");
    caption("button_raise", "", "raise", "+0");
    caption("button_change", "", "change", "");
    caption("button_see_cards", "", "seeCards", "");
    // Run and raise are left as they are. Whether check or call appears is settled later by
    // enableCheckboxes(), from callValue.
    showControl("button_check", false);
    showControl("button_call", false);
    showControl("button_change", false);
    showControl("button_see_cards", false);
    showControl("checkbox_run", false);
    showControl("checkbox_call", false);
    // The second entry is the start of a frame label: "red" leads to "red_on" and "red_pressed".
    // The last one is the action name sent by sendAction().
    wireActionButton({"button_run", "red", &PokerGameScreen::runPressed, "RUN"});
    wireActionButton({"button_check", "blue", &PokerGameScreen::checkPressed, "CHECK"});
    wireActionButton({"button_call", "blue", &PokerGameScreen::callPressed, "CALL"});
    wireActionButton({"button_raise", "yellow", &PokerGameScreen::raisePressed, "RAISE"});
    wireChangeButton();
    wireSeeCardsButton();
    wireCheckbox("checkbox_run", true);
    wireCheckbox("checkbox_call", false);
    wireSlider();
}

// Press sets the button's flag in the table, leaving clears it, and a release sends the action
// only if the flag is still set. A finger that slides off and lifts elsewhere therefore plays
// nothing.
void PokerBetBar::wireActionButton(const ActionButton& b) {
    auto clip = control(b.name);
    if (!clip) return;
    const bool translate = b.name == "button_run" || b.name == "button_check";
    // Press and leave only while the user's turn runs and the button is on.
    const auto usable = [this, name = b.name] {
        // Looks the clip up again at each event, so the listener keeps no pointer to the clip that
        // holds it.
        auto c = control(name);
        return table_.isMyTurn() && c && c->currentFrameLabel() != "off";
    };
    // A pointer to a member of the table: the same listener bodies serve four buttons, each with
    // its own flag.
    auto pressed = b.pressed;
    const std::string on = b.colour + "_on", down = b.colour + "_pressed";
    const auto leave = [this, usable, pressed, name = b.name, on, translate] {
        if (!usable()) return;
        table_.*pressed = false;
        setFrame(name, on);
        if (translate) Screen::translateTexts(control(name).get());
    };
    clip->addEventListener(
        pf::MouseEvent::MOUSE_DOWN,
        [this, usable, pressed, name = b.name, down, translate](pf::Event&) {
            if (!usable()) return;
            table_.*pressed = true;
            TableSound::play(GameSoundsFiles::POKER_BUTTON_SFX);
            setFrame(name, down);
            if (translate) Screen::translateTexts(control(name).get());
        },
        table_.owner());
    clip->addEventListener(
        pf::MouseEvent::MOUSE_OUT, [leave](pf::Event&) { leave(); }, table_.owner());
    clip->addEventListener(
        pf::MouseEvent::MOUSE_UP,
        [this, usable, pressed, leave, action = b.action](pf::Event& e) {
            if (!usable()) return;
            // The flag is cleared before sending, so a second release cannot send the action
            // again. Once enableBottomBar(false) has put the button on its "off" frame, the
            // leave() below finds it unusable and does not light it again.
            if (table_.*pressed) {
                table_.*pressed = false;
                enableBottomBar(false);
                // Only a raise carries an amount, the chosen currentBet; the other actions send 0.
                sendAction(action, action == "RAISE" ? table_.currentBet.value_or(0) : 0, &e);
            }
            leave();
        },
        table_.owner());
}

// Works like the action buttons but sends the codes of the selected cards instead of a bet, so it
// has its own listeners.
void PokerBetBar::wireChangeButton() {
    auto clip = control("button_change");
    if (!clip) return;
    const auto usable = [this] {
        auto c = control("button_change");
        return table_.isMyTurn() && c && c->currentFrameLabel() != "off";
    };
    clip->addEventListener(
        pf::MouseEvent::MOUSE_DOWN,
        [this, usable](pf::Event&) {
            if (!usable()) return;
            table_.changePressed = true;
            TableSound::play(GameSoundsFiles::POKER_BUTTON_SFX);
            setFrame("button_change", "blue_pressed");
        },
        table_.owner());
    clip->addEventListener(
        pf::MouseEvent::MOUSE_OUT,
        [this, usable](pf::Event&) {
            if (!usable()) return;
            table_.changePressed = false;
            // While the bar is off the button keeps its frame; lighting it here would make it look
            // usable.
            if (table_.bottomBarEnabled) setFrame("button_change", "blue_on");
        },
        table_.owner());
    clip->addEventListener(
        pf::MouseEvent::MOUSE_UP,
        [this, usable](pf::Event& e) {
            // Needs a press that began on this button during the user's turn; a finger dragged in
            // from elsewhere does nothing.
            if (!usable() || !table_.changePressed) return;
            table_.changePressed = false;
            takeTouches("button_change", false);
            setFrame("button_change", "off");
            table_.showLoadingIcon(&e);
            enableBottomBar(false);
            const auto codes = getSelectedCards();
            setCardsSelectable(false);
            // The codes travel as a single argument, a list inside the argument list. With no card
            // selected the inner list is empty and is still sent.
            auto list = pf::List::make();
            for (const auto& c : codes) list->push_back(pf::Value(c));
            // The answer is the change of cards itself, which hides the spinner.
            table_.propagateMethod("onChangeMobile", pf::List::make({pf::Value(list)}));
        },
        table_.owner());
}

// Unlike the other buttons this one does not ask whose turn it is, so it also works outside the
// user's turn. A completed press hides it, so it serves once each time it is shown.
void PokerBetBar::wireSeeCardsButton() {
    auto clip = control("button_see_cards");
    if (!clip) return;
    clip->addEventListener(
        pf::MouseEvent::MOUSE_DOWN,
        [this](pf::Event&) {
            table_.seeCardsPressed = true;
            TableSound::play(GameSoundsFiles::POKER_BUTTON_SFX);
            setFrame("button_see_cards", "blue_pressed");
        },
        table_.owner());
    clip->addEventListener(
        pf::MouseEvent::MOUSE_OUT,
        [this](pf::Event&) {
            table_.seeCardsPressed = false;
            setFrame("button_see_cards", "blue_on");
        },
        table_.owner());
    clip->addEventListener(
        pf::MouseEvent::MOUSE_UP,
        [this](pf::Event&) {
            if (!table_.seeCardsPressed) return;
            showControl("button_see_cards", false);
            setFrame("button_see_cards", "off");
            table_.seeCardsPressed = false;
            table_.showLostCards();
        },
        table_.owner());
}

// The reverse of the action buttons: a checkbox reacts only while it is not the user's turn. The
// three member pointers pick this box's press flag, its tick and the tick of the other box.
void PokerBetBar::wireCheckbox(const std::string& name, bool run) {
    auto clip = control(name);
    if (!clip) return;
    clip->stop();
    if (auto t = clip->getChild<pf::TextField>("texto")) t->setMouseEnabled(false);
    bool PokerGameScreen::*pressed =
        run ? &PokerGameScreen::checkRunPressed : &PokerGameScreen::checkCallPressed;
    bool PokerGameScreen::*ticked =
        run ? &PokerGameScreen::checkRunChecked : &PokerGameScreen::checkCallChecked;
    bool PokerGameScreen::*other =
        run ? &PokerGameScreen::checkCallChecked : &PokerGameScreen::checkRunChecked;
    clip->addEventListener(
        pf::MouseEvent::MOUSE_DOWN,
        [this, pressed](pf::Event&) {
            // Also drops a press flag left from before the turn began.
            if (table_.isMyTurn()) {
                table_.*pressed = false;
                return;
            }
            table_.*pressed = true;
            TableSound::play(GameSoundsFiles::POKER_BUTTON_SFX);
        },
        table_.owner());
    clip->addEventListener(
        pf::MouseEvent::MOUSE_OUT, [this, pressed](pf::Event&) { table_.*pressed = false; }, table_.owner());
    clip->addEventListener(
        pf::MouseEvent::MOUSE_UP,
        [this, pressed, ticked, other](pf::Event&) {
            // The turn may begin between press and release. myTurnBegins() has then already read
            // the ticks, so a late release must not change them.
            if (table_.isMyTurn()) {
                table_.*pressed = false;
                return;
            }
            if (!(table_.*pressed)) return;
            table_.*pressed = false;
            // Pressing a ticked box unticks it, and ticking one box clears the other, so a touch
            // never leaves both ticked. With run ticked, a press on call leaves call ticked and
            // run clear.
            table_.*ticked = !(table_.*ticked);
            table_.*other = false;
            updateCheckboxes();
        },
        table_.owner());
}

void PokerBetBar::wireSlider() {
    auto slider = control("bet_slider");
    auto coin = control("coin");
    if (slider) {
        if (auto hit = slider->getChildByName("hitbox"))
            if (auto s = std::dynamic_pointer_cast<pf::Sprite>(hit)) slider->setHitArea(s);
        slider->gotoAndStop(1);
        slider->addEventListener(
            pf::MouseEvent::MOUSE_DOWN,
            [this](pf::Event& e) {
                auto c = control("coin");
                // A coin on any frame but the first counts as switched off, and the whole slider
                // then ignores the press.
                if (!c || c->currentFrame() != 1) return;
                auto* m = dynamic_cast<pf::MouseEvent*>(&e);
                if (!m) return;
                dragTo(m->stageX);
                // Drops the stage listeners of an earlier drag that never saw its release.
                // beginCoinDrag() overwrites the stored ids, and the old listeners could then no
                // longer be removed.
                endDrag();
                TableSound::play(GameSoundsFiles::POKER_BUTTON_SFX);
                // The press goes on as a press on the coin: the coin follows the finger.
                beginCoinDrag();
            },
            table_.owner());
    }
    if (coin) {
        coin->addEventListener(
            pf::MouseEvent::MOUSE_DOWN,
            [this](pf::Event& e) {
                auto c = control("coin");
                // The dragging_ test keeps a second press from adding another pair of stage
                // listeners to a running drag.
                if (!c || c->currentFrame() != 1 || dragging_) return;
                // Keeps the press from travelling on to the coin's parents.
                e.stopPropagation();
                TableSound::play(GameSoundsFiles::POKER_BUTTON_SFX);
                beginCoinDrag();
            },
            table_.owner());
    }
    for (const char* name : {"button_minus", "button_plus"}) {
        auto b = control(name);
        if (!b) continue;
        if (auto hit = std::dynamic_pointer_cast<pf::Sprite>(b->getChildByName("hitbox"))) b->setHitArea(hit);
        b->gotoAndStop(1);
        const bool isPlus = std::string(name) == "button_plus";
        // The lambda copies the name as a plain pointer, which stays valid because it points to a
        // string literal.
        b->addEventListener(
            pf::MouseEvent::CLICK,
            [this, isPlus, name](pf::Event&) {
                auto c = control(name);
                if (!c || c->currentFrame() != 1) return;
                isPlus ? plus() : minus();
            },
            table_.owner());
    }
}

// ---------------------------------------------------------------- the amount chooser

double PokerBetBar::highestRaise() const {
    // The cap counts only when it is above 0 and below the stack. With a stack of 500, a cap of
    // 200 gives 200, while a cap of 0 or 800, or none, gives 500.
    const double stack = table_.myCash();
    if (table_.maxRaiseValue && *table_.maxRaiseValue > 0 && *table_.maxRaiseValue < stack)
        return *table_.maxRaiseValue;
    return stack;
}

// Keeps the coin between the two ends of its track and stretches the filled bar up to it. With
// ends at 100 and 300, an x of 350 puts the coin at 300 and makes the bar 200 wide. The first end
// must not lie beyond the second, or std::clamp has no defined result.
void PokerBetBar::placeCoin(double x) {
    auto coin = control("coin");
    if (!coin) return;
    coin->setX(std::clamp(x, table_.coinBaseX1, table_.coinBaseX2));
    if (auto slider = control("bet_slider"))
        if (auto bar = slider->getChildByName("bar"))
            bar->setWidth(std::max(0.0, coin->x() - table_.coinBaseX1));
}

// Stage x is converted to the game screen's own coordinates first, since the coin's ends are not
// measured on the stage. The amount is then read back from the clamped coin, not from the finger.
void PokerBetBar::dragTo(double stageX) {
    if (!table_.gameScreen) return;
    placeCoin(table_.gameScreen->globalToLocal({stageX, 0}).x);
    updateBetTextWithSlider();
}

// Listens on the stage, not on the coin, so the drag goes on when the finger slips off the coin
// and ends wherever it is lifted.
void PokerBetBar::beginCoinDrag() {
    dragging_ = true;
    auto* stage = Screen::getStage();
    if (!stage) return;
    stageMove_ = stage->addEventListener(
        pf::MouseEvent::MOUSE_MOVE,
        [this](pf::Event& ev) {
            if (auto* m = dynamic_cast<pf::MouseEvent*>(&ev)) dragTo(m->stageX);
        },
        table_.owner());
    stageUp_ = stage->addEventListener(
        pf::MouseEvent::MOUSE_UP, [this](pf::Event&) { endDrag(); }, table_.owner());
}

void PokerBetBar::endDrag() {
    dragging_ = false;
    dropStageListeners();
}

// An id of 0 means no listener, so calling this again, or without a drag, removes nothing.
void PokerBetBar::dropStageListeners() {
    if (auto* stage = Screen::getStage()) {
        if (stageMove_) stage->removeEventListener(stageMove_);
        if (stageUp_) stage->removeEventListener(stageUp_);
    }
    stageMove_ = stageUp_ = 0;
}

// Reads the bet from the coin's place on the track. With a lowest raise of 20, a highest of 220, a
// track of 200 and the coin 75 along it, the amount is 75 * 200 / 200 + 20 = 95, which a minBet of
// 10 rounds down to 90.
void PokerBetBar::updateBetTextWithSlider() {
    auto coin = control("coin");
    const double low = table_.currentRaiseValue, stack = table_.myCash(), high = highestRaise();
    const double offset = std::floor((coin ? coin->x() : table_.coinBaseX1) - table_.coinBaseX1);
    const double track = std::floor(table_.coinBaseX2 - table_.coinBaseX1);
    // A track of zero length would divide by zero, so it yields the lowest raise.
    double amount = track > 0 ? offset * (high - low) / track + low : low;
    const double step = table_.minBet.value_or(0);
    // Bets go in multiples of minBet, except the whole stack: with 437 in cash and no lower cap,
    // the far end gives 437, not 430, so an all-in stays possible. A missing or zero minBet skips
    // the rounding.
    if (amount < stack && step > 0 && std::fmod(amount, step) != 0) amount = std::floor(amount / step) * step;
    // Rounding down can fall below the lowest raise: with a lowest of 25 and steps of 10, 27
    // becomes 20 and is lifted back to 25.
    if (amount < table_.currentRaiseValue) amount = table_.currentRaiseValue;
    table_.currentBet = amount;
    updateButtonsValue();
}

// Moves the coin and its bar without touching currentBet, so the exact amount set by plus() or
// minus() is not rounded again by the coin's position.
void PokerBetBar::updateSliderWithBet() {
    const double stack = table_.myCash(), low = table_.currentRaiseValue;
    const double track = std::floor(table_.coinBaseX2 - table_.coinBaseX1);
    double x = table_.coinBaseX1;
    // With a stack no larger than the lowest raise there is no range to spread over the track; the
    // coin stays at its start and the division by zero is avoided.
    if (stack != low && stack > low)
        x = table_.coinBaseX1 + std::floor((table_.currentBet.value_or(low) - low) * track / (stack - low));
    placeCoin(x);
}

// Writes one text to both amount fields, because enableSlider() shows one or the other and the
// amount must match after the swap.
void PokerBetBar::updateButtonsValue() {
    const double amount = table_.currentBet.value_or(0);
    const std::string text = plusAmount(amount);
    if (auto f = table_.tableText("bet_field")) PokerAmountText::write(*f, text);
    if (auto f = table_.tableText("bet_field2")) PokerAmountText::write(*f, text);
    auto raise = control("button_raise");
    if (!raise) return;
    if (auto v = raise->getChild<pf::TextField>("value1")) PokerAmountText::write(*v, text);
    if (auto t = raise->getChild<pf::TextField>("texto2")) {
        // An exact comparison works after plus(), which cuts the bet to the very value of
        // myCash().
        const bool allIn = amount == table_.myCash();
        t->setText(GameScreen::getString(allIn ? "allIn" : "raise"));
        t->setTextColor(allIn ? kAllInYellow : 0x1D2433);
    }
}

// Adds one minBet, then cuts the result to the raise cap and to the stack. From 190 with a minBet
// of 20 and a cap of 200 the bet becomes 200. A bet not chosen yet counts from the lowest raise.
void PokerBetBar::plus() {
    double amount = table_.currentBet.value_or(table_.currentRaiseValue) + table_.minBet.value_or(0);
    if (table_.maxRaiseValue && *table_.maxRaiseValue > -1 && amount > *table_.maxRaiseValue)
        amount = *table_.maxRaiseValue;
    amount = std::min(amount, table_.myCash());
    table_.currentBet = amount;
    updateButtonsValue();
    updateSliderWithBet();
    TableSound::play(GameSoundsFiles::POKER_BUTTON_SFX);
}

void PokerBetBar::minus() {
    double amount = table_.currentBet.value_or(table_.currentRaiseValue) - table_.minBet.value_or(0);
    // From 30 with a minBet of 20 and a lowest raise of 20, the result 10 is lifted back to 20.
    amount = std::max(amount, table_.currentRaiseValue);
    table_.currentBet = amount;
    updateButtonsValue();
    updateSliderWithBet();
    TableSound::play(GameSoundsFiles::POKER_BUTTON_SFX);
}

// ---------------------------------------------------------------- what the bar sends

void PokerBetBar::sendAction(const std::string& action, double amount, pf::Event* at) {
    // Fractions are dropped before sending: 95.7 goes out as 95.
    const double sent = std::floor(amount);
    // An action sent from a ticked checkbox has no touch event to go by, so the spinner gets fixed
    // numbers that depend on the action.
    if (at)
        table_.showLoadingIcon(at);
    else
        table_.showLoadingIcon(nullptr, action == "RUN" && !table_.checkBoxMesaMode ? 45 : 185, 550);
    // The answer may arrive after the table is gone. The callback therefore asks its own copy of
    // the owner reference first, and reaches table_ only if that is still alive.
    pf::OwnerRef alive = table_.owner();
    // The answer is not read: a refused action leaves the bar off until the server's next call.
    const auto answered = [this, alive](const pf::Value&) {
        if (alive.alive() && !table_.isClosed()) table_.hideLoadingIcon();
    };
    table_.propagateMethod("onPlayMobile", pf::List::make({pf::Value(action), pf::Value(sent)}), answered,
                           answered);
}

// ---------------------------------------------------------------- the bar's looks

void PokerBetBar::enableBottomBar(bool on) {
    auto& t = table_;
    // After an all-in there is nothing left to bet, so a request to switch on becomes a request to
    // switch off. Changing cards is still allowed.
    if (t.allInMode && !t.interfaceChangeMode) on = false;
    showControl("button_change", t.interfaceChangeMode);
    if (t.interfaceChangeMode) {
        for (const char* name : {"button_run", "button_check", "button_call", "button_raise"})
            showControl(name, false);
        // A user who has folded loses the change button when it goes off; in the other cases the
        // see-cards button gives way to it.
        if (!on && t.myUserFolded)
            showControl("button_change", false);
        else
            showControl("button_see_cards", false);
        takeTouches("button_change", on);
        setFrame("button_change", on ? "blue_on" : "off");
        t.bottomBarEnabled = on;
        // In change mode the slider and the checkboxes are left as they were.
        return;
    }
    takeTouches("button_change", false);
    // While the checkboxes are in use, switching off hides the buttons instead of greying them.
    // This path returns before bottomBarEnabled and myTurn are written.
    if (!on && t.checkBoxesEnabled) {
        for (const char* name :
             {"button_run", "button_raise", "button_check", "button_call", "button_see_cards"}) {
            showControl(name, false);
            takeTouches(name, false);
        }
        return;
    }
    // Clears both ticks and brings back the buttons that fit callValue, so callValue must be
    // current and the ticks already read, as myTurnBegins() does.
    if (on) enableCheckboxes(false);
    if (!on && !t.bottomBarEnabled) return;
    t.bottomBarEnabled = on;
    t.turns().myTurn = on;
    // In Texas games without a positive maxBet the slider stays off when the displayed amount
    // already reaches the stack: "+500" with 500 in cash leaves nothing to choose. With a positive
    // or missing maxBet the slider is not changed here.
    if (t.isTexas() && t.maxBet && *t.maxBet <= 0) {
        auto field = t.tableText("bet_field");
        const double shown = field ? std::atof(ZTStringUtils::removeNotNumber(field->text()).c_str()) : 0;
        enableSlider(shown >= t.myCash() ? false : on);
    } else if (!t.isTexas()) {
        enableSlider(on);
    }
    // Comes after the choice above so that it overrides it.
    if (t.isNoBarTable()) enableSlider(false);
    const struct {
        const char* name;
        const char* on;
    } looks[] = {{"button_run", "red_on"},
                 {"button_check", "blue_on"},
                 {"button_raise", "yellow_on"},
                 {"button_call", "blue_on"},
                 {"button_see_cards", "blue_on"}};
    for (const auto& l : looks) {
        setFrame(l.name, on ? l.on : "off");
        takeTouches(l.name, on);
        // Makes the button itself the target of a touch, not the text fields inside it.
        if (auto c = control(l.name)) c->setMouseChildren(false);
    }
    for (const char* name : {"button_run", "button_check", "button_raise", "button_call"})
        Screen::translateTexts(control(name).get());
    if (on)
        if (auto call = control("button_call"))
            if (auto t2 = call->getChild<pf::TextField>("texto2"))
                t2->setTextColor(t2->text() == GameScreen::getString("allIn") ? kAllInYellow : 0xFFFFFF);
}

// Swaps two sets of amount displays: bet_field and bet_cifrao while the slider is on, bet_field2
// and bet_cifrao2 while it is off. Each name is tried both as a clip and as a text field, as these
// are separate lookups.
void PokerBetBar::enableSlider(bool on) {
    for (const char* name : {"bet_slider", "coin", "button_minus", "button_plus", "bet_value"})
        setFrame(name, on ? "on" : "off");
    if (auto slider = control("bet_slider"))
        if (auto bar = slider->getChildByName("bar")) bar->setVisible(on);
    showControl("bet_field", on);
    showControl("bet_cifrao", on);
    showControl("bet_field2", !on);
    showControl("bet_cifrao2", !on);
    if (auto f = table_.tableText("bet_field")) f->setVisible(on);
    if (auto f = table_.tableText("bet_field2")) f->setVisible(!on);
    if (auto f = table_.tableText("bet_cifrao")) f->setVisible(on);
    if (auto f = table_.tableText("bet_cifrao2")) f->setVisible(!on);
    for (const char* name : {"button_minus", "button_plus"}) Screen::addFeedback(control(name).get());
}

// Exchanges the checkboxes for the action buttons, or back. Nothing changes during the change of
// cards, and after an all-in the boxes can only be switched off.
void PokerBetBar::enableCheckboxes(bool on) {
    auto& t = table_;
    if (t.interfaceChangeMode) return;
    if (t.allInMode) on = false;
    t.checkBoxesEnabled = on;
    // A user without cards in play gets no checkboxes. The flag is taken back and the visibility
    // of both sets stays as it was.
    if (on && !amIEnabled()) {
        t.checkBoxesEnabled = false;
        return;
    }
    if (on) {
        updateCheckboxes();
    } else {
        // A tick holds for one wait only; left set, it would play by itself at a later turn.
        t.checkRunChecked = t.checkCallChecked = false;
        t.checkRunPressed = t.checkCallPressed = false;
    }
    showControl("checkbox_run", on);
    showControl("checkbox_call", on);
    showControl("button_run", !on);
    showControl("button_raise", !on);
    // A missing call value becomes -1, which shows neither button. 0 shows check, and 50 shows
    // call.
    const double call = t.callValue.value_or(-1);
    showControl("button_check", !on && call == 0);
    showControl("button_call", !on && call > 0);
}

// Redraws both boxes from their ticks and checkBoxMesaMode. In that mode they read "check / run"
// and "check", and otherwise "run" and "call" with the amount; myTurnBegins() tests the same flag,
// so it must not change between drawing and sending.
void PokerBetBar::updateCheckboxes() {
    auto& t = table_;
    const bool mesa = t.checkBoxMesaMode;
    if (auto run = control("checkbox_run")) {
        run->gotoAndStop(mesa ? (t.checkRunChecked ? "check_run_pressed" : "check_run_on")
                              : (t.checkRunChecked ? "run_pressed" : "run_on"));
        if (auto tick = run->getChild<pf::MovieClip>("check"))
            tick->gotoAndStop(t.checkRunChecked ? "red_on" : "red_off");
        if (auto v = run->getChild<pf::TextField>("value1")) v->setText("");
        if (auto c = run->getChild<pf::TextField>("texto"))
            c->setText(mesa ? GameScreen::getString("check") + " /\n" + GameScreen::getString("run")
                            : GameScreen::getString("run"));
    }
    if (auto call = control("checkbox_call")) {
        call->gotoAndStop(mesa ? (t.checkCallChecked ? "check_pressed" : "check_on")
                               : (t.checkCallChecked ? "call_pressed" : "call_on"));
        if (auto tick = call->getChild<pf::MovieClip>("check"))
            tick->gotoAndStop(t.checkCallChecked ? "blue_on" : "blue_off");
        auto v = call->getChild<pf::TextField>("value1");
        if (v) v->setText("");
        if (auto c = call->getChild<pf::TextField>("texto"))
            c->setText(GameScreen::getString(mesa ? "check" : "call"));
        // The amount still to pay is the highest bet less the user's own. With a highest of 100
        // and an own field showing 40 the box says +60; if the own field is hidden or absent, it
        // says +100.
        if (!mesa && v) {
            const double highest = t.highestBetValue.value_or(0);
            auto own = t.seatText("bet_value_", "A");
            if (own && own->visible())
                PokerAmountText::write(
                    *v, plusAmount(highest - std::atof(ZTStringUtils::removeNotNumber(own->text()).c_str())));
            else
                PokerAmountText::write(*v, plusAmount(highest));
        }
    }
}

void PokerBetBar::myTurnBegins() {
    auto& t = table_;
    t.resetBetSlider();
    t.propagateMethod("startCurrentPlayerTimer", pf::List::make());
    // A ticked box plays the turn without the user. The bar goes off before sending, and the tick
    // is cleared afterwards so it cannot act on the next turn. Without a tick the bar is lit and
    // waits for a press.
    if (t.checkRunChecked) {
        enableBottomBar(false);
        sendAction(t.checkBoxMesaMode ? "CHECK" : "RUN", 0, nullptr);
        t.checkRunChecked = false;
    } else if (t.checkCallChecked) {
        enableBottomBar(false);
        sendAction(t.checkBoxMesaMode ? "CHECK" : "CALL", 0, nullptr);
        t.checkCallChecked = false;
    } else {
        enableBottomBar(true);
    }
}

void PokerBetBar::otherTurnBegins() {
    auto& t = table_;
    if (t.checkBoxesEnabled && !t.interfaceChangeMode && !t.myUserFolded) {
        // Must run before enableBottomBar(false), which reads checkBoxesEnabled to choose between
        // hiding the buttons and greying them. If the user holds no live cards, this call clears
        // the flag and the buttons are greyed.
        enableCheckboxes(true);
        updateCheckboxes();
    }
    enableBottomBar(false);
}

// ---------------------------------------------------------------- the change of cards

void PokerBetBar::setPlayerInterfaceChange(bool changeMode, bool justUpdatePot) {
    auto& t = table_;
    if (!t.forThisGame("setPlayerInterfaceChange", false)) return;
    std::vector<pf::AnimationPtr> group;
    // The pot is updated and the round bets cleared only when the mode really changes or the
    // caller asks for it; repeating the same mode just queues the step below.
    if (changeMode != t.lastChangeMode || justUpdatePot) {
        t.updatePot(true);
        for (const auto& seat : t.tempDirections) t.setRoundBet(seat, 0);
        for (const auto& seat : PokerClips::seats()) group.push_back(t.fadeLabel(seat));
    }
    // Recorded at once, while interfaceChangeMode waits for the queued step. A second call made
    // before that step runs is thus compared with the latest request.
    t.lastChangeMode = changeMode;
    group.push_back(t.step(0.1, 0, {}, [this, changeMode, justUpdatePot] {
        table_.interfaceChangeMode = changeMode;
        // Entering change mode leaves the cards' selectability alone; leaving it sets this from
        // justUpdatePot.
        if (!changeMode) setCardsSelectable(justUpdatePot);
    }));
    t.queueGroup(group);
}

void PokerBetBar::setCardsSelectable(bool on) {
    // The flag is kept beside the cards' own mouse setting because onCardPressed() tests it too.
    table_.cardsSelectable_ = on;
    for (const auto& card : table_.handOf("A")) card->setMouseEnabled(on);
}

void PokerBetBar::onCardPressed(pf::Event& e) {
    auto* card = dynamic_cast<Card*>(e.currentTarget());
    if (!card || !table_.cardsSelectable_) return;
    const auto hand = table_.handOf("A");
    // Reacts only to cards of the user's own hand, seat "A"; a press on another card is ignored.
    if (std::none_of(hand.begin(), hand.end(), [&](const CardPtr& c) { return c.get() == card; })) return;
    card->onSelected();
    if (auto high = card->pokerHigh()) {
        high->gotoAndStop("win");
        // Read after onSelected(), so the highlight follows the card's new state.
        high->setVisible(card->selected());
    }
    table_.playCardSoundCommunity();
    if (auto change = control("button_change"))
        if (auto v = change->getChild<pf::TextField>("value1"))
            v->setText(std::to_string(getSelectedCards().size()));
}

// The codes come in the order of the hand, not in the order of selection.
std::vector<std::string> PokerBetBar::getSelectedCards() const {
    std::vector<std::string> codes;
    for (const auto& c : table_.handOf("A"))
        if (c->selected()) codes.push_back(c->value());
    return codes;
}

// The first card stands for the whole hand: it must be visible and must not carry a visible
// highlight on the "hidden" frame. An empty hand gives false, and a card without a highlight clip
// counts as enabled.
bool PokerBetBar::amIEnabled() const {
    const auto hand = table_.handOf("A");
    if (hand.empty()) return false;
    const auto& first = hand.front();
    return first->visible() && !(first->pokerHigh() && first->pokerHigh()->visible() &&
                                 first->pokerHigh()->currentFrameLabel() == "hidden");
}

}  // namespace zt
