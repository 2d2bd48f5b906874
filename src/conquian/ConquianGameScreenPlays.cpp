#include <algorithm>

#include "conquian/ConquianClips.h"
#include "conquian/ConquianGameScreen.h"
#include "conquian/system/ConquianSystem.h"
#include "game/DIVUUser.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/PlaceGlide.h"
#include "graphics/table/TableSeats.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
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

/// The moving part of a button of the set.
pf::MovieClipPtr motionOf(const pf::MovieClipPtr& button) {
    return button ? button->getChild<pf::MovieClip>("button") : nullptr;
}

/// The button a due pulse plays on, in the set on the table.
std::string pulsedButton(const std::string& set) {
    if (set == "agrupar_pagar" || set == "agrupar_forzar_pagar") return "pagar";
    if (set == "agrupar_pasar" || set == "agrupar_forzar_pasar" || set == "forzar_pasar" ||
        set == "quiero_pasar" || set == "quiero_forzar_pasar")
        return "pasar";
    return "";
}

/// The sets that schedule a pulse when they are prepared: those that wait for a pass or a pay, except
/// the quiero sets.
bool schedulesPulse(const std::string& set) {
    return !pulsedButton(set).empty() && set.find("quiero") == std::string::npos;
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
    mutedButtons_.clear();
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
        auto motion = motionOf(button);
        auto art = motion ? motion->getChild<pf::MovieClip>("art") : nullptr;
        if (auto caption = art ? art->getChild<pf::TextField>("caption") : nullptr) {
            caption->setText(getString(labelKey(name)));
            caption->setX((130 - caption->width()) / 2);
        }
        button->addEventListener(
            pf::MouseEvent::CLICK,
            [this, name](pf::Event&) { onActionButton(name); },
            owner());
        playButton(name, "start", "first");
    }
    actionButtonMC->setX(x);
    actionButtonMC->setY(actionButtonRefY());
    if (set.find("quiero") != std::string::npos) alreadyQuiero = false;
    if (set == "cambiar") {
        // Everybody passes a card at once: all three seats light.
        for (const auto& seat : directions)
            if (auto avatar = getSeatAvatar(seat))
                if (auto glow = avatar->getChildByName("glow")) glow->setVisible(true);
        setCardsSelectable();
    }
    // The lesson's pass steps wait without the pulse.
    const bool lessonWaits =
        tutorial->isTutorial && (set == "agrupar_pasar" || set == "agrupar_forzar_pasar");
    if (schedulesPulse(set) && !lessonWaits) scheduleWaitingPulse();
    tutorial->onButtonSet(set);
}

pf::MovieClipPtr ConquianGameScreen::actionButton(const std::string& name) const {
    if (!actionButtonMC) return nullptr;
    auto b = actionButtonMC->getChild<pf::MovieClip>(name + "Button");
    return b && b->visible() ? b : nullptr;
}

void ConquianGameScreen::playButton(const std::string& name, const std::string& from, const std::string& to,
                                    std::function<void()> then) {
    auto motion = motionOf(actionButton(name));
    if (!motion) {
        if (then) then();
        return;
    }
    AnimationPlayer::play(motion, from, to, 30, false, -1, std::move(then));
}

void ConquianGameScreen::leaveAfter(const std::string& name, const std::string& from) {
    // The set leaves once the button's animation is over, unless another set came meanwhile.
    std::weak_ptr<pf::MovieClip> set = actionButtonMC;
    playButton(name, from, "end", [this, set] {
        if (auto shown = set.lock(); shown && shown == actionButtonMC) hideActionButtons();
    });
}

void ConquianGameScreen::scheduleWaitingPulse() {
    // Only a press of pasar or pagar, or leaving the table, cancels it: a due pulse plays on whatever
    // set is on the table then.
    const uint64_t serial = pulseSerial_;
    owner().delayedCall(WAITING_PULSE_S, [this, serial] {
        if (serial != pulseSerial_ || !actionButtonMC || !actionButtonMC->parent()) return;
        auto motion = motionOf(actionButton(pulsedButton(actionSet)));
        if (!motion) return;
        AnimationPlayer::play(motion, "start_wait", "end_wait", 30, true, 2, [this, serial] {
            if (serial == pulseSerial_) scheduleWaitingPulse();
        });
    });
}

void ConquianGameScreen::addActionButtons() {
    if (!actionButtonMC || !gameScreen) return;
    gameScreen->addChild(actionButtonMC);
}

void ConquianGameScreen::hideActionButtons() {
    if (!actionButtonMC || !actionButtonMC->parent()) return;
    actionButtonMC->parent()->removeChild(actionButtonMC.get());
}

