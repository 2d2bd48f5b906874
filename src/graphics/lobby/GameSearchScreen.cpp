/*
 * Runs the find-a-game screen: a start page of category tiles and a results page with text search
 * and list filters. init reads the game lists and draws the start page; a tile or a press on the
 * text box leads to showSearchResults, and drawGames fills the list. A page change builds a new
 * background clip, so parts are looked up by name when needed and not kept. pageOwner_ holds the
 * current page's listeners and drag_ its scroll panel, and both are cleared before the next page
 * is built. A tap on a row ends in the store or in the game.
 */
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
#include "graphics/util/ClipArt.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "utils/RateUtils.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace rs = detail::room;
using RB = ResourceBundle;

namespace {

std::vector<std::string> gameSearchSplit(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    // Empty items are dropped, so "a,,b" gives two entries and an empty text gives none.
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
    // Both the typed text and the game name go through this, so "Mau Mau" becomes "maumau" and is
    // found by "MAU M" as well as by "maum".
    std::string out = rs::lower(s);
    const auto blank = out.find(' ');
    if (blank != std::string::npos) out.erase(blank, 1);
    return ZTStringUtils::removeAccents(out);
}

std::string capitalised(const std::string& key) {
    return ZTStringUtils::firstLetterInUpperCase(rs::lower(RB::get(key)));
}

// The count is asked for under the lower-case name, so lists may hold names in either case.
int onlineOf(const std::string& game) {
    return LobbyTablesHooks::hooks().onlineCount(rs::lower(game));
}

}  // namespace

GameSearchScreen::GameSearchScreen() {
    setName("GameSearchScreen");
}

GameSearchScreen::~GameSearchScreen() = default;

// A missing part is ignored, so callers can pass a lookup's result straight in. The listener
// belongs to pageOwner_ and goes with the page, and the click is stopped here so that it does not
// also reach the parents.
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

// Redraws the page that was open. The results page is rebuilt from the members saved by
// showSearchResults, while the start page goes through init and reads its lists again.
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
    // Names are trimmed and put in lower case because drawGames looks for lower-case names in this
    // list to tell unlocked games from the rest.
    for (const auto& g : gameSearchSplit(ResourceBundle::unlockedGames))
        mostPlayedList.push_back(rs::lower(ZTStringUtils::trim(g)));
    // Most players first. The sort is stable, so games with equal counts keep their configured
    // order: counts 5, 9, 5 for a, b, c give b, a, c.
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

// Looks in the present background, so the result is null without one and changes with the page.
// Don't keep it across makeBackground.
pf::TextFieldPtr GameSearchScreen::field() const {
    auto box = textBox();
    return box ? box->getChild<pf::TextField>("textToSearch") : nullptr;
}

void GameSearchScreen::makeBackground(int frame) {
    if (background && background->parent()) background->parent()->removeChild(background.get());
    background = pf::ClipLibrary::createAs<pf::MovieClip>("GameSearchScreenClip");
    if (!background) {
        rs::log().error("GameSearchScreenClip is not in the clip library");
        // An empty clip with the same four frames takes the place of the missing one. background
        // stays non-null for the callers that use it unchecked, and their child lookups find
        // nothing and are skipped.
        background = std::make_shared<pf::MovieClip>();
        background->setTotalFrames(4);
    }
    background->gotoAndStop(frame);
    if (auto topo = background->getChild<pf::Sprite>("topo")) {
        if (auto t = topo->getChild<pf::TextField>("title")) t->setText(RB::get("findAGameSearchScreen"));
        if (auto icon = topo->getChild<pf::MovieClip>("icon")) icon->gotoAndStop("search");
    }
    addChild(background);
    // Close leaves the screen from either page. The back button is wired by the caller, because on
    // the results page it returns to the start page instead.
    tap(background->getChildByName("closebtn"), [this] { Screen::goBack(); });
}

pf::MovieClipPtr GameSearchScreen::filterBar() const {
    return background ? background->getChild<pf::MovieClip>("gameFilter") : nullptr;
}

pf::MovieClipPtr GameSearchScreen::textBox() const {
    auto filter = filterBar();
    return filter ? filter->getChild<pf::MovieClip>("searchByText") : nullptr;
}

