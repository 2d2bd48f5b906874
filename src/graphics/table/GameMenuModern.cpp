/*
 * Builds and runs the side menu of a table. The constructor lays out the panel, and shortly
 * afterwards the list is filled with the entries that suit the room, the game and the user. A tap
 * on the header or the overlay slides the panel, a drag scrolls the list and moves the thumb, and
 * a tap on an entry goes through one dispatcher to its handler. Handlers get many of their screens
 * from hooks, and an empty answer becomes the "coming soon" message. The table is held as a plain
 * pointer, so the liveness reference beside it has to be checked before the pointer is used.
 */
#include "graphics/table/GameMenuModern.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/component/DragableObject.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ScreenInternal.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameMenuSeams.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableClips.h"
#include "graphics/table/TableMenuLayout.h"
#include "graphics/table/TablePanels.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

using detail::screen::removeFromParent;

namespace {

// A user object alone is not enough: one that still has the placeholder id counts as signed out.
bool signedIn() {
    auto user = DIVUUser::getInstance();
    return user && user->id != DIVUUser::PLACEHOLDER_ID;
}

bool isVip() {
    auto user = DIVUUser::getInstance();
    return user && user->passportUser();
}

using Item = GameMenuModern::Item;

// The order here is the order in the menu from top to bottom. A new entry also needs its text key,
// its icon frame, its condition in shows and its case in onItemClicked; without a case in shows it
// would stay hidden.
const std::vector<Item>& allItems() {
    static const std::vector<Item> all = {
        Item::Rise,   Item::Anular,     Item::Chat,    Item::Ranking, Item::Search,     Item::EditProfile,
        Item::Config, Item::GameConfig, Item::NewGame, Item::Restart, Item::Hints,      Item::Rules,
        Item::Bug,    Item::Tutorial,   Item::Terms,   Item::Privacy, Item::Disconnect, Item::CloseGame};
    return all;
}

// The switch state matters for the hints entry only, whose label names the current state. The
// empty string after the switch is for a value outside the enum.
std::string textKey(Item item, bool hintsOn) {
    switch (item) {
        case Item::Rise:
            return "sideMenuRise";
        case Item::Anular:
            return "sideMenuAnular";
        case Item::Chat:
            return "gameMenuModernChat";
        case Item::Ranking:
            return "rankingUpper";
        case Item::Search:
            return "gameMenuModernSearchPlayer";
        case Item::EditProfile:
            return "sideMenuEditProfile";
        case Item::Config:
            return "txtConfig";
        case Item::GameConfig:
            return "gameConfig";
        case Item::NewGame:
            return "newGame";
        case Item::Restart:
            return "restartMatch";
        case Item::Hints:
            return hintsOn ? "gameMenuModernHintsOn" : "gameMenuModernHintsOff";
        case Item::Rules:
            return "gameMenuModernGameRules";
        case Item::Bug:
            return "gameMenuModernBugReport";
        case Item::Tutorial:
            return "playTutorialUpper";
        case Item::Terms:
            return "privacyPoliticsUpper";
        case Item::Privacy:
            return "sideMenuPrivacy";
        case Item::Disconnect:
            return "sideMenuDisconnect";
        case Item::CloseGame:
            return "gameMenuModernCloseGame";
    }
    return "";
}

/// The key under which the hints switch is stored.
std::string hintsKey(const std::string& gameType) {
    // The game type selected in the lobby wins over the menu's own. Reading and writing the switch
    // both go through this function, so they use the same rule.
    return TableText::lowerKey(LobbySelection::selectedGameType.value_or(gameType)) + "_hintsOn";
}

// Looks at the object's own parent and visibility, not at those of its ancestors.
bool onDisplay(const pf::DisplayObject* o) {
    return o && o->parent() && o->visible();
}

}  // namespace

// These are the default frames. buildItems puts another one in place for the restart entry of solo
// games and for hints that are switched off.
std::string GameMenuModern::iconFrame(Item item) {
    switch (item) {
        case Item::Rise:
            return "rise";
        case Item::Anular:
            return "anular";
        case Item::Chat:
            return "chat";
        case Item::Ranking:
            return "trofeu";
        case Item::Search:
            return "search";
        case Item::EditProfile:
            return "edit";
        case Item::Config:
            return "config";
        case Item::GameConfig:
            return "gameConfig";
        case Item::NewGame:
            return "restart";
        case Item::Restart:
            return "restart";
        case Item::Hints:
            return "hintsOn";
        case Item::Rules:
            return "rules";
        case Item::Bug:
            return "bug";
        case Item::Tutorial:
            return "tutorial";
        case Item::Terms:
            return "termos";
        case Item::Privacy:
            return "privacy";
        case Item::Disconnect:
            return "disconnect";
        case Item::CloseGame:
            return "closeGame";
    }
    return "";
}

