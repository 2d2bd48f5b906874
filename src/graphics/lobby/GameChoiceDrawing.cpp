// The game choice: the panel, the continue-playing card, the tiles, their counts, flags and taps.
#include <algorithm>
#include <cmath>

#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/GameSearchScreen.h"
#include "graphics/lobby/LobbyClips.h"
#include "graphics/lobby/LobbyParts.h"
#include "graphics/lobby/LobbyText.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/news/NewsLoader.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/LastGamesPlayedManager.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/native/AccessibilityKit.h"
#include "platform/tween/Tween.h"
#include "utils/InternetChecker.h"
#include "utils/Logger.h"
#include "utils/RateUtils.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {
/// A long name gets a smaller size: at the field's own size several names in the app's languages
/// ("Buraco Fechado Sujo", "Texas Hold'em Poker") take two lines in a field one line high
/// (GameChoiceTest EveryGameNameAndFilterTitleFitsItsFieldInEveryLanguage).
void setGameName(const pf::DisplayObjectPtr& tile, const std::string& game) {
    setLobbyText(tile, "gameNameTxt", ResourceBundle::get(game));
    if (auto name = lobbyPart<pf::TextField>(tile, "gameNameTxt")) ClipArt::fitToWidth(*name);
}

/// A count as the tiles and the card show it: the plain number, no grouping.
std::string plainCount(double n) {
    if (!std::isfinite(n)) return "0";
    return std::to_string(static_cast<long long>(n));
}
}  // namespace

namespace {

constexpr double TILE_H = 165;
constexpr double ROW_STEP = 195;
/// A turn of tiles behind the splash, about a frame apart.
constexpr double TILE_TURN_S = 1.0 / 60;

Logger& gameChoiceDrawingLog() {
    static Logger& l = Logger::getLogger("GameChoiceScreen");
    return l;
}

/// The game's logo fitted into the box and centred at cx, cy; not mouse-enabled.
void placeLogo(pf::DisplayObjectContainer& tile, const std::string& game, double w, double h, double cx,
               double cy) {
    auto logo = Screen::getGameLogoMovieClip(game);
    if (!logo) return;
    logo->setName("logo");
    if (auto io = std::dynamic_pointer_cast<pf::InteractiveObject>(logo)) io->setMouseEnabled(false);
    Screen::adjustLogo(*logo, w, h, nullptr, cx, cy);
    tile.addChild(logo);
}

/// The press blink: the feedback layer (or the part itself) flashes.
void blink(const pf::DisplayObjectPtr& tile) {
    auto target = lobbyPart(tile, "feedback");
    if (!target) target = tile;
    std::weak_ptr<pf::DisplayObject> weak = target;
    pf::TweenVars vars;
    vars.onComplete = [weak] {
        if (auto t = weak.lock()) pf::Tween::to(*t, 0.1, {{"alpha", 0}});
    };
    pf::Tween::to(*target, 0.3, {{"alpha", 0.3}}, vars);
}

/// A tile's own width, before any scaling: its face's.
double tileWidth(const pf::MovieClipPtr& tile, double fallback) {
    auto bg = lobbyPart(tile, "bg");
    return bg ? bg->width() : fallback;
}

}  // namespace

double GameChoiceScreen::panelVisibleHeight() {
    if (isLandscape()) return 440;
    auto user = DIVUUser::getInstance();
    const double base = user && DIVUUser::isLogged() && user->passportUser() ? 1000 : 900;
    return base + std::max(0, getMaxH() - 1137);
}

std::shared_ptr<pf::Sprite> GameChoiceScreen::panelContent() const {
    return dragObj_ ? dragObj_->_container : nullptr;
}

