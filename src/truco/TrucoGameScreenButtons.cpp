// The Truco table's call buttons: truco, accept and run on the hand panel;
// in the Spanish variant the answer dialog's button groups with envido and
// flor; the call id, the hand of eleven's answer timer and the card marks.
#include <algorithm>

#include "graphics/cards/Card.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "truco/TrucoGameScreen.h"
#include "truco/offline/TrucoGame.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// The user gets 20 seconds: handlePlayerTurn hands this to the turn bar, and only at a training
// table.
constexpr int kButtonsTurnRestartMs = 20000;
constexpr int kPressFps = 30;
/// Where accept and run stand when no raise is offered between them.
constexpr double kCentredAcceptXLand = 447, kCentredRunXLand = 590;
// These replace only the x of the two buttons; their y still comes from the frame's placeholders,
// so a moved placeholder shifts them vertically but not sideways.
constexpr double kCentredAcceptXPort = -185, kCentredRunXPort = 14;

bool englishLocale() {
    return ResourceBundle::getUserPreferredLocale() == "_en_US";
}

/// The truco label of a level: paulista 3, 6, 9 and mineiro 4, 6, 10 name the next raise.
std::string trucoLabelFor(bool mineiro, unsigned level, bool englishForms) {
    // The level is the one in force and the label names the step after it, so level 6 reads "10+"
    // on a mineiro table and "9+" on a paulista one. A level outside the ladder, 12 included,
    // falls through to the first-call label; at 12 showButtonsOfFrame leaves the button parked, so
    // that label is not offered.
    if (mineiro) {
        if (level == 4) return "6+";
        if (level == 6) return "10+";
        if (level == 10) return "12+";
        return englishForms ? "4+" : "truco";
    }
    if (level == 3) return "6+";
    if (level == 6) return "9+";
    if (level == 9) return "12+";
    return englishForms ? "3+" : "truco";
}

// Gives null for a null button, for one that is no container and for one without a "texto" child,
// so callers test the result alone.
pf::MovieClipPtr labelOf(const pf::DisplayObjectPtr& button) {
    auto holder = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(button);
    return holder ? holder->getChild<pf::MovieClip>("texto") : nullptr;
}

}  // namespace

// The default false makes a call without an argument ask whether the user may open envido or flor,
// not whether the user may answer one.
void TrucoGameScreen::addButtonMethods(pf::MethodTable& t) {
    t.add("setTrucoCallId", &TrucoGameScreen::setTrucoCallId)
        .add("canPlayEnvido", &TrucoGameScreen::canPlayEnvido, {false})
        .add("canPlayFlor", &TrucoGameScreen::canPlayFlor, {false});
}

// ---------------------------------------------------------------- what the presses send

void TrucoGameScreen::sendTrucoChoice(const std::string& choice) {
    // The user's side has given its word on the pending call; it is not asked again.
    if (askTruco && opponentAskTruco) trucoAnswerSent_ = true;
    // The list holds one or two entries: with call id 7 an acceptance goes out as "ACCEPT", 7, and
    // with id 0 as "ACCEPT" alone. The receiver has to cope with both lengths.
    auto args = pf::List::make({pf::Value(choice)});
    if (currentTrucoCallId > 0) args->push_back(pf::Value(currentTrucoCallId));
    propagateMethod("onTrucoButtonClicked", args);
}

// The code is one of the TrucoGame constants, a call or ACCEPT or RUN, so a single message carries
// both raises and answers.
void TrucoGameScreen::sendEnvidoChoice(int code) {
    propagateMethod("onEnvidoButtonClickedMobile", pf::List::make({pf::Value(code)}));
}

// Kept apart from the envido message because ACCEPT and RUN are the same codes in both contests;
// the message name tells which one is answered.
void TrucoGameScreen::sendFlorChoice(int code) {
    propagateMethod("onFlorButtonClickedMobile", pf::List::make({pf::Value(code)}));
}

// ---------------------------------------------------------------- envido and flor rules

bool TrucoGameScreen::canPlayEnvido(bool isAnswer) const {
    // A Spanish truco call sets trucoLevel to 2 or more, which closes envido for the rest of the
    // hand, and currentTurn limits it to the first round. These limits hold for answers too.
    if (!isEspanhol() || isVotationRunning || trucoLevel > 1 || envidoAlreadyPlayed || currentTurn != 0)
        return false;
    // Opening needs three cards still in hand, so playing a card gives the right up. An answer
    // skips this test, because the other side may call after the user has already played.
    const auto it = hands.find("SOUTH");
    return isAnswer || (it != hands.end() && it->second.size() == 3);
}

