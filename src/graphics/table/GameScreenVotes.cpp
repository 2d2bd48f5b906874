// Draw offers, the friendly end and annulment votes, and the table's
// confirmation overlays.
#include "graphics/table/GameMenu.h"
#include "graphics/table/GameScreen.h"

namespace zt {

void GameScreen::addVoteMethods(pf::MethodTable& t) {
    t.add("onEndFriendlyPropose", &GameScreen::onEndFriendlyPropose)
        .add("onEndFriendlyDecision", &GameScreen::onEndFriendlyDecision)
        .add("onEndFriendlyFinished", &GameScreen::onEndFriendlyFinished)
        .add("wannaDraw", &GameScreen::wannaDraw);
}

void GameScreen::onEndFriendlyPropose(const std::string&, const pf::MapPtr&, const std::string&,
                                      const std::string&) {
    isVotationRunning = true;
}

void GameScreen::onEndFriendlyDecision(const std::string&, bool) {}

void GameScreen::onEndFriendlyFinished(bool) {
    isVotationRunning = false;
}

void GameScreen::wannaDraw(const std::string&) {}
void GameScreen::onAskForDraw(pf::Event*) {}
void GameScreen::onOfferAnulation(pf::Event*) {}

void GameScreen::endFriendlyDecision(bool decision) {
    propagateMethod("endFriendlyDecision", pf::List::make({pf::Value(decision)}));
}

void GameScreen::showConfirmDialog(const std::string&, Handler, Handler) {}
void GameScreen::closeDialog(pf::Event*) {}

}  // namespace zt
