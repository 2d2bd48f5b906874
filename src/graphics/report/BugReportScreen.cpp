/*
 * Runs one problem report from the list of kinds to the server's answer. start() makes the report
 * current, builds the hidden text dialog, opens the list and asks for notifications; a choice then
 * goes through choose() and goOn() to a page, a question or the text dialog. sendTicketClicked()
 * checks the text and hands it to sendTicket(), whose answer ends in ticketSentCallback(). The
 * static currentInstance keeps the report alive while it is on screen, so methods that clear it
 * need another reference held, and lastTicket spaces tickets across reports.
 */
#include "graphics/report/BugReportScreen.h"

#include <algorithm>
#include <cctype>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/component/ComboBox.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/menu/MenuTap.h"
#include "graphics/menu/SessionLinks.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/table/GameScreen.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "utils/DeviceID.h"
#include "utils/DiagnosticUtils.h"
#include "utils/Logger.h"
#include "utils/NotificationManager.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& reportLog() {
    static Logger& log = Logger::getLogger("BugReportScreen");
    return log;
}

// Wall-clock milliseconds, or 0 when no event loop is current. Both the ticket spacing and the
// frozen-turn measure use this clock.
double nowMs() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? static_cast<double>(loop->wallNow()) : 0;
}

void removeFromParent(const pf::DisplayObjectPtr& o) {
    if (o && o->parent()) o->parent()->removeChild(o.get());
}

/// A server answer for display: the text of its key, or the answer itself when it is no key.
std::string keyOrText(const std::string& answer) {
    // Two results count as "no such key": an empty text and the NO_HAVS marker. In both cases the
    // raw answer is shown.
    const std::string text = ResourceBundle::get(answer);
    return text.empty() || text == ResourceBundle::NO_HAVS ? answer : text;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The flag is raised before the update is requested. With no active screen it simply stays raised.
void forceCoins() {
    CoinsManager::forceUpdate = true;
    if (Screen* a = Screen::activeScreen()) a->updateCoins();
}

}  // namespace

BugReportScreen::BugReportScreen() = default;
BugReportScreen::~BugReportScreen() = default;

std::shared_ptr<BugReportScreen> BugReportScreen::start() {
    auto report = std::make_shared<BugReportScreen>();
    report->begin();
    return report;
}

// The local copy keeps the report alive while closing clears currentInstance. With the list open
// only the list is closed here, but if no kind was chosen its CLOSE listener ends the whole report
// as well.
bool BugReportScreen::closeOnBack() {
    auto report = currentInstance;
    if (!report) return false;
    if (report->comboBox)
        report->closeCombos();
    else
        report->closeOverlay();
    return true;
}

// Closing the list may already end the report through the CLOSE listener. closeOverlay() can still
// follow, because the local copy holds the object and each removal step accepts a null pointer.
bool BugReportScreen::closeAllOnBack() {
    auto report = currentInstance;
    if (!report) return false;
    report->closeCombos();
    report->closeOverlay();
    return true;
}

// Kept apart from the constructor because shared_from_this() works only once a shared_ptr owns the
// object, which start() arranges. kinds_ must be filled before openList() reads it, and openList()
// creates the hint that lookForAnswer() needs.
void BugReportScreen::begin() {
    currentInstance = shared_from_this();
    buildDialog();
    forceCoins();
    Screen* active = Screen::activeScreen();
    auto* table = dynamic_cast<GameScreen*>(active);
    BugReportKinds::Context c;
    c.tableInPlay = table && table->hasGameBegan();
    c.game = LobbySelection::selectedGameType.value_or("");
    c.room = LobbySelection::selectedRoomType.value_or("");
    auto user = DIVUUser::getInstance();
    c.userRecord = user != nullptr;
    c.vip = user && user->passportUser();
    c.photosUnlocked = Register::getInstance().hasKey("watchedPhotoVideo");
    kinds_ = BugReportKinds::listed(c);
    // Measured once, as the list opens, so the time spent reading the list does not count towards
    // the frozen limit. It stays 0 when Frozen is not listed.
    if (table && std::find(kinds_.begin(), kinds_.end(), Kind::Frozen) != kinds_.end())
        sinceTurnMs_ = nowMs() - table->turns().lastChangeCurrentPlayer;
    openList();
    lookForAnswer();
}

