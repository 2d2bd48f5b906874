// Draw offers, the friendly end and annulment votes, and the table's
// confirmation overlays.
#include "graphics/screen/Dialog.h"
#include "graphics/table/BetProposeView.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableEndInternal.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "utils/ResourceBundle.h"

namespace zt {

using detail::tableEnd::inTournamentRoom;

namespace {

// Goes two levels down, from the overlay to the part to its "msg" field. A clip lacking either one
// keeps its text as it is.
void setButtonText(const pf::MovieClipPtr& overlay, const std::string& part, const std::string& text) {
    auto holder = overlay->getChild<pf::DisplayObjectContainer>(part);
    if (auto msg = holder ? holder->getChild<pf::TextField>("msg") : nullptr) msg->setText(text);
}

}  // namespace

// These four handlers are reached by name through the method table, so the strings are part of the
// contract with whoever calls them.
void GameScreen::addVoteMethods(pf::MethodTable& t) {
    t.add("onEndFriendlyPropose", &GameScreen::onEndFriendlyPropose)
        .add("onEndFriendlyDecision", &GameScreen::onEndFriendlyDecision)
        .add("onEndFriendlyFinished", &GameScreen::onEndFriendlyFinished)
        .add("wannaDraw", &GameScreen::wannaDraw);
}

// ---------------------------------------------------------------- votes

void GameScreen::onEndFriendlyPropose(const std::string& pid, const pf::MapPtr& playersIdsAlias,
                                      const std::string& myPlayerId, const std::string& playerNick) {
    // Raised before the menu is called, so code run from there already sees a vote in progress.
    // onEndFriendlyFinished lowers it when the result goes to the menu.
    isVotationRunning = true;
    GameMenu::onEndFriendlyPropose(*this, pid, playersIdsAlias, myPlayerId, playerNick);
}

void GameScreen::onEndFriendlyDecision(const std::string& pid, bool decision) {
    // While the stake-raise dialog is open the votes are its own.
    if (betProposeScreen) {
        betProposeScreen->onBetProposeDecision(pid, decision);
        return;
    }
    GameMenu::onEndFriendlyDecision(pid, decision);
}

// A passed vote clears playedPayBetAnimation whichever dialog ran the vote. The result then goes
// to the stake-raise dialog if it is open, otherwise to the menu.
void GameScreen::onEndFriendlyFinished(bool sucess) {
    if (sucess) playedPayBetAnimation = false;
    if (betProposeScreen) {
        betProposeScreen->onBetProposeFinished(sucess);
        return;
    }
    GameMenu::onEndFriendlyFinished(sucess);
    isVotationRunning = false;
}

// Sends this player's own answer; the answers of the seats come in through onEndFriendlyDecision.
void GameScreen::endFriendlyDecision(bool decision) {
    propagateMethod("endFriendlyDecision", pf::List::make({pf::Value(decision)}));
}

void GameScreen::onOfferAnulation(pf::Event*) {
    if (inTournamentRoom()) {
        // In a tournament the question was asked before (the chat-unblock confirmation).
        propagateMethod("endFriendlyPropose", pf::List::make({pf::Value(0)}));
        return;
    }
    // An annulment screen already visible is kept, so asking twice does not open a second proposal
    // over it.
    if (!GameMenu::anulScreen || !GameMenu::anulScreen->visible()) GameMenu::openOwnProposal(*this);
}

// ---------------------------------------------------------------- draw offers

void GameScreen::onAskForDraw(pf::Event*) {
    // Both refusals come before the flag is set, so asking out of turn does not use up the offer.
    if (!isMyTurn()) {
        errorMessage("canDrawOnYourTurnOnly");
        return;
    }
    if (askedForDraw) {
        errorMessage("alreadyAskedForDraw");
        return;
    }
    // Used up before the user confirms: a refused confirmation still counts as the one offer.
    askedForDraw = true;
    showConfirmDialog(
        getString("considerDraw"),
        [this] {
            propagateMethod("offerDraw");
            closeDialog();
        },
        [this] { closeDialog(); });
}

// Yes and no share one answer function, which reports the same choice under two method names and
// then closes the dialog.
void GameScreen::wannaDraw(const std::string& str) {
    auto answer = [this](bool accepted) {
        propagateMethod("setDrawOffered", pf::List::make({pf::Value(accepted)}));
        propagateMethod("drawAccepted", pf::List::make({pf::Value(accepted)}));
        closeDialog();
    };
    showConfirmDialog(
        getString("drawOffered", {str}), [answer] { answer(true); }, [answer] { answer(false); });
}

void GameScreen::showConfirmDialog(const std::string& str, Handler yes, Handler no) {
    // One dialog at a time: while the current one is on stage, a new request is dropped and
    // neither of its handlers runs. One that has left the stage is replaced.
    if (drawDialog && drawDialog->stage()) return;
    drawDialog = pf::ClipLibrary::createAs<pf::MovieClip>("ConfirmOverlay");
    if (!drawDialog) return;
    // The clip keeps its portrait layout on frame 3 and the other on frame 2.
    drawDialog->gotoAndStop(hasPortraitGame() ? 3 : 2);
    if (auto alert = drawDialog->getChild<pf::DisplayObjectContainer>("alert"))
        if (auto msg = alert->getChild<pf::TextField>("msg")) msg->setText(str);
    setButtonText(drawDialog, "option1", getString("yes"));
    setButtonText(drawDialog, "option2", getString("no"));
    // The click is stopped at the button, so it does not travel on to the listeners of the clips
    // that hold the dialog. A button without a handler gets no listener. Closing is left to the
    // handlers, which call closeDialog themselves.
    auto wire = [](const pf::MovieClipPtr& overlay, const std::string& part, Handler fn) {
        auto button = overlay->getChildByName(part);
        if (!button || !fn) return;
        button->addEventListener(
            pf::MouseEvent::CLICK,
            [fn](pf::Event& e) {
                e.stopPropagation();
                fn();
            },
            overlay->owner());
    };
    wire(drawDialog, "option1", std::move(yes));
    wire(drawDialog, "option2", std::move(no));
    guiLayer->addChild(drawDialog);
}

// Works with no dialog open and without an event. The clip must leave its holder before the
// pointer is reset, because the holder is reached through that pointer.
void GameScreen::closeDialog(pf::Event* e) {
    if (drawDialog && drawDialog->parent()) drawDialog->parent()->removeChild(drawDialog.get());
    drawDialog.reset();
    if (e) e->stopPropagation();
}

// The first handler belongs to the cancel button and the second to confirm, the reverse of
// showConfirmDialog, where yes comes first. Without option1 the cancel button and its label are
// hidden, which leaves a notice with a single button.
void GameScreen::drawConfirmOverlay(const std::string& alertMsg, const std::optional<std::string>& option1,
                                    const std::string& option2, Handler first, Handler second) {
    // The table keeps the first confirmation open; a second request is dropped.
    if (Screen* active = activeScreen(); co && co->stage() && active && co->stage() == active->stage())
        return;
    co = std::make_shared<Dialog>();
    co->gotoAndStop(isLandscape() ? "choice_landscape" : "choice_portrait");
    if (auto title = co->element("title")) title->setVisible(false);
    co->setText("desc", alertMsg);
    if (option1) {
        co->setText("labelNo", getString(*option1));
    } else {
        if (auto b = co->element("cancel")) b->setVisible(false);
        if (auto l = co->element("labelNo")) l->setVisible(false);
    }
    // option2 may be a text key or a finished text. When the lookup gives nothing or NO_HAVS, the
    // string itself becomes the label.
    const std::string text = ResourceBundle::get(option2);
    co->setText("labelYes", text.empty() || text == ResourceBundle::NO_HAVS ? option2 : text);
    // Runs the handler and nothing more: the dialog stays up until the caller's handler takes it
    // down.
    auto wire = [](const std::string& part, Handler fn) {
        if (!fn) return;
        if (auto b = co->element(part))
            b->addEventListener(
                pf::MouseEvent::CLICK, [fn](pf::Event&) { fn(); }, co->owner());
    };
    wire("cancel", std::move(first));
    wire("confirm", std::move(second));
    guiLayer->addChild(co);
}

}  // namespace zt
