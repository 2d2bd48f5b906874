#include "truco/offline/TrucoGame.h"

namespace zt {

namespace {

/// In production the tutorials are shown only while one of their remote
/// switches is on (any one opens them all); elsewhere always.
bool tutorialGateOpen(const TrucoFacts& facts) {
    if (facts.env() != "prod") return true;
    for (const char* key : {"TUTORIAL_TRUCO_MINEIRO_ENABLED", "TUTORIAL_TRUCO_MINEIRO_MANO_ENABLED",
                            "TUTORIAL_TRUCO_PAULISTA_ENABLED", "TUTORIAL_TRUCO_PAULISTA_MANO_ENABLED"})
        if (facts.flag(key)) return true;
    return false;
}

}  // namespace

bool TrucoGame::needShowTutorial() const {
    if (isEspanhol() || !tutorialGateOpen(facts_)) return false;
    std::string type = facts_.currentGameType();
    if (type.empty()) type = gameTypeName();
    return !facts_.mark("tutorial" + type);
}

bool TrucoGame::needShowIronHandTutorial(const TrucoFacts& facts) {
    return tutorialGateOpen(facts) && !facts.mark("tutorial" + facts.currentGameType() + "ironHand");
}

void TrucoGame::tutorialEnded(const std::string&, const TrucoFacts& facts) {
    facts.setMark("tutorial" + facts.currentGameType());
}

void TrucoGame::tutorialIronHandEnded(const TrucoFacts& facts) {
    facts.setMark("tutorial" + facts.currentGameType() + "ironHand");
}

}  // namespace zt
