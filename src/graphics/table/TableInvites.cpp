// Invitations and sharing at tables: the seats' invite buttons, the share
// dialog and the invited friend who is awaited; the table's published invite
// call and the share dialog's close forward here.
#include <cctype>

#include "avatar/Avatar.h"
#include "connection/DIVUSharedController.h"
#include "extension/AnalyticsExtension.h"
#include "extension/AttributionExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "extension/FacebookExtension.h"
#include "extension/ShareExtension.h"
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "graphics/screen/ScreenInternal.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableClips.h"
#include "graphics/table/TableInvites.h"
#include "graphics/table/TablePanels.h"
#include "graphics/table/TableText.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"

namespace zt {

using detail::screen::removeFromParent;

namespace {

/// The app buttons of the share dialog and the targets they share to.
constexpr const char* SHARE_TARGETS[6] = {"falatrix", "instagram", "whatsapp",
                                          "facebook", "messenger", "outros"};

// The symbols are registered before the library is asked for one. The result is null when the
// library's object is not a MovieClip, so callers check it before use.
pf::MovieClipPtr makeClip(const char* symbol) {
    TableClips::registerAll();
    return std::dynamic_pointer_cast<pf::MovieClip>(pf::ClipLibrary::create(symbol));
}

}  // namespace

void GameScreen::addInviteMethods(pf::MethodTable& t) {
    t.add("setFacebookId", &GameScreen::setFacebookId, {""});
}

void GameScreen::setFacebookId(const std::string& nick, const std::string& fbId,
                               const std::string& botRealNick) {
    invites_.setFacebookId(nick, fbId, botRealNick);
}

void GameScreen::closeShareDialog(pf::Event*) {
    invites_.closeShareDialog();
}

// ================================================================ seat invite buttons

bool TableInvites::inviteEnabled() const {
    if (table_.roomType == "TREINO" || table_.roomType == "TORNEIO" || table_.roomType == "RANKEADAPRO")
        return false;
    if (!GameTraits::of(table_.gameType).seatInvites) return false;
    // The room and game type rule a table out for good, but this part changes with play, so the
    // answer is asked for again each time a button is about to show.
    return !table_.gameBegan;
}

void TableInvites::addInviteButtons() {
    if (!inviteEnabled()) return;
    for (const auto& seat : table_.getDirections()) {
        if (seat == table_.myPlayerPos) continue;
        auto avatar = table_.getObjAs<Avatar>("avatar_hide_" + seat);
        if (!avatar) continue;
        // An avatar still on its first frame is moved to the empty-seat frame, because
        // showAvatarInviteButton() ignores one with any other label. Avatars on later frames are
        // left as they are.
        if (avatar->currentFrame() == 1) avatar->gotoAndStop("placeHolder");
        showAvatarInviteButton(avatar, seat);
    }
}

// Picks one of four corner buttons by the seat's key, so that the "+" sits at a corner chosen for
// that seat. Keys not listed, such as "A", keep the top left. "WEST" gives "plus_bottom_right",
// which is placed at (40, 40) when it has to be made.
pf::MovieClipPtr TableInvites::inviteButtonOf(Avatar& avatar, const std::string& direction) {
    const std::string d = TableText::upperKey(direction);
    const char* name = "plus_top_left";
    if (d == "NORTH" || d == "EAST" || d == "E" || d == "F")
        name = "plus_bottom_left";
    else if (d == "WEST" || d == "D")
        name = "plus_bottom_right";
    else if (d == "B" || d == "C")
        name = "plus_top_right";
    // A button that exists is reused, whether it came with the avatar or was made by an earlier
    // call, so repeated calls do not stack buttons.
    if (auto button = std::dynamic_pointer_cast<pf::MovieClip>(avatar.getChildByName(name))) return button;
    // An avatar without its "+" buttons gets the one it needs, on its empty-seat frame only.
    auto button = TableClips::inviteButton(name);
    const std::string n = name;
    // The position is read from the name: "left" means x = -40 and "top" means y = -40, otherwise
    // the value is 40.
    button->setX(n.find("left") != std::string::npos ? -40 : 40);
    button->setY(n.find("top") != std::string::npos ? -40 : 40);
    const int frame = avatar.frameOfLabel("placeHolder");
    // With a known label the first and last frame are the same, so the button belongs to that
    // frame alone. Without one it is placed from frame 1, with -1 as the last frame.
    avatar.placeChild(button, frame > 0 ? frame : 1, frame > 0 ? frame : -1);
    return button;
}

void TableInvites::showAvatarInviteButton(const std::shared_ptr<Avatar>& avatar,
                                          const std::string& direction) {
    if (!avatar || avatar->currentLabel() != "placeHolder" || !inviteEnabled()) return;
    auto button = inviteButtonOf(*avatar, direction);
    // This must be read before the next line, which inserts the key: the other way round every
    // button would seem wired and none would get its listener.
    const bool wired = inviteButtonSeats_.count(button.get()) > 0;
    // The seat is written on each call, even for a wired button, so that a click invites to the
    // seat the button was last shown for.
    inviteButtonSeats_[button.get()] = direction;
    button->setVisible(true);
    if (wired) return;
    std::weak_ptr<GameScreen> weak = std::static_pointer_cast<GameScreen>(table_.self());
    // The raw pointer serves only as a key for the map and is never dereferenced. The seat is
    // looked up at the click, not captured, so later changes to the map count.
    const pf::DisplayObject* key = button.get();
    button->addEventListener(
        pf::MouseEvent::CLICK,
        [weak, key](pf::Event&) {
            auto t = weak.lock();
            if (!t) return;
            auto it = t->invites().inviteButtonSeats_.find(key);
            // A button the map does not know opens the dialog with an empty seat, as if no seat
            // had been chosen.
            t->invites().onInvitePlayersToMyTable(it == t->invites().inviteButtonSeats_.end() ? std::string()
                                                                                              : it->second);
        },
        table_.owner());
    GameScreen::addFeedback(button.get());
}

// All four corners are tried, since the avatar alone does not tell which seat its button was
// chosen for. The listener and the map entry stay, so showing the button again only has to make it
// visible.
void TableInvites::hideAvatarInviteButtons(Avatar& avatar) {
    for (const char* name : {"plus_top_left", "plus_top_right", "plus_bottom_left", "plus_bottom_right"})
        if (auto button = avatar.getChildByName(name)) button->setVisible(false);
}

// ================================================================ share dialog

void TableInvites::onInvitePlayersToMyTable(const std::string& seat) {
    // An open dialog goes first, which also clears its seat, so there is one dialog at a time and
    // no seat is carried over from the last one.
    closeShareDialog();
    auto dialog = makeClip("ShareDialog");
    if (!dialog) return;
    // The layout is chosen before wireShareDialog() runs, because that looks the buttons up by
    // name and must find those of the frame being shown.
    dialog->gotoAndStop(GameScreen::isLandscape() ? "share-land" : "share-port");
    dialog->setX(GameScreen::getBaseW() / 2.0);
    dialog->setY(GameScreen::getMaxH() / 2.0);
    // wireShareDialog() works on this member and not on a parameter, so it has to be set before
    // that call.
    shareDialog = dialog;
    if (seat.empty())
        shareDialogSeat.reset();
    else
        shareDialogSeat = seat;
    table_.guiLayer->addChild(dialog);
    wireShareDialog();
    GameScreen::translateTexts(dialog.get());
}

void TableInvites::wireShareDialog() {
    // Attaches a click to one button and skips a missing one. The action gets the TableInvites
    // from the table locked at the click, instead of capturing this, so a click after the table
    // has gone does nothing.
    auto on = [this](const pf::DisplayObjectPtr& button, std::function<void(TableInvites&)> action) {
        if (!button) return;
        std::weak_ptr<GameScreen> w = std::static_pointer_cast<GameScreen>(table_.self());
        button->addEventListener(
            pf::MouseEvent::CLICK,
            [w, action](pf::Event&) {
                if (auto t = w.lock()) action(t->invites());
            },
            table_.owner());
        GameScreen::addButtonFeedback(button.get());
    };
    if (auto bots = shareDialog->getChildByName("btnBots")) {
        // Ranked rooms offer no bots: the button is wired all the same but stays hidden.
        bots->setVisible(table_.roomType != "RANKEADA");
        on(bots, [](TableInvites& t) { t.shareDialogBotsButtonClicked(); });
    }
    on(shareDialog->getChildByName("close"), [](TableInvites& t) { t.closeShareDialog(); });
    for (int i = 0; i < 6; ++i) {
        auto app = std::dynamic_pointer_cast<pf::MovieClip>(
            shareDialog->getChildByName("app" + std::to_string(i + 1)));
        if (!app) continue;
        const std::string target = SHARE_TARGETS[i];
        // The targets double as frame labels. The jump comes before the lookup of "txt" because
        // each frame holds its own caption.
        app->gotoAndStop(target);
        if (auto txt = std::dynamic_pointer_cast<pf::TextField>(app->getChildByName("txt"))) {
            // Two captions are not app names fixed in the clip: the brand and the word for
            // "others" come from the app's strings and replace the base text.
            if (target == "falatrix") txt->setText(TableText::upperLabel(GameScreen::getString("brand")));
            if (target == "outros")
                txt->setText(TableText::upperLabel(GameScreen::getString("txtBugReportOpt3")));
        }
        on(app, [target](TableInvites& t) { t.shareApp(target); });
    }
}

// Clears the seat along with the dialog, so whoever still needs the seat has to copy it
// beforehand.
void TableInvites::closeShareDialog() {
    removeFromParent(shareDialog);
    shareDialog.reset();
    shareDialogSeat.reset();
}

void TableInvites::shareDialogBotsButtonClicked() {
    closeShareDialog();
    table_.onBeginWithBots();
}

void TableInvites::removeFacebookFriendsButton() {
    if (shareDialog) closeShareDialog();
}

void TableInvites::closeInviteSearch() {
    removeFromParent(searchScreen);
    searchScreen.reset();
}

// ================================================================ sharing

void TableInvites::shareApp(const std::string& label) {
    // "facebook" and "outros" go ahead without the installed check; every other target is shared
    // to only when the share extension reports its app as installed.
    if (label == "facebook" || label == "outros" || ExtensionManager::getShare().isAppInstalled(label))
        share(label);
    else
        GameScreen::showOverlay(GameScreen::getString("appNotInstalled"));
}

void TableInvites::share(const std::string& socialApp) {
    const std::string brand = GameScreen::getString("brand");
    std::string text = GameScreen::getString("facebookWallText", {table_.getRealName(), brand});
    // The wall text may name the network itself; the first "Facebook", 8 characters long, gives
    // way to the brand. Further occurrences stay.
    if (auto at = text.find("Facebook"); at != std::string::npos) text.replace(at, 8, brand);
    // The seat is copied now because the link arrives later, when the dialog may have closed and
    // taken its seat with it.
    const std::string seat = shareDialogSeat.value_or("");
    auto user = DIVUUser::getInstance();
    std::weak_ptr<GameScreen> weak = std::static_pointer_cast<GameScreen>(table_.self());
    // Everything else waits for the link; a link that never comes shares nothing.
    ExtensionManager::getAttributionExtension().createDynamicLink(
        table_.gameType, table_.tableNumber, seat, table_.roomType,
        user ? user->id : std::string(DIVUUser::PLACEHOLDER_ID), user ? user->alias : std::string(),
        [weak, socialApp, text, seat](const std::string& link) {
            // The answer can come after the user has left: the table may be gone, or still held by
            // someone but already closed. In both cases nothing is shared.
            auto t = weak.lock();
            if (!t || t->isClosed()) return;
            // A failed link comes back as the service's error text: nothing is shared with it.
            if (link.rfind("http", 0) != 0) {
                DIVUSharedController::log("The invitation link could not be made: " + link);
                return;
            }
            if (socialApp == "facebook") {
                ExtensionManager::getFB().shareLinkContent(link, text);
            } else if (socialApp == "falatrix") {
                // A search left from an earlier share is closed first, so that two never lie on
                // top of each other. The hook may return no screen, and then none is added.
                t->invites().closeInviteSearch();
                if (auto search = TablePanels::hooks().playerSearch(*t, true, seat, link)) {
                    t->invites().searchScreen = search;
                    t->guiLayer->addChild(search);
                }
            } else {
                ExtensionManager::getShare().shareApp(socialApp, text, {}, link);
            }
            // The click is reported only once a usable link has been handed on, not at the tap.
            // For "whatsapp" the event is "click_whatsapp_invite_players".
            EventAnalytics event("click_" + socialApp + "_invite_players");
            ExtensionManager::getAnalytics().trackEventObject(event);
        });
}

// ================================================================ the invited friend

bool TableInvites::isFacebookTable() const {
    // The mark sits in one of two places, depending on the game: as the second element of a list,
    // or as the whole of the extra arguments. A list with fewer than two elements counts as
    // unmarked, and the size check keeps at(1) in range.
    if (GameTraits::of(table_.gameType).socialMarkInList) {
        if (!table_.extraArgs.isList() || table_.extraArgs.list()->size() < 2) return false;
        return table_.extraArgs.list()->at(1).toText() == "FACEBOOK";
    }
    return table_.extraArgs.isText() && table_.extraArgs.text() == "FACEBOOK";
}

void TableInvites::checkInvitedFriend() {
    const std::string friendNick = FacebookExtension::gameRequestFriendNick;
    if (!isFacebookTable() || friendNick.empty()) return;
    // A friend who already has a seat needs no alert.
    for (const auto& seat : table_.directions)
        if (table_.getNick(seat) == friendNick) return;
    removeFromParent(yourFriendIsNotHereAlert);
    auto alert = makeClip("ConfirmOverlayFacebook");
    if (!alert) return;
    if (auto msg = std::dynamic_pointer_cast<pf::TextField>(alert->getChildByName("message")))
        msg->setText(GameScreen::getString("yourFriendIsNotHere"));
    std::weak_ptr<GameScreen> weak = std::static_pointer_cast<GameScreen>(table_.self());
    int i = 0;
    for (const char* name : {"btn1", "btn2"}) {
        auto btn = std::dynamic_pointer_cast<pf::MovieClip>(alert->getChildByName(name));
        // The counter moves on before the check for a missing button, so btn2 stays "no" even when
        // btn1 is absent.
        const bool yes = i++ == 0;
        if (!btn) continue;
        // The caption and its shadow are separate fields and must get the same text.
        for (const char* label : {"label", "labelShadow"})
            if (auto t = std::dynamic_pointer_cast<pf::TextField>(btn->getChildByName(label)))
                t->setText(GameScreen::getString(yes ? "yes" : "no"));
        btn->addEventListener(
            pf::MouseEvent::CLICK,
            [weak, yes](pf::Event&) {
                auto t = weak.lock();
                if (!t) return;
                if (yes)
                    t->invites().waitForFriends();
                else
                    t->invites().dontWantWaitFriend();
            },
            table_.owner());
        GameScreen::addButtonFeedback(btn.get());
    }
    alert->setX(GameScreen::getBaseW() / 2.0);
    alert->setY(GameScreen::getMaxH() / 2.0);
    yourFriendIsNotHereAlert = alert;
    table_.guiLayer->addChild(alert);
}

// The player stays and the friend is sent a game request, whose result is ignored. The friend's
// nick is kept, so that onInvitedFriendSeated() still recognises the friend later.
void TableInvites::waitForFriends() {
    removeFromParent(yourFriendIsNotHereAlert);
    yourFriendIsNotHereAlert.reset();
    ExtensionManager::getFB().sendGameRequest(
        [](const FacebookExtension::RequestResult*) {}, TableText::lowerKey(table_.gameType), "GALERA", false,
        GameScreen::getString("imWaitingForYou"), FacebookExtension::gameRequestFriendFacebookId,
        FacebookExtension::gameRequestFriendId);
}

// Answering "no" leaves the table: the alert is taken down before the table is told to close.
void TableInvites::dontWantWaitFriend() {
    removeFromParent(yourFriendIsNotHereAlert);
    yourFriendIsNotHereAlert.reset();
    table_.forceClose();
}

void TableInvites::onInvitedFriendSeated(const std::string& nick) {
    // The check for an empty name comes first, so that an empty nick cannot match when no friend
    // is awaited. Only the nick is cleared at the end, which is enough to stop further alerts; the
    // ids remain until forgetInvitedFriend().
    if (FacebookExtension::gameRequestFriendNick.empty() || nick != FacebookExtension::gameRequestFriendNick)
        return;
    removeFromParent(yourFriendIsNotHereAlert);
    yourFriendIsNotHereAlert.reset();
    FacebookExtension::gameRequestFriendNick.clear();
}

void TableInvites::dropInvitedFriendAlert() {
    // Without an alert on the screen this changes nothing, and the awaited nick is kept as well.
    if (!yourFriendIsNotHereAlert || !yourFriendIsNotHereAlert->parent()) return;
    removeFromParent(yourFriendIsNotHereAlert);
    yourFriendIsNotHereAlert.reset();
    FacebookExtension::gameRequestFriendNick.clear();
}

void TableInvites::forgetInvitedFriend() {
    FacebookExtension::gameRequestFriendNick.clear();
    FacebookExtension::gameRequestFriendFacebookId.clear();
    // The numeric id has no empty value, so -1 stands for no friend.
    FacebookExtension::gameRequestFriendId = -1;
}

// ================================================================ social-network ids

void TableInvites::setFacebookId(const std::string& nick, const std::string& fbId,
                                 const std::string& botRealNick) {
    // An id that comes with a bot's real nick is not remembered; that nick only decides below
    // whose picture is loaded.
    if (botRealNick.empty()) TablePanels::hooks().rememberFacebookId(nick, fbId);
    // Only a player seated here now has a picture to load again.
    const std::string seat = table_.getPosition(nick);
    // The position found is checked against the nick in that seat, so a position that no longer
    // belongs to this player does not lead to a reload.
    if (seat.empty() || table_.getNick(seat) != nick) return;
    auto avatar = table_.getAvatar(nick);
    if (!avatar) return;
    auto image = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(avatar->getChildByName("avatarImage"));
    if (image) DIVUUser::getUserAvatar(botRealNick.empty() ? nick : botRealNick, image);
}

}  // namespace zt