void GameChoiceScreen::build() {
    layoutOwner_.cancelAll();
    if (background && background->parent()) background->parent()->removeChild(background.get());
    background = pf::ClipLibrary::createAs<pf::MovieClip>("GameChoiceScreenHoriz");
    if (dominoNewGameChoiceOn())
        background->gotoAndStop(isLandscape() ? 8 : 7);
    else
        background->gotoAndStop(isLandscape() ? "landscape" : "portrait");
    background->setName("background");
    addChild(background);
    loadGames();
    initBackground();
    translateTexts(background.get());
    TopMenu::placeOn(*this, topBar);
    if (tutorial) addChild(tutorial);
}

void GameChoiceScreen::loadGames() {
    if (!background) return;
    dragOwner_.cancelAll();
    if (logoContainer_ && logoContainer_->parent())
        logoContainer_->parent()->removeChild(logoContainer_.get());
    dragObj_.reset();
    const bool land = isLandscape();
    const double w = land ? 1137 : 640, h = land ? 640 : getMaxH();
    logoContainer_ = std::make_shared<pf::Sprite>();
    logoContainer_->setName("logoContainer");
    // The felt game choice lets its backdrop show through: its holder has no fill at all, so only
    // the tiles and the strip take a press.
    const bool felt = dominoNewGameChoiceOn();
    if (!felt) {
        logoContainer_->graphics().beginFill(0xFFFFFF, 1);
        logoContainer_->graphics().drawRect(0, 0, w, h);
        logoContainer_->graphics().endFill();
    }
    background->addChildAt(logoContainer_, 1);
    std::weak_ptr<Screen> weak = self();
    auto enable = [weak](pf::Event*) {
        if (auto me = std::dynamic_pointer_cast<GameChoiceScreen>(weak.lock())) me->clickEnabled = true;
    };
    auto disable = [weak](pf::Event*) {
        auto me = std::dynamic_pointer_cast<GameChoiceScreen>(weak.lock());
        if (!me) return;
        me->clickEnabled = false;
        // Taps come back shortly after the drag, whatever happens to the release.
        me->dragOwner_.cancelAll();
        me->dragOwner_.delayedCall(0.5, [weak] {
            if (auto s = std::dynamic_pointer_cast<GameChoiceScreen>(weak.lock())) s->clickEnabled = true;
        });
    };
    dragObj_ = std::make_unique<DragableObject>(
        logoContainer_, [] {}, [] {}, enable, disable, false, false,
        pf::Rectangle(0, 0, w, panelVisibleHeight()),
        felt ? -1 : DragableObject::BACKGROUND_GAME_CHOICE_COLOR, !felt);
    // The list shows nothing under the banner and the chip that stands on it, and ends clear of them:
    // with the fixed height alone the last tiles end under the advert and no drag brings them out
    // (GameChoiceBannerTest NoTilesWordsShowUnderTheBannerOrItsChip).
    dragObj_->keepClearOfBanner();
    dragObj_->contentFromOrigin = true;
    double y = land ? 68 : 100;
    if (Entry::offlineMode) {
        drawStatusBar(y);
        y += 46;
    } else if (Screen::topBarStatus && Screen::topBarStatus->parent()) {
        Screen::topBarStatus->parent()->removeChild(Screen::topBarStatus.get());
    }
    drawNewsStrip(y);
    drawCard(y);
    // Behind the splash the start-up goes on meanwhile; a drawing the user waits for is made at once.
    Entry* root = Entry::getInstance();
    const bool inTurns = Entry::splashOnScreen && root && !root->splashLeaving();
    drawGames(y, inTurns);
    if (inTurns) return;
    finishGames();
}