// Flor is tested after envido and so inherits its limits: a hand that may play flor may also play
// envido. Callers choosing between the two must therefore ask for flor first.
bool TrucoGameScreen::canPlayFlor(bool isAnswer) const {
    if (!canPlayEnvido(isAnswer)) return false;
    // The dealt hand is used, not the cards still held, so a flor is still found when one of its
    // cards lies on the table.
    const auto cards = getPlayerStartHand();
    if (cards.size() != 3) return false;
    const std::string suit = cards[0]->getSuit();
    return std::all_of(cards.begin(), cards.end(), [&](const CardPtr& c) { return c->getSuit() == suit; });
}

// Rebuilds the three dealt cards from those held plus those the user has played. With two in hand
// and one on the table the result has three again.
std::vector<std::shared_ptr<Card>> TrucoGameScreen::getPlayerStartHand() const {
    std::vector<CardPtr> cards;
    if (const auto it = hands.find("SOUTH"); it != hands.end()) cards = it->second;
    // A discarded card belongs to the user when its display name is "SOUTH". The search keeps a
    // card that is momentarily in both lists from counting twice, which would turn a pair into a
    // false flor.
    for (const auto& c : discard)
        if (c && c->name() == "SOUTH" && std::find(cards.begin(), cards.end(), c) == cards.end())
            cards.push_back(c);
    return cards;
}

// Besides grouping by suit, this hides the meld mark and the points badge of the cards it visits.
// Asking for a flor or envido value therefore clears the marks, and setupCardMark has to draw them
// after calling it.
std::map<std::string, std::vector<std::shared_ptr<Card>>> TrucoGameScreen::getHandSuitsCount() {
    std::map<std::string, std::vector<CardPtr>> suits;
    for (const auto& c : getPlayerStartHand()) {
        if (c->cardMeldMark()) c->cardMeldMark()->setVisible(false);
        if (c->cardPoints()) c->cardPoints()->setVisible(false);
        suits[c->getSuit()].push_back(c);
    }
    return suits;
}

// Turns cards into envido points, highest first: 12, 5 and 7 become 7, 5, 0. The figures from 10
// up count nothing, and a number that atoi cannot read counts nothing as well.
std::vector<int> TrucoGameScreen::getCardValues(const std::vector<std::shared_ptr<Card>>& cards) {
    std::vector<int> values;
    for (const auto& c : cards) {
        const int n = std::atoi(c->getNumber().c_str());
        values.push_back(n >= 10 ? 0 : n);
    }
    // Sorting through reverse iterators gives descending order, which lets the callers take the
    // first two entries as the best pair.
    std::sort(values.rbegin(), values.rend());
    return values;
}

// Adds 20 to the three cards of one suit: 7, 6 and 5 give 38, while 10, 11 and 12 give 20. Zero
// means no flor, since a real one is never below 20.
unsigned TrucoGameScreen::calculateFlorValue() {
    for (const auto& [suit, cards] : getHandSuitsCount()) {
        if (cards.size() < 3) continue;
        const auto v = getCardValues(cards);
        return static_cast<unsigned>(v[0] + v[1] + v[2] + 20);
    }
    return 0;
}

unsigned TrucoGameScreen::calculateEnvidoValue() {
    const auto suits = getHandSuitsCount();
    // A pair is worth at least 20, even one made of two figures, so -1 can only mean that no suit
    // holds two cards.
    int best = -1;
    for (const auto& [suit, cards] : suits) {
        if (cards.size() < 2) continue;
        const auto v = getCardValues(cards);
        // With three cards of a suit the two highest count: 7, 6 and 2 give 33.
        best = std::max(best, v[0] + v[1] + 20);
    }
    if (best >= 0) return static_cast<unsigned>(best);
    // Without a pair the hand is worth its best single card: 7, 4 and 12 of three suits give 7,
    // and three figures give 0.
    int high = 0;
    for (const auto& [suit, cards] : suits)
        for (int v : getCardValues(cards)) high = std::max(high, v);
    return static_cast<unsigned>(high);
}

void TrucoGameScreen::setupCardMark() {
    // The reference shows which dealt cards are still held; a card missing from it has been played
    // and gets the "_up" form of its badge.
    const auto& inHand = hands["SOUTH"];
    for (const auto& [suit, cards] : getHandSuitsCount()) {
        const bool flor = cards.size() == 3;
        // A pair is no longer marked once the other side has called flor. Three of a suit still
        // are, as flor is then the contest being played.
        const bool envido = cards.size() == 2 && !opponentAskFlor;
        if (!flor && !envido) continue;
        for (const auto& c : cards) {
            const bool played = std::find(inHand.begin(), inHand.end(), c) == inHand.end();
            if (auto meld = c->cardMeldMark()) {
                meld->gotoAndStop(flor ? 2 : 1);
                meld->setVisible(true);
            }
            if (auto badge = c->cardPoints()) {
                // The frame name joins colour and place: a held card of a pair shows "green", a
                // played card of a flor "magenta_up".
                badge->gotoAndStop(std::string(flor ? "magenta" : "green") + (played ? "_up" : ""));
                const int n = std::atoi(c->getNumber().c_str());
                // Shows the points and not the face, using the same rule as getCardValues, so that
                // the badges add up to the value announced.
                if (auto pts = badge->getChild<pf::TextField>("pts"))
                    pts->setText(n >= 10 ? "0" : c->getNumber());
                badge->setVisible(true);
                moveToTop(badge);
            }
        }
    }
}

