/*
 * Joins the news feed to the shell, the screens, the menus and the lobby. Calls run both ways:
 * most hooks lead into NewsLoader, while the last two let the feed open games and rooms in the
 * lobby.
 */
#include "app/NewsSeams.h"

#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/news/NewsClips.h"
#include "graphics/news/NewsLoader.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/ShellHooks.h"
#include "graphics/table/GameMenuSeams.h"
#include "utils/ScreenServices.h"

namespace zt {

void NewsSeams::install() {
    // The news clips are registered here, not in AppStart::registerClips, so this call is made at
    // each start.
    NewsClips::registerAll();
    // A fresh start of the app begins a fresh run of the feed.
    NewsLoader::reset();

    ShellHooks::Hooks shell;
    shell.startNews = [] { NewsLoader::init(); };
    shell.stopNews = [] { NewsLoader::reset(); };
    shell.removeNewsOverlay = [] { NewsLoader::removeOverlay(); };
    shell.closeNewsDialog = [] { return NewsLoader::closeNewsDialog(); };
    // The shell's entry passes true for force; the in-game menu's hook passes on its caller's
    // choice.
    shell.showNewsChangelog = [] { NewsLoader::showNewsChangelog(true); };
    ShellHooks::set(std::move(shell));

    auto& screens = ScreenHooks::hooks();
    screens.openLink = [](const std::string& link) { NewsLoader::openLink(link); };
    screens.moveNewsOverlayToTop = [] { NewsLoader::moveFullOverlayToTop(); };

    // Push notifications and deep links follow internal links through the news feed.
    ScreenServices::hooks().handleInternalUrl = [](const std::string& url) {
        return NewsLoader::handleInternalUrl(url);
    };

    GameMenuSeams::hooks().showNewsChangelog = [](bool force) { NewsLoader::showNewsChangelog(force); };

    auto& news = NewsLoader::hooks();
    news.selectGame = [](Screen& screen, const std::string& game) {
        if (auto* lobby = dynamic_cast<GameChoiceScreen*>(&screen)) lobby->selectGame(game);
    };
    // Returns whether the screen was a room choice, so the feed can tell when the link led
    // nowhere. Selecting a game on the wrong screen is ignored without a report.
    news.openRoom = [](Screen& screen, const std::string& room) {
        auto* rooms = dynamic_cast<RoomChoiceScreen*>(&screen);
        if (rooms) rooms->openRoom(room);
        return rooms != nullptr;
    };
}

}  // namespace zt
