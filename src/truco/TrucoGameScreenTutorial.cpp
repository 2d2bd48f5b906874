// The Truco table's tutorial overlay and the bots' chat reactions.
#include "truco/TrucoGameScreen.h"

namespace zt {

void TrucoGameScreen::addTutorialMethods(pf::MethodTable& t) {
    t.add("setShowTutorial", &TrucoGameScreen::setShowTutorial)
        .add("attemptReactionTrump", &TrucoGameScreen::attemptReactionTrump);
}

void TrucoGameScreen::showTutorial(bool) {}
void TrucoGameScreen::attemptReactionRun() {}
void TrucoGameScreen::attemptReactionTrump() {}
void TrucoGameScreen::attemptReactionZap() {}

void TrucoGameScreen::exitTutorial(pf::Event* e) {
    GameScreen::exitTutorial(e);
}

}  // namespace zt
