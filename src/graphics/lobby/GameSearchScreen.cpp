#include "graphics/lobby/GameSearchScreen.h"

#include <algorithm>
#include <sstream>

#include "extension/ExtensionManager.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/component/DragableObject.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/LobbyTablesHooks.h"
#include "graphics/lobby/RoomScreenInternal.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "utils/RateUtils.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace rs = detail::room;
using K = ShellClipKit;
using RB = ResourceBundle;

namespace {

std::vector<std::string> gameSearchSplit(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty()) out.push_back(item);
    return out;
}

std::string conf(const std::string& key) {
    auto c = RB::getConfig();
    // A key the configuration lacks lists no games (its stand-in word is not a game).
    const std::string text = c ? c->getString(key) : std::string();
    return text == RB::NO_HAVS ? std::string() : text;
}

/// Lower case, without accents and without the first blank: the form the text filter compares.
std::string folded(const std::string& s) {
    std::string out = rs::lower(s);
    const auto blank = out.find(' ');
    if (blank != std::string::npos) out.erase(blank, 1);
    return ZTStringUtils::removeAccents(out);
}

std::string capitalised(const std::string& key) {
    return ZTStringUtils::firstLetterInUpperCase(rs::lower(RB::get(key)));
}

int onlineOf(const std::string& game) {
    return LobbyTablesHooks::hooks().onlineCount(rs::lower(game));
}

uint32_t labelColor(const std::string& label) {
    if (label == "purple") return 0x8E44AD;
    if (label == "darkGreen") return 0x1E8449;
    if (label == "orange") return 0xE67E22;
    if (label == "lightGreen") return 0x58D68D;
    if (label == "red") return 0xE74C3C;
    if (label == "lightBlue") return 0x3498DB;
    return 0xF4D03F;
}

}  // namespace

GameSearchScreen::GameSearchScreen() {
    setName("GameSearchScreen");
}

GameSearchScreen::~GameSearchScreen() = default;

void GameSearchScreen::tap(const pf::DisplayObjectPtr& o, std::function<void()> fn) {
    if (!o) return;
    o->addEventListener(
        pf::MouseEvent::CLICK,
        [fn](pf::Event& e) {
            e.stopPropagation();
            fn();
        },
        pageOwner_);
}

void GameSearchScreen::init() {
    Screen::init();
    initGameList();
    initSearchScreen();
}

void GameSearchScreen::reinit() {
    if (isShowingSearchResults)
        showSearchResults(filteredGamesList, selectedFilterTitle, selectedIconFrameName, allGamesPage_);
    else
        init();
}

void GameSearchScreen::goBack() {
    Screen::goBack();
}

void GameSearchScreen::initGameList() {
    mostPlayedList.clear();
    for (const auto& g : gameSearchSplit(ResourceBundle::unlockedGames))
        mostPlayedList.push_back(rs::lower(ZTStringUtils::trim(g)));
    std::stable_sort(mostPlayedList.begin(), mostPlayedList.end(),
                     [](const std::string& a, const std::string& b) { return onlineOf(a) > onlineOf(b); });
    cardGamesList = gameSearchSplit(conf("unlocked_games_cardgames"));
    boardGamesList = gameSearchSplit(conf("unlocked_games_boardgames"));
    familyBuracoList = gameSearchSplit(conf("unlocked_games_morvanti"));
    familyTrucoList = gameSearchSplit(conf("unlocked_games_kelvira"));
    familyDominoList = gameSearchSplit(conf("unlocked_games_tessaly"));
    familyNewsList =
        gameSearchSplit(rs::lower(RemoteConfigFirebase::getString("NEW_GAMES_LIST", conf("new_games"))));
}

pf::TextFieldPtr GameSearchScreen::field() const {
    auto filter = background ? background->getChild<pf::Sprite>("gameFilter") : nullptr;
    auto box = filter ? filter->getChild<pf::Sprite>("searchByText") : nullptr;
    return box ? box->getChild<pf::TextField>("textToSearch") : nullptr;
}