void GameChoiceScreen::finishGames() {
    // The news strip stays above the tiles.
    if (auto strip = dragObj_->_container->getChildByName(NewsLoader::BANNER_NAME))
        dragObj_->_container->addChild(strip);
    if (auto* news = NewsLoader::get()) news->showFullOverlay();
    setGameCategoryBG();
    translateTexts(logoContainer_.get());
    if (continuePlayingCard) {
        if (auto t = lobbyPart<pf::TextField>(continuePlayingCard, "texto")) t->setVisible(true);
        if (auto info = lobbyPart(continuePlayingCard, "gameInfo")) info->setVisible(!hidePlayerQuantity);
    }
    if (isRefreshingByFilter) {
        isRefreshingByFilter = false;
        if (topBar) TopMenu::placeOn(*this, topBar);
        updateOnlineUsers();
    }
    if (tutorial && tutorialFrame == "escolhaJogo") {
        filteredGamesWhileTutorial = true;
        showTutorial("escolhaJogo");
    }
    if (scrollPos < 0) dragObj_->_container->setY(scrollPos);
    // The answer reached only the tiles made before it; the whole grid now takes it, as a grid drawn
    // at once would have.
    if (countsWhileDrawing_) {
        countsWhileDrawing_ = false;
        updateOnlineUsers();
    }
}

std::vector<std::string> GameChoiceScreen::listToDraw() const {
    const bool pass = Register::getInstance().getBoolean("play_pass");
    std::vector<std::string> out;
    for (const auto& g : gameTypes) {
        if (g.empty()) continue;
        if (pass && isAdGame(g) != 0) continue;
        out.push_back(g);
    }
    return out;
}

std::vector<std::string> GameChoiceScreen::continueGames() const {
    std::vector<std::string> out;
    if (GameType::allGamesList.size() <= 8) return out;
    for (const auto& g : LastGamesPlayedManager::getLastGamesPlayed()) {
        const std::string key = LobbyText::lower(g);
        for (const auto& a : GameType::allGamesList)
            if (LobbyText::lower(a) == key) {
                out.push_back(key);
                break;
            }
    }
    return out;
}

void GameChoiceScreen::drawNewsStrip(double& y) {
    auto* loader = NewsLoader::get();
    if (!currentNews && loader) currentNews = loader->getCurrentNews();
    if (!currentNews) return;
    const bool land = isLandscape();
    NewsLoader::drawNews(*currentNews, 0, y, *dragObj_, land ? 1137 : 640, land);
    // Offline no strip is drawn, but the games keep their place below it. The local user who is not
    // signed in sees the strip too, so the games make room for it as well.
    y = NewsLoader::getNewsBottomY(y, 0, land);
}

void GameChoiceScreen::drawCard(double& y) {
    const bool land = isLandscape();
    const auto last = continueGames();
    continuePlayingCard = LobbyClips::continuePlayingCard(last.empty() ? (land ? 10 : 9) : (land ? 8 : 7));
    continuePlayingCard->setName("continuePlayingCard");
    continuePlayingCard->setX(land ? 32 : 16);
    continuePlayingCard->setY(last.empty() ? y + 15 : y);
    dragObj_->_container->addChild(continuePlayingCard);
    if (auto info = lobbyPart(continuePlayingCard, "gameInfo")) {
        info->setVisible(!hidePlayerQuantity);
        setLobbyText(info, "totalPlayers", plainCount(totalPlayersOnline));
    }
    const int slots = land ? 3 : 2;
    for (int i = 0; i < slots && !last.empty(); ++i) {
        auto tile = lobbyPart<pf::MovieClip>(continuePlayingCard, "game" + std::to_string(i + 1));
        if (!tile) continue;
        tile->gotoAndStop(land ? "continue_landscape" : "continue_portrait");
        if (static_cast<size_t>(i) < last.size()) {
            fillCardTile(tile, last[i]);
        } else if (auto grid = lobbyPart(tile, "bgGrid")) {
            grid->setVisible(false);
        }
    }
    // The filter bar stands on the card as the card shows it; the filter flag only lowers the
    // enlarged-tile threshold.
    auto filter = lobbyPart<pf::MovieClip>(continuePlayingCard, "gameFilter");
    if (filter && filter->visible()) {
        const std::pair<const char*, const char*> buttons[] = {
            {"allFilter", "all"}, {"doubleFilter", "duos"}, {"singleFilter", "individual"}};
        for (const auto& [name, key] : buttons) {
            auto b = lobbyPart<pf::MovieClip>(filter, name);
            if (!b) continue;
            const bool on =
                (std::string(name) == "allFilter" && !isSoloGamesSelected && !isCouplesGamesSelected) ||
                (std::string(name) == "doubleFilter" && isCouplesGamesSelected) ||
                (std::string(name) == "singleFilter" && isSoloGamesSelected);
            b->gotoAndStop(on ? 2 : 1);
            setLobbyText(b, "title", ZTStringUtils::firstLetterInUpperCase(ResourceBundle::get(key)));
            // "Every player for himself" takes two lines at the button's own size
            // (GameChoiceTest EveryGameNameAndFilterTitleFitsItsFieldInEveryLanguage).
            if (auto title = lobbyPart<pf::TextField>(b, "title")) ClipArt::fitToWidth(*title);
            const std::string which = std::string(name) == "allFilter"      ? "all"
                                      : std::string(name) == "doubleFilter" ? "couples"
                                                                            : "solo";
            ShellLayout::onClick(b, layoutOwner_, [this, which] { applyFilter(which); });
        }
        if (auto search = lobbyPart(filter, "searchBtn"))
            ShellLayout::onClick(search, layoutOwner_, [this] { openGameSearch(); });
    }
    y += continuePlayingCard->height() + 24;
}