GameMenuModern::GameMenuModern(pf::MovieClipPtr tableClip, std::string roomType, std::string gameType,
                               GameScreen& table)
    : tableClip_(std::move(tableClip)),
      roomType_(TableText::upperKey(std::move(roomType))),
      gameType_(std::move(gameType)),
      table_(&table),
      tableAlive_(table.owner()),
      landscape_(Screen::isLandscape()) {
    setName("menuModern");
    const auto& m = TableMenuLayout::of(landscape_);
    // A portrait panel of a user without adverts runs the whole height.
    const double viewport = !landscape_ && isVip() ? 1037 : 540;
    // The header comes on top of the list's viewport, so the viewport can be had back later by
    // subtracting the header; buildItems and scrollTrack both do that.
    bgHeight_ = m.headerHeight + viewport;
    slide_ = m.width;
    TableClips::buildSideMenu(*this, landscape_, bgHeight_, Screen::getBaseW());
    if (auto overlay = getChildByName("overlay")) {
        overlay->setVisible(false);
        overlay->setAlpha(0);
    }
    // The entries do not exist until this call has run: until then itemClip finds nothing and the
    // header has no tap action.
    owner().delayedCall(0.1, [this] { buildItems(); });
}

GameMenuModern::~GameMenuModern() = default;

// The active screen is preferred when it is a table, with the menu's own table as the fallback.
// Once the menu's own table is gone the answer is null, even if another table is active.
GameScreen* GameMenuModern::activeTable() const {
    if (!tableAlive_.alive()) return nullptr;
    if (auto* active = dynamic_cast<GameScreen*>(Screen::activeScreen())) return active;
    return table_;
}

// items_ and itemClips_ run in parallel: buildItems appends to both together, so one index serves
// both. Null means the entry is not shown or not built yet.
pf::MovieClipPtr GameMenuModern::itemClip(Item item) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == item) return itemClips_[i];
    return nullptr;
}

// Two sets of traits decide here. Those of the game key tell whether this is a solo game, and
// those of the table clip's type tell whether the menu is a bare one and whether it has hints. The
// two can differ, so each condition has to ask the right one.
bool GameMenuModern::shows(Item item, bool duel) const {
    const GameTraits& traits = GameTraits::of(gameType_);
    const bool solitaire = traits.soloMenu;
    // What the table clip itself brings to the menu, whatever the game key says.
    const GameTraits& byClip = GameTraits::ofTableClip(tableClip_ ? tableClip_->typeName() : "");
    const bool bingo = byClip.bareMenu;
    auto user = DIVUUser::getInstance();
    switch (item) {
        case Item::Rise:
            return roomType_ == "RANKEADAPRO" && user && !user->isUnderage;
        case Item::Anular:
            return roomType_ != "TORNEIO" && roomType_ != "TREINO" && roomType_ != "GALERA" &&
                   traits.menuOffersAnnulment && !solitaire && !bingo;
        case Item::Chat:
            // Solo games offer the chat outside the "prod" environment only.
            return !bingo && !(solitaire && Entry::getEnviroment() == "prod");
        case Item::Ranking:
            return solitaire;
        case Item::Search:
            return signedIn();
        case Item::EditProfile:
            return solitaire && signedIn();
        case Item::Config:
            return true;
        case Item::GameConfig:
            return GameType::supportCardChange(gameType_);
        case Item::NewGame:
            return solitaire && !duel;
        case Item::Restart:
            return roomType_ == "TREINO" && !bingo && !duel;
        case Item::Hints:
            return byClip.menuHints;
        case Item::Rules:
            return true;
        case Item::Bug:
            return signedIn();
        case Item::Tutorial:
            return solitaire && !duel;
        case Item::Terms:
            return solitaire;
        case Item::Privacy:
            return solitaire;
        case Item::Disconnect:
            // Needs all four: a signed-in user, a solo game, the single-game app mode and no duel.
            return signedIn() && solitaire && Screen::isSingle() && !duel;
        case Item::CloseGame:
            return true;
    }
    return false;
}

