/*
 * Switches the table between its two-seat and four-seat layouts and runs the two dialogs that
 * settle a match beforehand: the training set-up, which picks players and length, and the length
 * dialog. Taps in the set-up are recorded in playersSelection and modeSelection; gameStart later
 * turns them into a seat layout and pointsLimit. The length dialog ends in gameModeSelected,
 * reached by a tap or by its countdown, which passes the length on through propagateMethod. Each
 * dialog is held in a member while it is open, and the fade callbacks compare against that member
 * before they act.
 */
#include <algorithm>

#include "graphics/component/ConfigsDialog.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Ease.h"
#include "scopa/ScopaGameMatchScreen.h"
#include "scopa/ScopaGameScreen.h"

namespace zt {

namespace {

/// The training set-up's options: the players (11 one against one, 22 two pairs) and the lengths.
const std::vector<std::pair<std::string, int>>& playerOptions() {
    // Each name is the child that takes the tap, and the same name with "Icon" added finds the
    // symbol that gamePlayersSlide tints and moves the slider to.
    static const std::vector<std::pair<std::string, int>> o = {{"mano", 11}, {"duplas", 22}};
    return o;
}

const std::vector<std::pair<std::string, int>>& lengthOptions() {
    // The number is the length and also builds the label's name, so 11 ties the child hitbox11 to
    // the text button11Txt.
    static const std::vector<std::pair<std::string, int>> o = {
        {"hitbox1", 1}, {"hitbox11", 11}, {"hitbox16", 16}};
    return o;
}

void setOptionTouchable(const pf::DisplayObjectPtr& option, bool touchable) {
    // The two casts are independent: an option that is a container has its children switched as
    // well, since a child inside it could otherwise still take the touch.
    if (auto io = std::dynamic_pointer_cast<pf::InteractiveObject>(option)) io->setMouseEnabled(touchable);
    if (auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(option))
        c->setMouseChildren(touchable);
}

void tintText(pf::DisplayObjectContainer* parent, const std::string& name, uint32_t colour) {
    if (!parent) return;
    if (auto t = parent->getChild<pf::TextField>(name)) t->setTextColor(colour);
}

}  // namespace

// ---------------------------------------------------------------------- the two layouts

void ScopaGameScreen::initMano() {
    // The loops over directions, such as those in findCardAllHands and beginDistribution, follow
    // this list, so the west and east seats drop out of them from here on.
    manoChoice = true;
    directions = {"NORTH", "SOUTH"};
    score.setFourSeats(false);
    if (matchScreen) matchScreen->changeToMano();
    for (const char* seat : {"west", "east"}) {
        const std::string s = seat;
        for (const std::string& name :
             {"avatar_show_" + s, "avatar_hide_" + s, "avatar_hide_" + s + "2", "avatar_mini_" + s,
              "hand_" + s, "capture_" + s, "current_player_" + s, "capture_" + s + "_quantity",
              "capture_" + s + "_frame", "capture_" + s + "_scopone", "capture_" + s + "_frame_scopone",
              "capture_" + s + "_quantity_scopone"})
            hide(name);
    }
    translateScores();
}

void ScopaGameScreen::unManoScreen() {
    manoChoice = false;
    directions = {"NORTH", "SOUTH", "WEST", "EAST"};
    score.setFourSeats(true);
    if (matchScreen) matchScreen->unchangeFromMano();
    for (const auto& seat : directions) {
        // The assignment also creates the entry of a seat that had none. getHandList gives a
        // lasting list only for seats found in handCards, so west and east need this before cards
        // are dealt to them.
        handCards[seat] = {};
        pileCards[seat] = {};
    }
    for (const char* seat : {"west", "east"}) {
        const std::string s = seat;
        for (const std::string& name :
             {"avatar_show_" + s, "avatar_hide_" + s, "avatar_hide_" + s + "2", "avatar_mini_" + s,
              "current_player_" + s, "capture_" + s, "capture_" + s + "_quantity"})
            hide(name);
        if (auto frame = part("capture_" + s + "_frame")) frame->setVisible(true);
    }
    translateScores();
}

// ---------------------------------------------------------------------- the training set-up

void ScopaGameScreen::createManoChoiceScreen() {
    // Drops a set-up still open from before, so that gameManoChoice is the one dialog the handlers
    // below work on.
    closeGamePlayersSelect();
    auto dialog = ConfigsDialog::make(true, gameType);
    gameManoChoice = dialog;
    dialog->setAlpha(0);
    if (auto back = getObjAs<pf::MovieClip>("back", dialog.get()))
        back->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event& e) { onCloseConfigDialog(&e); }, owner());
    auto options = getObjAs<pf::MovieClip>("options", dialog.get());
    // These defaults must stand before the loops below, which compare each option with them, and
    // before the quick start, which plays them as they are: one against one, length 1.
    playersSelection = 11;
    modeSelection = 1;
    if (options) {
        // One match and one against one stand chosen and take no touches; the chosen option of a row
        // changes with each tap, so every option answers once it is not the chosen one.
        for (const auto& [name, value] : playerOptions())
            if (auto b = options->getChildByName(name)) {
                b->addEventListener(
                    pf::MouseEvent::CLICK, [this, v = value](pf::Event&) { gamePlayersSlide(v); }, owner());
                setOptionTouchable(b, value != playersSelection);
            }
        for (const auto& [name, value] : lengthOptions())
            if (auto b = options->getChildByName(name)) {
                b->addEventListener(
                    pf::MouseEvent::CLICK, [this, v = value](pf::Event&) { gameModeSlide(v); }, owner());
                setOptionTouchable(b, value != modeSelection);
            }
        tintText(options.get(), "manoIcon", azul);
        tintText(options.get(), "button1Txt", azul);
    }
    if (auto start = getObjAs<pf::MovieClip>("gameStart", dialog.get()))
        start->addEventListener(
            pf::MouseEvent::CLICK,
            [this](pf::Event& e) {
                e.stopPropagation();
                gameStart();
            },
            owner());
    // The dialog is complete but not yet on guiLayer here. gameStart still fades it and its
    // callback clears gameManoChoice, which works because closeGamePlayersSelect checks for a
    // parent first.
    if (quickStartDue()) {
        // The tutorial match is one against one over a single hand: no set-up to show.
        gameStart();
        return;
    }
    guiLayer->addChild(dialog);
    animTimeline->append(pf::Tween::to(*dialog, 0.5, {{"alpha", 1}}, {.owner = owner()}));
}