void GameChoiceScreen::fillCardTile(const pf::MovieClipPtr& tile, const std::string& game) {
    const bool land = isLandscape();
    const double w = land ? 353 : 300;
    placeLogo(*tile, game, w, 115, w / 2, 77.5 - 10);
    if (auto bg = lobbyPart(tile, "bg")) LobbyClips::tint(*bg, GameType::getIntGameColor(game));
    if (auto grid = lobbyPart<pf::MovieClip>(tile, "bgGrid")) grid->gotoAndStop("pattern");
    setGameName(tile, game);
    if (auto bar = lobbyPart<pf::MovieClip>(tile, "nameBar")) bar->gotoAndStop(2);
    if (auto brand = lobbyPart(tile, "brandLogo")) brand->setVisible(false);
    for (const char* n : {"online", "onlinePerson"})
        if (auto p = lobbyPart(tile, n)) p->setVisible(false);
    wireTile(tile, game, true);
    // The card tile blinks on its own; the framework's press effect would darken it twice.
    TextTranslator::setDisableClickFeedback(*tile, true);
}

void GameChoiceScreen::nameForScreenReader(const pf::MovieClipPtr& tile, const std::string& game) {
    if (!tile || !pf::AccessibilityKit::instance().isActive()) return;
    const pf::DisplayObject::AccessibilityProperties says{ResourceBundle::get(game),
                                                          ResourceBundle::get(game)};
    tile->setAccessibilityProperties(says);
    if (auto logo = tile->getChildByName("logo")) logo->setAccessibilityProperties(says);
}

void GameChoiceScreen::wireTile(const pf::MovieClipPtr& tile, const std::string& game, bool blinkWhenDimmed) {
    // Offline, a game without offline play is dimmed and answers with the not-available message.
    const bool active = !Entry::offlineMode || Entry::hasOfflineMode(game);
    if (!active) tile->setColorTransform(pf::ColorTransform(0.5, 0.5, 0.5, 1));
    tile->setButtonMode(true);
    tile->setMouseChildren(false);
    ShellLayout::onClick(tile, layoutOwner_, [this, game, active] {
        if (active)
            enterRoom(game);
        else
            showNotAvailable();
    });
    if (dominoNewGameChoiceOn() || (!active && !blinkWhenDimmed)) return;
    std::weak_ptr<pf::MovieClip> weakTile = tile;
    tile->on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_DOWN,
        [weakTile](pf::MouseEvent&) {
            if (auto t = weakTile.lock()) blink(t);
        },
        layoutOwner_);
}