void GameSearchScreen::initSearchScreen() {
    pageOwner_.cancelAll();
    isShowingSearchResults = false;
    const bool land = isLandscape();
    // The panel was built on the old background's scroll area, so it is released before
    // makeBackground replaces that clip.
    drag_.reset();
    makeBackground(land ? 3 : 1);
    tap(background->getChildByName("backbtn"), [this] { Screen::goBack(); });
    if (auto filter = filterBar()) filter->gotoAndStop(3);
    auto box = textBox();
    if (box) box->gotoAndStop(land ? 2 : 1);
    // The prompt is ordinary text in the field. That is why other methods compare the field with
    // the "research" text and treat a match as nothing typed.
    if (auto f = field()) f->setText(RB::get("research"));
    // A press on the text box opens every game, in the game list's order.
    if (box)
        box->addEventListener(
            pf::MouseEvent::MOUSE_DOWN,
            [this](pf::Event&) {
                if (isShowingSearchResults) return;
                if (auto f = field(); f && f->text() == RB::get("research")) f->setText("");
                // Showing the results removes the very box whose event is being handled, so the
                // change of page waits until the event is done.
                owner().callLater(
                    [this] { showSearchResults(GameType::allGamesList, capitalised("all"), "all", true); });
            },
            pageOwner_);
    for (const auto& [name, key] :
         {std::pair<const char*, const char*>{"categoryTitle", "categoryOfGamesSearchScreen"},
          {"familyTitle", "familyOfGamesSearchScreen"}})
        if (auto t = background->getChild<pf::TextField>(name)) t->setText(RB::get(key));
    initFilter("mostPlayed", "mostPlayedSearchScreen", "purple", "mostPlayed", mostPlayedList);
    initFilter("cardGames", "cardGamesSearchScreen", "darkGreen", "cardGames", cardGamesList);
    initFilter("boardGames", "boardGamesSearchScreen", "orange", "boardGames", boardGamesList);
    initFilter("familyBuraco", "buracoSearchScreen", "lightGreen", "familyBuraco", familyBuracoList);
    initFilter("familyTruco", "trucoSearchScreen", "red", "familyTruco", familyTrucoList);
    initFilter("familyDomino", "dominoSearchScreen", "lightBlue", "familyDomino", familyDominoList);
    initFilter("familyNews", "newGameSearchScreen", "yellow", "cardGames", familyNewsList);
    // The section titles and the tiles scroll together in the start page's panel, where they stand.
    auto area = background->getChild<pf::Sprite>("scrollAreaSearch");
    if (!area) return;
    // Built after the initFilter calls, which look the tiles up as children of the background. The
    // loop below moves them out of it.
    drag_ = std::make_unique<DragableObject>(area, nullptr, nullptr, nullptr, nullptr, false, true,
                                             pf::Rectangle(0, 0, area->width(), land ? 300 : 500), -1, true);
    for (const char* name : {"categoryTitle", "mostPlayed", "cardGames", "boardGames", "familyTitle",
                             "familyBuraco", "familyTruco", "familyDomino", "familyNews"}) {
        auto part = background->getChildByName(name);
        if (!part) continue;
        background->releaseChild(part.get());
        // Positions change from the background's to the area's. With the area at (24, 176), a tile
        // at (24, 216) goes to (0, 40) and stays where it was on the screen.
        part->setX(part->x() - area->x());
        part->setY(part->y() - area->y());
        drag_->_container->addChild(part);
    }
}

void GameSearchScreen::initFilter(const std::string& name, const std::string& titleKey,
                                  const std::string& color, const std::string& icon,
                                  const std::vector<std::string>& games) {
    auto tile = background->getChild<pf::MovieClip>(name);
    if (!tile) return;
    const bool land = isLandscape();
    tile->setVisible(true);
    // The most played games have the big tile.
    tile->gotoAndStop(name == "mostPlayed" ? (land ? 4 : 2) : (land ? 3 : 1));
    // Written after the frame is chosen, since the colour, title and online fields differ from one
    // tile frame to the next.
    if (auto c = tile->getChild<pf::MovieClip>("color")) c->gotoAndStop(color);
    if (auto i = tile->getChild<pf::MovieClip>("icon")) i->gotoAndStop(icon);
    const std::string shown = RB::get(titleKey);
    if (auto t = tile->getChild<pf::TextField>("title")) t->setText(shown);
    // The tile shows the players of its games together: games with 12 and 30 online give 42, and
    // an empty list gives 0.
    int sum = 0;
    for (const auto& g : games) sum += onlineOf(g);
    if (auto t = tile->getChild<pf::TextField>("onlineUsers"))
        t->setText(RB::get("playersOnline", ZTStringUtils::formatInt(sum)));
    // The tap handler gets its own copy, so it does not depend on the caller's list when it runs
    // later.
    const std::vector<std::string> list = games;
    tap(tile, [this, list, shown, icon] { showSearchResults(list, shown, icon); });
}