// ---------------------------------------------------------------- the hand panel's frames

void TrucoGameScreen::changePlayerHandFrameTo(const std::string& frame, bool showButtons) {
    if (!playerHand) return;
    if (!isEspanhol()) {
        // Buttons go back to their parking place and lose their taps before the frame changes.
        // showButtonsOfFrame then brings back just the ones the new frame offers, and a tap left
        // from the earlier frame cannot fire.
        parkTrucoButtons();
        if (auto prompt = getObj("doWhat", playerHand.get())) prompt->setVisible(false);
    }
    // Drops the listeners that catch card presses during a pending call; frame "2" sets them again
    // further down.
    setCardsNeedTakeAction(false);
    // The label is the orientation followed by the frame, as in "portrait_ads2". The Spanish table
    // has a single frame, so there the frame argument is ignored and showButtons alone decides
    // what is seen.
    playerHand->gotoAndStop(orientationString + (isEspanhol() ? "1_esp" : frame));
    for (int i = 0; i < 3; ++i)
        if (auto place = getObj("card_" + std::to_string(i), playerHand.get())) place->setVisible(false);
    if (isEspanhol()) {
        // The dialog is looked up once and its resting y recorded at that moment, before the code
        // below shows or hides it.
        if (!spanishDialog) {
            spanishDialog = getObjAs<pf::MovieClip>("spanish_dialog", playerHand.get());
            if (spanishDialog) spanishDialogOriginalY = spanishDialog->y();
        }
        updateSpanishDialog(showButtons);
    } else {
        // These are placeholders that carry position and size; what the user presses are the
        // "real_" clips, so the placeholders stay hidden in whichever frame is reached.
        for (const char* name : {"truco_button", "accept_button", "runaway_button", "doWhat"})
            if (auto o = getObj(name, playerHand.get())) o->setVisible(false);
        if (showButtons) {
            showButtonsOfFrame(frame);
            setTrucoLabel(trucoLevel, true);
        }
    }
    if (isTwoPlayers())
        if (auto tray = getObj("black_rectangle", playerHand.get())) tray->setVisible(false);
}

// Taking the tap away matters as much as moving the clip: a parked button must not answer, and the
// next listenToTap starts from a clean entry.
void TrucoGameScreen::parkTrucoButtons() {
    for (const char* name : {"real_truco_button", "real_accept_button", "real_runaway_button"}) {
        auto button = getObjAs<pf::MovieClip>(name, playerHand.get());
        if (!button) continue;
        stopListeningToTap(button);
        button->setX(realButtonsX);
        button->setY(realButtonsY);
    }
}