void GameSearchScreen::initSearchScreen() {
    pageOwner_.cancelAll();
    isShowingSearchResults = false;
    const bool land = isLandscape();
    const double W = land ? 1137 : 640, H = land ? 640 : 1137;
    if (background && background->parent()) background->parent()->removeChild(background.get());
    background = std::make_shared<pf::MovieClip>();
    background->setTotalFrames(4);
    background->gotoAndStop(land ? 3 : 1);
    background->addChild(K::backdrop(W, H));
    auto topo = std::make_shared<pf::Sprite>();
    topo->setName("topo");
    auto icon = std::make_shared<pf::MovieClip>();
    icon->setName("icon");
    icon->addLabel("search", 1);
    auto lens = std::make_shared<pf::Shape>();
    lens->graphics().lineStyle(4, 0xFFFFFF, 1, false, "normal", "round");
    lens->graphics().drawCircle(13, 13, 10);
    lens->graphics().moveTo(21, 21);
    lens->graphics().lineTo(30, 30);
    icon->addChild(lens);
    icon->gotoAndStop("search");
    icon->setX(24);
    icon->setY(28);
    topo->addChild(icon);
    auto title = K::text("title", RB::get("findAGameSearchScreen"), 30, 0xFFFFFF, true, "left");
    title->setX(68);
    title->setY(24);
    topo->addChild(title);
    background->addChild(topo);
    auto close = K::iconButton("closebtn", "close", 52, K::RED);
    close->setX(W - 76);
    close->setY(20);
    background->addChild(close);
    tap(close, [this] { Screen::goBack(); });
    auto back = K::iconButton("backbtn", "back", 52, K::BRAND);
    back->setX(W - 140);
    back->setY(20);
    background->addChild(back);
    tap(back, [this] { Screen::goBack(); });
    auto filter = std::make_shared<pf::Sprite>();
    filter->setName("gameFilter");
    auto box = std::make_shared<pf::Sprite>();
    box->setName("searchByText");
    box->addChild(K::roundRect(W - 48, 56, 28, 0xFFFFFF));
    auto text = K::input("textToSearch", 22, W - 96, 44);
    text->setX(24);
    text->setY(7);
    text->setText(RB::get("research"));
    box->addChild(text);
    filter->addChild(box);
    filter->setX(24);
    filter->setY(96);
    background->addChild(filter);
    // A press on the text box opens every game, in the game list's order.
    box->addEventListener(
        pf::MouseEvent::MOUSE_DOWN,
        [this](pf::Event&) {
            if (isShowingSearchResults) return;
            if (auto f = field(); f && f->text() == RB::get("research")) f->setText("");
            owner().callLater(
                [this] { showSearchResults(GameType::allGamesList, capitalised("all"), "all", true); });
        },
        pageOwner_);
    auto area = std::make_shared<pf::Sprite>();
    area->setName("scrollAreaSearch");
    area->graphics().beginFill(0xFFFFFF, 0.001);
    // The panel shows down to the screen's foot; its scroll range is that of the start page.
    area->graphics().drawRect(0, 0, W - 48, H - 176 - 16);
    area->graphics().endFill();
    area->setX(24);
    area->setY(176);
    background->addChild(area);
    drag_.reset();
    drag_ = std::make_unique<DragableObject>(area, nullptr, nullptr, nullptr, nullptr, false, true,
                                             pf::Rectangle(0, 0, W - 48, land ? 300 : 500), -1, true);
    addChild(background);
    auto& c = *drag_->_container;
    auto section = [&](const std::string& name, const std::string& key, double y) {
        auto t = K::text(name, RB::get(key), 22, 0xDCE8F8, true, "left");
        t->setY(y);
        c.addChild(t);
    };
    section("categoryTitle", "categoryOfGamesSearchScreen", 0);
    initFilter("mostPlayed", "mostPlayedSearchScreen", "purple", "mostPlayed", mostPlayedList);
    initFilter("cardGames", "cardGamesSearchScreen", "darkGreen", "cardGames", cardGamesList);
    initFilter("boardGames", "boardGamesSearchScreen", "orange", "boardGames", boardGamesList);
    const int columns = land ? 4 : 2;
    const double tw = (W - 48 - (columns - 1) * 16.0) / columns, th = 120;
    int i = 0;
    for (const char* name : {"mostPlayed", "cardGames", "boardGames"}) {
        auto t = c.getChildByName(name);
        t->setX((i % columns) * (tw + 16));
        t->setY(40 + (i / columns) * (th + 16));
        ++i;
    }
    const double familyY = 40 + ((3 + columns - 1) / columns) * (th + 16) + 10;
    section("familyTitle", "familyOfGamesSearchScreen", familyY);
    initFilter("familyBuraco", "buracoSearchScreen", "lightGreen", "familyBuraco", familyBuracoList);
    initFilter("familyTruco", "trucoSearchScreen", "red", "familyTruco", familyTrucoList);
    initFilter("familyDomino", "dominoSearchScreen", "lightBlue", "familyDomino", familyDominoList);
    initFilter("familyNews", "newGameSearchScreen", "yellow", "cardGames", familyNewsList);
    i = 0;
    for (const char* name : {"familyBuraco", "familyTruco", "familyDomino", "familyNews"}) {
        auto t = c.getChildByName(name);
        t->setX((i % columns) * (tw + 16));
        t->setY(familyY + 40 + (i / columns) * (th + 16));
        ++i;
    }
    (void)tw;
}