void GameMenuModern::fitLabel(pf::TextField& label) const {
    const auto& m = TableMenuLayout::of(landscape_);
    // The full height is set before the text is measured, so a label that an earlier call made a
    // smaller box starts again from the same state. This matters for the hints entry, whose text
    // changes while the menu is in use.
    label.setHeight(m.itemHeight);
    if (label.textHeight() > m.labelLimit) {
        label.setHeight(m.labelBox);
        label.setY(m.labelBoxY);
    } else {
        label.setY(m.labelY);
    }
}

bool GameMenuModern::hasFooter() {
    std::string version;
    // The version of the running entry comes first and the static one stands in when that is
    // empty. buildItems repeats these steps for the footer's text, so both have to change
    // together.
    if (auto* entry = Entry::getInstance()) version = entry->appVersion;
    if (version.empty()) version = Entry::getAppVersion();
    return version != "NOT IN MOBILE";
}

void GameMenuModern::buildItems() {
    // The table may have closed during the delay between the constructor and this call.
    if (!tableAlive_.alive()) return;
    const auto& m = TableMenuLayout::of(landscape_);
    const bool solitaire = GameTraits::of(gameType_).soloMenu;
    // The hook is asked about a duel only for a solo game whose table is known; in other games
    // duel is false.
    const bool duel = solitaire && table_ && GameMenuSeams::hooks().isSolitaireDuel(*table_);
    auto top = getChild<pf::Sprite>("top");
    auto overlay = getChild<pf::Sprite>("overlay");
    auto sc = getChild<pf::Sprite>("sc");
    if (top)
        top->on<pf::MouseEvent>(
            pf::MouseEvent::MOUSE_DOWN, [this](pf::MouseEvent&) { openOrCloseMenu(); }, owner());
    if (overlay)
        overlay->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK, [this](pf::MouseEvent&) { openOrCloseMenu(); }, owner());

    // The list scrolls in a viewport under the header.
    const double viewport = bgHeight_ - m.headerHeight;
    list_ = std::make_shared<pf::Sprite>();
    list_->setName("list");
    // A fully transparent rectangle gives the still empty list the size of the viewport before the
    // drag object takes it over.
    list_->graphics().beginFill(0xFFFFFF, 0);
    list_->graphics().drawRect(0, 0, m.width, viewport);
    list_->graphics().endFill();
    if (sc) sc->addChild(list_);
    // The two callbacks let a drag switch the entries off and on again, so that scrolling does not
    // also pick an entry. Entries and footer are added to the drag object's container, not to
    // list_, because that container is what moves.
    drag_ = std::make_unique<DragableObject>(
        list_, nullptr, nullptr, [this](pf::Event*) { enableClicks(); },
        [this](pf::Event*) { disableClicks(); }, false, false, std::nullopt, -1, true);
    // A portrait panel that stops short of the table's foot has a rounded corner; the list keeps it.
    if (!landscape_ && bgHeight_ < 1000)
        if (auto mask = std::dynamic_pointer_cast<pf::Shape>(list_->getChildByName("dragMask"))) {
            mask->graphics().clear();
            mask->graphics().beginFill(0x000000);
            mask->graphics().drawRoundRectComplex(0, 0, m.width, viewport, 0, 0,
                                                  TableMenuLayout::SHORT_PANEL_CORNER, 0);
            mask->graphics().endFill();
        }

    auto& store = Register::getInstance();
    const std::string key = hintsKey(gameType_);
    // A missing key is stored as true, so hints are on until the user switches them off.
    if (store.getValue(key).isNullish()) store.setValue(key, true);
    hintsOn_ = store.getBoolean(key);

    const std::string symbol = landscape_ ? "SideMenuItensLand" : "SideMenuItensPort";
    double y = 0;
    for (Item item : allItems()) {
        // y grows only for an entry that is really added, so one that is left out, or whose clip
        // cannot be made, leaves no gap.
        if (!shows(item, duel)) continue;
        auto clip = std::dynamic_pointer_cast<pf::MovieClip>(pf::ClipLibrary::create(symbol));
        if (!clip) continue;
        std::string frame = iconFrame(item);
        // Solo games have both a new game and a restart entry, which share the default icon; this
        // frame tells them apart.
        if (item == Item::Restart && solitaire) frame = "repeatMatch";
        if (item == Item::Hints) frame = hintsOn_ ? "hintsOn" : "hintsOff";
        if (auto icon = clip->getChild<pf::MovieClip>("icon")) icon->gotoAndStop(frame);
        if (auto label = clip->getChild<pf::TextField>("itemText")) {
            std::string text = ResourceBundle::get(textKey(item, hintsOn_));
            if (item == Item::EditProfile || item == Item::Disconnect) text = TableText::upperLabel(text);
            label->setText(text);
            fitLabel(*label);
        }
        if (auto promo = clip->getChildByName("promo")) promo->setVisible(false);
        clip->setY(y);
        y += m.itemHeight;
        clip->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK,
            [this, item, solitaire](pf::MouseEvent&) {
                if (solitaire) TableSound::play(GameSoundsFiles::SOLITAIRE_CLICK);
                onItemClicked(item);
            },
            owner());
        drag_->_container->addChild(clip);
        // Kept so that toggleHints can change the icon and label without building the list again.
        if (item == Item::Hints) hintsItem_ = clip;
        items_.push_back(item);
        itemClips_.push_back(clip);
    }
    if (hasFooter()) {
        std::string version;
        if (auto* entry = Entry::getInstance()) version = entry->appVersion;
        if (version.empty()) version = Entry::getAppVersion();
        auto footer = std::dynamic_pointer_cast<pf::MovieClip>(
            pf::ClipLibrary::create(landscape_ ? "SideMenuVersionLand" : "SideMenuVersionPort"));
        if (footer) {
            if (auto t = footer->getChild<pf::TextField>("versionCode"))
                t->setText(ResourceBundle::get("version") + " " + version);
            if (auto t = footer->getChild<pf::TextField>("since")) {
                const std::time_t now = std::time(nullptr);
                std::tm tm{};
                gmtime_r(&now, &tm);
                // tm_year counts from 1900, so 125 is shown as 2025. The year is taken in UTC.
                t->setText(ResourceBundle::get("sideMenuSince", std::to_string(1900 + tm.tm_year)));
            }
            footer->setY(y);
            y += m.footerHeight;
            footer->on<pf::MouseEvent>(
                pf::MouseEvent::CLICK,
                [solitaire](pf::MouseEvent&) {
                    if (solitaire) TableSound::play(GameSoundsFiles::SOLITAIRE_CLICK);
                    GameMenuSeams::hooks().showNewsChangelog(true);
                },
                owner());
            drag_->_container->addChild(footer);
        }
    }
    // The end of the last row, footer included, is the height that the thumb's size and position
    // are worked out from.
    listHeight_ = y;
    // The thumb runs on the track under the header, as long as the list's viewport: it is as much
    // shorter than the track as the list is longer than what shows, so a list that goes on below
    // the panel shows it.
    auto thumb = getChildByName("scroll");
    const double track = scrollTrack();
    // A track of 540 and a list of 720 give 540 * 540 / 720 = 405, three quarters of the track, as
    // three quarters of the list show. An empty list would divide by zero, so it gets a thumb
    // longer than the track.
    thumbHeight_ = listHeight_ > 0 ? track * track / listHeight_ : track + 1;
    // A panel that holds its whole list has nothing going on under its edge.
    const bool goesOn = listHeight_ > track + 0.5;
    if (thumb) {
        thumb->setVisible(goesOn);
        thumb->setHeight(thumbHeight_);
    }
    if (auto fade = getChildByName("listFade")) fade->setVisible(goesOn);
}