void TrucoGameScreen::showButtonsOfFrame(const std::string& frame) {
    auto truco = getObjAs<pf::MovieClip>("real_truco_button", playerHand.get());
    auto accept = getObjAs<pf::MovieClip>("real_accept_button", playerHand.get());
    auto run = getObjAs<pf::MovieClip>("real_runaway_button", playerHand.get());
    auto trucoPlace = getObj("truco_button", playerHand.get());
    auto acceptPlace = getObj("accept_button", playerHand.get());
    auto runPlace = getObj("runaway_button", playerHand.get());
    // Copies size only. Position is set later and just for the buttons on offer, so a button that
    // is not offered stays parked though already resized.
    auto fit = [](const pf::DisplayObjectPtr& button, const pf::DisplayObjectPtr& place) {
        if (!button || !place) return;
        button->setWidth(place->width());
        button->setHeight(place->height());
    };
    fit(truco, trucoPlace);
    fit(accept, acceptPlace);
    fit(run, runPlace);
    // The engine refuses a raise at 12, in the hand of eleven, in the iron hand and after the user's
    // own team's call: none is offered then.
    const bool raise = trucoLevel != 12 && !isInElevenHand && !isTrucoCalledByMyTeam && !isInIronHand();
    if (raise && truco && trucoPlace) {
        truco->setX(trucoPlace->x());
        truco->setY(trucoPlace->y());
        // The listener lives on the button itself, so capturing the button strongly would make it
        // keep itself alive. The weak pointer avoids that cycle.
        listenToTap(truco, [this, weak = std::weak_ptr<pf::MovieClip>(truco)] {
            if (auto b = weak.lock()) onTrucoButtonPressed(b);
        });
    }
    // Frame "2" is the one that asks for a decision. Other frames end here with at most the raise
    // button in place.
    if (frame != "2") return;
    // While an answer is awaited, pressing a card of the user goes to onSelectCardMidTrucoCalled.
    setCardsNeedTakeAction(true);
    // In the hand of eleven and at 12 there is no raise button between the other two, so they move
    // together; otherwise they take their placeholders' x.
    const bool centred = isInElevenHand || trucoLevel == 12;
    auto place = [&](const pf::MovieClipPtr& button, const pf::DisplayObjectPtr& at, double centredX) {
        if (!button || !at) return;
        button->setX(centred ? centredX : at->x());
        button->setY(at->y());
        if (auto label = labelOf(button)) label->gotoAndStop(ResourceBundle::getLocaleFrame());
    };
    const bool land = isLandscape();
    place(accept, acceptPlace, land ? kCentredAcceptXLand : kCentredAcceptXPort);
    place(run, runPlace, land ? kCentredRunXLand : kCentredRunXPort);
    if (accept && acceptPlace)
        listenToTap(accept, [this, weak = std::weak_ptr<pf::MovieClip>(accept)] {
            if (auto b = weak.lock()) onAcceptButtonPressed(b);
        });
    if (run && runPlace)
        listenToTap(run, [this, weak = std::weak_ptr<pf::MovieClip>(run)] {
            if (auto b = weak.lock()) onRunawayButtonPressed(b);
        });
    if (auto prompt = getObj("doWhat", playerHand.get())) prompt->setVisible(true);
}

void TrucoGameScreen::listenToTap(const pf::MovieClipPtr& button, std::function<void()> fn) {
    // Removing the earlier listener first keeps one tap handler per button, however often the
    // frame is shown; otherwise one press would send its choice several times. The button must not
    // be null here.
    stopListeningToTap(button);
    const auto id = button->addEventListener(
        pf::MouseEvent::CLICK, [fn = std::move(fn)](pf::Event&) { fn(); }, owner());
    // The raw pointer is just the key. The weak pointer beside it allows the later removal without
    // keeping a discarded clip alive.
    realButtonTaps_[button.get()] = {button, id};
}

void TrucoGameScreen::stopListeningToTap(const pf::MovieClipPtr& button) {
    const auto it = realButtonTaps_.find(button.get());
    if (it == realButtonTaps_.end()) return;
    // The clip may be gone already; its entry is erased either way, so a new clip at the same
    // address does not inherit it.
    if (auto b = it->second.first.lock()) b->removeEventListener(it->second.second);
    realButtonTaps_.erase(it);
}

void TrucoGameScreen::setCardsNeedTakeAction(bool on) {
    // Old listeners are removed whatever the argument, so calling this twice with true does not
    // double them, and cards that have since left the hand are released too.
    for (auto& [key, entry] : needTakeActionTaps_)
        if (auto card = entry.first.lock()) card->removeEventListener(entry.second);
    needTakeActionTaps_.clear();
    if (!on) return;
    // Covers the cards held at this moment; cards dealt later need another call.
    for (const auto& card : hands["SOUTH"]) {
        if (!card) continue;
        const auto id = card->addEventListener(
            pf::MouseEvent::MOUSE_DOWN, [this](pf::Event& e) { onSelectCardMidTrucoCalled(&e); }, owner());
        needTakeActionTaps_[card.get()] = {card, id};
    }
}

// ---------------------------------------------------------------- the truco label

void TrucoGameScreen::setTrucoLabel(unsigned level, bool englishForms) {
    // The Spanish table names its calls in the dialog, so the hand panel's label is left alone
    // there.
    if (isEspanhol() || !playerHand) return;
    // The "3+" or "4+" form of the first call needs both the caller's permission and an English
    // locale. Raises such as "6+" read the same in either case.
    if (auto label = labelOf(getObj("real_truco_button", playerHand.get())))
        label->gotoAndStop(trucoLabelFor(isMineiro(), level, englishForms && englishLocale()));
}

// Relabels from the level in force, so it has to run after trucoLevel changes, as updateScore
// does.
void TrucoGameScreen::updateTrucoButton() {
    setTrucoLabel(trucoLevel, true);
}