void GameChoiceScreen::showCount(const pf::DisplayObjectPtr& holder, const std::string& game,
                                 bool writeNumber) const {
    auto count = lobbyPart(holder, "online");
    auto icon = lobbyPart(holder, "onlinePerson");
    // Hidden before any map; shown when the map holds the game, the icon coming back with the next
    // count update, which also applies the remote switch; left as drawn when the map lacks it.
    if (!onlineMap) {
        if (count) count->setVisible(false);
        if (icon) icon->setVisible(false);
        return;
    }
    if (!onlineMap->hasValue(game)) {
        gameChoiceDrawingLog().debug("Online not found: {}", game);
        return;
    }
    if (writeNumber) setLobbyText(holder, "online", plainCount(onlineMap->get(game, 0).toNumber()));
    if (count) count->setVisible(true);
    if (icon) icon->setVisible(false);
}

pf::MovieClipPtr GameChoiceScreen::makeTile(const std::string& game, double w) {
    const bool land = isLandscape();
    const bool domino = dominoGameBackgroundOn();
    auto tile = LobbyClips::gameContainer(domino ? (land ? 12 : 11) : (land ? 5 : 1));
    tile->setName(game);
    // On their own backgrounds the landscape logos stand lower, in a taller box.
    if (domino && land)
        placeLogo(*tile, game, w, 140, w / 2, 68.5 + 32);
    else
        placeLogo(*tile, game, w, 115, w / 2, 68.5);
    if (domino)
        if (auto bar = lobbyPart<pf::MovieClip>(tile, "nameBar")) bar->gotoAndStop(2);
    setGameName(tile, game);
    // The logo stands on the tile's parts; only the count text stays above it.
    if (auto count = lobbyPart(tile, "online")) tile->addChild(count);
    const auto color = GameType::getStringGameColor(game);
    if (color) {
        if (auto bg = lobbyPart(tile, "bg")) LobbyClips::tint(*bg, GameType::getIntGameColor(game));
    } else {
        gameChoiceDrawingLog().warn("Color not found for game: {}", game);
    }
    showCount(tile, game);
    nameForScreenReader(tile, game);
    wireTile(tile, game);
    addFeedback(lobbyPart(tile, "bg").get());
    return tile;
}

pf::MovieClipPtr GameChoiceScreen::makeAdTile(const std::string& game, int kind, double w) {
    const bool land = isLandscape();
    // Poker stands two rows high in one column; bingo spans two columns of one row.
    const bool tall = kind == 1;
    auto tile = LobbyClips::gameContainerAd(!tall, land ? "land" : "port");
    tile->setName(game);
    // "gameAdTextBINGO", "gameAdTextPOKER", "gameAdTextPOKERTEXAS".
    const std::string bannerKey = "gameAdText" + LobbyText::upper(game);
    setLobbyText(tile, "bannerTxt", ResourceBundle::get(bannerKey));
    setGameName(tile, game);
    // The logo is fitted into the tile's own width and centred on it, as on every tile; the tall
    // poker tile carries it lower down.
    const double tw = tileWidth(tile, w);
    placeLogo(*tile, game, tw, 115, tw / 2, tall ? 68.5 + 32 : 68.5);
    if (auto bg = lobbyPart(tile, "bg")) {
        if (GameType::getStringGameColor(game))
            LobbyClips::tint(*bg, GameType::getIntGameColor(game));
        else
            gameChoiceDrawingLog().warn("Color not found for game: {}", game);
    }
    showCount(tile, game);
    nameForScreenReader(tile, game);
    tile->setButtonMode(true);
    tile->setMouseChildren(false);
    // The advertised game lives in an app of its own: its store page, or the app when installed.
    ShellLayout::onClick(tile, layoutOwner_, [game] {
        // The native share service is made ready before the store link opens.
        if (ExtensionManager::hasInitialized()) ExtensionManager::getShare();
        RateUtils::goToMarketOrStore(game);
    });
    addFeedback(lobbyPart(tile, "bg").get());
    return tile;
}