// ================================================================ slide

void GameMenuModern::openOrCloseMenu() {
    GameScreen* t = tableAlive_.alive() ? table_ : nullptr;
    if (!open && GameTraits::of(gameType_).soloMenu && t) t->pauseGame();
    auto& ads = ExtensionManager::getAds();
    // Landscape drops the advert while the menu is open and brings it back on closing. Portrait
    // leaves it alone on opening and only restores a banner that is missing on closing.
    if (landscape_) {
        // The waiting overlay keeps its own adverts.
        if (!t || !t->bots().matchmakingScreen) {
            if (!open)
                ads.destroyAd();
            else
                ads.showAd();
        }
    } else if (open && !ads.isBannerVisible() && t) {
        t->showBannerAd();
    }
    auto overlay = getChildByName("overlay");
    // A slide under way is left to finish. The target is worked out from the current x, so a
    // second slide started halfway would leave the panel in the wrong place for good.
    if (!animating_) {
        if (open) {
            // The overlay stops taking taps before the panel leaves, otherwise a tap during the
            // fade would open the menu again.
            if (auto o = std::dynamic_pointer_cast<pf::InteractiveObject>(overlay)) o->setMouseEnabled(false);
        } else {
            setVisible(true);
        }
        // The panel opens to the left and closes to the right by its own width.
        const double target = x() + (open ? slide_ : -slide_);
        open = !open;
        animating_ = true;
        const bool opening = open;
        pf::Tween::to(*this, 0.3, {{"x", target}},
                      {.onComplete =
                           [this, opening, overlay] {
                               // The overlay fades in only when the panel has arrived, and the
                               // next slide may start from here on, while the fade still runs.
                               animating_ = false;
                               if (!overlay) return;
                               if (opening) {
                                   if (auto o = std::dynamic_pointer_cast<pf::InteractiveObject>(overlay))
                                       o->setMouseEnabled(true);
                                   overlay->setVisible(true);
                                   pf::Tween::to(*overlay, 0.5, {{"alpha", 0.6}}, {.owner = owner()});
                               } else {
                                   pf::Tween::to(*overlay, 0.5, {{"alpha", 0}},
                                                 {.onComplete =
                                                      [this, overlay] {
                                                          // The menu can be opened again during the half
                                                          // second of this fade; hiding it then would take
                                                          // away an open panel.
                                                          if (open) return;
                                                          overlay->setVisible(false);
                                                          setVisible(false);
                                                      },
                                                  .owner = owner()});
                               }
                           },
                       .owner = owner()});
    }
    if (parent()) parent()->addChild(shared_from_this());
}