void TrucoGameScreen::setTrucoBtnText() {
    if (isEspanhol() || !playerHand) return;
    if (auto label = labelOf(getObj("real_truco_button", playerHand.get()))) {
        // Works from the frame on show instead of the truco level: just the frames tested below
        // are swapped for the user's language, and a label on another frame is left as it is.
        const int frame = label->currentFrame();
        if (englishLocale() && frame == 1)
            label->gotoAndStop(isMineiro() ? "4+" : "3+");
        else if (!englishLocale() && (frame == 8 || (isMineiro() && frame == 3)))
            label->gotoAndStop(1);
    }
    for (const char* name : {"real_accept_button", "real_runaway_button"})
        if (auto label = labelOf(getObj(name, playerHand.get())))
            label->gotoAndStop(ResourceBundle::getLocaleFrame());
}

// ---------------------------------------------------------------- the Spanish dialog's groups

void TrucoGameScreen::updateSpanishDialog(bool visible, bool isAnswer, const std::string& playerName) {
    if (!spanishDialog) return;
    // A fresh question reopens the user's right to answer; without this reset, the answer to an
    // earlier call would make trucoAnswerDue false for the new one.
    if (isAnswer) trucoAnswerSent_ = false;
    // Level 4 is the top of the Spanish ladder, so nothing can be raised there. It still passes
    // through onlyAnswer while the other team's call is open.
    const bool trucoAllowed = trucoLevel != 4 && !isTrucoCalledByMyTeam && !isVotationRunning;
    const bool onlyAnswer = trucoLevel == 4 && !isTrucoCalledByMyTeam && askTruco;
    bool shown = false;
    if (visible && (trucoAllowed || onlyAnswer)) {
        // Flor comes first because a hand with flor also satisfies canPlayEnvido. An opposing flor
        // enters here even without one in the user's hand, as it still needs an answer. When truco
        // is called at level 2, both contest tests fail on the level and the truco group is shown.
        if (canPlayFlor(isAnswer) || (isAnswer && opponentAskFlor))
            shown = showFlorButtons(playerName);
        else if (canPlayEnvido(isAnswer))
            shown = showEnvidoButtons(playerName);
        else
            shown = showTrucoButtonEspanhol(isAnswer, playerName);
    }
    // A group with nothing to offer (the user's own call waits for its answers) keeps the dialog away.
    if (shown)
        showSpanishDialog();
    else
        hideSpanishDialog();
}

// The press handler receives the clip it was pressed on, so one builder serves the first call,
// "retruco" and "valeQuatro" with just label and icon changing.
TrucoGameScreen::SpanishButton TrucoGameScreen::trucoCallButton(const std::string& label,
                                                                const std::string& icon) {
    return {label, "single", "laranja", icon, [this](const pf::MovieClipPtr& b) { onTrucoButtonPressed(b); }};
}

// Goes through the same handler as the hand panel's accept button, which tells the two tables
// apart itself.
TrucoGameScreen::SpanishButton TrucoGameScreen::acceptTrucoButton() {
    return {"aceito", "single", "verde", "aceito",
            [this](const pf::MovieClipPtr& b) { onAcceptButtonPressed(b); }};
}

TrucoGameScreen::SpanishButton TrucoGameScreen::refuseTrucoButton() {
    return {"recuso", "single", "vermelho", "recuso",
            [this](const pf::MovieClipPtr& b) { onRunawayButtonPressed(b); }};
}

TrucoGameScreen::SpanishButton TrucoGameScreen::contestButton(bool flor, int code) {
    using G = TrucoGame;
    struct Kind {
        int code;
        const char* label;
        const char* textType;
        const char* bgColor;
        const char* icon;
    };
    // The table fixes how a code looks; the code itself travels in the press handler, so a new
    // entry here needs no further wiring for its press.
    static const Kind kinds[] = {
        {G::ENVIDO, "envido", "single", "turquesa", "envido"},
        {G::REAL_ENVIDO, "realEnvido", "dual", "verde3", "realenvido"},
        {G::FALTA_ENVIDO, "faltaEnvido", "dual", "verde2", "faltaenvido"},
        {G::FLOR, "flor", "single", "magenta", "flor"},
        {G::CONTRA_FLOR, "contraFlor", "single", "magenta2", "contraflor"},
        {G::CONTRA_FLOR_RESTO, "contraFlorResto", "dual", "magenta3", "contraflor_e_o_resto"},
        {G::ACCEPT, "aceito", "single", "verde", "aceito"}};
    // The contest is captured along with the code because ACCEPT and RUN look the same in both,
    // and the press must reach the right message.
    std::function<void(const pf::MovieClipPtr&)> press = [this, code, flor](const pf::MovieClipPtr& b) {
        flor ? handleFlor(code, b) : handleEnvido(code, b);
    };
    for (const Kind& k : kinds)
        if (k.code == code) return {k.label, k.textType, k.bgColor, k.icon, press};
    // RUN has no entry above and lands here: the refuse look with its own code still sent.
    return {"recuso", "single", "vermelho", "recuso", press};
}