void GameSearchScreen::initFilter(const std::string& name, const std::string& titleKey,
                                  const std::string& color, const std::string& icon,
                                  const std::vector<std::string>& games) {
    const bool land = isLandscape();
    const double W = land ? 1137 : 640;
    const int columns = land ? 4 : 2;
    const double tw = (W - 48 - (columns - 1) * 16.0) / columns, th = 120;
    auto tile = std::make_shared<pf::MovieClip>();
    tile->setName(name);
    const uint32_t fill = labelColor(color), ink = ClipArt::textColourOn(fill, K::INK);
    auto face = K::roundRect(tw, th, 22, fill);
    face->setName("color");
    tile->addChild(face);
    auto iconClip = std::make_shared<pf::MovieClip>();
    iconClip->setName("icon");
    iconClip->addLabel(icon, 1);
    tile->addChild(iconClip);
    auto title = K::text("title", RB::get(titleKey), 22, ink, true, "left", tw - 32);
    title->setX(16);
    title->setY(18);
    tile->addChild(title);
    int sum = 0;
    for (const auto& g : games) sum += onlineOf(g);
    auto online = K::text("onlineUsers", RB::get("playersOnline", ZTStringUtils::formatInt(sum)), 17, ink,
                          false, "left", tw - 32);
    online->setX(16);
    online->setY(th - 38);
    tile->addChild(online);
    tile->setButtonMode(true);
    tile->setMouseChildren(false);
    const std::string shown = RB::get(titleKey);
    const std::vector<std::string> list = games;
    tap(tile, [this, list, shown, icon] { showSearchResults(list, shown, icon); });
    drag_->_container->addChild(tile);
}

