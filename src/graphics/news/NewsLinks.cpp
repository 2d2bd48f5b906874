// The news loader: news links, into the app ("premium...") or to a web page the server signs in.
#include "connection/DIVUSharedController.h"
#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/news/NewsInternal.h"
#include "graphics/news/NewsLoader.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellHooks.h"
#include "platform/net/URLRequest.h"
#include "platform/value/List.h"
#include "utils/AppShell.h"
#include "utils/DeviceID.h"

namespace zt {

namespace {

constexpr int LINK_CACHE_MS = 600000;

/// A news page opens in the device's browser, as every link of the bottom bar does. Only web pages
/// go there: a server's or feed's "javascript:" or "file:" address would change what the browser runs
/// or reads (NewsLinksTest OnlyWebAddressesOpenInTheBrowser).
void openWebPage(const std::string& url) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        news::log().warn("a news link that is no web address is not opened: {}", url);
        return;
    }
    BottomBar::openUrl(url);
}

void openRoom(Screen& screen, const std::string& room) {
    auto& open = NewsLoader::hooks().openRoom;
    if (!open || !open(screen, room)) news::log().info("the room {} of a news link has no room choice", room);
}

/// "premium/games/<game>[/<room>]": only on the game choice, or on a single-game edition's room choice.
void followGameLink(const std::string& rest) {
    const auto slash = rest.find('/');
    const std::string game = news::lowered(rest.substr(0, slash));
    // The room goes to the room choice as written: its names are lower-case, and any other does nothing.
    const std::string room = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
    Screen* active = Screen::activeScreen();
    if (!active) return;
    const bool onGameChoice = active->is(ScreenKind::GameChoice);
    const bool onSingleRooms = Screen::isSingle() && active->is(ScreenKind::RoomChoice);
    if (!onGameChoice && !onSingleRooms) {
        news::log().info("the news link to {} waits for the game choice", game);
        return;
    }
    if (game.empty() || !GameType::isGameAvailable(game)) {
        news::log().info("the news link names a game this app does not offer: {}", game);
        return;
    }
    if (onGameChoice) {
        if (auto& select = NewsLoader::hooks().selectGame) select(*active, game);
        if (room.empty()) return;
        // The spinner a room choice shows while its rooms load stands above it.
        Screen* now = Screen::activeScreen();
        while (now && now->is(ScreenKind::Loading)) now = now->parentScreen();
        if (!now) return;
        if (now->is(ScreenKind::RoomChoice)) {
            openRoom(*now, room);
        } else if (now->is(ScreenKind::PlayNow)) {
            if (Screen* rooms = ScreenHooks::hooks().roomChoiceOfPlayNow(*now)) openRoom(*rooms, room);
        }
        return;
    }
    if (!room.empty()) openRoom(*active, room);
}

}  // namespace

void NewsLoader::openLink(const std::string& url) {
    if (url.empty()) {
        // An item without a link leads nowhere; its card opens the news dialog instead.
        news::log().info("a news link without an address is not followed");
        return;
    }
    std::string link = url;
    news::replaceFirst(link, "{package_name}", AppShell::getAppId());
    news::replaceFirst(link, "{operation_system}", pf::URLRequest::escape(DeviceID::getDeviceName()));
    news::replaceFirst(link, "{app_version}", pf::URLRequest::escape(AppShell::getAppVersion()));
    if (handleInternalUrl(link)) return;
    auto* c = DIVUSharedController::getInstance();
    if (c && c->isConnected()) {
        c->get(
            "MobileLoginHandler.getLogedLink",
            [link](const pf::Value& answer) {
                if (!answer.isText() || answer.text().empty()) {
                    news::log().warn("the signed link came back empty: {}", answer.toText());
                    return;
                }
                openWebPage(answer.text());
            },
            LINK_CACHE_MS, pf::List::make({pf::Value(link)}));
        return;
    }
    openWebPage(link);
}

bool NewsLoader::handleInternalUrl(const std::string& url) {
    if (url.rfind("premium", 0) != 0) return false;
    if (!DIVUUser::getInstance()) {
        ShellHooks::hooks().openSignIn();
        return true;
    }
    static const std::string GAMES = "premium/games/";
    if (url.rfind(GAMES, 0) == 0) {
        followGameLink(url.substr(GAMES.size()));
    } else if (url.rfind("premium/recap", 0) == 0) {
        ScreenHooks::hooks().openYearRecap();
    } else if (url.rfind("premium/buy/item", 0) == 0) {
        ScreenHooks::hooks().openItemStore();
    } else if (url.rfind("premium/avatarmaker", 0) == 0) {
        auto editor =
            ScreenHooks::hooks().newAvatarMakerScreen ? ScreenHooks::hooks().newAvatarMakerScreen() : nullptr;
        Screen* active = Screen::activeScreen();
        if (editor && active)
            active->addScreen(editor);
        else
            news::log().info("the news link {} leads to a screen this app does not have", url);
        pf::Map params;
        if (auto user = DIVUUser::getInstance()) params.put("is_vip_user", pf::Value(user->passportUser()));
        EventAnalytics e("click_news_avatar_maker", params);
        ExtensionManager::getAnalytics().trackEventObject(e);
    } else {
        news::log().info("the news link {} leads to a screen this app does not have", url);
    }
    return true;
}

}  // namespace zt