// ================================================================ scrolling

void GameMenuModern::enableClicks() {
    // Clicks are switched in two places: the container stops passing them to its entries, and
    // onItemClicked checks the flag as well.
    if (drag_) drag_->_container->setMouseChildren(true);
    clickEnabled_ = true;
}

void GameMenuModern::disableClicks() {
    if (drag_) drag_->_container->setMouseChildren(false);
    clickEnabled_ = false;
    // The thumb is moved from here, so it follows the list each time the drag reports through this
    // callback.
    placeThumb();
}

double GameMenuModern::scrollTrack() const {
    return bgHeight_ - TableMenuLayout::of(landscape_).headerHeight;
}

void GameMenuModern::placeThumb() {
    auto thumb = getChildByName("scroll");
    if (!thumb || !drag_ || listHeight_ <= 0) return;
    const double header = TableMenuLayout::of(landscape_).headerHeight;
    const double track = scrollTrack();
    const double offset = drag_->_container->y();
    // The container's y goes negative as the list moves up. With a list of 720, a thumb of 405 and
    // y at -180 this is 101.25 + 100, cut to 201. The result is then held between the header and
    // the lowest place the track allows, 540 - 405 + 100 = 235 for a track of 540.
    const double p = static_cast<int>(-(offset / listHeight_ * thumbHeight_) + 100);
    if (p < header)
        thumb->setY(header);
    else if (p + thumbHeight_ - 100 > track)
        thumb->setY(track - thumbHeight_ + 100);
    else
        thumb->setY(p);
}

// ================================================================ back key

bool GameMenuModern::goBack() {
    // One call undoes one layer: settings first, then the bug report, the search, and last the
    // panel itself. True means the key was used up; false leaves it to the caller. A screen that
    // is remembered but no longer on display is passed over, so it does not swallow a key press.
    if (configScreen && onDisplay(configScreen.get())) {
        configScreen->close();
        configScreen.reset();
        return true;
    }
    if (bugReportDialog && onDisplay(bugReportDialog.get())) {
        ScreenHooks::hooks().closeBugReportScreenLayer();
        removeFromParent(bugReportDialog);
        bugReportDialog.reset();
        return true;
    }
    if (searchScreen && onDisplay(searchScreen.get())) {
        removeFromParent(searchScreen);
        searchScreen.reset();
        return true;
    }
    if (open) {
        openOrCloseMenu();
        return true;
    }
    return false;
}

// ================================================================ entries

