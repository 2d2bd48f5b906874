// Table tools: support tickets with a screenshot, the in-game problem
// report, the table's loading icon, the cosmetics chooser and the one-time
// cosmetics dialog; the table's published tool calls and hooks forward here.
#include "graphics/table/TableTools.h"

#include <cctype>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/screen/BugReportPanel.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenClips.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ScreenInternal.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TablePanels.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "utils/DeviceID.h"
#include "utils/DiagnosticUtils.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ScreenServices.h"

namespace zt {

using detail::screen::removeFromParent;

namespace {

void logTicket(const std::string& text) {
    DIVUSharedController::log(text, DIVUSharedController::INFO);
}

}  // namespace

// Makes the call reachable by its name through the method table.
void GameScreen::addToolMethods(pf::MethodTable& t) {
    t.add("hideLoadingIcon", &GameScreen::hideLoadingIcon);
}

void GameScreen::sendTicket(const std::string& text, const std::optional<std::string>& eventData,
                            TicketCallback onOk, TicketCallback onError, pf::DisplayObject* overlay) {
    tools_.sendTicket(text, eventData, std::move(onOk), std::move(onError), overlay);
}

void GameScreen::fastScreenshot(pf::DisplayObject* overlay,
                                std::function<void(pf::ByteArrayPtr)> onComplete) {
    tools_.fastScreenshot(overlay, std::move(onComplete));
}

void GameScreen::showLoadingIcon(pf::Event* e, double xIcon, double yIcon) {
    tools_.showLoadingIcon(e, xIcon, yIcon);
}

void GameScreen::hideLoadingIcon() {
    tools_.hideLoadingIcon();
}

// Gives the stage's corner in guiLayer coordinates: with the layer shifted 40 to the right and
// unscaled, the result is x = -40. Without a guiLayer it is the origin.
pf::Point GameScreen::bugReportPlace() const {
    // The stage's corner, whatever offset the fitting gave the table's layers.
    return guiLayer ? guiLayer->globalToLocal({0, 0}) : pf::Point{};
}

void GameScreen::openBugReport() {
    tools_.openBugReport();
}

void GameScreen::openItemSelection(pf::Event*) {
    tools_.openItemSelection();
}

// ================================================================ support tickets

void TableTools::sendTicket(const std::string& text, const std::optional<std::string>& eventData,
                            TicketCallback onOk, TicketCallback onError, pf::DisplayObject* overlay) {
    // The screenshot carries the version line.
    table_.drawVersionAndSeed();
    // A table with a local system logs its seed and bot level, then leaves the ticket to the base
    // screen. Otherwise the ticket is built here and goes out through propagateMethod.
    if (table_.localSystem) {
        if (const auto& seed = table_.looks().seedText; !seed.empty()) logTicket("GameSeed: " + seed);
        logTicket("Bot Difficulty: " + ScreenServices::ask(ScreenServices::hooks().currentDificultyName,
                                                           std::string("unknown_bot")));
        // The qualified name is needed: a plain sendTicket call would land in the table's own
        // version, which forwards back here without end.
        table_.Screen::sendTicket(text, eventData, std::move(onOk), std::move(onError), overlay);
        return;
    }
    // Held weakly, so a screenshot still under way does not keep a closed table alive; if the
    // table is gone by then, no ticket is sent and neither callback runs.
    std::weak_ptr<GameScreen> weak = std::static_pointer_cast<GameScreen>(table_.self());
    auto ready = [weak, text, eventData, ok = std::move(onOk),
                  err = std::move(onError)](pf::ByteArrayPtr bytes) {
        auto t = weak.lock();
        if (!t) return;
        const auto info = DiagnosticUtils::getDiagnosticInfo();
        auto opt = [](const std::optional<std::string>& v) { return v ? pf::Value(*v) : pf::Value::null(); };
        auto user = DIVUUser::getInstance();
        // The arguments are read by position, so each gap is filled rather than left out: an empty
        // byte array for no picture, an empty alias for no user, null for a missing optional. The
        // list has nine entries in every case.
        auto args = pf::List::make({text, DeviceID::getDeviceName(), Entry::getAppAndVersion(),
                                    pf::Value(bytes ? bytes : std::make_shared<pf::ByteArray>()),
                                    user ? user->alias : std::string(), opt(info.osVersion),
                                    opt(info.remoteConfigs), opt(info.deviceModel), opt(eventData)});
        // A failure must not reach the success handler (which would tell the user the ticket was
        // sent): it goes to the log and the caller hears only that the ticket failed.
        ResultCallback failed = [err](const pf::Value& error) {
            logTicket("sendTicket failed: " + error.toText());
            if (err) err(pf::Value(GameScreen::getString("msgCantBeSentToJanitor")));
        };
        t->propagateMethod("sendTicket", args, ok, failed);
        // The version line was drawn for the picture; in "prod" it is hidden again once the ticket
        // is on its way, elsewhere it stays on screen.
        if (auto& line = t->looks().versionTxt; Entry::getEnviroment() == "prod" && line)
            line->setVisible(false);
    };
    // A failed screenshot does not stop the ticket: it goes out with an empty picture. The handler
    // is passed as a copy, so it is still whole for the call in the catch block.
    try {
        table_.fastScreenshot(overlay, ready);
    } catch (const std::exception& e) {
        logTicket(std::string("Error taking screenshot for ticket: ") + e.what());
        ready(std::make_shared<pf::ByteArray>());
    }
}

void TableTools::fastScreenshot(pf::DisplayObject* overlay,
                                std::function<void(pf::ByteArrayPtr)> onComplete) {
    // The side menu stays out of the picture; the drawing itself happens inside this call.
    const bool menuShown = table_.menuModern && table_.menuModern->visible() && table_.menuModern->stage();
    // Hidden only if it was showing on the stage, so that the restore below never brings up a menu
    // that was already hidden.
    if (menuShown) table_.menuModern->setVisible(false);
    try {
        table_.Screen::fastScreenshot(overlay, std::move(onComplete));
    } catch (...) {
        // The menu comes back on failure too, before the exception travels on to the caller;
        // sendTicket relies on receiving it.
        if (menuShown) table_.menuModern->setVisible(true);
        throw;
    }
    if (menuShown) table_.menuModern->setVisible(true);
}

// ================================================================ the problem report

void TableTools::openBugReport() {
    table_.bugReport = ScreenHooks::hooks().newBugReport(table_);
    // Without a report panel the call ends here, and the table's bugReport stays empty.
    if (!table_.bugReport) return;
    if (auto d = table_.bugReport->display()) {
        table_.guiLayer->addChild(d);
        // The place is worked out in guiLayer coordinates because the panel's display is a child
        // of that layer. It is set before the report opens.
        const pf::Point place = table_.bugReportPlace();
        d->setX(place.x);
        d->setY(place.y);
    }
    table_.bugReport->openReport();
}

// ================================================================ loading icon

void TableTools::showLoadingIcon(pf::Event* e, double xIcon, double yIcon) {
    // The icon and its holder are built on the first show and reused afterwards. If the clip
    // cannot be created, loadingIcon stays null and the next call tries again.
    if (!loadingIcon) {
        ScreenClips::ensureRegistered();
        loadingIcon = std::dynamic_pointer_cast<pf::MovieClip>(pf::ClipLibrary::create("LoadingAction"));
        if (!loadingIcon) return;
        loadingHolder_ = std::make_shared<pf::Sprite>();
        loadingHolder_->setName("loadingIconHolder");
        loadingHolder_->setMouseEnabled(false);
        loadingHolder_->addChild(loadingIcon);
    }
    loadingIcon->setVisible(true);
    loadingIcon->gotoAndPlay(1);
    // The holder goes on the stage and is scaled before the press is converted, since
    // globalToLocal depends on the holder's transform. With a scale of 2 and no offset, a press at
    // stage x 300 puts the icon at x 150.
    if (auto* stage = Screen::getStage()) stage->addChild(loadingHolder_);
    Screen::scaleObj(loadingHolder_);
    if (auto* mouse = dynamic_cast<pf::MouseEvent*>(e)) {
        const pf::Point p = loadingHolder_->globalToLocal({mouse->stageX, mouse->stageY});
        loadingIcon->setX(p.x);
        loadingIcon->setY(p.y);
    } else if (xIcon != 0 && yIcon != 0) {
        // Used only without a mouse event, and only if both numbers are non-zero: (0, 120) counts
        // as no position and leaves the icon where it last stood. These values are taken as holder
        // coordinates, without conversion.
        loadingIcon->setX(xIcon);
        loadingIcon->setY(yIcon);
    }
}

void TableTools::hideLoadingIcon() {
    if (!loadingIcon) return;
    loadingIcon->stop();
    loadingIcon->setVisible(false);
    // Only the holder leaves the stage; the icon stays inside it, ready for the next show.
    removeFromParent(loadingHolder_);
}

bool TableTools::isLoadingIconVisible() const {
    // All three conditions matter, as the icon object outlives hiding and its own visible flag
    // says nothing about whether the holder is on the stage.
    return loadingIcon && loadingIcon->visible() && loadingIcon->stage();
}

// ================================================================ cosmetics

void TableTools::openItemSelection() {
    pf::DisplayObjectPtr icon = table_.itemSelectionIcon;
    // A table without its own icon falls back to the guiLayer child named "customItem".
    if (!icon) icon = table_.guiLayer->getChildByName("customItem");
    const auto& open = TablePanels::hooks().itemSelection;
    if (!open) return;
    // The new chooser is made before the old one is removed, so if none comes back, the panel
    // already open stays.
    auto chooser = open(table_, icon);
    if (!chooser) return;
    // A new chooser takes the place of one still open: the looks icon stays in reach beside the panel,
    // and a second panel laid over the first would leave one behind the first close
    // (TableLooksTest.ASecondTapOnTheLooksIconLeavesOnePanelThatItsCloseRemoves).
    if (itemSelection && itemSelection->parent()) itemSelection->parent()->removeChild(itemSelection.get());
    itemSelection = chooser;
    table_.guiLayer->addChild(chooser);
}

// Tells whether the dialog may be shown, with the cheap tests first: the flag in memory, then the
// game's type and traits, and the stored mark last.
bool TableTools::canShowWorldCupCardDialog() {
    if (showedWorldCupCardDialog) return false;
    const std::string g = TableText::upperKey(table_.gameType);
    if (!GameType::supportCardChange(g) || !table_.gameTraits().offersThemedDeckDialog) return false;
    if (Register::getInstance().get("showedWorldCupCardDialog", false).toBoolean()) {
        // The stored mark is copied into memory, so later calls return at the first test without
        // reading the register again.
        showedWorldCupCardDialog = true;
        return false;
    }
    return true;
}

// Builds the dialog, wires its buttons and shows it without checking canShowWorldCupCardDialog, so
// the caller must ask that first.
void TableTools::showWorldCupCardDialog() {
    auto dialog = std::make_shared<Dialog>();
    dialog->gotoAndStop(Screen::isLandscape() ? "copa_cards_landscape" : "copa_cards_portrait");
    dialog->setText("labelNo", GameScreen::getString("ok"));
    dialog->setText("labelYes", GameScreen::getString("worldCupCardsChange"));
    for (const char* label : {"labelNo", "labelYes"})
        if (auto t = dialog->textField(label)) t->setMouseEnabled(false);
    std::weak_ptr<GameScreen> weak = std::static_pointer_cast<GameScreen>(table_.self());
    // One handler serves every way of closing. It looks the table up again at each click, so the
    // listener does not own the table.
    auto closeIt = [weak](pf::Event& e) {
        e.stopPropagation();
        auto t = weak.lock();
        if (!t) return;
        // A reference to the table's own field, not a copy, so that the reset really lets go of
        // the dialog.
        auto& shown = t->tools().worldCupCardDialog;
        removeFromParent(shown);
        shown.reset();
    };
    // Elements that the chosen frame lacks are skipped. The table's owner token is passed with
    // each listener.
    for (const char* name : {"close", "okButton", "overlay"})
        if (auto b = dialog->element(name))
            b->addEventListener(pf::MouseEvent::CLICK, closeIt, table_.owner());
    if (auto change = dialog->element("changeButton"))
        change->addEventListener(
            pf::MouseEvent::CLICK,
            [weak, closeIt](pf::Event& e) {
                // The dialog closes first, then the card settings open; a table without the modern
                // menu only closes the dialog.
                closeIt(e);
                if (auto t = weak.lock(); t && t->menuModern)
                    t->menuModern->openCustomGameConfigWithoutMenu();
            },
            table_.owner());
    // Stored before it is shown, since the close handler finds the dialog through this field.
    worldCupCardDialog = dialog;
    table_.addChild(dialog);
    Screen::scaleObj(dialog);
    Screen::translateTexts(dialog.get());
    AnimationPlayer::dialogAnimation(*dialog);
    auto& store = Register::getInstance();
    // Marked as seen once shown, not when answered: a user who closes it without choosing is not
    // asked again. The save follows at once, so the mark does not wait for a later one.
    store.setValue("showedWorldCupCardDialog", true);
    store.save();
}

}  // namespace zt