bool TrucoGameScreen::showFlorButtons(const std::string& playerName) {
    using G = TrucoGame;
    if (florLevel < G::FLOR) {
        // Flor can be the reply to an open envido. Accept and refuse then answer the envido, while
        // the flor button between them opens the new contest.
        if (opponentAskEnvido) {
            const std::string call = getPlayName(static_cast<int>(envidoLevel));
            setupSpanishDialog("3_buttons_answer", trucoEspanholText(call), "envido", playerName, call);
            setupButtonGroup({contestButton(false, G::ACCEPT), contestButton(true, G::FLOR),
                              contestButton(false, G::RUN)});
        } else {
            // With nothing open, the user may call truco or flor. Envido is not listed, as a hand
            // with flor plays the stronger contest.
            setupSpanishDialog("2_buttons");
            setupButtonGroup({trucoCallButton("trucar", "trucar"), contestButton(true, G::FLOR)});
        }
        return true;
    }
    // A flor already called by the user's own side offers nothing, and the false makes
    // updateSpanishDialog hide the dialog.
    return opponentAskFlor && showFlorAnswerButtons();
}

bool TrucoGameScreen::showFlorAnswerButtons() {
    using G = TrucoGame;
    // A flor answer names no caller: the title keeps what it showed.
    if (!canPlayFlor(true)) {
        // Without a flor the user can only refuse; accept is drawn disabled and has no handler.
        setupSpanishDialog("2_buttons_answer", trucoEspanholText("flor"), "flor", "", "flor");
        setupButtonGroup({{"aceito", "single", "disabled", "aceito", nullptr}, contestButton(true, G::RUN)});
        return true;
    }
    showContestAnswer(true, florLevel, "");
    return true;
}

void TrucoGameScreen::showContestAnswer(bool flor, unsigned level, const std::string& playerName) {
    using G = TrucoGame;
    // Accept, every raise above the call, refuse: the top call leaves accept and refuse only.
    const int top = flor ? G::CONTRA_FLOR_RESTO : G::FALTA_ENVIDO;
    // Clamping keeps the layout index below within 0 to 2, whatever level was received.
    const int call = std::clamp(static_cast<int>(level), top - 2, top);
    static const char* const layouts[] = {"4_buttons_answer", "3_buttons_answer", "2_buttons_answer"};
    const std::string name = getPlayName(call);
    // The layout must match the number of buttons built below. A call one step under the top takes
    // index 1, three buttons: accept, the single raise left, refuse. The lowest call takes four.
    setupSpanishDialog(layouts[call - (top - 2)], trucoEspanholText(name), flor ? "flor" : "envido",
                       playerName, name);
    std::vector<SpanishButton> buttons = {contestButton(flor, G::ACCEPT)};
    for (int raise = call + 1; raise <= top; ++raise) buttons.push_back(contestButton(flor, raise));
    buttons.push_back(contestButton(flor, G::RUN));
    setupButtonGroup(buttons);
}

bool TrucoGameScreen::showEnvidoButtons(const std::string& playerName) {
    using G = TrucoGame;
    // No envido has been called yet, so the three openings stand beside truco.
    if (envidoLevel < G::ENVIDO) {
        setupSpanishDialog("4_buttons");
        setupButtonGroup({trucoCallButton("trucar", "trucar"), contestButton(false, G::ENVIDO),
                          contestButton(false, G::REAL_ENVIDO), contestButton(false, G::FALTA_ENVIDO)});
        return true;
    }
    // The user's own side made the call and waits for its answer: false keeps the dialog away.
    if (!opponentAskEnvido) return false;
    showContestAnswer(false, envidoLevel, playerName);
    return true;
}

