#include <algorithm>

#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Ease.h"
#include "scopa/ScopaClips.h"
#include "scopa/ScopaGameMatchScreen.h"
#include "scopa/ScopaGameScreen.h"

namespace zt {

namespace {

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t BLUE = 0x35B3DA;

/// The training set-up's options: the players (11 one against one, 22 two pairs) and the lengths.
const std::vector<std::pair<std::string, int>>& playerOptions() {
    static const std::vector<std::pair<std::string, int>> o = {{"mano", 11}, {"duplas", 22}};
    return o;
}

const std::vector<std::pair<std::string, int>>& lengthOptions() {
    static const std::vector<std::pair<std::string, int>> o = {
        {"hitbox1", 1}, {"hitbox11", 11}, {"hitbox16", 16}};
    return o;
}

/// The length buttons' values and captions, per game: the values are the lengths they show.
std::vector<std::pair<std::string, int>> durationButtons(const std::string& gameType) {
    if (gameType == "SCOPONE") return {{"button11", 11}, {"button16", 16}, {"button21", 21}};
    return {{"button11", 1}, {"button16", 11}, {"button21", 16}};
}

void tintText(pf::DisplayObjectContainer* parent, const std::string& name, uint32_t colour) {
    if (!parent) return;
    if (auto t = parent->getChild<pf::TextField>(name)) t->setTextColor(colour);
}

}  // namespace

// ---------------------------------------------------------------------- the two layouts

void ScopaGameScreen::initMano() {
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
    closeGamePlayersSelect();
    gameManoChoice = ScopaClips::modeDialog(landscape());
    auto dialog = gameManoChoice;
    dialog->setAlpha(0);
    setText("title", TableText::upperKey(getString("gameMode")), dialog.get());
    if (auto start = getObjAs<pf::MovieClip>("gameStart", dialog.get()))
        setText("buttonText", TableText::upperKey(getString("initMatch")), start.get());
    auto back = getObjAs<pf::MovieClip>("back", dialog.get());
    if (back) {
        setText("label", getString("back"), back.get());
        back->addEventListener(
            pf::MouseEvent::CLICK,
            [this](pf::Event& e) {
                e.stopPropagation();
                goBack();
            },
            owner());
    }
    auto options = getObjAs<pf::MovieClip>("options", dialog.get());
    if (options) setText("button1Txt", "1 " + TableText::lowerKey(getString("match")), options.get());
    playersSelection = 11;
    modeSelection = 1;
    if (options) {
        for (const auto& [name, value] : playerOptions())
            if (auto b = options->getChildByName(name)) {
                b->addEventListener(
                    pf::MouseEvent::CLICK, [this, v = value](pf::Event&) { gamePlayersSlide(v); }, owner());
            }
        for (const auto& [name, value] : lengthOptions())
            if (auto b = options->getChildByName(name)) {
                b->addEventListener(
                    pf::MouseEvent::CLICK, [this, v = value](pf::Event&) { gameModeSlide(v); }, owner());
            }
        tintText(options.get(), "manoIcon", BLUE);
        tintText(options.get(), "button1Txt", BLUE);
    }
    if (auto start = getObjAs<pf::MovieClip>("gameStart", dialog.get()))
        start->addEventListener(
            pf::MouseEvent::CLICK,
            [this](pf::Event& e) {
                e.stopPropagation();
                gameStart();
            },
            owner());
    if (tutorialDue()) {
        // The tutorial match is one against one over a single hand: no set-up to show.
        gameStart();
        return;
    }
    guiLayer->addChild(dialog);
    animTimeline->append(pf::Tween::to(*dialog, 0.5, {{"alpha", 1}}, {.owner = owner()}));
}

void ScopaGameScreen::gamePlayersSlide(int value) {
    if (!gameManoChoice || value == playersSelection) return;
    auto options = getObjAs<pf::MovieClip>("options", gameManoChoice.get());
    if (!options) return;
    for (const auto& [name, v] : playerOptions())
        tintText(options.get(), name + "Icon", v == value ? BLUE : WHITE);
    const std::string chosen = value == 11 ? "mano" : "duplas";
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
    for (const auto& [name, v] : lengthOptions())
        tintText(options.get(), "button" + std::to_string(v) + "Txt", v == value ? BLUE : WHITE);
    if (auto text = options->getChildByName("button" + std::to_string(value) + "Txt"))
        if (auto slide = options->getChildByName("slideMode"))
            pf::Tween::to(*slide, 0.15, {{"x", text->x() + text->width() / 2 - slide->width() / 2}},
                          {.ease = pf::Ease::cubicOut, .owner = owner()});
    modeSelection = value;
}

void ScopaGameScreen::gameStart() {
    if (started_ && !gameManoChoice) return;
    // The start answers once: a second tap during the fade-out starts nothing.
    if (gameManoChoice && !gameManoChoice->mouseEnabled()) return;
    if (gameManoChoice) gameManoChoice->setMouseEnabled(false);
    started_ = true;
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
    gameManoChoice.reset();
}

void ScopaGameScreen::propagateMatchChoice() {
    propagateMethod("onMatchesChoice", pf::List::make({pf::Value(pointsLimit)}));
}

void ScopaGameScreen::showModeSelected(int mode) {
    if (mode < 1) return;
    pointsLimit = mode;
    if (mode != 1) errorMessage(getString("thisGameDuration", {std::to_string(mode)}));
}

void ScopaGameScreen::adjustLandscape() {
    xSpacer = 90;
    xPlayerHandOffset = 90;
}

// ---------------------------------------------------------------------- the length dialog

void ScopaGameScreen::createGameDurationScreen() {
    closeGameModeSelect();
    gameDurationSelect = ScopaClips::durationDialog(landscape());
    auto dialog = gameDurationSelect;
    dialog->setAlpha(0);
    setText("title", getString("selectMatchPointsDuration"), dialog.get());
    const bool scopone = gameType == "SCOPONE";
    for (const auto& [name, value] : durationButtons(gameType)) {
        auto b = getObjAs<pf::MovieClip>(name, dialog.get());
        if (!b) continue;
        const std::string caption =
            value == 1 && !scopone ? "1 " + TableText::upperKey(getString("match"))
                                   : std::to_string(value) + " " + TableText::upperKey(getString("points"));
        setText("label", caption, b.get());
        b->addEventListener(
            pf::MouseEvent::CLICK,
            [this, v = value](pf::Event& e) {
                e.stopPropagation();
                gameModeSelected(v);
            },
            owner());
    }
    durationTimer = std::make_shared<pf::Timer>(1000, 10, owner());
    if (!isTreino()) {
        durationTimer->addEventListener(
            pf::TimerEvent::TIMER, [this](pf::Event&) { timerChange(); }, owner());
        durationTimer->addEventListener(
            pf::TimerEvent::TIMER_COMPLETE, [this](pf::Event&) { gameModeSelected(-1); }, owner());
    }
    gameScreen->addChild(dialog);
    animTimeline->append(pf::Tween::to(*dialog, 0.5, {{"alpha", 1}},
                                       {.onComplete =
                                            [this] {
                                                if (durationTimer) durationTimer->start();
                                            },
                                        .owner = owner()}));
}

void ScopaGameScreen::timerChange() {
    if (!gameDurationSelect || !durationTimer) return;
    setText("secondsLeft", getString("youHaveToSelect", {std::to_string(10 - durationTimer->currentCount())}),
            gameDurationSelect.get());
}

void ScopaGameScreen::gameModeSelected(int value) {
    if (!gameDurationSelect) return;
    for (const auto& [name, v] : durationButtons(gameType))
        if (auto b = getObjAs<pf::MovieClip>(name, gameDurationSelect.get()))
            b->removeEventListeners(pf::MouseEvent::CLICK);
    if (durationTimer) durationTimer->stop();
    durationTimer.reset();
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
    if (isTreino()) errorMessage(getString("thisGameDuration", {std::to_string(length)}));
}

void ScopaGameScreen::closeGameModeSelect() {
    if (durationTimer) durationTimer->stop();
    if (gameDurationSelect && gameDurationSelect->parent())
        gameDurationSelect->parent()->removeChild(gameDurationSelect.get());
    gameDurationSelect.reset();
}

}  // namespace zt
