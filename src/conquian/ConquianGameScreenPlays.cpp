#include <algorithm>

#include "conquian/ConquianClips.h"
#include "conquian/ConquianGameScreen.h"
#include "conquian/system/ConquianSystem.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSeats.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "platform/value/List.h"

namespace zt {

namespace {

/// The text key of a button's and a balloon's label: "conquianPasarLabel" for "pasar".
std::string labelKey(const std::string& action) {
    std::string name = action;
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return "conquian" + name + "Label";
}

pf::Value codesOf(const std::vector<std::string>& codes) {
    auto list = pf::List::make();
    for (const auto& c : codes) list->push_back(pf::Value(c));
    return pf::Value(list);
}

}  // namespace

// ---------------------------------------------------------------------- button sets

void ConquianGameScreen::showActionButtons(const std::string& set) {
    const auto& sets = ConquianClips::buttonSets();
    if (std::find(sets.begin(), sets.end(), set) == sets.end()) return;
    hideActionButtons();
    actionSet = set;
    actionButtonMC = ConquianClips::actionButtons();
    actionButtonMC->gotoAndStop(set);
    const auto shown = ConquianClips::buttonsOf(set);
    const bool land = isLandscape();
    const double x = shown.size() == 1   ? (land ? 468 : 265)
                     : shown.size() == 2 ? (land ? 427 : 200)
                                         : (land ? 354 : 120);
    double bx = 0;
    for (const auto& name : shown) {
        auto button = actionButtonMC->getChild<pf::MovieClip>(name + "Button");
        if (!button) continue;
        button->setVisible(true);
        button->setX(bx);
        bx += 150;
        if (auto caption = button->getChild<pf::TextField>("caption")) {
            caption->setText(getString(labelKey(name)));
            caption->setX((130 - caption->width()) / 2);
        }
        button->addEventListener(
            pf::MouseEvent::CLICK, [this, name](pf::Event&) { onActionButton(name); }, owner());
    }
    actionButtonMC->setX(x);
    if (auto ref = marker("action_button_ref")) actionButtonMC->setY(ref->y());
    if (set.find("quiero") != std::string::npos) alreadyQuiero = false;
}

void ConquianGameScreen::addActionButtons() {
    if (actionButtonMC && gameScreen) gameScreen->addChild(actionButtonMC);
}

void ConquianGameScreen::hideActionButtons() {
    if (actionButtonMC && actionButtonMC->parent())
        actionButtonMC->parent()->removeChild(actionButtonMC.get());
}

void ConquianGameScreen::onActionButton(const std::string& button) {
    if (!actionButtonMC || !actionButtonMC->parent()) return;
    // The exchange is everybody's at once; every other button is the user's move's.
    if (button == "cambiar" ? !needCambiar : currentPlayerPosition != myPlayerPos) return;
    if (button == "cambiar") {
        if (selectedCards.size() != 1) {
            errorMessage(selectedCards.empty() ? "conquianNeedCambiar" : "nocardselected");
            return;
        }
        hideActionButtons();
        playMobile("CAMBIAR_PLAY", pf::Value(selectedCards.front()), pf::Value(pf::List::make()));
        selectedCards.clear();
    } else if (button == "pasar") {
        for (const auto& c : discardList) c->setHighlight(false);
        // A card taken with quiero goes back on the pile.
        if (alreadyQuiero && !takenCard.empty()) moveCardFromHandToTrash(myPlayerPos, takenCard, false);
        takenCard.clear();
        alreadyQuiero = false;
        needBuyingOnClickBoard = false;
        playMobile("PASAR_PLAY", pf::Value::null(), pf::Value::null());
        hideActionButtons();
        selectedCards.clear();
        relayout();
    } else if (button == "quiero") {
        alreadyQuiero = true;
        needBuyingOnClickBoard = false;
        playMobile("QUIERO_PLAY", pf::Value::null(), pf::Value::null());
    } else if (button == "agrupar") {
        if (selectedCards.empty()) {
            errorMessage("conquianNoCardToAgrupar");
            return;
        }
        playMobile("AGRUPAR_PLAY", pf::Value::null(), codesOf(selectedCards));
    } else if (button == "forzar") {
        pf::Value card = pf::Value::null();
        if (selectedCards.size() == 1 && currentPlayerForzar.empty())
            card = pf::Value(selectedCards.front());
        else if (!alreadyQuiero && !discardList.empty())
            card = pf::Value(discardList.back()->value());
        else if (!alreadyQuiero)
            return;  // nothing on the pile to force
        playMobile("FORZAR_PLAY", card, pf::Value::null());
    } else if (button == "pagar") {
        if (selectedCards.size() != 1) {
            errorMessage("conquianNoCardToPagar");
            return;
        }
        alreadyQuiero = false;
        hideActionButtons();
        playMobile("PAGAR_PLAY", pf::Value(selectedCards.front()), pf::Value::null());
        selectedCards.clear();
    } else if (button == "cortar") {
        canGoOut = false;
        hideActionButtons();
        playMobile("CORTAR_PLAY", pf::Value::null(), pf::Value::null());
    }
}

// ---------------------------------------------------------------------- taps

void ConquianGameScreen::onSouthCardClicked(const CardPtr& card) {
    if (std::find(southHandList.begin(), southHandList.end(), card) == southHandList.end()) return;
    const std::string code = card->value();
    auto it = std::find(selectedCards.begin(), selectedCards.end(), code);
    if (it == selectedCards.end())
        selectedCards.push_back(code);
    else
        selectedCards.erase(it);
    relayout();
}

void ConquianGameScreen::onDeckClicked() {
    if (!needBuying || currentPlayerPosition != myPlayerPos) return;
    enableDeckClick(false);
    sendActionToServer("deckBuying");
}

void ConquianGameScreen::onTrashClicked() {
    if (currentPlayerPosition != myPlayerPos || needCambiar) return;
    // A pay is due while the set on screen has its pagar button.
    if (actionSet.find("pagar") != std::string::npos && actionButtonMC && actionButtonMC->parent()) {
        if (selectedCards.size() == 1) onActionButton("pagar");
        return;
    }
    if (alreadyQuiero) {
        errorMessage("needJustifyBuy");
        return;
    }
    if (canGoOut) {
        onActionButton("cortar");
        return;
    }
    if (needBuyingOnClickBoard) onActionButton("quiero");
}

void ConquianGameScreen::onClickedBoard() {
    if (currentPlayerPosition != myPlayerPos || needCambiar) return;
    if (actionSet == "cortar" && actionButtonMC && actionButtonMC->parent()) {
        onActionButton("cortar");
    } else if (needBuying) {
        onDeckClicked();
    } else if (needBuyingOnClickBoard && selectedCards.empty()) {
        onTrashClicked();
    } else if (!selectedCards.empty() && actionButtonMC && actionButtonMC->parent()) {
        onActionButton("agrupar");
    }
}

// ---------------------------------------------------------------------- balloons and messages

void ConquianGameScreen::showActionBalloon(const std::string& action, const std::string& seat) {
    auto balloon = getObjAs<pf::MovieClip>("action_ballon_" + TableText::lowerKey(seat));
    if (!balloon) return;
    if (auto text = balloon->getChild<pf::TextField>("txt")) text->setText(getString(labelKey(action)));
    balloon->setVisible(true);
    if (gameScreen) gameScreen->addChild(balloon);
}

void ConquianGameScreen::hideActionBalloon() {
    for (const char* seat : {"south", "east", "north"})
        if (auto b = marker(std::string("action_ballon_") + seat)) b->setVisible(false);
}

void ConquianGameScreen::invalidPlay() {
    errorMessage("conquianWrongMeldToAgrupar");
}

void ConquianGameScreen::showMessage(const std::string& key) {
    errorMessage(key);
}

// ---------------------------------------------------------------------- the end

void ConquianGameScreen::setPlayerPoints(const pf::MapPtr& points) {
    playersPoints = points;
}

void ConquianGameScreen::cortarPlay(const std::string& winner, bool) {
    winnerPlayerPosition = winner;
    hideActionButtons();
    enableDeckClick(false);
    // The winner by the name the table shows for the seat.
    std::string name = getNick(winner);
    if (scoreboard)
        name = winner == "SOUTH"  ? scoreboard->southPlayer
               : winner == "EAST" ? scoreboard->eastPlayer
                                  : scoreboard->westPlayer;
    errorMessage(winner.empty() ? getString("conquianTieGame") : getString("conquianWinGame", {name}));
    animTimeline->append(pf::Tween::delayedCall(END_MESSAGE_S, [this] { endTheGame(); }, {.owner = owner()}));
}

void ConquianGameScreen::endTheGame() {
    auto names = pf::Map::make();
    const auto& finalNames = seats().finalScreenNames;
    for (const char* seat : {"SOUTH", "EAST", "NORTH"})
        names->put(seat, finalNames && finalNames->hasValue(seat) ? finalNames->get(seat) : pf::Value(""));
    // A game restored after its end has no points: every seat shows 0.
    auto points = playersPoints ? playersPoints : pf::Map::make();
    const std::string winner = winnerPlayerPosition.empty() ? std::string() : getNick(winnerPlayerPosition);
    auto info = pf::Map::make({{"PLAYERS_NAMES", pf::Value(names)},
                               {"PLAYERS_POINTS", pf::Value(points)},
                               {"WINNER", pf::Value(winner)}});
    hideActionBalloon();
    gameBegan = false;
    openFinalScreen(info);
    GameScreen::endGame(info);
}

void ConquianGameScreen::onGameEnded() {
    GameScreen::onGameEnded();
    clearLists();
    for (const char* name : {"count_back", "sort_button"})
        if (auto o = marker(name)) o->setVisible(false);
    playersPoints.reset();
    sendActionToServer("onEndGame");
}

}  // namespace zt