void GameMenuModern::notAvailable() {
    // The common answer when a hook delivers no screen. Without a live table there is nowhere to
    // show it, and nothing happens.
    if (GameScreen* t = activeTable()) t->errorMessage("gameMenuModernComingSoon");
}

void GameMenuModern::alertWhileMatchmaking() {
    if (GameScreen* t = activeTable()) t->errorMessage("gameMenuModernMatchmakingAlert");
}

void GameMenuModern::onItemClicked(Item item) {
    // Taps are dropped while the list is being dragged and after the table has gone, so the
    // handlers below start with a live table.
    if (!clickEnabled_ || !tableAlive_.alive()) return;
    switch (item) {
        case Item::Rise:
            openRise();
            break;
        case Item::Anular:
            openAnular();
            break;
        case Item::Chat:
            openChatItem();
            break;
        case Item::Ranking:
            if (table_) GameMenuSeams::hooks().showSolitaireRanking(*table_);
            break;
        case Item::Search:
            openSearch();
            break;
        case Item::EditProfile:
            openEditProfile();
            break;
        case Item::Config:
            openConfig();
            break;
        case Item::GameConfig:
            openCustomGameConfig();
            break;
        case Item::NewGame:
            if (table_) ScreenHooks::hooks().restartSolitaireMatch(*table_);
            break;
        case Item::Restart:
            restartClicked();
            break;
        case Item::Hints:
            toggleHints();
            break;
        case Item::Rules:
            openRules();
            break;
        case Item::Bug:
            openBugReport();
            break;
        case Item::Tutorial:
            openTutorialDialog();
            break;
        case Item::Terms:
            openTerms(false);
            break;
        case Item::Privacy:
            openTerms(true);
            break;
        case Item::Disconnect:
            disconnectClicked();
            break;
        case Item::CloseGame:
            closeGameClicked();
            break;
    }
}

void GameMenuModern::openRise() {
    // While the matchmaking screen is up the entry only shows an alert, and the menu stays open.
    // The annulment and chat entries follow the same rule.
    if (table_ && table_->bots().matchmakingScreen) return alertWhileMatchmaking();
    if (open) openOrCloseMenu();
    if (GameScreen* t = activeTable()) t->stakes().onShowRankeadaProOptions();
}

void GameMenuModern::openAnular() {
    if (table_ && table_->bots().matchmakingScreen) return alertWhileMatchmaking();
    if (open) openOrCloseMenu();
    if (GameScreen* t = activeTable()) t->onOfferAnulation();
}

void GameMenuModern::openChatItem() {
    if (table_ && table_->bots().matchmakingScreen) return alertWhileMatchmaking();
    if (open) openOrCloseMenu();
    if (Screen* active = Screen::activeScreen()) active->openChat();
}

void GameMenuModern::openSearch() {
    const bool waiting = table_ && table_->bots().matchmakingScreen;
    // Inviting is possible only at a table that is not waiting for players and whose room is none
    // of these three: "GALERA" qualifies, "TREINO" does not.
    const bool invite =
        !waiting && roomType_ != "TREINO" && roomType_ != "RANKEADAPRO" && roomType_ != "TORNEIO";
    // The one player search of the table, as the share dialog opens it, for no seat and no link.
    auto panel = table_ ? TablePanels::hooks().playerSearch(*table_, invite, "", "") : nullptr;
    // Checked before anything changes, so a failed request leaves the menu open and an earlier
    // search in place.
    if (!panel) return notAvailable();
    if (open) openOrCloseMenu();
    // Closing the menu does not touch the landscape adverts while matchmaking waits, so the search
    // clears them itself.
    if (waiting && landscape_) ExtensionManager::getAds().destroyAd();
    // An earlier search panel goes first; otherwise it would stay on the display list with no
    // reference left here to remove it.
    removeFromParent(searchScreen);
    searchScreen = panel;
    if (parent()) parent()->addChild(panel);
}

void GameMenuModern::openEditProfile() {
    auto screen = ScreenHooks::hooks().newProfileDataScreen();
    Screen* active = Screen::activeScreen();
    if (!screen || !active) return notAvailable();
    active->addScreen(screen);
    Screen::showSimpleLoading();
}

void GameMenuModern::openConfig() {
    Screen* active = Screen::activeScreen();
    auto screen = GameMenuSeams::hooks().newConfigScreen(gameType_);
    if (!screen || !active) return notAvailable();
    // Remembered so that goBack and the tutorial dialog can close the settings.
    configScreen = screen;
    active->addScreen(screen);
}