bool TrucoGameScreen::showTrucoButtonEspanhol(bool isAnswer, const std::string& playerName) {
    // Vale cuatro cannot be raised: shown as a choice while the other team's one still waits for the
    // user's side, it offers the answers; otherwise nothing.
    const bool answers = (isAnswer && opponentAskTruco) || (trucoLevel >= 4 && trucoAnswerDue());
    if (answers) {
        // The level is the call being answered, and the middle button offers the next one: at 2
        // truco is answered and "retruco" offered, at 3 retruco is answered and "valeQuatro"
        // offered.
        if (trucoLevel == 2) {
            setupSpanishDialog("3_buttons_answer", ResourceBundle::get("truco"), "truco", playerName,
                               "truco");
            setupButtonGroup({acceptTrucoButton(), trucoCallButton("retruco", "3+"), refuseTrucoButton()});
        } else if (trucoLevel == 3) {
            setupSpanishDialog("3_buttons_answer", trucoEspanholText("retruco"), "truco", playerName,
                               "retruco");
            setupButtonGroup({acceptTrucoButton(), trucoCallButton("valeQuatro", "4+"), refuseTrucoButton()});
        } else {
            setupSpanishDialog("2_buttons_answer", trucoEspanholText("valeQuatro"), "truco", playerName,
                               "vale4");
            setupButtonGroup({acceptTrucoButton(), refuseTrucoButton()});
        }
        return true;
    }
    // Vale cuatro is the last call: nothing is left to raise.
    if (trucoLevel >= 4) return false;
    setupSpanishDialog("1_button");
    // With no question open, one button names the next step: level 2 gives "retruco" with icon
    // "3+", level 3 gives "vale 4" with "4+", and anything lower the first call.
    const std::string text = trucoLevel == 2 ? "retruco" : trucoLevel == 3 ? "vale 4" : "trucar";
    const std::string icon = trucoLevel == 2 ? "3+" : trucoLevel == 3 ? "4+" : "trucar";
    auto button = getObjAs<pf::MovieClip>("button_1", spanishDialog.get());
    setupButton(button, text, "single", "laranja", icon,
                [this](const pf::MovieClipPtr& b) { onTrucoButtonPressed(b); });
    return true;
}

bool TrucoGameScreen::trucoAnswerDue() const {
    // askTruco stays set until the call is settled by trucoAccepted or runawayTruco, so the sent
    // flag is what stops the answers from coming back between the user's press and that moment.
    return askTruco && opponentAskTruco && !isTrucoCalledByMyTeam && !trucoAnswerSent_;
}

// ---------------------------------------------------------------- presses

void TrucoGameScreen::playPress(const pf::MovieClipPtr& button, bool spanish, std::function<void()> onEnd) {
    // The animation may end after the table has closed. Holding the table weakly and testing
    // isClosed drops the choice then, where a plain this could dangle.
    std::weak_ptr<TrucoGameScreen> weak = std::static_pointer_cast<TrucoGameScreen>(self());
    auto done = [weak, onEnd = std::move(onEnd)] {
        if (auto t = weak.lock(); t && !t->isClosed()) onEnd();
    };
    // A missing clip must not swallow the user's choice, so the action still runs, deferred like
    // the end of an animation and not inside the press handler.
    if (!button) {
        owner().callLater(done);
        return;
    }
    if (spanish) {
        // The icon plays alongside and reports nothing; the end of the button's own animation is
        // what triggers the choice.
        if (auto icon = getObjAs<pf::MovieClip>("icon", button.get()))
            if (auto anim = getObjAs<pf::MovieClip>("icon_anim", icon.get()))
                AnimationPlayer::play(anim, 1, -1, kPressFps);
        AnimationPlayer::play(button, 1, -1, kPressFps, false, -1, done);
    } else {
        AnimationPlayer::play(button, "pressed", "endPressed", kPressFps, false, -1, done);
    }
}

// Disables the user's cards, so none can be played while a truco press is being shown and sent.
void TrucoGameScreen::releaseUserCards() {
    for (const auto& card : hands["SOUTH"]) disableCardToPlay(card);
}

void TrucoGameScreen::enableUserCards() {
    for (const auto& card : hands["SOUTH"]) enableCardToPlay(card);
}

void TrucoGameScreen::onTrucoButtonPressed(const pf::MovieClipPtr& button) {
    // Tested before anything else is touched: a blocked press must leave the cards playable.
    if (isTrucoButtonBlockedForTutorial || isPlayButtonBlocked) return;
    releaseUserCards();
    tutorialTrucoButtonPressed();
    if (isEspanhol()) {
        // Blocked before the animation starts, as the choice is sent only at its end and a second
        // press in between would send another.
        isPlayButtonBlocked = true;
        playPress(button, true, [this] { onPlayerCalledTruco(); });
    } else {
        playPress(playerHand ? getObjAs<pf::MovieClip>("real_truco_button", playerHand.get()) : nullptr,
                  false, [this] { onPlayerCalledTruco(); });
    }
}

void TrucoGameScreen::onPlayerCalledTruco() {
    canSave = false;
    // The hand of eleven allows no raise: the user sees the message and nothing is sent.
    if (isInElevenHand) {
        errorMessage("cantCallTruco");
        return;
    }
    changePlayerHandFrameTo("3", false);
    gotoMark("idle_card_");
    // "RAISE" stands for the first call as well as for later ones. sendTrucoChoice also marks the
    // pending opposing call as answered, since raising it is an answer.
    sendTrucoChoice("RAISE");
    inTruco = false;
    stopPlayTime("SOUTH");
}