// Draws the results page for a list and remembers list, title, icon and page kind, so that reinit
// can draw it again. allGamesPage marks the page opened from the text box, the one that keeps
// typed text.
void GameSearchScreen::showSearchResults(const std::vector<std::string>& list, const std::string& title,
                                         const std::string& iconFrame, bool allGamesPage) {
    pageOwner_.cancelAll();
    const bool land = isLandscape();
    // The typed text stays on the all-games page.
    const std::string typed = allGamesPage && field() ? field()->text() : std::string();
    drag_.reset();
    makeBackground(land ? 4 : 2);
    isShowingSearchResults = true;
    allGamesPage_ = allGamesPage;
    filteredGamesList = list;
    // pageList_ is the page's full list, from which the pills choose. filteredGamesList starts
    // equal to it and shrinks when a pill is tapped.
    pageList_ = list;
    selectedFilterTitle = title;
    selectedIconFrameName = iconFrame;
    tap(background->getChildByName("backbtn"), [this] { initSearchScreen(); });
    if (auto filter = filterBar()) filter->gotoAndStop(land ? 4 : 2);
    if (auto box = textBox()) box->gotoAndStop(land ? 2 : 1);
    if (auto f = field()) {
        // On the all-games page the prompt is turned into an empty field, ready for typing. The
        // other pages show the prompt until the field gets focus.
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
                // Key code 13 is Enter. Any other key also refreshes the list, so it follows the
                // typing letter by letter.
                auto* k = dynamic_cast<pf::KeyboardEvent*>(&e);
                handleSearchByTextFocusOut(k && k->keyCode == 13);
            },
            pageOwner_);
    }
    // The header of the page, with the page's title and icon label as its tile carries them.
    if (auto header = background->getChild<pf::MovieClip>("selectedFilter")) {
        header->gotoAndStop(land ? 2 : 1);
        if (auto icon = header->getChild<pf::MovieClip>("icon")) icon->gotoAndStop(iconFrame);
        if (auto t = header->getChild<pf::TextField>("title")) t->setText(title);
        tap(header->getChildByName("closeFilter"), [this] { initSearchScreen(); });
    }
    for (const char* name : {"allFilter", "doubleFilter", "singleFilter"}) {
        auto pill = listFilter(name);
        if (!pill) continue;
        // A new page starts unfiltered, so the "all" pill is the chosen one.
        pill->gotoAndStop(std::string(name) == "allFilter" ? 2 : 1);
        const std::string which = name;
        tap(pill, [this, which] { onListFilterClicked(which); });
    }
    writeListFilterTitles();
    drawGames(filteredGamesList);
}

pf::MovieClipPtr GameSearchScreen::listFilter(const std::string& name) const {
    auto filter = filterBar();
    return filter ? filter->getChild<pf::MovieClip>(name) : nullptr;
}

void GameSearchScreen::writeListFilterTitles() {
    for (const auto& [name, key] : std::vector<std::pair<std::string, std::string>>{
             {"allFilter", "all"}, {"doubleFilter", "duos"}, {"singleFilter", "individual"}}) {
        auto pill = listFilter(name);
        auto label = pill ? pill->getChild<pf::TextField>("title") : nullptr;
        if (!label) continue;
        label->setText(capitalised(key));
        // A long word is written smaller, on the pill's one line.
        ClipArt::fitToWidth(*label);
    }
}

// Chooses from pageList_ and not from the list last shown, so going from pairs to single does not
// filter twice. Names are compared in upper case because the lists may differ in case, and the
// page's order is kept.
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
        if (auto pill = listFilter(name)) pill->gotoAndStop(filter == name ? 2 : 1);
    // The frame change brought up the pills' other title fields, which need their text too.
    writeListFilterTitles();
    drawGames(list);
}

// Keeps the games whose displayed name, not their key, contains the text after folding. Blank text
// or the untouched prompt returns the list as it came.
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

