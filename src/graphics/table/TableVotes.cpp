// Draw offers, the friendly end and annulment votes, and the table's
// confirmation overlays; the table's published vote calls and hooks forward here.
#include "graphics/table/TableVotes.h"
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

// A clip that lacks the named part or its "msg" field is left as it is, so callers need not check
// the layout first.
void setButtonText(const pf::MovieClipPtr& overlay, const std::string& part, const std::string& text) {
    auto holder = overlay->getChild<pf::DisplayObjectContainer>(part);
    if (auto msg = holder ? holder->getChild<pf::TextField>("msg") : nullptr) msg->setText(text);
}

}  // namespace

// Binds the four names callable from outside to the forwarding members below; a name that changes
// here changes for every caller that uses the string.
void GameScreen::addVoteMethods(pf::MethodTable& t) {
    t.add("onEndFriendlyPropose", &GameScreen::onEndFriendlyPropose)
        .add("onEndFriendlyDecision", &GameScreen::onEndFriendlyDecision)
        .add("onEndFriendlyFinished", &GameScreen::onEndFriendlyFinished)
        .add("wannaDraw", &GameScreen::wannaDraw);
}

void GameScreen::onEndFriendlyPropose(const std::string& pid, const pf::MapPtr& playersIdsAlias,
                                      const std::string& myPlayerId, const std::string& playerNick) {
    votes_.onEndFriendlyPropose(pid, playersIdsAlias, myPlayerId, playerNick);
}

void GameScreen::onEndFriendlyDecision(const std::string& pid, bool decision) {
    votes_.onEndFriendlyDecision(pid, decision);
}

void GameScreen::onEndFriendlyFinished(bool sucess) {
    votes_.onEndFriendlyFinished(sucess);
}

void GameScreen::wannaDraw(const std::string& str) {
    votes_.wannaDraw(str);
}

void GameScreen::onAskForDraw(pf::Event*) {
    votes_.onAskForDraw();
}

void GameScreen::onOfferAnulation(pf::Event*) {
    votes_.onOfferAnulation();
}

void GameScreen::endFriendlyDecision(bool decision) {
    votes_.endFriendlyDecision(decision);
}

// ---------------------------------------------------------------- votes

void TableVotes::onEndFriendlyPropose(const std::string& pid, const pf::MapPtr& playersIdsAlias,
                                      const std::string& myPlayerId, const std::string& playerNick) {
    // Raised before the menu shows the proposal and lowered in onEndFriendlyFinished, after the
    // menu has been told the result.
    table_.isVotationRunning = true;
    GameMenu::onEndFriendlyPropose(table_, pid, playersIdsAlias, myPlayerId, playerNick);
}

void TableVotes::onEndFriendlyDecision(const std::string& pid, bool decision) {
    // While the stake-raise dialog is open the votes are its own.
    if (table_.stakes().betProposeScreen) {
        table_.stakes().betProposeScreen->onBetProposeDecision(pid, decision);
        return;
    }
    GameMenu::onEndFriendlyDecision(pid, decision);
}

void TableVotes::onEndFriendlyFinished(bool sucess) {
    // Cleared before the stake dialog is looked at, so a successful vote of either kind resets it;
    // a failed vote leaves it as it was.
    if (sucess) table_.start().playedPayBetAnimation = false;
    if (table_.stakes().betProposeScreen) {
        // The open stake dialog takes the result alone: the return keeps it from the menu, which
        // did not get that dialog's votes either.
        table_.stakes().betProposeScreen->onBetProposeFinished(sucess);
        return;
    }
    GameMenu::onEndFriendlyFinished(sucess);
    table_.isVotationRunning = false;
}

void TableVotes::endFriendlyDecision(bool decision) {
    // Arguments travel as a list, so even this single flag is wrapped in one.
    table_.propagateMethod("endFriendlyDecision", pf::List::make({pf::Value(decision)}));
}

void TableVotes::onOfferAnulation() {
    if (inTournamentRoom()) {
        // In a tournament the question was asked before (the chat-unblock confirmation).
        table_.propagateMethod("endFriendlyPropose", pf::List::make({pf::Value(0)}));
        return;
    }
    // A proposal screen that exists but is hidden does not count as open; only a visible one makes
    // the request do nothing.
    if (!GameMenu::anulScreen || !GameMenu::anulScreen->visible()) GameMenu::openOwnProposal(table_);
}

// ---------------------------------------------------------------- draw offers

void TableVotes::onAskForDraw() {
    // The turn is checked first, so an attempt out of turn returns with askedForDraw untouched and
    // the offer can still be made later.
    if (!table_.isMyTurn()) {
        table_.errorMessage("canDrawOnYourTurnOnly");
        return;
    }
    if (askedForDraw) {
        table_.errorMessage("alreadyAskedForDraw");
        return;
    }
    // Used up before the user confirms: a refused confirmation still counts as the one offer.
    askedForDraw = true;
    // Nothing is sent until the user says yes. Both handlers hold this object by its plain
    // pointer, so it has to outlive the overlay they are wired to.
    showConfirmDialog(
        GameScreen::getString("considerDraw"),
        [this] {
            table_.propagateMethod("offerDraw");
            closeDialog();
        },
        [this] { closeDialog(); });
}

