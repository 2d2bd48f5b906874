// The Truco table's pile, deal, hand and card play: by tap and by drag, face
// up or face down (the flip button), the play and hide hints, card styles.
#include "graphics/cards/Card.h"
#include "truco/TrucoGameScreen.h"

namespace zt {

void TrucoGameScreen::addCardMethods(pf::MethodTable& t) {
    t.add("createDeck", &TrucoGameScreen::createDeck, {false})
        .add("distribute2", &TrucoGameScreen::distribute2, {false});
}

void TrucoGameScreen::createDeck(bool) {}

void TrucoGameScreen::beginDistribution() {
    GameScreen::beginDistribution();
}

void TrucoGameScreen::distribute(const std::string& pos, const std::string& piece) {
    distribute2(pos, piece, false);
}

void TrucoGameScreen::distribute2(const std::string&, const std::string&, bool) {}
void TrucoGameScreen::changeCardType(const std::string&) {}

void TrucoGameScreen::toggleHints(bool on) {
    helpEnabled = on;
}

void TrucoGameScreen::enterPlayer(const std::string& position, const std::string& nick,
                                  const std::string& avatar) {
    GameScreen::enterPlayer(position, nick, avatar);
}

void TrucoGameScreen::setUserVip(const std::string& position, bool isVip) {
    GameScreen::setUserVip(position, isVip);
}

void TrucoGameScreen::hideHand(const std::string& position) {
    GameScreen::hideHand(position);
}

void TrucoGameScreen::hidePlayTime(const std::string& position) {
    GameScreen::hidePlayTime(position);
}

void TrucoGameScreen::mouseDownHandler(pf::MouseEvent& e) {
    GameScreen::mouseDownHandler(e);
}

void TrucoGameScreen::mouseUpHandler(pf::MouseEvent& e) {
    GameScreen::mouseUpHandler(e);
}

std::shared_ptr<Card> TrucoGameScreen::getSelectedCard() const {
    return nullptr;
}

void TrucoGameScreen::selectCard(const std::shared_ptr<Card>&) {}
void TrucoGameScreen::hideCardMarks() {}
void TrucoGameScreen::showPlayAndHideHelp(bool) {}
void TrucoGameScreen::lockDrag() {}
void TrucoGameScreen::unlockDrag() {}

}  // namespace zt