void GameChoiceScreen::openGameSearch() {
    addScreen(std::make_shared<GameSearchScreen>());
}

void GameChoiceScreen::drawGames(double startY, bool inTurns) {
    const bool land = isLandscape();
    std::vector<std::string> slots = listToDraw();
    const GridLayout grid = gridLayout(slots.size());
    if (grid.startY) startY = *grid.startY;
    // Advert tiles: bingo spans two columns, a poker advert stands two rows high.
    for (size_t j = 0; j < slots.size(); ++j) {
        const int ad = slots[j].empty() ? 0 : isAdGame(slots[j]);
        if (ad == 2) {
            const bool lastColumn = land ? j % 3 == 2 : j % 2 == 1;
            if (lastColumn && j > 0) {
                std::string before = slots[j - 1];
                slots[j - 1] = slots[j];
                slots[j] = "";
                slots.insert(slots.begin() + static_cast<long>(j) + 1, before);
            } else {
                slots.insert(slots.begin() + static_cast<long>(j) + 1, "");
            }
        } else if (ad == 1) {
            // The slot under it stays empty; near the end of the list it is added at the end, and
            // counts towards the enlarged-tile threshold like any other slot.
            const size_t below = std::min(j + (land ? 3 : 2), slots.size());
            slots.insert(slots.begin() + static_cast<long>(below), "");
        }
    }
    const bool column = static_cast<int>(slots.size()) < grid.threshold;
    plannedGrid_ = grid;
    plannedStartY_ = startY;
    plannedColumn_ = column;
    tilesInTurns_ = inTurns;
    tilesOwner_.cancelAll();
    pendingTiles_.clear();
    countsWhileDrawing_ = false;
    const double screenH = land ? 640 : std::max(1137, getMaxH());
    for (size_t n = 0; n < slots.size(); ++n) {
        if (slots[n].empty()) continue;
        const double top =
            column ? startY + static_cast<double>(n) * (TILE_H + 10)
                   : startY + static_cast<double>(n / static_cast<size_t>(grid.perLine)) * ROW_STEP;
        pendingTiles_.push_back({slots[n], n, top < screenH});
    }
    if (inTurns) {
        tilesOwner_.delayedCall(TILE_TURN_S, [this] { makeTilesInTurns(); });
        // Once the splash has gone the user waits for the tiles: the rest are made at once.
        if (Entry* root = Entry::getInstance())
            root->addEventListener(Entry::SPLASH_GONE, [this](pf::Event&) { makeRemainingTiles(); }, tilesOwner_);
        return;
    }
    for (const auto& pending : pendingTiles_) makeTileAt(pending);
    pendingTiles_.clear();
}

void GameChoiceScreen::makeRemainingTiles() {
    if (pendingTiles_.empty()) return;
    tilesOwner_.cancelAll();
    for (const auto& pending : pendingTiles_)
        if (auto tile = makeTileAt(pending)) addButtonFeedback(tile.get());
    pendingTiles_.clear();
    finishGames();
    refreshAccessibility();
}

void GameChoiceScreen::makeTilesInTurns() {
    // A tile on the first screen costs its drawing in the next frame as well.
    constexpr int TURN_COST = 6, ON_SCREEN_COST = 3, BELOW_COST = 1;
    int spent = 0;
    size_t made = 0;
    while (made < pendingTiles_.size()) {
        const int cost = pendingTiles_[made].onScreen ? ON_SCREEN_COST : BELOW_COST;
        if (spent > 0 && spent + cost > TURN_COST) break;
        // With the press feedback the background's set-up gives the tiles it finds.
        if (auto tile = makeTileAt(pendingTiles_[made])) addButtonFeedback(tile.get());
        spent += cost;
        ++made;
    }
    pendingTiles_.erase(pendingTiles_.begin(), pendingTiles_.begin() + static_cast<long>(made));
    if (!pendingTiles_.empty()) {
        tilesOwner_.delayedCall(TILE_TURN_S, [this] { makeTilesInTurns(); });
        return;
    }
    finishGames();
    refreshAccessibility();
}

