// The game choice of the domino edition: tiles on their own backgrounds, or the felt page with its
// game cards, each behind its remote switch; and where every layout puts its tiles.
#include "game/GameType.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/LobbyParts.h"
#include "graphics/lobby/LobbyText.h"
#include "graphics/shell/Entry.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MovieClip.h"
#include "utils/AppShell.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

bool dominoSwitch(const char* key) {
    return AppShell::getAppGameType() == "tessaly" &&
           RemoteConfigFirebase::isConfEnabled(key, Entry::getEnviroment() != "prod");
}

}  // namespace

bool GameChoiceScreen::dominoGameBackgroundOn() {
    return dominoSwitch("DOMINO_SINGLE_APP_GAME_BACKGROUD_ENABLED");
}

bool GameChoiceScreen::dominoNewGameChoiceOn() {
    return dominoSwitch("DOMINO_SINGLE_APP_NEW_GAME_CHOICE_ENABLED");
}

GameChoiceScreen::GridLayout GameChoiceScreen::gridLayout(size_t entries) const {
    const bool land = isLandscape();
    if (dominoNewGameChoiceOn()) {
        if (!land) return {1, 16, 295, 608, 1, 7, std::nullopt};
        // A short list without a status bar or news stands lower, in the middle of the felt.
        std::optional<double> start;
        if (!Entry::offlineMode && !currentNews && entries <= 3) start = 225;
        return {3, 153, 295, 321, 0.75, 1, start};
    }
    if (dominoGameBackgroundOn()) {
        if (!land) return {2, 16, 363, 353, 1, 7, std::nullopt};
        return {3, 32, 363, 353, 1, 1, currentNews ? 250.0 : 185.0};
    }
    if (land) return {3, 32, 363, 353, 1, gamesToShow, std::nullopt};
    return {2, 16, 310, 300, 1, gamesToShow, std::nullopt};
}

pf::MovieClipPtr GameChoiceScreen::makeFaceliftTile(const std::string& game) {
    auto tile = pf::ClipLibrary::createAs<pf::MovieClip>(isLandscape() ? "GameContainerFaceliftLandscape"
                                                                       : "GameContainerFaceliftPortrait");
    tile->setName(game);
    // One picture per game and locale; the German texts use the English pictures.
    std::string locale = ResourceBundle::currentLocale;
    if (locale == "_de_DE") locale = "_en_US";
    if (auto logo = lobbyPart<pf::MovieClip>(tile, "logo")) logo->gotoAndStop(game + locale);
    if (auto play = lobbyPart(tile, "playButton"))
        setLobbyText(play, "buttonText", LobbyText::lower(ResourceBundle::get("playCaps")));
    // The game cards get their number with the next count update.
    if (auto info = lobbyPart(tile, "onlineInfo")) showCount(info, game, false);
    nameForScreenReader(tile, game);
    wireTile(tile, game);
    return tile;
}

}  // namespace zt
