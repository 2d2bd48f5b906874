// The Truco table's turns and timers, cards played, rounds won and tied, the
// end of a hand and of the game, the glass break and the cat.
#include "graphics/cards/Card.h"
#include "truco/TrucoGameScreen.h"
#include "truco/offline/TrucoGame.h"

namespace zt {

void TrucoGameScreen::addTurnMethods(pf::MethodTable& t) {
    t.add("showNewPlayTimeTruco", &TrucoGameScreen::showNewPlayTimeTruco)
        .add("playPiece", &TrucoGameScreen::playPiece)
        .add("endTurn", &TrucoGameScreen::endTurn)
        .add("endTurnTied", &TrucoGameScreen::endTurnTied)
        .add("updateScoreLigth", &TrucoGameScreen::updateScoreLigth, {true})
        .add("sumTurn", &TrucoGameScreen::sumTurn)
        .add("endMatch", &TrucoGameScreen::endMatch);
}

void TrucoGameScreen::setCurrentPlayer(const std::string& position) {
    GameScreen::setCurrentPlayer(position);
    isMyturn = myTurn;
}

void TrucoGameScreen::showNewPlayTimeTruco(int, const std::string&) {}
void TrucoGameScreen::playPiece(const std::string&, const pf::ListPtr&) {}
void TrucoGameScreen::endTurn(const std::string&) {}
void TrucoGameScreen::endTurnTied(const pf::ListPtr&) {}

void TrucoGameScreen::updateScoreLigth(const pf::ListPtr&, int turn, bool) {
    currentTurn = static_cast<unsigned>(turn + 1);
}

void TrucoGameScreen::sumTurn() {
    ++currentTurn;
}

void TrucoGameScreen::endMatch() {}

void TrucoGameScreen::endGame(const pf::MapPtr& gameInfo) {
    GameScreen::endGame(gameInfo);
}

void TrucoGameScreen::setFinalScreenRankingData(const pf::MapPtr& map, const std::string& points) {
    GameScreen::setFinalScreenRankingData(map, points);
}

void TrucoGameScreen::onGameEnded() {
    GameScreen::onGameEnded();
}

void TrucoGameScreen::deInit() {
    // The engine is detached first: it makes no further move and its timers end; the save keeps it.
    if (engine) engine->setGui({});
    GameScreen::deInit();
}

void TrucoGameScreen::vibrateAndSound() {
    GameScreen::vibrateAndSound();
}

void TrucoGameScreen::initMatchmakingTags(const std::vector<std::string>&) {}

void TrucoGameScreen::languageChanged() {
    GameScreen::languageChanged();
}

void TrucoGameScreen::setBallonPosition(const pf::DisplayObjectPtr& ballon, const std::string& pos) {
    GameScreen::setBallonPosition(ballon, pos);
}

void TrucoGameScreen::enableCardToPlay(const std::shared_ptr<Card>&) {}
void TrucoGameScreen::disableCardToPlay(const std::shared_ptr<Card>&) {}
void TrucoGameScreen::stopPlayTime(const std::string&) {}

bool TrucoGameScreen::isManilha(const std::string&) const {
    return false;
}

bool TrucoGameScreen::isInIronHand() const {
    if (isEspanhol()) return false;
    const int special = isMineiro() ? 10 : 11;
    return teamScores[0] == special && teamScores[1] == special;
}

}  // namespace zt
