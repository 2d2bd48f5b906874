/*
 * Drives a carousel over a list of game names: one game is shown at a time, with its logo, page
 * dots and rule icons, inside a single library clip. init() and reinit() both end in initScreen(),
 * which measures the clip's reference parts, wires the four buttons and shows the first game. The
 * arrows go through show(), which stores the name in gameType before redrawing. That name is the
 * only record of the current position, so paging, the rules overlay and the start of a match all
 * work from it.
 */
#include "graphics/lobby/FastGameConfigScreen.h"

#include "graphics/lobby/LobbyParts.h"
#include "graphics/lobby/LobbyTablesHooks.h"

#include <algorithm>

#include "game/GameType.h"
#include "graphics/lobby/LobbyText.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {}  // namespace

FastGameConfigScreen::FastGameConfigScreen(std::vector<std::string> games) : gameTypes(std::move(games)) {
    setName("FastGameConfigScreen");
}

void FastGameConfigScreen::init() {
    Screen::init();
    initScreen();
}

// Runs the set-up again on the clip already made, so a non-empty carousel goes back to its first
// game.
void FastGameConfigScreen::reinit() {
    initScreen();
}

void FastGameConfigScreen::initScreen() {
    // Drops the click handlers of an earlier pass; without this a second run would leave two on
    // each button.
    layoutOwner_.cancelAll();
    const bool land = isLandscape();
    if (!clip) {
        clip = pf::ClipLibrary::createAs<pf::MovieClip>("FastGameConfigScreenClip");
        clip->setName("clip");
        addChild(clip);
    }
    clip->gotoAndStop(land ? 2 : 1);
    background = clip;
    for (const char* n : {"previous", "next"})
        if (auto b = lobbyPart<pf::MovieClip>(clip, n)) {
            b->setVisible(true);
            b->gotoAndStop(2);
        }
    // The reference parts only mark positions: they are measured on the frame chosen above, then
    // hidden.
    if (auto ref = lobbyPart(clip, "logoRef")) {
        logoY_ = ref->y() + ref->height() / 2;
        ref->setVisible(false);
    }
    if (auto ref = lobbyPart(clip, "gamePageRef")) {
        gamePageY_ = ref->y();
        gamePageW_ = ref->width();
        ref->setVisible(false);
    }
    if (auto more = lobbyPart(clip, "moreRules")) {
        if (auto d = lobbyPart<pf::TextField>(more, "desc")) d->setText(ResourceBundle::get("moreRules"));
        more->setVisible(true);
    }
    if (auto play = lobbyPart(clip, "playGame"))
        if (auto d = lobbyPart<pf::TextField>(play, "desc")) d->setText(ResourceBundle::get("playCaps"));
    ShellLayout::onClick(lobbyPart(clip, "previous"), layoutOwner_, [this] { previousGame(); });
    ShellLayout::onClick(lobbyPart(clip, "next"), layoutOwner_, [this] { nextGame(); });
    ShellLayout::onClick(lobbyPart(clip, "moreRules"), layoutOwner_, [this] { showMoreRules(); });
    ShellLayout::onClick(lobbyPart(clip, "playGame"), layoutOwner_, [this] { startGame(); });
    // show() indexes the list unchecked, so an empty list must not reach it; gameType then stays
    // empty.
    if (!gameTypes.empty()) show(0);
    translateTexts(clip.get());
}

// The index must be below gameTypes.size(). gameType is set first because the logo and the rules
// are looked up by it.
void FastGameConfigScreen::show(size_t index) {
    gameType = gameTypes[index];
    setGameLogo();
    setGamePage(index);
    setGameRules();
}

void FastGameConfigScreen::setGameLogo() {
    if (gameLogo && gameLogo->parent()) gameLogo->parent()->removeChild(gameLogo.get());
    gameLogo = getGameLogoMovieClip(gameType);
    if (!gameLogo) return;
    gameLogo->setName("gameLogo");
    if (auto io = std::dynamic_pointer_cast<pf::InteractiveObject>(gameLogo)) io->setMouseEnabled(false);
    // 128 high, its own ratio kept, centred on the design width's middle.
    const double h = gameLogo->height() > 0 ? gameLogo->height() : 128;
    const double w = gameLogo->width() > 0 ? gameLogo->width() : 256;
    gameLogo->setScaleX(128 / h);
    gameLogo->setScaleY(128 / h);
    gameLogo->setX((isLandscape() ? 568 : 320) - w * 128 / h / 2);
    gameLogo->setY(logoY_ - 64);
    clip->addChild(gameLogo);
}