void BugReportScreen::buildDialog() {
    dialog = std::make_shared<Dialog>();
    dialog->gotoAndStop(Screen::isLandscape() ? "report_problem_landscape" : "report_problem_portrait");
    // The listeners hold the report weakly: the report owns the dialog, so a strong capture in the
    // dialog's listeners would form a cycle and keep both alive.
    std::weak_ptr<BugReportScreen> weak = weak_from_this();
    auto closeFn = [weak] {
        if (auto me = weak.lock()) me->closeOverlay();
    };
    menuTap(dialog->element("close"), owner_, closeFn);
    menuTap(dialog->element("cancel"), owner_, closeFn);
    menuTap(dialog->element("send"), owner_, [weak] {
        if (auto me = weak.lock()) me->sendTicketClicked();
    });
    dialog->setText("labelNo", ResourceBundle::get("cancel"));
    dialog->setText("labelYes", ResourceBundle::get("send"));
    if (auto msg = dialog->textField("msg")) {
        msg->setText(
            ResourceBundle::get("bugReportPlaceholder", static_cast<double>(BugReportTicket::MIN_TEXT)));
        msg->addEventListener(
            pf::MouseEvent::MOUSE_DOWN,
            [weak](pf::Event&) {
                auto me = weak.lock();
                // Only the first press empties the field. Later presses, made to move the cursor
                // for instance, must not erase what the user has typed.
                if (!me || me->resetedText) return;
                me->resetedText = true;
                if (auto m = me->dialog->textField("msg")) m->setText("");
            },
            owner_);
        msg->addEventListener(
            pf::KeyboardEvent::KEY_DOWN,
            [weak](pf::Event& e) {
                auto* k = dynamic_cast<pf::KeyboardEvent*>(&e);
                auto me = weak.lock();
                // Key code 13 acts like the send button. Focus leaves the field first, then the
                // same checks run as for a tap.
                if (!k || !me || k->keyCode != 13) return;
                if (auto* stage = Screen::getStage()) stage->setFocus(nullptr);
                me->sendTicketClicked();
            },
            owner_);
    }
    // Stays hidden until onVersionOk() shows it, since several kinds never need the text dialog.
    dialog->setVisible(false);
}

void BugReportScreen::openList() {
    auto* stage = Screen::getStage();
    if (!stage) return;
    auto list = std::make_shared<ComboBox>();
    std::weak_ptr<BugReportScreen> weak = weak_from_this();
    for (Kind kind : kinds_)
        list->addItem(ResourceBundle::get(BugReportKinds::labelKey(kind)), [weak, kind](pf::Event&) {
            if (auto me = weak.lock()) me->choose(kind);
        });
    auto user = DIVUUser::getInstance();
    list->centered = Screen::isLandscape() && user && !user->passportUser();
    // Runs for a list closed by a choice and for one closed without it. optionSelected tells them
    // apart: when it is empty, the whole report ends. The locked pointer `me` keeps the object
    // alive while endBeforeChoice() clears currentInstance.
    list->addEventListener(
        pf::Event::CLOSE,
        [weak](pf::Event&) {
            auto me = weak.lock();
            if (!me) return;
            me->comboBox.reset();
            if (!me->optionSelected) me->endBeforeChoice();
        },
        owner_);
    comboBox = list;
    stage->addChild(list);
    Screen::scaleObj(list.get());
    if (auto msg = dialog->textField("msg")) stage->setFocus(msg.get());
    bugReportScreenResponseDialog = pf::ClipLibrary::createAs<pf::MovieClip>("BugReportScreenResponseDialog");
    if (auto hint = bugReportScreenResponseDialog) {
        // Created hidden; lookForAnswer() reveals it if a matching notification arrives before a
        // kind is chosen.
        hint->setVisible(false);
        stage->addChild(hint);
        Screen::scaleObj(hint.get());
        // Measured after both clips are scaled, so the hint is centred by its final width and sits
        // 10 below the list. On a stage 1000 wide, a hint 520 wide gets x = 240.
        const auto box = list->mc ? list->mc->getBounds(stage) : pf::Rectangle();
        hint->setX((stage->stageWidth() - hint->width()) / 2);
        hint->setY(box.y + box.height + 10);
        menuTap(hint, owner_, [weak] {
            if (auto me = weak.lock()) me->onNotificationClicked();
        });
    }
}

