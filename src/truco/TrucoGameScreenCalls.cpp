// The Truco table's calls shown: truco calls and raises with their clips and
// voices, answers, the hand of eleven, envido and flor calls, the vira and
// the manilha panel, and the partners' signs.
#include "truco/TrucoGameScreen.h"

namespace zt {

void TrucoGameScreen::addCallMethods(pf::MethodTable& t) {
    t.add("trucoCalled", &TrucoGameScreen::trucoCalled, {0})
        .add("envidoCalled", &TrucoGameScreen::envidoCalled, {-1})
        .add("florCalled", &TrucoGameScreen::florCalled, {-1})
        .add("trucoAnswered", &TrucoGameScreen::trucoAnswered, {""})
        .add("envidoOrFlorAnswered", &TrucoGameScreen::envidoOrFlorAnswered, {""})
        .add("trucoAccepted", &TrucoGameScreen::trucoAccepted, {false})
        .add("trucoAcceptAnim", &TrucoGameScreen::trucoAcceptAnim, {false})
        .add("trucoRunAnim", &TrucoGameScreen::trucoRunAnim, {false})
        .add("runawayTruco", &TrucoGameScreen::runawayTruco, {false})
        .add("updateScore", &TrucoGameScreen::updateScore)
        .add("showVira", &TrucoGameScreen::showVira)
        .add("updateManilhasTrucoMineiro", &TrucoGameScreen::updateManilhasTrucoMineiro)
        .add("refreshManilhasTrucoMineiro", &TrucoGameScreen::refreshManilhasTrucoMineiro)
        .add("updateManilhasTrucoEspanhol", &TrucoGameScreen::updateManilhasTrucoEspanhol)
        .add("refreshManilhasTrucoEspanhol", &TrucoGameScreen::refreshManilhasTrucoEspanhol)
        .add("elevenHand", &TrucoGameScreen::elevenHand)
        .add("elevenHandAccepted", &TrucoGameScreen::elevenHandAccepted)
        .add("setElevenHand", &TrucoGameScreen::setElevenHand, {true})
        .add("signsMappingAcquired", &TrucoGameScreen::signsMappingAcquired)
        .add("playerSign", &TrucoGameScreen::playerSign);
}

void TrucoGameScreen::trucoCalled(int level, bool opponent, const std::string&, int callId) {
    askTruco = true;
    currentTrucoCallId = callId;
    opponentAskTruco = opponent;
    isTrucoCalledByMyTeam = !opponent;
    trucoLevel = static_cast<unsigned>(level);
}

void TrucoGameScreen::envidoCalled(int, bool, const std::string&, int) {}
void TrucoGameScreen::florCalled(int, bool, const std::string&, int) {}
void TrucoGameScreen::trucoAnswered(const std::string&, const std::string&) {}
void TrucoGameScreen::envidoOrFlorAnswered(const std::string&, const std::string&) {}
void TrucoGameScreen::trucoAccepted(int value, bool) {
    trucoLevel = static_cast<unsigned>(value);
}
void TrucoGameScreen::trucoAcceptAnim(bool) {}
void TrucoGameScreen::trucoRunAnim(bool) {}
void TrucoGameScreen::runawayTruco(bool) {}

void TrucoGameScreen::updateScore(int team1, int team2, int handValue) {
    teamScores[0] = team1;
    teamScores[1] = team2;
    trucoLevel = static_cast<unsigned>(handValue);
}

void TrucoGameScreen::showVira(const std::string&) {}
void TrucoGameScreen::updateManilhasTrucoMineiro() {}
void TrucoGameScreen::refreshManilhasTrucoMineiro() {}
void TrucoGameScreen::updateManilhasTrucoEspanhol() {}
void TrucoGameScreen::refreshManilhasTrucoEspanhol() {}
void TrucoGameScreen::elevenHand(bool) {}
void TrucoGameScreen::elevenHandAccepted(bool) {}
void TrucoGameScreen::setElevenHand(bool eleven) {
    isInElevenHand = eleven;
}
void TrucoGameScreen::signsMappingAcquired(const pf::ListPtr&) {}
void TrucoGameScreen::playerSign(const std::string&, int) {}
void TrucoGameScreen::showAnswerTrucoButtons() {}
void TrucoGameScreen::clearAcceptAnim() {}

}  // namespace zt
