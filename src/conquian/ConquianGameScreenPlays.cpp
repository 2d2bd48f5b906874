#include <algorithm>

#include "conquian/ConquianClips.h"
#include "conquian/ConquianGameScreen.h"
#include "conquian/system/ConquianSystem.h"
#include "game/DIVUUser.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSeats.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "platform/value/List.h"
#include "sound/GameSoundsFiles.h"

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
    if (set == "cambiar") setCardsSelectable();
    tutorial->onButtonSet(set);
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
    // The lesson silences the buttons its step does not want pressed.
    if (!tutorial->buttonAnswers(button)) return;
    if (button == "cambiar") {
        if (selectedCards.size() != 1) {
            errorMessage(selectedCards.empty() ? "conquianNeedCambiar" : "nocardselected");
            return;
        }
        hideActionButtons();
        playMobile("CAMBIAR_PLAY", pf::Value(selectedCards.front()), pf::Value(pf::List::make()));
        selectedCards.clear();
        tutorial->onCambiar();
    } else if (button == "pasar") {
        for (const auto& c : discardList) c->setHighlight(false);
        // A card taken with quiero goes back on the pile.
        if (alreadyQuiero && !takenCard.empty()) moveCardFromHandToTrash(myPlayerPos, takenCard, false);
        takenCard.clear();
        alreadyQuiero = false;
        needBuyingOnClickBoard = false;
        playMobile("PASAR_PLAY", pf::Value::null(), pf::Value::null());
        hideActionButtons();
        desselectAllSouthHand();
        tutorial->onPasar();
    } else if (button == "quiero") {
        alreadyQuiero = true;
        needBuyingOnClickBoard = false;
        playMobile("QUIERO_PLAY", pf::Value::null(), pf::Value::null());
        tutorial->onQuiero();
    } else if (button == "agrupar") {
        if (selectedCards.empty()) {
            errorMessage("conquianNoCardToAgrupar");
            return;
        }
        tutorial->onAgrupar(true);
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
        if (!card.isNullish() && !discardList.empty() && card.toText() == discardList.back()->value())
            tutorial->onForzarOffered();
    } else if (button == "pagar") {
        if (selectedCards.size() != 1) {
            errorMessage("conquianNoCardToPagar");
            return;
        }
        alreadyQuiero = false;
        hideActionButtons();
        playMobile("PAGAR_PLAY", pf::Value(selectedCards.front()), pf::Value::null());
        selectedCards.clear();
        tutorial->onPagarSent();
    } else if (button == "cortar") {
        canGoOut = false;
        hideActionButtons();
        playMobile("CORTAR_PLAY", pf::Value::null(), pf::Value::null());
        tutorial->onCortar();
    }
}

// ---------------------------------------------------------------------- taps

void ConquianGameScreen::onSelectCard(const CardPtr& card) {
    if (std::find(southHandList.begin(), southHandList.end(), card) == southHandList.end()) return;
    const std::string code = card->value();
    if (auto it = std::find(selectedCards.begin(), selectedCards.end(), code); it != selectedCards.end()) {
        card->setSelected(false);
        selectedCards.erase(it);
        relayout();
        return;
    }
    tutorial->onCardSelected();
    // A selection holds cards of one suit or one value: a card unlike one of them starts anew.
    const bool unlike = std::any_of(selectedCards.begin(), selectedCards.end(), [&](const std::string& s) {
        return s.substr(0, 1) != code.substr(0, 1) && s.substr(1, 2) != code.substr(1, 2);
    });
    if (unlike) desselectAllSouthHand();
    selectedCards.push_back(code);
    card->setSelected(true);
    TableSound::play(GameSoundsFiles::PLAY_CARD_SFX);
    relayout();
}

void ConquianGameScreen::desselectAllSouthHand() {
    for (const auto& c : southHandList) c->setSelected(false);
    selectedCards.clear();
    relayout();
}