pf::MovieClipPtr GameChoiceScreen::makeTileAt(const PendingTile& pending) {
    if (!plannedGrid_ || !dragObj_) return nullptr;
    const bool land = isLandscape();
    const GridLayout& grid = *plannedGrid_;
    const int perLine = grid.perLine;
    const double firstX = grid.firstX, step = grid.step, w = grid.tileW;
    const double startY = plannedStartY_;
    const bool column = plannedColumn_;
    const bool felt = dominoNewGameChoiceOn();
    const double screenW = land ? 1137 : 640;
    const size_t n = pending.slot;
    const std::string& g = pending.game;
    const int ad = isAdGame(g);
    auto tile = ad ? makeAdTile(g, ad, w) : felt ? makeFaceliftTile(g) : makeTile(g, w);
    if (column && felt) {
        // The game cards keep their size in the column.
        const double tw = tileWidth(tile, w),
                     th = lobbyPart(tile, "bg") ? lobbyPart(tile, "bg")->height() : TILE_H;
        tile->setX(screenW / 2 - tw / 2 + 12 + 2);
        tile->setY(startY + 27 + static_cast<double>(n) * (th + 10));
    } else if (column) {
        // A tile the enlargement would lay past the screen's edges (the wide bingo advert) is
        // enlarged only as far as it fits (GameChoiceTest
        // AShortListsEnlargedColumnKeepsTheWideBingoTileOnTheScreen).
        const double own = tileWidth(tile, w), fits = own > 0 ? (screenW - 2 * 12) / own : 1.83;
        tile->setScaleX(std::min(1.83 * grid.scale, fits));
        tile->setScaleY(tile->scaleX());
        const double tw = own * tile->scaleX();
        tile->setX(screenW / 2 - tw / 2 + 12);
        tile->setY(startY + 27 + static_cast<double>(n) * (TILE_H * tile->scaleY() + 10));
    } else {
        if (grid.scale != 1) tile->setScale(grid.scale);
        tile->setX(firstX + static_cast<double>(n % perLine) * step);
        tile->setY(startY + static_cast<double>(n / perLine) * ROW_STEP);
    }
    dragObj_->_container->addChild(tile);
    return tile;
}

void GameChoiceScreen::setGameCategoryBG() {
    auto content = panelContent();
    if (!content) return;
    auto flags = [](const pf::DisplayObjectPtr& tile, const std::string& game) {
        auto flag = lobbyPart<pf::MovieClip>(tile, "newFlag");
        if (!flag) return;
        const auto& fresh = newGameWithFlag();
        const bool isNew = std::find(fresh.begin(), fresh.end(), game) != fresh.end();
        const bool tournament = GameType::isGameWithSpecialTournamentActive(LobbyText::upper(game));
        flag->setVisible(isNew || tournament);
        if (tournament) {
            flag->gotoAndStop(2);
            setLobbyText(flag, "newText", ResourceBundle::get("especialTournament"));
        } else if (isNew) {
            flag->gotoAndStop(1);
            setLobbyText(flag, "newText", ResourceBundle::get("newFlag"));
        }
    };
    // On their own backgrounds each game's tile shows its pattern ("DOMINO", "DOMINO_LAND" ...).
    const std::string ownPattern = dominoGameBackgroundOn() ? (isLandscape() ? "_LAND" : "") : "";
    for (const auto& child : content->children()) {
        if (child.get() == continuePlayingCard.get()) continue;
        if (auto grid = lobbyPart<pf::MovieClip>(child, "bgGrid"))
            grid->gotoAndStop(dominoGameBackgroundOn() ? LobbyText::upper(child->name()) + ownPattern
                                                       : "pattern");
        flags(child, child->name());
    }
    if (continuePlayingCard) {
        const auto last = continueGames();
        for (size_t i = 0; i < last.size() && i < 3; ++i)
            if (auto t = lobbyPart(continuePlayingCard, "game" + std::to_string(i + 1))) flags(t, last[i]);
    }
}