void FastGameConfigScreen::setGamePage(size_t index) {
    // The dots are made once and reused by later calls. With a reference 24 wide the step is 12,
    // so five games make a row of 60, and in portrait the first dot is at x = 290.
    if (gamePages.empty()) {
        const double dot = gamePageW_ > 0 ? gamePageW_ / 2 : 12;
        const double row = static_cast<double>(gameTypes.size()) * dot;
        const double mid = isLandscape() ? 568 : 320;
        for (size_t i = 0; i < gameTypes.size(); ++i) {
            auto page = pf::ClipLibrary::createAs<pf::MovieClip>("EmojisBallPage");
            page->setName("page" + std::to_string(i));
            page->setScaleX(0.5);
            page->setScaleY(0.5);
            page->setX(mid - row / 2 + static_cast<double>(i) * dot);
            page->setY(gamePageY_);
            page->gotoAndStop(1);
            gamePages.push_back(page);
        }
    }
    // Every dot goes back to frame 1 before the current one gets frame 2, so no earlier mark
    // remains.
    for (auto& p : gamePages) {
        if (!p->parent()) clip->addChild(p);
        p->gotoAndStop(1);
    }
    if (index < gamePages.size()) gamePages[index]->gotoAndStop(2);
}

void FastGameConfigScreen::setGameRules() {
    const std::string key = LobbyText::upper(gameType);
    const auto rules = GameType::getGameRules(key);
    auto icon = [&](int n) { return lobbyPart<pf::MovieClip>(clip, "rule" + std::to_string(n)); };
    if (rules.empty()) {
        for (int n = 1; n <= 3; ++n)
            if (auto r = icon(n)) r->setVisible(false);
        return;
    }
    // The first icon depends on isManoGame, not on rules[0]; the other two take rules[1] and
    // rules[2]. With two entries the third name is empty and its icon is hidden.
    const std::string frames[] = {GameType::isManoGame(key) ? "solo" : "couple",
                                  rules.size() > 1 ? rules[1] : "", rules.size() > 2 ? rules[2] : ""};
    for (int n = 1; n <= 3; ++n) {
        auto r = icon(n);
        if (!r) continue;
        // Set both ways, since the game shown before may have hidden this icon.
        r->setVisible(!frames[n - 1].empty());
        if (frames[n - 1].empty()) continue;
        r->gotoAndStop(frames[n - 1]);
        if (auto d = lobbyPart(r, "darkDesc")) d->setVisible(true);
        if (auto l = lobbyPart(r, "lightDesc")) l->setVisible(false);
    }
}

// Finds the position by name, so the names in the list must differ. From index 0 it wraps to the
// last game, as 0 - 1 would overflow size_t.
void FastGameConfigScreen::previousGame() {
    auto it = std::find(gameTypes.begin(), gameTypes.end(), gameType);
    if (it == gameTypes.end()) return;
    const size_t i = static_cast<size_t>(it - gameTypes.begin());
    show(i == 0 ? gameTypes.size() - 1 : i - 1);
}

void FastGameConfigScreen::nextGame() {
    auto it = std::find(gameTypes.begin(), gameTypes.end(), gameType);
    if (it == gameTypes.end()) return;
    const size_t i = static_cast<size_t>(it - gameTypes.begin());
    show(i + 1 >= gameTypes.size() ? 0 : i + 1);
}

void FastGameConfigScreen::showMoreRules() {
    // The current game is set before the overlay is requested, and stays set when the hook returns
    // none.
    GameType::setCurrentGame(LobbyText::upper(gameType));
    auto overlay = LobbyTablesHooks::hooks().newRulesOverlay();
    if (!overlay) return;
    if (isLandscape()) overlay->setY(overlay->y() + 50);
    addChild(overlay);
}

void FastGameConfigScreen::startGame() {
    // Empty until show() has run, so with no games the button does nothing.
    if (gameType.empty()) return;
    LobbySelection::selectedGameType = gameType;
    GameType::setCurrentGame(LobbyText::upper(gameType));
    playWithBots(false, false, true);
}

}  // namespace zt