void GameSearchScreen::showSearchResults(const std::vector<std::string>& list, const std::string& title,
                                         const std::string& iconFrame, bool allGamesPage) {
    pageOwner_.cancelAll();
    const bool land = isLandscape();
    const double W = land ? 1137 : 640, H = land ? 640 : 1137;
    // The typed text stays on the all-games page.
    const std::string typed = allGamesPage && field() ? field()->text() : std::string();
    initSearchScreen();
    pageOwner_.cancelAll();
    isShowingSearchResults = true;
    allGamesPage_ = allGamesPage;
    filteredGamesList = list;
    pageList_ = list;
    selectedFilterTitle = title;
    selectedIconFrameName = iconFrame;
    background->gotoAndStop(land ? 4 : 2);
    if (auto area = background->getChildByName("scrollAreaSearch")) area->setVisible(false);
    drag_.reset();
    tap(background->getChildByName("closebtn"), [this] { Screen::goBack(); });
    tap(background->getChildByName("backbtn"), [this] { initSearchScreen(); });
    auto f = field();
    if (f) {
        f->setText(allGamesPage ? (typed == RB::get("research") ? std::string() : typed)
                                : RB::get("research"));
        std::weak_ptr<pf::TextField> weak = f;
        f->addEventListener(
            pf::FocusEvent::FOCUS_IN,
            [weak](pf::Event&) {
                if (auto t = weak.lock(); t && t->text() == RB::get("research")) t->setText("");
            },
            pageOwner_);
        f->addEventListener(
            pf::KeyboardEvent::KEY_UP,
            [this](pf::Event& e) {
                auto* k = dynamic_cast<pf::KeyboardEvent*>(&e);
                handleSearchByTextFocusOut(k && k->keyCode == 13);
            },
            pageOwner_);
    }
    // The header of the page and the three list filters.
    auto header = std::make_shared<pf::Sprite>();
    header->setName("selectedFilter");
    header->addChild(K::roundRect(W - 48, 56, 18, 0xFFFFFF, 0.16));
    // The page's icon label, as its tile carries it.
    auto headerIcon = std::make_shared<pf::MovieClip>();
    headerIcon->setName("icon");
    headerIcon->addLabel(iconFrame, 1);
    headerIcon->gotoAndStop(iconFrame);
    headerIcon->setX(20);
    headerIcon->setY(12);
    header->addChild(headerIcon);
    auto t = K::text("title", title, 24, 0xFFFFFF, true, "left");
    t->setX(20);
    t->setY(12);
    header->addChild(t);
    auto closeFilter = K::iconButton("closeFilter", "close", 40, K::MUTED);
    closeFilter->setX(W - 48 - 50);
    closeFilter->setY(8);
    header->addChild(closeFilter);
    header->setX(24);
    header->setY(170);
    background->addChild(header);
    tap(closeFilter, [this] { initSearchScreen(); });
    double x = 24;
    for (const auto& [name, key] : std::vector<std::pair<std::string, std::string>>{
             {"allFilter", "all"}, {"doubleFilter", "duos"}, {"singleFilter", "individual"}}) {
        auto pill = std::make_shared<pf::MovieClip>();
        pill->setName(name);
        pill->setTotalFrames(2);
        pill->placeChild(K::roundRect(170, 46, 23, 0xFFFFFF, 0.2), 1, 1);
        pill->placeChild(K::roundRect(170, 46, 23, K::GOLD), 2, 2);
        // The chosen pill is gold: its label is dark there.
        // A long word is written smaller, on the pill's one line.
        auto label = K::text("title", capitalised(key), 19, 0xFFFFFF, true, "center", 170);
        label->setY(11);
        ClipArt::fitToWidth(*label);
        pill->placeChild(label, 1, 1);
        auto chosen = K::text("title", capitalised(key), 19, ClipArt::textColourOn(K::GOLD, K::INK), true,
                              "center", 170);
        chosen->setY(11);
        ClipArt::fitToWidth(*chosen);
        pill->placeChild(chosen, 2, 2);
        pill->gotoAndStop(name == "allFilter" ? 2 : 1);
        pill->setX(x);
        pill->setY(240);
        pill->setButtonMode(true);
        pill->setMouseChildren(false);
        x += 186;
        background->addChild(pill);
        const std::string which = name;
        tap(pill, [this, which] { onListFilterClicked(which); });
    }
    auto none = K::text("noResults", RB::get("noSearchResult"), 22, 0xDCE8F8, true, "center", W - 48);
    none->setX(24);
    none->setY(360);
    none->setVisible(false);
    background->addChild(none);
    auto area = std::make_shared<pf::Sprite>();
    area->setName("scrollArea");
    area->graphics().beginFill(0xFFFFFF, 0.001);
    area->graphics().drawRect(0, 0, W - 48, H - 320 - 20);
    area->graphics().endFill();
    area->setX(24);
    area->setY(310);
    background->addChild(area);
    drawGames(filteredGamesList);
}

void GameSearchScreen::onListFilterClicked(const std::string& filter) {
    std::vector<std::string> list;
    for (const auto& g : pageList_) {
        const std::string key = rs::upper(g);
        auto has = [&](const std::vector<std::string>& l) {
            return std::any_of(l.begin(), l.end(), [&](const std::string& x) { return rs::upper(x) == key; });
        };
        if (filter == "allFilter" || (filter == "doubleFilter" && has(GameType::allCouplesGamesList)) ||
            (filter == "singleFilter" && has(GameType::allSoloGamesList)))
            list.push_back(g);
    }
    filteredGamesList = list;
    for (const char* name : {"allFilter", "doubleFilter", "singleFilter"})
        if (auto pill = background->getChild<pf::MovieClip>(name)) pill->gotoAndStop(filter == name ? 2 : 1);
    drawGames(list);
}

std::vector<std::string> GameSearchScreen::matching(const std::vector<std::string>& games,
                                                    const std::string& text) {
    const std::string value = ZTStringUtils::trim(text);
    if (value.empty() || value == RB::get("research")) return games;
    const std::string needle = folded(value);
    std::vector<std::string> out;
    for (const auto& g : games)
        if (folded(RB::get(rs::lower(g))).find(needle) != std::string::npos) out.push_back(g);
    return out;
}

void GameSearchScreen::handleSearchByTextFocusOut(bool enter) {
    auto f = field();
    if (!f) return;
    const std::string value = ZTStringUtils::trim(f->text());
    if (enter) f->setText(value);
    drawGames(matching(filteredGamesList, value));
}

