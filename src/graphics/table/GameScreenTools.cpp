// Table tools: support tickets with a screenshot, the in-game problem
// report, the table's loading icon, the cosmetics chooser and the one-time
// cosmetics dialog.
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
#include "utils/DeviceID.h"
#include "utils/DiagnosticUtils.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ScreenServices.h"

namespace zt {

using detail::screen::removeFromParent;

namespace {

// Ticket messages in this file, failures included, go through here, so they share the INFO level
// in the log.
void logTicket(const std::string& text) {
    DIVUSharedController::log(text, DIVUSharedController::INFO);
}

}  // namespace

void GameScreen::addToolMethods(pf::MethodTable& t) {
    t.add("hideLoadingIcon", &GameScreen::hideLoadingIcon);
}

// ================================================================ support tickets

std::string GameScreen::ticketRemoteConfigs(const std::string& gameType) {
    // What support reads to understand a table's behaviour; the whole remote
    // configuration is large and holds settings of every other part of the app.
    const std::string g = TableText::lowerKey(gameType);
    // The table's own name completes one key: if g is "truco", the entry read is
    // USE_FAKE_HUMANS_truco. The other keys are the same for every game.
    const std::vector<std::string> keys = {"GAME_SERVER_ENABLED",
                                           "GAME_TYPES_WITH_WORKER",
                                           "SHOW_NEW_TABLE",
                                           "MAX_AUTOMATIC_PLAYS",
                                           "EXTRA_ANIMATION_ENABLED",
                                           "NEED_LOGIN_TO_PLAY",
                                           "ENABLE_FAKE_HUMAN_ROOM_LEVEL",
                                           "USE_FAKE_HUMANS_" + g,
                                           "CHAT_ACTIVATED",
                                           "CHAT_MAX_RATE",
                                           "CHAT_RATE_WINDOW",
                                           "BOT_REACTION_CHANCE"};
    auto values = pf::Map::make();
    // The empty default doubles as the mark for "not set", so such keys are left out of the JSON
    // instead of appearing with blank values.
    for (const auto& key : keys)
        if (auto v = RemoteConfigFirebase::getString(key, ""); !v.empty()) values->put(key, v);
    return values->toJSON();
}

// Sends a support ticket by one of two routes. A local table hands it to the base Screen, while
// other tables take a screenshot first and then propagate "sendTicket" with the picture and
// diagnostics. The text, event data and callbacks are copied or moved into the closure, so nothing
// in it refers to the caller's arguments.
void GameScreen::sendTicket(const std::string& text, const std::optional<std::string>& eventData,
                            TicketCallback onOk, TicketCallback onError, pf::DisplayObject* overlay) {
    // The screenshot carries the version line.
    drawVersionAndSeed();
    // The callbacks are moved away in this branch, which is sound only because it returns before
    // the second pair of moves below.
    if (localSystem) {
        if (!seedText.empty()) logTicket("GameSeed: " + seedText);
        logTicket("Bot Difficulty: " + ScreenServices::ask(ScreenServices::hooks().currentDificultyName,
                                                           std::string("unknown_bot")));
        Screen::sendTicket(text, eventData, std::move(onOk), std::move(onError), overlay);
        return;
    }
    // The closure holds the screen weakly, so a pending picture doesn't keep a closed table alive.
    // If the screen is gone by then, the ticket is dropped and neither callback runs.
    std::weak_ptr<GameScreen> weak = std::static_pointer_cast<GameScreen>(self());
    auto ready = [weak, text, eventData, ok = std::move(onOk),
                  err = std::move(onError)](pf::ByteArrayPtr bytes) {
        auto t = weak.lock();
        if (!t) return;
        const auto info = DiagnosticUtils::getDiagnosticInfo();
        auto opt = [](const std::optional<std::string>& v) { return v ? pf::Value(*v) : pf::Value::null(); };
        auto user = DIVUUser::getInstance();
        // The nine values are positional, so their order must match what the receiver of
        // "sendTicket" reads. Missing pieces keep their place: no picture becomes an empty byte
        // array, no user an empty alias, and an absent optional a null.
        auto args = pf::List::make({text, DeviceID::getDeviceName(), Entry::getAppAndVersion(),
                                    pf::Value(bytes ? bytes : std::make_shared<pf::ByteArray>()),
                                    user ? user->alias : std::string(), opt(info.osVersion),
                                    ticketRemoteConfigs(t->gameType), opt(info.deviceModel), opt(eventData)});
        // The server's error goes to the log; the caller hears only that the ticket failed.
        ResultCallback failed = [err](const pf::Value& error) {
            logTicket("sendTicket failed: " + error.toText());
            if (err) err(pf::Value(GameScreen::getString("msgCantBeSentToJanitor")));
        };
        t->propagateMethod("sendTicket", args, ok, failed);
        // By now the picture has been taken, so the version line can be hidden again in "prod"; in
        // other environments it stays on screen.
        if (Entry::getEnviroment() == "prod" && t->versionTxt) t->versionTxt->setVisible(false);
    };
    try {
        // ready is passed as a copy, which leaves this one usable in the handler below. A
        // screenshot that throws therefore still yields a ticket, just with an empty picture.
        fastScreenshot(overlay, ready);
    } catch (const std::exception& e) {
        logTicket(std::string("Error taking screenshot for ticket: ") + e.what());
        ready(std::make_shared<pf::ByteArray>());
    }
}

// Hides the side menu around the base class's screenshot and puts it back on both the normal and
// the throwing path. The exception is passed on because sendTicket relies on it to fall back to an
// empty picture.
void GameScreen::fastScreenshot(pf::DisplayObject* overlay,
                                std::function<void(pf::ByteArrayPtr)> onComplete) {
    // The side menu stays out of the picture; the drawing itself happens inside this call.
    const bool menuShown = menuModern && menuModern->visible() && menuModern->stage();
    // The menu is touched only if it was showing, so one that was already hidden isn't revealed by
    // the restore.
    if (menuShown) menuModern->setVisible(false);
    try {
        Screen::fastScreenshot(overlay, std::move(onComplete));
    } catch (...) {
        if (menuShown) menuModern->setVisible(true);
        throw;
    }
    if (menuShown) menuModern->setVisible(true);
}

// ================================================================ the problem report

void GameScreen::openBugReport() {
    // The member is assigned before the check, so a new request replaces the earlier report even
    // when the hook returns null.
    bugReport = ScreenHooks::hooks().newBugReport(*this);
    if (!bugReport) return;
    if (auto d = bugReport->display()) {
        guiLayer->addChild(d);
        // Placed at the stage's corner whatever offset the fitting gave the table's layers.
        const pf::Point corner = guiLayer->globalToLocal({0, 0});
        // Cancels the layer's offset: with an unscaled guiLayer at x = 40, corner.x is -40 and the
        // panel lands at stage x = 0.
        d->setX(corner.x);
        d->setY(corner.y);
    }
    bugReport->openReport();
}

// ================================================================ loading icon

void GameScreen::showLoadingIcon(pf::Event* e, double xIcon, double yIcon) {
    // Clip and holder are built once and reused. If the clip can't be created, nothing is stored
    // and the next call tries again.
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
    // The holder is attached and scaled before the mouse point is converted, because globalToLocal
    // depends on the holder's place and scale at that moment.
    if (auto* stage = getStage()) stage->addChild(loadingHolder_);
    scaleObj(loadingHolder_);
    if (auto* mouse = dynamic_cast<pf::MouseEvent*>(e)) {
        const pf::Point p = loadingHolder_->globalToLocal({mouse->stageX, mouse->stageY});
        loadingIcon->setX(p.x);
        loadingIcon->setY(p.y);
    } else if (xIcon != 0 && yIcon != 0) {
        // Explicit coordinates count only when both are non-zero, and they are used as holder
        // coordinates without conversion. Otherwise the icon stays where it was last placed.
        loadingIcon->setX(xIcon);
        loadingIcon->setY(yIcon);
    }
}

void GameScreen::hideLoadingIcon() {
    if (!loadingIcon) return;
    loadingIcon->stop();
    loadingIcon->setVisible(false);
    // Only the display link is cut; the members keep clip and holder for the next showLoadingIcon.
    removeFromParent(loadingHolder_);
}

bool GameScreen::isLoadingIconVisible() const {
    // The visible flag alone isn't enough, since a clip can be flagged visible while its holder is
    // off the stage.
    return loadingIcon && loadingIcon->visible() && loadingIcon->stage();
}

// ================================================================ cosmetics

void GameScreen::openItemSelection(pf::Event*) {
    pf::DisplayObjectPtr icon = itemSelectionIcon;
    // Falls back to the child named "customItem" when no icon is stored; the hook may still
    // receive null if neither exists.
    if (!icon) icon = guiLayer->getChildByName("customItem");
    auto chooser = TablePanels::hooks().itemSelection(*this, icon);
    if (!chooser) return;
    itemSelection = chooser;
    guiLayer->addChild(chooser);
}

// Tells whether the one-time card dialog may appear. The member flag is a shortcut for the stored
// one: once the store says true, later calls return at the first line without reading it.
bool GameScreen::canShowWorldCupCardDialog() {
    if (showedWorldCupCardDialog) return false;
    const std::string g = TableText::upperKey(gameType);
    if (!GameType::supportCardChange(g) || !gameTraits().offersThemedDeckDialog) return false;
    if (Register::getInstance().get("showedWorldCupCardDialog", false).toBoolean()) {
        showedWorldCupCardDialog = true;
        return false;
    }
    return true;
}

void GameScreen::showWorldCupCardDialog() {
    auto dialog = std::make_shared<Dialog>();
    dialog->gotoAndStop(isLandscape() ? "copa_cards_landscape" : "copa_cards_portrait");
    dialog->setText("labelNo", getString("ok"));
    dialog->setText("labelYes", getString("worldCupCardsChange"));
    for (const char* label : {"labelNo", "labelYes"})
        if (auto t = dialog->textField(label)) t->setMouseEnabled(false);
    // The screen holds the dialog and the dialog holds these listeners, so a strong pointer here
    // would form a cycle and keep both alive.
    std::weak_ptr<GameScreen> weak = std::static_pointer_cast<GameScreen>(self());
    auto closeIt = [weak](pf::Event& e) {
        e.stopPropagation();
        auto t = weak.lock();
        if (!t) return;
        removeFromParent(t->worldCupCardDialog);
        t->worldCupCardDialog.reset();
    };
    for (const char* name : {"close", "okButton", "overlay"})
        if (auto b = dialog->element(name)) b->addEventListener(pf::MouseEvent::CLICK, closeIt, owner());
    if (auto change = dialog->element("changeButton"))
        change->addEventListener(
            pf::MouseEvent::CLICK,
            [weak, closeIt](pf::Event& e) {
                // Closes the dialog first, then opens the card settings, so the two are not on
                // screen together.
                closeIt(e);
                if (auto t = weak.lock(); t && t->menuModern)
                    t->menuModern->openCustomGameConfigWithoutMenu();
            },
            owner());
    worldCupCardDialog = dialog;
    addChild(dialog);
    scaleObj(dialog);
    translateTexts(dialog.get());
    AnimationPlayer::dialogAnimation(*dialog);
    auto& store = Register::getInstance();
    // Recorded on showing, not on closing, so the dialog counts as seen even if the app quits
    // while it is open.
    store.setValue("showedWorldCupCardDialog", true);
    store.save();
}

}  // namespace zt