// Looks for the first notification that leads to the help page and keeps its link. The answer may
// come after the report has closed, hence the weak pointer and the check that the hint exists.
void BugReportScreen::lookForAnswer() {
    std::weak_ptr<BugReportScreen> weak = weak_from_this();
    NotificationManager::getNotifications([weak](const pf::Value& records) {
        auto me = weak.lock();
        if (!me || !records.isList() || !me->bugReportScreenResponseDialog) return;
        // The help answers are the notifications whose link leads to the help page.
        const std::string help = "/" + lower(ResourceBundle::get("sideMenuHelp"));
        // Each record is split at semicolons and its third field is the link: "a;b;/help;d" gives
        // f[2] = "/help". The link must be contained in the help path, not the other way round:
        // with the path "/help", both "/help" and "help" match but "/help/12" does not. An empty
        // link has to be ruled out separately, because find() reports an empty string as found.
        for (const auto& r : *records.list()) {
            if (!r.isText()) continue;
            const std::string record = r.toText();
            std::vector<std::string> f;
            size_t start = 0;
            for (size_t semi; (semi = record.find(';', start)) != std::string::npos; start = semi + 1)
                f.push_back(record.substr(start, semi - start));
            // The part after the last semicolon has no terminator, so the loop leaves it over. A
            // record with no semicolon becomes a single field here.
            f.push_back(record.substr(start));
            // A notification without a link leads to no answer.
            if (f.size() < 3 || f[2].empty() || help.find(f[2]) == std::string::npos) continue;
            me->notificationUrl = f[2];
            // If a kind was already chosen, the link is still stored but the hint stays hidden, so
            // it does not appear over the step under way.
            if (!me->optionSelected) me->bugReportScreenResponseDialog->setVisible(true);
            return;
        }
    });
}

void BugReportScreen::hideHint() {
    removeFromParent(bugReportScreenResponseDialog);
}

// Drops the dialog and the hint and stops being the current report. Clearing currentInstance can
// release the last reference, so callers must hold one of their own.
void BugReportScreen::endBeforeChoice() {
    removeFromParent(dialog);
    dialog.reset();
    hideHint();
    // Clears the static pointer only if it still names this report, so that a newer report started
    // meanwhile is not dropped.
    if (currentInstance.get() == this) currentInstance.reset();
}

// The member is cleared before the list is closed: close() can lead back here through the CLOSE
// listener, and a second pass must find no list.
void BugReportScreen::closeCombos() {
    auto list = comboBox;
    comboBox.reset();
    // Closed as a tap outside closes it, so that a list gone before a choice ends the report.
    if (list && list->parent())
        list->close();
    else
        removeFromParent(list);
}

// Takes everything of the report off the screen, while `keep` holds the object until the last line
// has run. A caller with its own reference can go on using the report afterwards, as
// sendTicketClicked() does.
void BugReportScreen::closeOverlay() {
    auto keep = shared_from_this();
    removeFromParent(overlay);
    overlay.reset();
    removeFromParent(dialog);
    hideHint();
    closeCombos();
    if (currentInstance.get() == this) currentInstance.reset();
}

void BugReportScreen::choose(Kind kind) {
    // Must be set before closeCombos(): the CLOSE listener would otherwise take this for a list
    // closed without a choice and end the report.
    optionSelected = kind;
    closeCombos();
    // A visible hint means that support has already answered. The user is then asked first: one
    // callback opens that answer, the other goes on with the chosen kind.
    const bool hinted = bugReportScreenResponseDialog && bugReportScreenResponseDialog->visible();
    if (!hinted) return goOn(kind);
    hideHint();
    std::weak_ptr<BugReportScreen> weak = weak_from_this();
    Screen::showChoiceOverlay(
        ResourceBundle::get("bugScreenResponseText"), std::string("yes"), "no",
        [weak](pf::Event&) {
            if (auto me = weak.lock()) me->onNotificationClicked();
        },
        [weak, kind](pf::Event&) {
            Screen::closeChoiceOverlay();
            if (auto me = weak.lock()) me->goOn(kind);
        });
}