void TrucoGameScreen::onAcceptButtonPressed(const pf::MovieClipPtr& button) {
    if (isEspanhol()) {
        if (isPlayButtonBlocked) return;
        isPlayButtonBlocked = true;
        playPress(button, true, [this] {
            accept(true);
            updateSpanishDialog(false);
        });
    } else {
        playPress(playerHand ? getObjAs<pf::MovieClip>("real_accept_button", playerHand.get()) : nullptr,
                  false, [this] { accept(true); });
    }
}

// The event's presence is the message: null means the acceptance was decided elsewhere, and the
// table is updated without sending "ACCEPT" again.
void TrucoGameScreen::onAccept(pf::Event* e) {
    accept(e != nullptr);
}

void TrucoGameScreen::accept(bool pressed) {
    canSave = false;
    // In the hand of eleven the partner's cards were turned up for the decision and the user's
    // could not be played; accepting reverses both.
    if (isInElevenHand) {
        if (!isTwoPlayers())
            for (const auto& card : hands["NORTH"]) card->setFliped(true);
        enableUserCards();
    }
    if (pressed) sendTrucoChoice("ACCEPT");
    // When it is the user's turn the panel goes to its playing frame and the cards to their full
    // places; otherwise both take the waiting form.
    if (isMyturn) {
        changePlayerHandFrameTo("1", false);
        gotoMark("card_");
    } else {
        changePlayerHandFrameTo("3", false);
        gotoMark("idle_card_");
    }
    // Without a press, a bar that is running for the user's own turn is kept, because the user
    // still has to play.
    if (pressed || currentPlayerPosition != "SOUTH") hidePlayTime();
    TableSound::stopLoop();
}

void TrucoGameScreen::onRunawayButtonPressed(const pf::MovieClipPtr& button) {
    // The tutorial may insist on another choice, so it is asked before the block is set; otherwise
    // a refused press would leave the buttons blocked.
    if (tutorialRefusesRun()) return;
    if (isEspanhol()) {
        if (isPlayButtonBlocked) return;
        isPlayButtonBlocked = true;
        playPress(button, true, [this] {
            onRunaway();
            updateSpanishDialog(false);
        });
        return;
    }
    // The other two choices lose their taps at once, or a quick second press could accept or raise
    // while the run animation is still playing.
    if (playerHand)
        for (const char* name : {"real_accept_button", "real_truco_button"})
            if (auto b = getObjAs<pf::MovieClip>(name, playerHand.get())) stopListeningToTap(b);
    playPress(playerHand ? getObjAs<pf::MovieClip>("real_runaway_button", playerHand.get()) : nullptr, false,
              [this] { onRunaway(); });
}

void TrucoGameScreen::onRunaway(pf::Event*) {
    canSave = false;
    changePlayerHandFrameTo("1", false);
    gotoMark("card_");
    sendTrucoChoice("RUNAWAY");
    // Called at a training table only, once the choice has been sent.
    if (isTreino()) attemptReactionRun();
    inTruco = false;
    TableSound::stopLoop();
}

// Takes the same path as a run press but without its animation or the tutorial's check.
void TrucoGameScreen::onRunawayTime() {
    onRunaway();
}

void TrucoGameScreen::handleEnvido(int code, const pf::MovieClipPtr& button) {
    handleContest(false, code, button);
}

void TrucoGameScreen::handleFlor(int code, const pf::MovieClipPtr& button) {
    handleContest(true, code, button);
}

void TrucoGameScreen::handleContest(bool flor, int code, const pf::MovieClipPtr& button) {
    // Shared by both contests, so one block covers a double press on the same button as well as a
    // press on a second one.
    if (isPlayButtonBlocked) return;
    // Accepting ends the decision, so the time bar goes immediately and does not wait for the
    // animation. Raises and refusals leave it to run.
    if (code == TrucoGame::ACCEPT) hidePlayTime();
    hideCardMarks();
    isPlayButtonBlocked = true;
    playPress(button, true, [this, flor, code] {
        // The choice is sent before the dialog is hidden, both at the end of the press animation.
        flor ? sendFlorChoice(code) : sendEnvidoChoice(code);
        updateSpanishDialog(false);
    });
}

void TrucoGameScreen::handlePlayerTurn() {
    // The training table restarts the bar here for whichever seat is to play, so this comes before
    // the test for the user's seat.
    if (isTreino()) showNewPlayTimeTruco(kButtonsTurnRestartMs, currentPlayerPosition);
    if (currentPlayerPosition != "SOUTH") return;
    // Does nothing on the other variants, where no Spanish dialog was ever looked up; enabling the
    // cards applies to them all.
    updateSpanishDialog(true);
    enableUserCards();
}

}  // namespace zt