void ScopaGameScreen::onCloseConfigDialog(pf::Event* e) {
    if (e) e->stopPropagation();
    goBack();
}

void ScopaGameScreen::gamePlayersSlide(int value) {
    // A repeated choice or a late tap without a dialog changes nothing. If the options clip is
    // missing, the earlier selection also stays in force.
    if (!gameManoChoice || value == playersSelection) return;
    auto options = getObjAs<pf::MovieClip>("options", gameManoChoice.get());
    if (!options) return;
    for (const auto& [name, v] : playerOptions()) {
        tintText(options.get(), name + "Icon", v == value ? azul : branco);
        if (auto b = options->getChildByName(name)) setOptionTouchable(b, v != value);
    }
    const std::string chosen = value == 11 ? "mano" : "duplas";
    // Centres the slider under the icon. With an icon at x 100 and 40 wide and a slider 60 wide,
    // the target is 100 + 20 - 30 = 90. A missing icon or slider costs only the movement; the
    // choice is still stored.
    if (auto icon = options->getChildByName(chosen + "Icon"))
        if (auto slide = options->getChildByName("slidePlayers"))
            pf::Tween::to(*slide, 0.15, {{"x", icon->x() + icon->width() / 2 - slide->width() / 2}},
                          {.ease = pf::Ease::cubicOut, .owner = owner()});
    playersSelection = value;
}

void ScopaGameScreen::gameModeSlide(int value) {
    if (!gameManoChoice || value == modeSelection) return;
    auto options = getObjAs<pf::MovieClip>("options", gameManoChoice.get());
    if (!options) return;
    // Works as gamePlayersSlide does, except that the tinted label is found by its number and not
    // by the option's name.
    for (const auto& [name, v] : lengthOptions()) {
        tintText(options.get(), "button" + std::to_string(v) + "Txt", v == value ? azul : branco);
        if (auto b = options->getChildByName(name)) setOptionTouchable(b, v != value);
    }
    if (auto text = options->getChildByName("button" + std::to_string(value) + "Txt"))
        if (auto slide = options->getChildByName("slideMode"))
            pf::Tween::to(*slide, 0.15, {{"x", text->x() + text->width() / 2 - slide->width() / 2}},
                          {.ease = pf::Ease::cubicOut, .owner = owner()});
    modeSelection = value;
}