void GameChoiceScreen::updateOnlineUsers() {
    auto content = panelContent();
    if (!content) return;
    if (!pendingTiles_.empty()) countsWhileDrawing_ = true;
    const bool hide = RemoteConfigFirebase::getString("SHOW_ONLINE_USERS", "true") != "true";
    hidePlayerQuantity = hide;
    const auto kids = content->children();
    for (const auto& child : kids) {
        // The game cards keep their count in a panel of their own.
        auto holder = lobbyPart(child, "onlineInfo");
        auto count = lobbyPart<pf::TextField>(holder ? holder : child, "online");
        auto icon = lobbyPart(holder ? holder : child, "onlinePerson");
        if (!count) continue;
        if (!onlineMap) {
            count->setVisible(false);
            if (icon) icon->setVisible(false);
            continue;
        }
        if (!onlineMap->hasValue(child->name())) continue;
        count->setText(plainCount(onlineMap->get(child->name(), 0).toNumber()));
        count->setVisible(!hide);
        if (icon) icon->setVisible(!hide);
        if (hide) continue;
        content->addChild(child);
        if (!holder) count->parent()->addChild(count);
    }
    if (!continuePlayingCard) return;
    if (auto info = lobbyPart(continuePlayingCard, "gameInfo")) {
        if (!hide && onlineMap) {
            setLobbyText(info, "totalPlayers", plainCount(totalPlayersOnline));
            info->setVisible(true);
            if (auto* parent = continuePlayingCard->parent()) parent->addChild(continuePlayingCard);
        }
    }
}

void GameChoiceScreen::drawStatusBar(double y) {
    // At the panel's start, where the news and the games would begin; they move below it.
    placeOfflineStatusBar(*dragObj_->_container, isLandscape(), y, layoutOwner_);
}

void GameChoiceScreen::enterRoom(const std::string& game) {
    if (!clickEnabled) return;
    if (dragObj_ && dragObj_->_container->y() < 0) scrollPos = dragObj_->_container->y();
    if (tutorial) exitTutorial();
    selectGame(game);
}

void GameChoiceScreen::showNotAvailable() {
    const std::string status = InternetChecker::check();
    showOverlay(InternetChecker::internetOk ? status : ResourceBundle::get("youNeedInternetToPlayThisGame"));
}

void GameChoiceScreen::applyFilter(const std::string& filter) {
    isSoloGamesSelected = filter == "solo";
    isCouplesGamesSelected = filter == "couples";
    gameTypes = filter == "solo"      ? GameType::allSoloGamesList
                : filter == "couples" ? GameType::allCouplesGamesList
                                      : GameType::allGamesList;
    scrollPos = 0;
    std::weak_ptr<Screen> weak = self();
    layoutOwner_.delayedCall(0.2, [weak] {
        auto me = std::dynamic_pointer_cast<GameChoiceScreen>(weak.lock());
        if (!me) return;
        // The card's total stays the last answer's until the next one comes.
        me->isRefreshingByFilter = true;
        me->loadGames();
    });
}

void GameChoiceScreen::checkPassport() {
    if (isSingle()) return;
    if (topBar) topBar->checkifIsLogedin();
    // A pass holder's portrait panel shows more of the list at once.
    if (dragObj_) {
        auto bounds = dragObj_->panelBounds();
        bounds.height = panelVisibleHeight();
        dragObj_->setPanelBounds(bounds);
    }
}

}  // namespace zt
