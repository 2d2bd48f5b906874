#include "graphics/lobby/GameChoiceScreen.h"

#include <cctype>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "savegame/SaveGame.h"
#include "game/GameType.h"
#include "graphics/account/AskProfileScreen.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/lobby/LobbyClips.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TextField.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

std::vector<std::string> listOf(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        item = ZTStringUtils::trim(item);
        if (!item.empty()) out.push_back(item);
    }
    return out;
}

}  // namespace

GameChoiceScreen::GameChoiceScreen() {
    setName("GameChoiceScreen");
}

void GameChoiceScreen::updateGameList() {
    // Without the remote lists per language and the age rules of the lobby, the edition's list stands.
}

int GameChoiceScreen::isAdGame(const std::string& game) {
    if (game.empty() || Entry::isGooglePlayPC()) return 0;
    const std::string env = Entry::getEnviroment();
    if (Entry::offlineMode || env == "dev" || env == "local") return 0;
    const std::string id = Entry::getAppId();
    const bool allGames = id.find("zentaro") != std::string::npos;
    if (!allGames && id.find("cardgames") == std::string::npos && id.find("boardgames") == std::string::npos)
        return 0;
    std::string key = game;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (key == "BINGO") return 2;
    if (RemoteConfigFirebase::isConfEnabled("SHOW_POKERS_AS_BANNER", true))
        return (key == "POKER" || key == "POKERTEXAS") && allGames ? 1 : 0;
    return 0;
}

void GameChoiceScreen::updateGameOrder() {
    if (background && gamesToShow() != shown_) drawGames();
}

void GameChoiceScreen::openSignIn() {
    Screen* a = activeScreen();
    if (!a) return;
    if (Register::getInstance().hasKey("nonGuestAlreadyUsed"))
        a->addScreen(LoginScreen::getInstance(true, true));
    else
        a->addScreen(std::make_shared<AskProfileScreen>());
}

void GameChoiceScreen::init() {
    Screen::init();
    if (!background) build();
}

void GameChoiceScreen::reinit() {
    if (Screen::topBarStatus && Screen::topBarStatus->parent() && !Entry::offlineMode)
        Screen::topBarStatus->parent()->removeChild(Screen::topBarStatus.get());
    build();
}

void GameChoiceScreen::build() {
    layoutOwner_.cancelAll();
    if (background && background->parent()) background->parent()->removeChild(background.get());
    background = pf::ClipLibrary::createAs<pf::MovieClip>("GameChoiceScreenHoriz");
    background->gotoAndStop(isLandscape() ? "landscape" : "portrait");
    addChild(background);
    ShellLayout::onClick(background->getChildByName("loginButton"), layoutOwner_, [] { openSignIn(); });
    if (Entry::offlineMode) {
        // The status bar takes the place under the header.
        for (const char* n : {"title", "games"})
            if (auto c = background->getChildByName(n)) c->setY(c->y() + 52);
    }
    drawGames();
    checkPassport();
    initBackground();
    drawStatusBar();
    translateTexts(background.get());
}

std::vector<std::string> GameChoiceScreen::shownGames() const {
    return shown_;
}

std::vector<std::string> GameChoiceScreen::gamesToShow() const {
    // The game list keeps the edition's order unless a game family was put first.
    std::vector<std::string> list = GameType::allGamesList;
    if (list.empty()) list = listOf(ResourceBundle::unlockedGames);
    std::vector<std::string> out;
    for (const auto& g : list) {
        if (Entry::offlineMode && !Entry::hasOfflineMode(g)) continue;
        if (!GameType::isGameAvailable(g)) continue;
        out.push_back(g);
    }
    return out;
}

void GameChoiceScreen::drawGames() {
    auto list = background->getChild<pf::Sprite>("games");
    if (!list) return;
    list->removeChildren();
    shown_ = gamesToShow();
    const bool land = isLandscape();
    const int columns = land ? 6 : 3;
    const double w = land ? 166 : 184, h = land ? 92 : 100, gap = 10;
    for (size_t i = 0; i < shown_.size(); ++i) {
        const std::string& g = shown_[i];
        auto tile = LobbyClips::gameTile(ResourceBundle::get(g), GameType::getIntGameColor(g), w, h);
        tile->setName("game_" + g);
        tile->setX(static_cast<double>(i % columns) * (w + gap));
        tile->setY(static_cast<double>(i / columns) * (h + gap));
        if (auto mark = tile->getChildByName("offline")) mark->setVisible(Entry::hasOfflineMode(g));
        ShellLayout::onClick(tile, layoutOwner_, [this, g] { onGameChosen(g); });
        list->addChild(tile);
    }
}

void GameChoiceScreen::onGameChosen(const std::string& game) {
    LobbySelection::selectedGameType = game;
    std::string key = game;
    for (auto& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Until the rooms come, a game whose table exists opens its training table against bots, going on
    // with the match saved there when there is one.
    if (GameFactory::hasTable(key) && Entry::hasOfflineMode(game)) {
        playWithBots(SaveGame::hasGameSaved(key));
        return;
    }
    showMessage(ResourceBundle::get("gameChosenSoon", ResourceBundle::get(game)));
}

void GameChoiceScreen::drawStatusBar() {
    if (!Entry::offlineMode) return;
    if (!Screen::topBarStatus)
        Screen::topBarStatus = pf::ClipLibrary::createAs<pf::MovieClip>("TopBarStatus");
    auto bar = std::dynamic_pointer_cast<pf::MovieClip>(Screen::topBarStatus);
    if (!bar) return;
    bar->setName("topBarStatus");
    bar->setY(96);
    const std::string text =
        bar->getChild<pf::TextField>("msg") ? bar->getChild<pf::TextField>("msg")->text() : "";
    bar->gotoAndStop(isLandscape() ? "landscape" : "portrait");
    if (auto msg = bar->getChild<pf::TextField>("msg"))
        msg->setText(text.empty() ? ResourceBundle::get("reconectingMsg") : text);
    bar->removeAllEventListeners();
    ShellLayout::onClick(bar, layoutOwner_, [] { Entry::forceReconnect(); });
    background->addChild(bar);
}

void GameChoiceScreen::checkPassport() {
    if (!background) return;
    auto user = DIVUUser::getInstance();
    const bool signedIn = DIVUUser::isLogged();
    if (auto name = background->getChild<pf::TextField>("userName"))
        name->setText(signedIn ? user->alias : "");
    if (auto login = background->getChildByName("loginButton"))
        login->setVisible(!signedIn && !Entry::offlineMode);
    updateCoins();
}

void GameChoiceScreen::updateCoins() {
    if (!background) return;
    auto coins = background->getChild<pf::TextField>("coins");
    if (!coins) return;
    const double c = UserCredit::userCoinsCache;
    coins->setText(DIVUUser::isLogged() && c >= 0 ? ZTStringUtils::formatInt(c) : std::string());
}

void GameChoiceScreen::afterLogin() {
    checkPassport();
}

void GameChoiceScreen::drawNewsWithoutReloading() {
    checkPassport();
}

}  // namespace zt