void GameMenuModern::openCustomGameConfig() {
    if (!table_) return;
    // The overlay may report its end after the menu is gone, so the callback holds the menu
    // weakly. All it does is drop the menu's reference to the chooser.
    std::weak_ptr<pf::DisplayObject> self = shared_from_this();
    auto chooser = GameMenuSeams::hooks().newCustomGameOverlay(*table_, [self] {
        if (auto menu = std::dynamic_pointer_cast<GameMenuModern>(self.lock())) menu->customGame.reset();
    });
    if (!chooser) return notAvailable();
    customGame = chooser;
    if (open) openOrCloseMenu();
    chooser->setX(0);
    chooser->setY(0);
    if (parent()) parent()->addChild(chooser);
}

// Shows the same chooser but leaves the panel as it is and keeps no reference, so customGame says
// nothing about a chooser opened this way.
void GameMenuModern::openCustomGameConfigWithoutMenu() {
    if (!table_) return;
    auto chooser = GameMenuSeams::hooks().newCustomGameOverlay(*table_, {});
    if (!chooser) return notAvailable();
    chooser->setX(0);
    chooser->setY(0);
    if (parent()) parent()->addChild(chooser);
}

void GameMenuModern::restartClicked() {
    const bool solitaire = GameTraits::of(gameType_).soloMenu;
    // The question belongs to the screen and can outlive the menu. Only the solo path needs the
    // menu, for its table; the other path restarts through the active screen and works without it.
    std::weak_ptr<pf::DisplayObject> self = shared_from_this();
    Screen::showChoiceOverlay(
        ResourceBundle::get("restartMatchMsg"), std::string("no"), "yes",
        [](pf::Event&) { Screen::closeChoiceOverlay(); },
        [self, solitaire](pf::Event&) {
            Screen::closeChoiceOverlay();
            ScreenHooks::hooks().showAdInterestitial(true);
            auto menu = std::dynamic_pointer_cast<GameMenuModern>(self.lock());
            if (solitaire) {
                if (!menu || !menu->tableAlive_.alive() || !menu->table_) return;
                if (menu->open) menu->openOrCloseMenu();
                // Deals the same game again, unlike the new game entry, which goes through
                // restartSolitaireMatch.
                GameMenuSeams::hooks().restartSolitaireSameSeed(*menu->table_);
            } else if (Screen* active = Screen::activeScreen()) {
                active->restartGame();
            }
        });
}

void GameMenuModern::toggleHints(pf::Event*) {
    hintsOn_ = !hintsOn_;
    if (hintsItem_) {
        if (auto icon = hintsItem_->getChild<pf::MovieClip>("icon"))
            icon->gotoAndStop(hintsOn_ ? "hintsOn" : "hintsOff");
        if (auto label = hintsItem_->getChild<pf::TextField>("itemText")) {
            label->setText(ResourceBundle::get(textKey(Item::Hints, hintsOn_)));
            // The on and off texts can differ in length, so the label is fitted again.
            fitLabel(*label);
        }
    }
    auto& store = Register::getInstance();
    store.setValue(hintsKey(gameType_), hintsOn_);
    // Saved before the table is told, so the choice is kept even when no table is there to take
    // it.
    store.save();
    if (GameScreen* t = activeTable()) t->toggleHints(hintsOn_);
}

void GameMenuModern::openRules() {
    Screen* active = Screen::activeScreen();
    // Games with mini rules get a screen of their own over the active one, and the menu closes for
    // it. Other games use the general rules hook, which reports failure by returning false.
    if (GameType::hasMiniRules(TableText::upperKey(gameType_))) {
        auto screen = GameMenuSeams::hooks().newGameRulesScreen(gameType_, true);
        if (!screen || !active) return notAvailable();
        gameRulesScreen = screen;
        if (open) openOrCloseMenu();
        active->addScreen(screen);
        return;
    }
    if (!GameMenuSeams::hooks().openRules()) notAvailable();
}