void GameSearchScreen::drawGames(const std::vector<std::string>& games) {
    drawn = games;
    auto area = background ? background->getChild<pf::Sprite>("scrollArea") : nullptr;
    auto none = background ? background->getChild<pf::TextField>("noResults") : nullptr;
    drag_.reset();
    if (area) {
        // The old panel's mask goes with it: a mask left on the area, off the display list, would
        // make the area measure nothing and clip the new rows away.
        area->setMask(nullptr);
        area->removeChildren();
    }
    if (none) {
        none->setText(RB::get("noSearchResult"));
        none->setVisible(games.empty());
    }
    if (games.empty() || !area) return;
    const bool land = isLandscape();
    drag_ = std::make_unique<DragableObject>(area, nullptr, nullptr, nullptr, nullptr, false, true,
                                             pf::Rectangle(0, 0, area->width(), land ? 100 : 500), -1, true);
    for (size_t i = 0; i < games.size(); ++i) {
        const std::string g = rs::lower(games[i]);
        auto row = std::make_shared<pf::MovieClip>();
        row->setName("game_" + g);
        row->addChild(K::roundRect(area->width(), 88, 18, 0xFFFFFF, 0.95));
        auto holder = std::make_shared<pf::Sprite>();
        holder->setName("gameLogo");
        holder->addChild(K::roundRect(
            120, 68, 12, GameType::getIntGameColor(g) ? GameType::getIntGameColor(g) : K::BRAND));
        holder->setX(10);
        holder->setY(10);
        if (auto logo = getGameLogoMovieClip(g)) {
            const double inset = GameTraits::of(g).logoInset;
            if (logo->width() > 0) {
                const double s = (120 - inset) / logo->width();
                logo->setScaleX(s);
                logo->setScaleY(s);
            }
            logo->setX((120 - logo->width()) / 2);
            logo->setY((68 - logo->height()) / 2);
            holder->addChild(logo);
        }
        holder->setMouseEnabled(false);
        holder->setMouseChildren(false);
        row->addChild(holder);
        auto title = K::text("title", RB::get(g), 22, K::INK, true, "left", area->width() - 330);
        title->setX(150);
        title->setY(14);
        row->addChild(title);
        auto online = K::text("online", RB::get("playersOnline", ZTStringUtils::formatInt(onlineOf(g))), 16,
                              K::MUTED, false, "left", 260);
        online->setX(150);
        online->setY(50);
        row->addChild(online);
        auto download = K::iconButton("downloadIcon", "back", 40, K::GREEN);
        download->setRotation(-90);
        download->setX(area->width() - 60);
        download->setY(64);
        row->addChild(download);
        const bool store = GameChoiceScreen::isAdGame(g) != 0 ||
                           std::find(mostPlayedList.begin(), mostPlayedList.end(), g) == mostPlayedList.end();
        download->setVisible(store);
        row->setY(100.0 * static_cast<double>(i));
        row->setButtonMode(true);
        row->setMouseChildren(false);
        tap(row, [this, g, store] {
            if (store)
                goToMarketOrStore(g);
            else
                goToGame(g);
        });
        drag_->_container->addChild(row);
    }
}

void GameSearchScreen::goToMarketOrStore(const std::string& game) {
    // The native share service is made ready before the store link opens.
    if (ExtensionManager::hasInitialized()) ExtensionManager::getShare();
    // An advertised game has an edition of its own; every other game is in the all-games edition.
    RateUtils::goToMarketOrStore(GameChoiceScreen::isAdGame(game) != 0 ? game : "zentaro");
}

void GameSearchScreen::goToGame(const std::string& game) {
    if (Entry::offlineMode && !GameType::hasOffline(rs::upper(game))) {
        showOverlay(RB::get("noInternet"));
        return;
    }
    auto keep = self();
    Screen* parent = parentScreen();
    close();
    LobbySelection::selectedGameType = game;
    auto& h = ScreenHooks::hooks();
    if (GameTraits::of(game).opensStraightToTraining) {
        if (auto rooms = h.newRoomChoiceScreen(game)) h.playTreino(*rooms);
        return;
    }
    Screen* active = parent ? parent->getActiveScreen() : activeScreen();
    if (auto next = h.createRoomChoiceOrPlayNow(game); next && active) active->addScreen(next);
}

}  // namespace zt