void ScopaGameScreen::gameStart() {
    // An open set-up overrides started_, so the match can be set up anew after an earlier start;
    // without a dialog a second call ends here.
    if (started_ && !gameManoChoice) return;
    // The start answers once: a second tap during the fade-out starts nothing.
    if (gameManoChoice && !gameManoChoice->mouseEnabled()) return;
    if (gameManoChoice) gameManoChoice->setMouseEnabled(false);
    started_ = true;
    // Must be read before manoChoice is overwritten, as it records a change from two seats to
    // four. Going from 11 to 22 sets the flag and runs unManoScreen once; starting with 22 again
    // finds manoChoice false and leaves the four-seat table alone.
    if (manoChoice && playersSelection != 11) unManoStuff = true;
    manoChoice = playersSelection == 11;
    if (manoChoice) {
        initMano();
    } else if (unManoStuff) {
        unManoScreen();
        unManoStuff = false;
    }
    translateScores();
    initAutobot(false);
    pointsLimit = modeSelection;
    if (gameManoChoice) {
        // The weak pointer keeps the callback from holding the dialog alive. If a new set-up has
        // replaced this one during the fade, the comparison fails and the new one stays open.
        std::weak_ptr<pf::MovieClip> weak = gameManoChoice;
        pf::Tween::to(*gameManoChoice, 0.5, {{"alpha", 0}},
                      {.onComplete =
                           [this, weak] {
                               if (weak.lock() == gameManoChoice) closeGamePlayersSelect();
                           },
                       .owner = owner()});
    }
}

void ScopaGameScreen::closeGamePlayersSelect() {
    if (gameManoChoice && gameManoChoice->parent())
        gameManoChoice->parent()->removeChild(gameManoChoice.get());
    // Runs even when the dialog was never added to a parent, and calling it with nothing open is
    // harmless.
    gameManoChoice.reset();
}

void ScopaGameScreen::propagateMatchChoice() {
    propagateMethod("onMatchesChoice", pf::List::make({pf::Value(pointsLimit)}));
}

void ScopaGameScreen::showModeSelected(int mode) {
    // Values below 1 are no length and leave pointsLimit as it was. A length of 1 is stored too,
    // but without a message.
    if (mode < 1) return;
    pointsLimit = mode;
    if (mode != 1) showMessage(getString("thisGameDuration", {std::to_string(mode)}));
}

void ScopaGameScreen::adjustLandscape() {
    // xSpacer is the distance between table cards in calculateCommunityXY. The hand offset is only
    // a starting value: rearrangeHand replaces it for hands of one to eight cards.
    xSpacer = 90;
    xPlayerHandOffset = 90;
}

// ---------------------------------------------------------------------- the length dialog

void ScopaGameScreen::createGameDurationScreen() {
    closeGameModeSelect();
    auto dialog = ConfigsDialog::make(false, gameType);
    gameDurationSelect = dialog;
    dialog->setAlpha(0);
    dialog->listenChoices([this](const std::string&, int value) { gameModeSelected(value); }, owner());
    gameScreen->addChild(dialog);
    // Training tables give the user all the time they want.
    const bool countdown = !isTreino();
    animTimeline->append(pf::Tween::to(*dialog, 0.5, {{"alpha", 1}},
                                       {.onComplete =
                                            [this, countdown, weak = std::weak_ptr<ConfigsDialog>(dialog)] {
                                                // The countdown begins only once the dialog has
                                                // faded in, and only if it is still the current one.
                                                // When it runs out it reports -1, which
                                                // gameModeSelected turns into the default length.
                                                auto d = weak.lock();
                                                if (countdown && d && d == gameDurationSelect)
                                                    durationTimer.start(d, owner(),
                                                                        [this] { gameModeSelected(-1); });
                                            },
                                        .owner = owner()}));
}

void ScopaGameScreen::gameModeSelected(int value) {
    auto dialog = std::dynamic_pointer_cast<ConfigsDialog>(gameDurationSelect);
    if (!dialog) return;
    // Choices and countdown are both stopped before the fade, so that the one does not answer
    // after the other while the dialog is still visible.
    dialog->stopChoices();
    durationTimer.stop();
    // Zero or less means nobody chose: SCOPA then gets 1 and every other game type 16. A chosen 11
    // is kept as 11.
    const int length = value > 0 ? value : (gameType == "SCOPA" ? 1 : 16);
    pointsLimit = length;
    std::weak_ptr<pf::MovieClip> weak = gameDurationSelect;
    pf::Tween::to(*gameDurationSelect, 0.5, {{"alpha", 0}},
                  {.onComplete =
                       [this, weak] {
                           if (weak.lock() == gameDurationSelect) closeGameModeSelect();
                       },
                   .owner = owner()});
    propagateMethod("onMatchesChoice", pf::List::make({pf::Value(length)}));
    if (isTreino()) showMessage(getString("thisGameDuration", {std::to_string(length)}));
}

void ScopaGameScreen::closeGameModeSelect() {
    // The countdown goes first, so it cannot report a choice for a dialog that is being taken
    // away.
    durationTimer.stop();
    if (gameDurationSelect && gameDurationSelect->parent())
        gameDurationSelect->parent()->removeChild(gameDurationSelect.get());
    gameDurationSelect.reset();
}

}  // namespace zt