// Carries out the chosen kind. Photo and Other hand over to a page and close the report at once;
// the remaining kinds keep it open for a further step.
void BugReportScreen::goOn(Kind kind) {
    std::weak_ptr<BugReportScreen> weak = weak_from_this();
    switch (kind) {
        case Kind::Credits:
            // The first callback asks the server to restore the credits; the second leaves the
            // report for the credits page.
            Screen::showChoiceOverlay(
                ResourceBundle::get("txtBugCash"), std::string("cancel"), "access",
                [weak](pf::Event&) {
                    if (auto me = weak.lock()) me->tryRestoreCashAndExplain();
                },
                [weak](pf::Event&) {
                    if (auto me = weak.lock()) me->showCreditsReport();
                });
            forceCoins();
            break;
        case Kind::Frozen:
            // A turn unchanged for 45000 ms gets only a notice, and so does one of exactly 60000.
            // At 75000 the case falls through and is treated as a written report.
            if (sinceTurnMs_ <= BugReportKinds::FROZEN_AFTER_MS) {
                overlay = Screen::showOverlay(ResourceBundle::get("txtBugReportFreezeObs"));
                break;
            }
            [[fallthrough]];
        case Kind::Written:
            // No in-app update service on this platform: that counts as no update available.
            Screen::showSimpleLoading();
            onVersionOk();
            break;
        case Kind::Photo:
            BottomBar::openEditAvatarPage();
            closeOverlay();
            break;
        case Kind::Other:
            // The callback captures nothing of the report, so the page can still open after
            // closeOverlay() below has ended it.
            if (auto* shared = DIVUSharedController::getInstance())
                shared->get(
                    "MobileLoginHandler.getLogedLink",
                    [](const pf::Value& url) {
                        if (url.isText() && !url.toText().empty()) BottomBar::openWebViewer(url.toText());
                    },
                    600000, pf::List::make({pf::Value("/index.jsp?page=zeladoria")}));
            closeOverlay();
            break;
    }
}

void BugReportScreen::onVersionOk() {
    Screen::removeSimpleLoading();
    // When the last ticket is too recent, canSendTicket() puts up its notice and the dialog stays
    // hidden, which spares the user from typing a text that would be refused.
    if (canSendTicket() && dialog) dialog->setVisible(true);
    closeCombos();
    hideHint();
}

// Not a plain query: a refusal also shows the notice and stores it in `overlay`. Call it once per
// attempt, or the notice appears twice.
bool BugReportScreen::canSendTicket() {
    if (BugReportTicket::spacingAllows(nowMs(), lastTicket)) return true;
    overlay = Screen::showOverlay(ResourceBundle::get("onlyOneTicketPerMinute"));
    return false;
}

void BugReportScreen::onNotificationClicked() {
    Screen::closeChoiceOverlay();
    hideHint();
    SessionLinks::openSignedInOutside(notificationUrl);
}

void BugReportScreen::tryRestoreCashAndExplain() {
    Screen::closeChoiceOverlay();
    Screen::showSimpleLoading();
    std::weak_ptr<BugReportScreen> weak = weak_from_this();
    auto* shared = DIVUSharedController::getInstance();
    if (!shared) return;
    shared->get(
        "MobileLoginHandler.tryRestoreCashAndExplain",
        [weak](const pf::Value& answer) {
            // The coin flag and the loading sign are handled before the report is locked, so both
            // are dealt with even if the report is gone when the answer comes.
            CoinsManager::forceUpdate = true;
            Screen::removeSimpleLoading();
            auto me = weak.lock();
            if (answer.isText() && !answer.toText().empty()) {
                const auto shown = Screen::showOverlay(keyOrText(answer.toText()));
                if (me) me->overlay = shown;
            } else if (me && me->canSendTicket()) {
                removeFromParent(me->dialog);
                me->dialog.reset();
            }
            if (me) me->closeCombos();
        },
        60000, pf::List::make({pf::Value(ShellLayout::timezoneOffsetMinutes())}));
}

void BugReportScreen::showCreditsReport() {
    Screen::closeChoiceOverlay();
    // endBeforeChoice() clears currentInstance, which may be the last owner, so this reference
    // carries the object to the end of the method.
    auto keep = shared_from_this();
    endBeforeChoice();
    BottomBar::openCreditsReportWebView();
}