void GameMenuModern::openBugReport() {
    std::weak_ptr<pf::DisplayObject> self = shared_from_this();
    // The report can end in two ways, through this callback or through goBack; both take it off
    // the display and clear the reference.
    auto dialog = GameMenuSeams::hooks().newBugReportScreen([self] {
        auto menu = std::dynamic_pointer_cast<GameMenuModern>(self.lock());
        if (!menu) return;
        removeFromParent(menu->bugReportDialog);
        menu->bugReportDialog.reset();
    });
    if (!dialog) return notAvailable();
    if (open) openOrCloseMenu();
    removeFromParent(bugReportDialog);
    bugReportDialog = dialog;
    dialog->setX(0);
    dialog->setY(0);
    if (parent()) parent()->addChild(dialog);
}

void GameMenuModern::openTutorialDialog() {
    if (GameScreen* t = activeTable()) t->showBannerAd();
    if (configScreen) {
        configScreen->close();
        configScreen.reset();
    }
    auto dialog = std::make_shared<Dialog>();
    dialog->gotoAndStop(landscape_ ? "tutorial_landscape" : "tutorial_portrait");
    const std::string game = gameType_;
    // This key only picks the message. The key deleted on confirmation is a different one, without
    // "coins" at the end.
    const bool paid = Register::getInstance().hasKey("tutorial" + game + "coins");
    for (const char* name : {"desc", "texto"})
        dialog->setText(name, ResourceBundle::get(paid ? "tutorialMessageNoCoins" : "tutorialMessage"));
    for (const char* name : {"labelNo", "labelYes", "title", "desc", "texto"})
        if (auto t = dialog->element<pf::InteractiveObject>(name)) t->setMouseEnabled(false);
    // The dialog holds these handlers through its buttons; a strong reference inside them would
    // keep the dialog alive through itself.
    std::weak_ptr<Dialog> weak = dialog;
    auto close = [weak](pf::Event&) {
        if (auto d = weak.lock()) removeFromParent(d);
    };
    for (const char* name : {"back", "close", "overlay"})
        if (auto b = dialog->element(name))
            b->addEventListener(pf::MouseEvent::CLICK, close, dialog->owner());
    if (auto b = dialog->element("confirm"))
        b->addEventListener(
            pf::MouseEvent::CLICK,
            [weak, game](pf::Event&) {
                if (auto d = weak.lock()) removeFromParent(d);
                // The key has to go before the restart, so that the restarted game no longer finds
                // it.
                Register::getInstance().deleteKey("tutorial" + game);
                if (Screen* active = Screen::activeScreen()) active->restartGame();
            },
            dialog->owner());
    tutorialDialog = dialog;
    if (parent()) parent()->addChild(dialog);
    AnimationPlayer::dialogAnimation(*dialog);
}

void GameMenuModern::openTerms(bool privacy) {
    // The two pages take their language from different sources: the privacy page from the locale
    // frame, the terms from the user's preferred locale.
    const std::string url =
        privacy ? ResourceBundle::siteLink("/download/privacy" + ResourceBundle::getLocaleFrame() +
                                           ".jsp?app=true")
                : ResourceBundle::siteLink("/download/term" + ResourceBundle::getUserPreferredLocale() +
                                           ".jsp?app=true");
    if (!GameMenuSeams::hooks().openWebViewer(url)) notAvailable();
}

void GameMenuModern::disconnectClicked() {
    Screen::showChoiceOverlay(
        ResourceBundle::get("sideMenuDisconnectText"), std::string("no"), "yes",
        [](pf::Event& e) {
            Screen::closeChoiceOverlay();
            // Keeps the "no" tap from reaching further listeners once the question is closed.
            e.stopImmediatePropagation();
        },
        [](pf::Event&) {
            Screen::closeChoiceOverlay();
            if (Screen* active = Screen::activeScreen()) active->logout();
        });
}

void GameMenuModern::closeGameClicked() {
    if (open) openOrCloseMenu();
    Screen* active = Screen::activeScreen();
    // A solo game with its lobby open does not go through the active screen's goBack: in
    // single-game mode a new match starts, otherwise the table is left. Every other case ends in
    // goBack below.
    if (GameTraits::of(gameType_).soloMenu && table_ && GameMenuSeams::hooks().solitaireLobbyOpen(*table_)) {
        if (Screen::isSingle()) {
            ScreenHooks::hooks().restartSolitaireMatch(*table_);
        } else {
            Screen::closeChoiceOverlay();
            table_->onExit();
        }
        return;
    }
    if (active) active->goBack();
}

}  // namespace zt