void TableVotes::wannaDraw(const std::string& str) {
    // Yes and no take the same path and differ only in the flag: both calls are sent in this order
    // with the same value, then the dialog goes. Each button's handler holds its own copy of this
    // lambda.
    auto answer = [this](bool accepted) {
        table_.propagateMethod("setDrawOffered", pf::List::make({pf::Value(accepted)}));
        table_.propagateMethod("drawAccepted", pf::List::make({pf::Value(accepted)}));
        closeDialog();
    };
    showConfirmDialog(
        GameScreen::getString("drawOffered", {str}), [answer] { answer(true); }, [answer] { answer(false); });
}

void TableVotes::showConfirmDialog(const std::string& str, Handler yes, Handler no) {
    // A dialog still on the stage wins, and the new text and handlers are dropped. One that was
    // taken off the stage by other means does not block: it is simply replaced.
    if (drawDialog && drawDialog->stage()) return;
    drawDialog = pf::ClipLibrary::createAs<pf::MovieClip>("ConfirmOverlay");
    if (!drawDialog) return;
    // Frame 3 is for a table with a portrait game, 2 for the others. The frame is chosen before
    // the parts are looked up, so texts and listeners go to the parts of the layout shown.
    drawDialog->gotoAndStop(table_.hasPortraitGame() ? 3 : 2);
    if (auto alert = drawDialog->getChild<pf::DisplayObjectContainer>("alert"))
        if (auto msg = alert->getChild<pf::TextField>("msg")) msg->setText(str);
    setButtonText(drawDialog, "option1", GameScreen::getString("yes"));
    setButtonText(drawDialog, "option2", GameScreen::getString("no"));
    // A missing button or an empty handler is skipped. The click is stopped before the handler
    // runs, so it does not travel on to the objects above the button.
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
    // Added last, once the texts and listeners are in place.
    table_.guiLayer->addChild(drawDialog);
}

// Can be called with no dialog open, and with or without the event that caused it. The overlay
// leaves its parent before the pointer is dropped, because the parent is reached through it; the
// empty pointer then lets showConfirmDialog build a new one.
void TableVotes::closeDialog(pf::Event* e) {
    if (drawDialog && drawDialog->parent()) drawDialog->parent()->removeChild(drawDialog.get());
    drawDialog.reset();
    if (e) e->stopPropagation();
}

// The dialog in Screen::co blocks a new one only while it stands on the active screen's stage, so
// a leftover that is off the stage does not. Unlike showConfirmDialog, this leaves the closing to
// the handlers passed in.
void TableVotes::drawConfirmOverlay(const std::string& alertMsg, const std::optional<std::string>& option1,
                                    const std::string& option2, Handler first, Handler second) {
    // The table keeps the first confirmation open; a second request is dropped.
    if (Screen* active = Screen::activeScreen();
        Screen::co && Screen::co->stage() && active && Screen::co->stage() == active->stage())
        return;
    auto overlay = pf::ClipLibrary::createAs<pf::MovieClip>("ConfirmOverlay");
    if (!overlay) return;
    overlay->gotoAndStop(2);  // the wide-screen layout
    if (auto alert = overlay->getChild<pf::DisplayObjectContainer>("alert"))
        if (auto msg = alert->getChild<pf::TextField>("msg")) msg->setText(alertMsg);
    // A given option1 is a text key; with none the button is hidden, and the second stays as the
    // only choice.
    if (option1) {
        setButtonText(overlay, "option1", GameScreen::getString(*option1));
    } else if (auto b = overlay->getChildByName("option1")) {
        b->setVisible(false);
    }
    // option2 may be a text key or the finished text: when the bundle returns nothing or its
    // NO_HAVS marker, the string itself is shown.
    const std::string text = ResourceBundle::get(option2);
    setButtonText(overlay, "option2", text.empty() || text == ResourceBundle::NO_HAVS ? option2 : text);
    // The overlay is captured by reference, which holds because wire is used only inside this
    // method; the listener that outlives it keeps just its own copy of fn.
    auto wire = [&overlay](const std::string& part, Handler fn) {
        if (!fn) return;
        if (auto b = overlay->getChildByName(part))
            b->addEventListener(
                pf::MouseEvent::CLICK, [fn](pf::Event&) { fn(); }, overlay->owner());
    };
    wire("option1", std::move(first));
    wire("option2", std::move(second));
    // The screens' one dialog slot holds it: an empty dialog (its first frame has no art) carries it.
    auto holder = std::make_shared<Dialog>();
    // The slot now takes the new holder in place of any earlier dialog, which the test at the top
    // found to be off the active stage.
    holder->setName("ConfirmOverlay");
    holder->addChild(overlay);
    Screen::co = holder;
    table_.guiLayer->addChild(Screen::co);
}

}  // namespace zt