// Called on key release. Only Enter writes the trimmed text back, since doing so on other keys
// would remove a blank the player has just typed between two words.
void GameSearchScreen::handleSearchByTextFocusOut(bool enter) {
    auto f = field();
    if (!f) return;
    const std::string value = ZTStringUtils::trim(f->text());
    if (enter) f->setText(value);
    // The search starts from filteredGamesList and not from the rows on show, so deleting a letter
    // brings games back while the chosen pill still applies.
    drawGames(matching(filteredGamesList, value));
}

// Replaces the whole list: the old panel and rows go first, then the empty-list text is shown or
// hidden, and a new panel is built when there are games to show.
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
        auto row = pf::ClipLibrary::createAs<pf::MovieClip>("ResultInfoGameSearchScreen");
        if (!row) return;
        row->gotoAndStop(land ? 3 : 1);
        row->setName("game_" + g);
        if (auto t = row->getChild<pf::TextField>("title")) t->setText(RB::get(g));
        if (auto t = row->getChild<pf::TextField>("online"))
            t->setText(RB::get("playersOnline", ZTStringUtils::formatInt(onlineOf(g))));
        if (auto holder = row->getChild<pf::Sprite>("gameLogo")) addLogo(*holder, g);
        // A tap leads to the store when the game is advertised or missing from the unlocked games.
        // The download sign uses the same value, so sign and action agree.
        const bool store = GameChoiceScreen::isAdGame(g) != 0 ||
                           std::find(mostPlayedList.begin(), mostPlayedList.end(), g) == mostPlayedList.end();
        if (auto download = row->getChildByName("downloadIcon")) download->setVisible(store);
        // Rows are 88 high and 100 apart, which leaves 12 between them.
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

void GameSearchScreen::addLogo(pf::Sprite& holder, const std::string& game) {
    // Measured before the logo is added, because a child can change the holder's own width and
    // height.
    const double w = holder.width(), h = holder.height();
    holder.setMouseEnabled(false);
    holder.setMouseChildren(false);
    auto logo = getGameLogoMovieClip(game);
    if (!logo) return;
    // As wide as the holder less the game's inset, in its own ratio, centred both ways.
    const double inset = GameTraits::of(game).logoInset;
    if (logo->width() > 0) {
        // Guarded against a logo without width, which would divide by zero. In a holder of 120 by
        // 68 with an inset of 20, a 200 by 100 logo is scaled by 0.5 to 100 by 50 and placed at
        // (10, 9).
        const double scale = (w - inset) / logo->width();
        logo->setScaleX(scale);
        logo->setScaleY(scale);
    }
    logo->setX((w - logo->width()) / 2);
    logo->setY((h - logo->height()) / 2);
    holder.addChild(logo);
}

void GameSearchScreen::goToMarketOrStore(const std::string& game) {
    // The native share service is made ready before the store link opens.
    if (ExtensionManager::hasInitialized()) ExtensionManager::getShare();
    // An advertised game has an edition of its own; every other game is in the all-games edition.
    RateUtils::goToMarketOrStore(GameChoiceScreen::isAdGame(game) != 0 ? game : "zentaro");
}

// Closes this screen and opens the game's room choice, or its training directly. When offline, a
// game without an offline mode gets a notice and the screen stays open.
void GameSearchScreen::goToGame(const std::string& game) {
    if (Entry::offlineMode && !GameType::hasOffline(rs::upper(game))) {
        showOverlay(RB::get("noInternet"));
        return;
    }
    // Holds a reference to this screen until the method returns, since close may drop the last
    // other one. The parent is also fetched before closing, while the link to it is still there.
    auto keep = self();
    Screen* parent = parentScreen();
    close();
    LobbySelection::selectedGameType = game;
    auto& h = ScreenHooks::hooks();
    // These games skip the room choice: its screen is created to be handed to playTreino and is
    // not added here.
    if (GameTraits::of(game).opensStraightToTraining) {
        if (auto rooms = h.newRoomChoiceScreen(game)) h.playTreino(*rooms);
        return;
    }
    // The next screen is added to the one now active under the parent, or to the general active
    // screen when there is no parent. If either screen is null, nothing opens.
    Screen* active = parent ? parent->getActiveScreen() : activeScreen();
    if (auto next = h.createRoomChoiceOrPlayNow(game); next && active) active->addScreen(next);
}

}  // namespace zt
