// The Truco table's call buttons: truco, accept and run on the hand panel;
// in the Spanish variant the answer dialog's button groups with envido and
// flor; the call id, the hand of eleven's answer timer and the card marks.
#include "truco/TrucoGameScreen.h"

namespace zt {

void TrucoGameScreen::addButtonMethods(pf::MethodTable& t) {
    t.add("setTrucoCallId", &TrucoGameScreen::setTrucoCallId);
}

void TrucoGameScreen::sendTrucoChoice(const std::string& choice) {
    auto args = pf::List::make({pf::Value(choice)});
    if (currentTrucoCallId > 0) args->push_back(pf::Value(currentTrucoCallId));
    propagateMethod("onTrucoButtonClicked", args);
}

void TrucoGameScreen::sendEnvidoChoice(int code) {
    propagateMethod("onEnvidoButtonClickedMobile", pf::List::make({pf::Value(code)}));
}

void TrucoGameScreen::sendFlorChoice(int code) {
    propagateMethod("onFlorButtonClickedMobile", pf::List::make({pf::Value(code)}));
}

bool TrucoGameScreen::canPlayEnvido(bool) const {
    return false;
}

bool TrucoGameScreen::canPlayFlor(bool) const {
    return false;
}

void TrucoGameScreen::changePlayerHandFrameTo(const std::string&, bool) {}
void TrucoGameScreen::updateSpanishDialog(bool, bool, const std::string&) {}
void TrucoGameScreen::setupCardMark() {}
void TrucoGameScreen::handlePlayerTurn() {}
void TrucoGameScreen::onAccept(pf::Event*) {}
void TrucoGameScreen::onRunaway(pf::Event*) {}
void TrucoGameScreen::onRunawayTime() {}
void TrucoGameScreen::setTrucoBtnText() {}
void TrucoGameScreen::updateTrucoButton() {}

}  // namespace zt