void ConquianGameScreen::onActionButton(const std::string& button) {
    if (!actionButtonMC || !actionButtonMC->parent()) return;
    // The exchange is everybody's at once; every other button is the user's move's.
    if (button == "cambiar" ? !needCambiar : currentPlayerPosition != myPlayerPos) return;
    // The lesson silences the buttons its step does not want pressed; a pressed one has done its part.
    if (!tutorial->buttonAnswers(button) || mutedButtons_.count(button)) return;
    if (button == "cambiar") {
        if (selectedCards.size() != 1) {
            errorMessage(selectedCards.empty() ? "conquianNeedCambiar" : "nocardselected");
            playButton(button, "first", "second");
            return;
        }
        mutedButtons_.insert(button);
        leaveAfter(button, "clicked");
        playMobile("CAMBIAR_PLAY", pf::Value(selectedCards.front()), pf::Value(pf::List::make()));
        selectedCards.clear();
        tutorial->onCambiar();
    } else if (button == "pasar") {
        for (const auto& c : discardList) {
            c->setHighlight(false);
            c->setSelected(false);
        }
        // A card taken with quiero goes back on the pile.
        if (alreadyQuiero && !takenCard.empty()) moveCardFromHandToTrash(myPlayerPos, takenCard, false);
        takenCard.clear();
        alreadyQuiero = false;
        needBuyingOnClickBoard = false;
        playMobile("PASAR_PLAY", pf::Value::null(), pf::Value::null());
        ++pulseSerial_;
        mutedButtons_.insert(button);
        leaveAfter(button, "first");
        desselectAllSouthHand();
        tutorial->onPasar();
    } else if (button == "quiero") {
        playButton(button, "first", "end");
        tutorial->onQuiero();
        pileTap(true);
    } else if (button == "agrupar") {
        if (selectedCards.empty()) {
            errorMessage("conquianNoCardToAgrupar");
            return;
        }
        playButton(button, "clicked", "clicked_end");
        tutorial->onAgrupar(true);
        playMobile("AGRUPAR_PLAY", pf::Value::null(), codesOf(selectedCards));
    } else if (button == "forzar") {
        pf::Value card = pf::Value::null();
        if (!selectedCards.empty() && currentPlayerForzar.empty())
            card = pf::Value(selectedCards.front());
        else if (!alreadyQuiero && !discardList.empty())
            card = pf::Value(discardList.back()->value());
        playButton(button, "clicked", "clicked_end");
        // The button rests a second, then answers again while it is still on the table.
        mutedButtons_.insert(button);
        std::weak_ptr<pf::MovieClip> forzar = actionButton(button);
        owner().delayedCall(FORZAR_REST_S, [this, forzar] {
            if (auto b = forzar.lock(); b && b == actionButton("forzar")) mutedButtons_.erase("forzar");
        });
        if (card.isNullish() && !alreadyQuiero) return;  // nothing on the pile to force
        playMobile("FORZAR_PLAY", card, pf::Value::null());
        if (!card.isNullish() && !discardList.empty() && card.toText() == discardList.back()->value())
            tutorial->onForzarOffered();
    } else if (button == "pagar") {
        ++pulseSerial_;
        if (selectedCards.size() != 1) {
            playButton(button, "clicked", "clicked_end");
            errorMessage("conquianNoCardToPagar");
            return;
        }
        alreadyQuiero = false;
        mutedButtons_.insert(button);
        playButton(button, "clicked", "clicked_end", [this] { leaveAfter("pagar", "second"); });
        playMobile("PAGAR_PLAY", pf::Value(selectedCards.front()), pf::Value::null());
        desselectAllSouthHand();
        // The user's move is over: the seat's light goes off and the forced mark with the meld taps.
        if (auto avatar = getSeatAvatar(myPlayerPos))
            if (auto glow = avatar->getChildByName("glow")) glow->setVisible(false);
        disableAllMeldsCards();
        tutorial->onPagarSent();
    } else if (button == "cortar") {
        mutedButtons_.insert(button);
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
        appendOrderCards(false);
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
    playCardSound();
    // The card rises once what was queued before it has run.
    appendOrderCards(false);
}

void ConquianGameScreen::desselectAllSouthHand() {
    for (const auto& c : southHandList) c->setSelected(false);
    selectedCards.clear();
    relayout(true, UNSELECT_MOVE_S);
}

void ConquianGameScreen::onDeckClicked() {
    if (!needBuying || currentPlayerPosition != myPlayerPos) return;
    disableDeckClick();
    sendActionToServer("deckBuying");
    tutorial->onDeckTapped();
}

void ConquianGameScreen::onTrashClicked() {
    if (currentPlayerPosition != myPlayerPos || needCambiar || !pileAnswers_) return;
    pileTap(needBuyingOnClickBoard);
}

void ConquianGameScreen::pileTap(bool offerShown) {
    // A pay or a going out by the pile leaves the lesson's steps alone: they wait for their buttons.
    // A pay is due once the taken card went into a meld, and after a forced take, whose pagar set
    // stands on the table.
    const bool payDue = needToDiscard || (actionSet.find("pagar") != std::string::npos && actionButtonMC &&
                                          actionButtonMC->parent() && !mutedButtons_.count("pagar"));
    if (alreadyQuiero || payDue) {
        if (!payDue) {
            errorMessage("needJustifyBuy");
        } else if (selectedCards.size() == 1) {
            alreadyQuiero = false;
            ++pulseSerial_;
            playMobile("PAGAR_PLAY", pf::Value(selectedCards.front()), pf::Value::null());
            desselectAllSouthHand();
        }
        return;
    }
    if (canGoOut) {
        canGoOut = false;
        playMobile("CORTAR_PLAY", pf::Value::null(), pf::Value::null());
        return;
    }
    // Only a card on offer can be taken.
    if (!offerShown) return;
    alreadyQuiero = true;
    errorMessage("needJustifyBuy");
    mutedButtons_.insert("quiero");
    playMobile("QUIERO_PLAY", pf::Value::null(), pf::Value::null());
}

void ConquianGameScreen::onClickedBoard() {
    if (currentPlayerPosition != myPlayerPos || needCambiar || !tutorial->boardAnswers()) return;
    if (actionSet == "cortar" && actionButtonMC && actionButtonMC->parent()) {
        onActionButton("cortar");
    } else if (needBuying) {
        onDeckClicked();
    } else if (needBuyingOnClickBoard) {
        needBuyingOnClickBoard = false;
        pileTap(true);
    } else if (!selectedCards.empty()) {
        playMobile("AGRUPAR_PLAY", pf::Value::null(), codesOf(selectedCards));
    }
}

// ---------------------------------------------------------------------- balloons and messages

void ConquianGameScreen::showActionBalloon(const std::string& action, const std::string& seat) {
    const std::string s = TableText::lowerKey(seat);
    auto balloon = getObjAs<pf::MovieClip>("action_ballon_" + s);
    if (!balloon) return;
    auto& running = balloonPlayers_[s];
    // A balloon still closing opens again once it has closed.
    if (running && running->isRunning() && balloon->currentFrame() > balloon->frameOfLabel("first_stop")) {
        running->setCallback([this, action, seat] { showActionBalloon(action, seat); });
        return;
    }
    if (running) running->clear(true, false);
    balloon->gotoAndStop("first");
    balloon->setVisible(true);
    if (auto holder = balloon->parent()) holder->addChild(balloon);
    auto text = balloon->getChild<pf::TextField>("balloonTxt");
    static const std::map<std::string, std::string> colours = {
        {"pasar", "red"}, {"pagar", "blue"}, {"forzar", "yellow"}, {"agrupar", "green"}, {"quiero", "green"}};
    if (auto colour = balloon->getChild<pf::MovieClip>("balloonColor"))
        if (auto c = colours.find(action); c != colours.end()) colour->gotoAndStop(c->second);
    if (action == "pasar") TableSound::play(GameSoundsFiles::CONQUIAN_PASAR_SFX);
    if (action == "forzar") TableSound::play(GameSoundsFiles::CONQUIAN_FORZAR_SFX);
    if (action == "quiero") TableSound::play(GameSoundsFiles::CONQUIAN_QUIERO_SFX);
    // The word comes once the balloon stands open.
    running = AnimationPlayer::play(balloon, "first", "first_stop", 30, false, -1, [this, text, action] {
        if (text) text->setText(getString(labelKey(action)));
    });
}

void ConquianGameScreen::hideActionBalloon(bool showUp, const std::string& action, const std::string& seat) {
    if (!showUp) {
        for (const char* s : {"south", "east", "north"}) closeBalloon(s, {});
        return;
    }
    const std::string s = TableText::lowerKey(seat);
    for (const char* other : {"south", "east", "north"}) {
        if (s == other) continue;
        if (auto& running = balloonPlayers_[other]) running->clear(true, false);
        if (auto b = getObjAs<pf::MovieClip>(std::string("action_ballon_") + other)) {
            b->gotoAndStop("end");
            b->setVisible(false);
        }
    }
    auto balloon = getObjAs<pf::MovieClip>("action_ballon_" + s);
    // An open balloon closes first; any other shows the new word at once.
    if (balloon && balloon->visible() && balloon->currentFrame() == balloon->frameOfLabel("first_stop"))
        closeBalloon(s, [this, action, seat] { showActionBalloon(action, seat); });
    else
        showActionBalloon(action, seat);
}

void ConquianGameScreen::closeBalloon(const std::string& seat, std::function<void()> then) {
    auto balloon = getObjAs<pf::MovieClip>("action_ballon_" + seat);
    if (!balloon || !balloon->visible()) {
        if (then) then();
        return;
    }
    auto& running = balloonPlayers_[seat];
    if (running) running->clear(true, false);
    running = AnimationPlayer::play(balloon, "first_stop", "end", 30, false, -1, [balloon, then] {
        balloon->setVisible(false);
        if (then) then();
    });
}

void ConquianGameScreen::invalidPlay() {
    hideLoadingIcon();
    errorMessage("conquianWrongMeldToAgrupar");
}

void ConquianGameScreen::showMessage(const std::string& key) {
    errorMessage(key);
}

void ConquianGameScreen::noticeMessage(const std::string& text) {
    hideLoadingIcon();
    Screen::showMessage(text);
}

}  // namespace zt