void ConquianGameScreen::onDeckClicked() {
    if (!needBuying || currentPlayerPosition != myPlayerPos) return;
    enableDeckClick(false);
    sendActionToServer("deckBuying");
    tutorial->onDeckTapped();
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
    if (currentPlayerPosition != myPlayerPos || needCambiar || !tutorial->boardAnswers()) return;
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
    if (action == "pasar") TableSound::play(GameSoundsFiles::CONQUIAN_PASAR_SFX);
    if (action == "forzar") TableSound::play(GameSoundsFiles::CONQUIAN_FORZAR_SFX);
    if (action == "quiero") TableSound::play(GameSoundsFiles::CONQUIAN_QUIERO_SFX);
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

void ConquianGameScreen::cortarPlay(const std::string& winner, bool deckRanOut) {
    hideActionButtons();
    enableDeckClick(false);
    // After the winning melds the engine drew first.
    animTimeline->append(pf::Tween::delayedCall(
        END_ANIMATION_DELAY_S, [this, winner, deckRanOut] { playEndAnimation(winner, deckRanOut); },
        {.owner = owner()}));
}

void ConquianGameScreen::playEndAnimation(const std::string& winner, bool deckRanOut) {
    winnerPlayerPosition = winner;
    const bool won = winner == myPlayerPos;
    const bool land = isLandscape();
    if (cortarAnim && cortarAnim->parent()) cortarAnim->parent()->removeChild(cortarAnim.get());
    cortarAnim =
        pf::ClipLibrary::createAs<pf::MovieClip>(deckRanOut ? "ConquianEmptyDeck" : "ConquianCortar");
    pf::MovieClipPtr anim = cortarAnim ? cortarAnim->getChild<pf::MovieClip>("anim") : nullptr;
    if (!anim || !animationLayer) {
        showEndMessage();
        return;
    }
    if (deckRanOut) {
        cortarAnim->gotoAndStop(land ? "land" : "port");
        if (auto bg = anim->getChild<pf::MovieClip>("bg")) bg->gotoAndStop(won ? "win" : "lose");
    } else {
        cortarAnim->gotoAndStop(won ? (land ? "winLand" : "win") : (land ? "loseLand" : "lose"));
        TableSound::play(won ? GameSoundsFiles::CONQUIAN_CORTAR_SFX
                             : GameSoundsFiles::CONQUIAN_CORTAR_LOSER_SFX);
    }
    animationLayer->addChild(cortarAnim);
    AnimationPlayer::play(anim, {.loops = 1, .callbackOnEnd = [this] { showEndMessage(); }});
}

void ConquianGameScreen::showEndMessage() {
    // The winner by the name the table shows for the seat; the user's only when signed in.
    std::string name;
    if (scoreboard) {
        if (winnerPlayerPosition == "SOUTH" && DIVUUser::isLogged()) name = scoreboard->southPlayer;
        if (winnerPlayerPosition == "EAST") name = scoreboard->eastPlayer;
        if (winnerPlayerPosition == "NORTH") name = scoreboard->westPlayer;
    }
    if (!name.empty())
        errorMessage(getString("conquianWinGame", {name}));
    else
        errorMessage(winnerPlayerPosition == "SOUTH" ? getString("conquianNotLoggedWin")
                                                     : getString("conquianTieGame"));
    owner().delayedCall(END_MESSAGE_S, [this] {
        if (cortarAnim && cortarAnim->parent()) cortarAnim->parent()->removeChild(cortarAnim.get());
        cortarAnim.reset();
        endTheGame();
    });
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
    tutorial->onGameEnded();
    GameScreen::onGameEnded();
    clearLists();
    for (const char* name : {"count_back", "sort_button", "divisor1", "divisor2"})
        if (auto o = marker(name)) o->setVisible(false);
    playersPoints.reset();
    sendActionToServer("onEndGame");
}

}  // namespace zt