// Checks run in a fixed order: the fixed-trumps question first, whatever the length or spacing,
// then the spacing, then the length. None of these refusals touches lastTicket, so a refused text
// does not delay the next attempt.
void BugReportScreen::sendTicketClicked() {
    auto msg = dialog ? dialog->textField("msg") : nullptr;
    if (!msg) return;
    // The untouched placeholder is no report of the user's; what was typed after it is.
    const std::string placeholder =
        ResourceBundle::get("bugReportPlaceholder", static_cast<double>(BugReportTicket::MIN_TEXT));
    const std::string text = !resetedText && msg->text() == placeholder ? std::string() : msg->text();
    const bool longEnough = BugReportTicket::longEnough(text);
    auto keep = shared_from_this();
    // Held separately so that the dialog can still send COMPLETE to its listeners after
    // closeOverlay() has taken it off the screen.
    auto placed = dialog;
    // A long enough text closes the dialog before the later checks, so their notices are put up
    // after the closing and are not removed by it. A short text leaves the dialog open for the
    // user to extend.
    if (longEnough) closeOverlay();
    const std::string game = LobbySelection::selectedGameType.value_or("");
    if (BugReportTicket::asksAboutFixedTrumps(text, game, ResourceBundle::getUserPreferredLocale())) {
        overlay = Screen::showOverlay(BugReportTicket::FIXED_TRUMPS_NOTICE);
        return;
    }
    if (!canSendTicket()) return;
    if (!longEnough) {
        overlay = Screen::showOverlay(
            ResourceBundle::get("minimumMsgSize", static_cast<double>(BugReportTicket::MIN_TEXT)));
        return;
    }
    auto sending = Screen::showOverlay(ResourceBundle::get("sendingTicket"), false, true);
    if (placed) placed->dispatchEvent(pf::Event::COMPLETE);
    // The strong capture is deliberate here: after closeOverlay() the report is no longer current,
    // and with a weak pointer it could be destroyed along with owner_ before the ticket goes out.
    owner_.delayedCall(0.1, [keep, text, sending] { keep->sendTicket(text, sending); });
}

void BugReportScreen::sendTicket(const std::string& text, const std::shared_ptr<Dialog>& sending) {
    // Stamped when sending starts, not when the server answers, so a ticket that fails later also
    // counts towards the two-minute spacing.
    lastTicket = nowMs();
    Screen* active = Screen::activeScreen();
    if (!active) return;
    auto keep = shared_from_this();
    // Holds the report and the "sending" overlay until the answer arrives. The overlay is removed
    // first so that the answer does not appear together with it.
    auto onResult = [keep, sending](const pf::Value& answer) {
        removeFromParent(sending);
        keep->ticketSentCallback(answer);
    };
    // A game table sends the ticket by its own method, so the game and room lookup and the
    // diagnostics below apply only to other screens.
    if (active->isGameTable()) {
        active->sendTicket(
            text, std::nullopt, onResult,
            [](const pf::Value&) { reportLog().error("SEND TICKET INSIDE GAME ERROR"); }, sending.get());
        return;
    }
    const bool onGameChoice = active->is(ScreenKind::GameChoice);
    // On the game choice screen a selection may remain from earlier; it is ignored and "APP" is
    // sent for both game and room. Elsewhere "APP" only fills in for a missing selection.
    const std::string game = onGameChoice ? "APP" : LobbySelection::selectedGameType.value_or("APP");
    const std::string room = onGameChoice ? "APP" : LobbySelection::selectedRoomType.value_or("APP");
    // Captures by value because the screenshot may be delivered after this method has returned.
    // The arguments are positional: a missing value becomes an empty string and a missing picture
    // an empty byte array, so that later ones do not shift.
    auto send = [text, game, room, onResult](pf::ByteArrayPtr bytes) {
        const auto info = DiagnosticUtils::getDiagnosticInfo();
        auto opt = [](const std::optional<std::string>& v) { return v ? pf::Value(*v) : pf::Value(""); };
        auto args = pf::List::make(
            {pf::Value(text), pf::Value(game), pf::Value(room), pf::Value(DeviceID::getDeviceName()),
             pf::Value(ScreenHooks::hooks().appAndVersion()),
             pf::Value(bytes ? bytes : std::make_shared<pf::ByteArray>()), opt(info.osVersion),
             pf::Value(info.remoteConfigs.value_or("")), opt(info.deviceModel)});
        if (auto* c = DIVUSharedController::getInstance())
            c->propagateMethodCallback("MobileLoginHandler.sendTicket", onResult, *args);
    };
    try {
        active->fastScreenshot(sending.get(), send);
    } catch (const std::exception& e) {
        // A failed screenshot must not cost the user the report: the ticket goes out with an empty
        // picture instead.
        reportLog().error("Error taking screenshot for ticket: {}", e.what());
        send(std::make_shared<pf::ByteArray>());
    }
}

void BugReportScreen::ticketSentCallback(const pf::Value& answer) {
    // Clears what is left of the report before the result is shown, so the message below is not
    // removed with it.
    closeOverlay();
    const std::string said = answer.isText() ? answer.toText() : std::string();
    // An empty or non-text answer gets the standard confirmation; any other text is looked up as a
    // key and shown as it stands if it is none.
    const std::string shown = said.empty() ? ResourceBundle::get("msgSentToJanitor") : keyOrText(said);
    Screen* active = Screen::activeScreen();
    if (active && active->isGameTable())
        active->showMessage(shown);
    else
        Screen::showOverlay(shown);
}

}  // namespace zt
