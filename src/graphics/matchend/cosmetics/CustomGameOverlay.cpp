/*
 * Runs the chooser of decks or domino sets and of felts, from building its art to applying or
 * buying a look. init() reads ownership and item lists, then selectTab() leads through showPage()
 * to fillPage(), which puts a slice of the current list on the tiles. Two graphic pages of tiles
 * are used in turn, so one can slide out while the other comes in; currentLogicPage tells which
 * slice is shown. tileItems_ links tiles to items for onTileClick(), which applies the item or
 * opens its preview. A purchase works without the chooser, so its answer is handled even after
 * that has gone.
 */
#include "graphics/matchend/cosmetics/CustomGameOverlay.h"

#include <algorithm>
#include <cctype>

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/cards/Card.h"
#include "graphics/matchend/cosmetics/CosmeticCatalogue.h"
#include "graphics/matchend/cosmetics/CosmeticPurchase.h"
#include "graphics/matchend/cosmetics/CustomGameOverlayArt.h"
#include "graphics/matchend/cosmetics/CustomItemsAvailable.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Rectangle.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

using namespace pf;

namespace {

std::string withoutLetter(const std::string& deck, bool oneDeck) {
    return CosmeticOwnership::withoutLetter(deck, oneDeck);
}

bool holds(const std::vector<int>& ids, int id) {
    return CosmeticOwnership::holds(ids, id);
}

// Null both when there is no child of that name and when it is of another type, so callers test
// the result before use.
template <class T = DisplayObject>
std::shared_ptr<T> overlayChild(const DisplayObjectContainer& in, const std::string& name) {
    return std::dynamic_pointer_cast<T>(in.getChildByName(name));
}

void overlaySetText(const DisplayObjectContainer* in, const std::string& name, const std::string& text) {
    if (!in) return;
    if (auto t = overlayChild<TextField>(*in, name)) t->setText(text);
}

void overlayTrack(const std::string& name, const Map& params) {
    EventAnalytics event(name, params);
    ExtensionManager::getAnalytics().trackEventObject(event);
}

}  // namespace

// The table is held weakly, so an open chooser does not keep it alive. The constructor only stores
// its arguments and the name; init() has to run before there is anything to show.
CustomGameOverlay::CustomGameOverlay(const std::shared_ptr<GameScreen>& t, std::function<void()> onClosed)
    : gameScreen_(t), onClosed_(std::move(onClosed)) {
    setName("CustomGameOverlay");
}

// The lock lasts only for this call, so the pointer is for use at once and not for storing. It is
// null when the table has gone.
GameScreen* CustomGameOverlay::table() const {
    return gameScreen_.lock().get();
}

std::pair<double, double> CustomGameOverlay::tileSize(int n) const {
    // The hit area has the tile's drawn size, whatever its contents reach.
    auto* hit = hitArea(n);
    return hit ? std::pair{hit->width(), hit->height()} : std::pair{200.0, 270.0};
}

// Tiles are numbered from 1 through both graphic pages: "card1" to "card4" belong to the first and
// "card5" to "card8" to the second, each with the "event" part of the same number as its hit area.
// The "tiles" container owns them, so the pointer must not outlive it.
pf::DisplayObjectContainer* CustomGameOverlay::tile(int n) const {
    auto tiles = overlayChild<DisplayObjectContainer>(*this, "tiles");
    return tiles ? dynamic_cast<DisplayObjectContainer*>(
                       tiles->getChildByName("card" + std::to_string(n)).get())
                 : nullptr;
}

pf::DisplayObject* CustomGameOverlay::hitArea(int n) const {
    auto tiles = overlayChild<DisplayObjectContainer>(*this, "tiles");
    return tiles ? tiles->getChildByName("event" + std::to_string(n)).get() : nullptr;
}

// The order matters: readLists() uses gameType, isDomino and hasPassport, and needs the owned ids
// from readOwned() to sort the decks. Lists and current choices must both be there before
// selectTab(), which fills the first page.
void CustomGameOverlay::init() {
    auto* t = table();
    gameType = t ? TableText::upperKey(t->gameType) : std::string();
    isDomino = GameTraits::of(gameType).looksAreTiles;
    auto user = DIVUUser::getInstance();
    hasPassport = user && user->passportUser();
    readOwned();
    readLists();
    addChild(CustomGameOverlayArt::chooser(Screen::isLandscape()));
    // The art's parts are the chooser's own children.
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(getChildAt(0));
    // Taking child 0 each time moves the parts over in their drawing order, and the emptied
    // container is then dropped. The move is needed because lookups such as the one for "tiles"
    // are made on the chooser itself.
    while (art && art->numChildren() > 0) {
        auto c = art->getChildAt(0);
        art->removeChildAt(0);
        addChild(c);
    }
    removeChild(art.get());
    auto tap = [this](const std::string& name, std::function<void()> fn) {
        if (auto o = getChildByName(name)) {
            o->addEventListener(
                MouseEvent::CLICK, [fn = std::move(fn)](Event&) { fn(); }, owner());
            Screen::addFeedback(o.get());
        }
    };
    // While a page slides in, the arrows wait.
    tap("btn_right", [this] {
        if (!sliding_) changePage(1);
    });
    tap("btn_left", [this] {
        if (!sliding_) changePage(-1);
    });
    tap("confirmBtn", [this] { onConfirmClicked(); });
    // The listeners hold the tile number and not the item, since a tile shows another item after a
    // page change; onTileClick() looks the item up in tileItems_.
    for (int i = 1; i <= graphicCardsSize; ++i)
        if (auto* hit = hitArea(i)) {
            hit->addEventListener(
                MouseEvent::CLICK, [this, i](Event&) { onTileClick(i); }, owner());
            Screen::addFeedback(hit);
        }
    if (auto abas = overlayChild<DisplayObjectContainer>(*this, "abas")) {
        if (auto c = abas->getChildByName("cards"))
            c->addEventListener(
                MouseEvent::CLICK, [this](Event&) { filterByCardsGames(); }, owner());
        if (auto c = abas->getChildByName("tables"))
            c->addEventListener(
                MouseEvent::CLICK, [this](Event&) { filterByTablesGames(); }, owner());
    }
    const bool store = CosmeticCatalogue::isBtnGoToStoreEnabled();
    if (auto b = getChildByName("goToStoreBtn")) b->setVisible(store);
    if (auto l = getChildByName("storeLabel1")) l->setVisible(store);
    overlaySetText(this, "storeLabel1", ResourceBundle::get("openStoreBtn"));
    overlaySetText(this, "confirmLabel", ResourceBundle::get("confirm"));
    // Both branches end in onClose(): a user who is not logged in gets the login screen in place
    // of the store, and otherwise an open preview is removed first.
    tap("goToStoreBtn", [this] {
        if (DIVUUser::isNotLogged()) {
            if (auto login = ScreenHooks::hooks().loginScreen(true))
                if (Screen* a = Screen::activeScreen()) a->addScreen(login);
        } else {
            overlayTrack("click_items_store", Map({{"button_items_location", "customgame"}}));
            closePreviewItem();
            MenuSeams::hooks().openItemStore();
        }
        onClose();
    });
    if (auto c = getChildByName("close")) c->setVisible(false);
    // Current choices.
    selectedTableColor = CosmeticChoices::getTableColor(gameType);
    if (selectedTableColor.empty()) selectedTableColor = TABLE_GREEN;
    selectedTableType = CosmeticChoices::getTableType(gameType);
    if (selectedTableType.empty()) selectedTableType = TABLETYPE_CLASSIC;
    selectedTableColor = TableText::upperKey(selectedTableColor);
    selectedTableType = TableText::upperKey(selectedTableType);
    selectedCardType =
        isDomino ? CosmeticChoices::getDominoType(gameType) : CosmeticChoices::getCardType(gameType);
    if (Screen::isLandscape() || Screen::getMaxH() < 1202) {
        if (ExtensionManager::hasInitialized()) ExtensionManager::getAds().setGlobalBannerEnabled(false);
        ScreenHooks::hooks().destroyAd(true);
    }
    selectTab(true);
    Screen::translateTexts(this);
}

void CustomGameOverlay::readOwned() {
    owned.read();
}

void CustomGameOverlay::readLists() {
    avaibleDominoPieces = CustomItemsAvailable::getDominoPieces();
    avaibleDominoPiecesNames = CustomItemsAvailable::getDominoPiecesNames();
    availableTables = CustomItemsAvailable::getTableAvailable(gameType);
    cards = CustomItemsAvailable::getCardsAvailable(gameType);
    unlockedCards = CustomItemsAvailable::getUnlockedCards(gameType);
    if (!hasPassport) {
        // Owned decks come right after the free ones.
        const auto list = cards;
        // The loop walks a copy, as cards changes on the way. Each owned deck is put in at the
        // same index, so the one found last stands first: with deck1 and deck2 free and deck3 and
        // deck5 owned, five decks end up as 1, 2, 5, 3, 4. unlockedCards is not raised for them;
        // ownsCard() is what makes the moved decks usable.
        for (size_t i = static_cast<size_t>(unlockedCards); i < list.size(); ++i) {
            if (!holds(owned.cardsBought, CosmeticCatalogue::getCardId(list[i]))) continue;
            cards.erase(std::find(cards.begin(), cards.end(), list[i]));
            cards.insert(cards.begin() + std::min<size_t>(static_cast<size_t>(unlockedCards), cards.size()),
                         list[i]);
        }
    }
    // Every deck becomes an a and a b entry, and the free count doubles with it: 3 decks with 2
    // free become 6 with 4 free. This has to follow the sorting above, which looks ids up by names
    // without a letter. fillCardTile() relies on a standing on the odd tiles and b on the even
    // ones.
    if (GameType::hasOneDeck(gameType)) {
        std::vector<std::string> both;
        for (const auto& c : cards) {
            both.push_back(c + "a");
            both.push_back(c + "b");
        }
        cards = both;
        unlockedCards *= 2;
    }
    // Adding 3 rounds up to whole pages of four: 9 decks give 3 pages and an empty list gives 0.
    // The domino games have a fixed two pages, which is room for 8 sets.
    numberPages = isDomino ? 2 : static_cast<int>((cards.size() + 3) / 4);
    numberTablesPages = static_cast<int>((availableTables.size() + 3) / 4);
}

void CustomGameOverlay::openSignIn() {
    // Opened to sign in: the quick-start flag goes with it.
    auto login = LoginScreen::getInstance(true, true);
    if (Screen* a = Screen::activeScreen(); a && login) a->addScreen(login);
}

// ================================================================ tabs and pages

void CustomGameOverlay::selectTab(bool cardsTab, bool animate) {
    // The two flags are kept opposite, and other methods test either one. The closing
    // showPage(true) makes a change of tab land on the page that holds the current choice.
    isCardsFilterSelected = cardsTab;
    isTablesFilterSelected = !cardsTab;
    if (auto abas = overlayChild<DisplayObjectContainer>(*this, "abas")) {
        auto c = overlayChild<MovieClip>(*abas, "cards"), t = overlayChild<MovieClip>(*abas, "tables");
        // A change of tab plays the chosen tab's frames 5 to 9 and the other's 1 to 4.
        auto look = [animate](const MovieClipPtr& tab, bool chosen) {
            if (animate)
                AnimationPlayer::play(tab, chosen ? 5 : 1, chosen ? 9 : 4);
            else
                tab->gotoAndStop(chosen ? 9 : 4);
        };
        if (c) {
            look(c, cardsTab);
            // The domino games name the tab by its second title.
            if (auto first = c->getChildByName("title")) first->setVisible(!isDomino);
            if (auto second = c->getChildByName("title2")) second->setVisible(isDomino);
            overlaySetText(c.get(), isDomino ? "title2" : "title",
                           ResourceBundle::get(isDomino ? "pieceUpper" : "cardsUpper"));
        }
        if (t) {
            look(t, !cardsTab);
            overlaySetText(t.get(), "title", ResourceBundle::get("tables"));
        }
    }
    showPage(true);
}

// A tap on the tab already open is ignored, or its animation would replay and the page jump back
// to the current choice.
void CustomGameOverlay::filterByCardsGames() {
    if (isCardsFilterSelected) return;
    selectTab(true, true);
}

void CustomGameOverlay::filterByTablesGames() {
    if (isTablesFilterSelected) return;
    selectTab(false, true);
}

// A seasonal colour stands for both halves of the name, whatever type is selected: HALLOWEEN gives
// "halloween-halloween", while FUN and BLUE give "fun-blue". The result has to be spelt like the
// entries of availableTables, as showPage() and fillTableTile() compare it with them.
std::string CustomGameOverlay::currentFelt() const {
    const std::string c = TableText::lowerKey(selectedTableColor);
    if (c == "christmas1" || c == "christmas2" || c == "carnaval2026" || c == "halloween") return c + "-" + c;
    return TableText::lowerKey(selectedTableType) + "-" + c;
}

// Refills the graphic page in use, with no slide. The felt type is read back from CosmeticChoices,
// so a newly chosen felt has to be stored there before this call.
void CustomGameOverlay::showPage(bool findCurrent) {
    selectedTableType = TableText::upperKey(CosmeticChoices::getTableType(gameType));
    const auto& list = isTablesFilterSelected ? availableTables : isDomino ? avaibleDominoPieces : cards;
    if (findCurrent) {
        const std::string current = isTablesFilterSelected ? currentFelt() : selectedCardType;
        auto it = std::find(list.begin(), list.end(), current);
        // A choice at index 6 lies on page 6 / 4 + 1 = 2; one that is not in the list opens page
        // 1.
        currentLogicPage = it == list.end() ? 1 : static_cast<int>((it - list.begin()) / 4) + 1;
    }
    fillPage(currentGraphicPage, currentLogicPage);
    // Outside a slide only the page showing stands in the panel.
    if (!sliding_) showGraphicPage(3 - currentGraphicPage, false);
    setArrows();
}

// The tile number comes from the graphic page and the item from the logical one: with graphic page
// 2, logical page 3 and i = 1, tile 6 shows the item at index 9. Tiles past the end of the list
// are hidden. The list has to be picked by the same rule as in showPage(), which works the page
// out from it.
void CustomGameOverlay::fillPage(int graphicPage, int logicPage) {
    const auto& list = isTablesFilterSelected ? availableTables : isDomino ? avaibleDominoPieces : cards;
    for (int i = 0; i < TILES; ++i) {
        const int n = (graphicPage - 1) * TILES + i + 1;
        const size_t at = static_cast<size_t>((logicPage - 1) * TILES + i);
        if (at >= list.size()) {
            hideTile(n);
            continue;
        }
        tileItems_[static_cast<size_t>(n - 1)] = list[at];
        if (auto t = tile(n)) t->setVisible(true);
        if (auto* hit = hitArea(n)) hit->setVisible(true);
        if (isTablesFilterSelected)
            fillTableTile(n, list[at]);
        else if (isDomino)
            fillDominoTile(n, list[at],
                           at < avaibleDominoPiecesNames.size() ? avaibleDominoPiecesNames[at] : "");
        else
            fillCardTile(n, list[at], static_cast<int>(at));
    }
}

// Hiding also empties the tiles' entries in tileItems_, which makes onTileClick() ignore them.
// Showing does not bring the entries back; that takes fillPage().
void CustomGameOverlay::showGraphicPage(int graphicPage, bool shown) {
    for (int i = 1; i <= TILES; ++i) {
        const int n = (graphicPage - 1) * TILES + i;
        if (!shown) tileItems_[static_cast<size_t>(n - 1)].clear();
        if (auto t = tile(n)) t->setVisible(shown);
        if (auto* hit = hitArea(n)) hit->setVisible(shown);
    }
}

void CustomGameOverlay::hideTile(int n) {
    tileItems_[static_cast<size_t>(n - 1)].clear();
    if (auto t = tile(n)) t->setVisible(false);
    if (auto* hit = hitArea(n)) hit->setVisible(false);
}

void CustomGameOverlay::setArrows() {
    const int pages = isTablesFilterSelected ? numberTablesPages : numberPages;
    if (auto r = getChildByName("btn_right")) r->setVisible(currentLogicPage < pages);
    if (auto l = getChildByName("btn_left")) l->setVisible(currentLogicPage > 1);
}

void CustomGameOverlay::changePage(int direction) {
    const int pages = isTablesFilterSelected ? numberTablesPages : numberPages;
    const int next = currentLogicPage + direction;
    if (next < 1 || next > pages) return;
    currentLogicPage = next;
    const int old = currentGraphicPage;
    // Taking the old number from 3 turns 1 into 2 and 2 into 1, so the hidden page is filled and
    // brought in while the old one still shows its items on the way out.
    currentGraphicPage = 3 - old;
    sliding_ = true;
    fillPage(currentGraphicPage, currentLogicPage);
    slidePage(direction, old);
}

void CustomGameOverlay::slidePage(int direction, int oldGraphicPage) {
    // The new page comes in from the side it lies on while the old one leaves by the other: one
    // page width (a row in landscape, a two-by-two grid in portrait) in 0.3 s.
    const double width = Screen::isLandscape() ? 1100 : 600;
    auto tiles = overlayChild<DisplayObjectContainer>(*this, "tiles");
    if (!tiles) return;
    // The resting places are noted once, before the first slide moves anything. Later slides
    // reckon from these and not from the present x, so an interrupted slide cannot shift the tiles
    // for good.
    if (slideHomes_.empty())
        for (int n = 1; n <= graphicCardsSize; ++n)
            for (const std::string& name : {"card" + std::to_string(n), "event" + std::to_string(n)})
                if (auto o = tiles->getChildByName(name)) slideHomes_.emplace_back(o, o->x());
    for (const auto& [weak, home] : slideHomes_) {
        auto o = weak.lock();
        if (!o) continue;
        pf::Tween::killTweensOf(*o);
        // The name "event7" gives 7, and (7 - 1) / 4 + 1 = 2 is its graphic page. A name without a
        // digit would throw here, so only numbered parts belong in slideHomes_.
        const int n = std::stoi(o->name().substr(o->name().find_first_of("0123456789")));
        const bool leaving = (n - 1) / TILES + 1 == oldGraphicPage;
        // Going forward in landscape with a home of 100, a new tile starts at 1200 and comes to
        // 100, while an old one goes from 100 to -1000.
        o->setX(leaving ? home : home + direction * width);
        pf::Tween::to(*o, 0.3, {{"x", leaving ? home - direction * width : home}}, {.owner = owner()});
    }
    // The pending end of an earlier slide would hide the very page that is now coming in, so it is
    // cancelled first.
    slideEnd_.cancel();
    slideEnd_ = owner().delayedCall(0.3, [this, oldGraphicPage] {
        sliding_ = false;
        showGraphicPage(oldGraphicPage, false);
        // Both pages go back to their homes, also the one now hidden, whatever step the tweens had
        // reached.
        for (const auto& [weak, home] : slideHomes_)
            if (auto o = weak.lock()) {
                pf::Tween::killTweensOf(*o);
                o->setX(home);
            }
        setArrows();
    });
}

// ================================================================ tiles

bool CustomGameOverlay::ownsCard(const std::string& deck) const {
    // The ownership tests here use the snapshot taken in init(), so a purchase made since then
    // does not show in them.
    return owned.ownsCard(deck, GameType::hasOneDeck(gameType));
}

bool CustomGameOverlay::ownsDomino(const std::string& set) const {
    return owned.ownsDomino(set);
}

bool CustomGameOverlay::ownsTable(const std::string& felt) const {
    return owned.ownsTable(felt, gameType);
}

bool CustomGameOverlay::onSale(const std::string& category, const std::string& item) const {
    return owned.onSale(category, item);
}

std::vector<int> CustomGameOverlay::newList(const std::string& category) const {
    return CosmeticOwnership::newList(category);
}

void CustomGameOverlay::writeNewList(const std::string& category, const std::vector<int>& ids) const {
    // The store's file is written by the confirm button.
    CosmeticOwnership::writeNewList(category, ids, false);
}

// position counts from 0 through the whole list, so places below unlockedCards are free. The
// current deck takes the "selected" frame whether or not it is owned, and its name goes to
// txtSelected where the other tiles use txt.
void CustomGameOverlay::fillCardTile(int n, const std::string& deck, int position) {
    auto* t = dynamic_cast<MovieClip*>(tile(n));
    if (!t) return;
    const bool oneDeck = GameType::hasOneDeck(gameType);
    const std::string style = withoutLetter(deck, oneDeck);
    const int id = CosmeticCatalogue::getCardId(style);
    const bool current = deck == selectedCardType;
    const bool usable = position < unlockedCards || hasPassport || ownsCard(deck);
    t->gotoAndStop(current ? "selected" : usable ? "not" : "notVip");
    if (auto vip = overlayChild<DisplayObjectContainer>(*t, "vip9"))
        if (auto inner = overlayChild<MovieClip>(*vip, "inner"))
            inner->gotoAndStop(onSale("card", style) ? 2 : 1);
    auto fresh = newList("card");
    // Showing the deck as the current one uses up its new mark, and std::remove takes out every
    // copy of the id. The tag below reads the list again, so the mark is gone from this tile at
    // once.
    if (current && holds(fresh, id)) {
        fresh.erase(std::remove(fresh.begin(), fresh.end(), id), fresh.end());
        writeNewList("card", fresh);
    }
    std::string name = Card::getCardName(style);
    if (oneDeck) name += "\n(" + ResourceBundle::get("cardback") + (n % 2 == 1 ? " A)" : " B)");
    overlaySetText(t, current ? "txtSelected" : "txt", name);
    if (auto tag = overlayChild<MovieClip>(*t, "newTag")) {
        const bool marked = holds(newList("card"), id) && holds(owned.cardsBought, id);
        if (marked)
            tag->gotoAndStop(ResourceBundle::getUserPreferredLocale() == "_pt_BR" ? "br" : "us");
        else
            tag->gotoAndStop(1);
    }
    if (auto preview = overlayChild<Sprite>(*t, "preview")) {
        preview->removeChildren();
        auto face = std::make_shared<Card>(gameType);
        face->setValue("o01a01", TableText::lowerKey(style));
        auto back = std::make_shared<Card>(gameType);
        back->setFliped(true);
        // The code's letter follows the tile number and the style's letter follows the entry. They
        // agree because readLists() puts a before b and a page has an even number of tiles.
        back->setValue(oneDeck && n % 2 == 0 ? "o01b01" : "o01a01",
                       TableText::lowerKey(style) + (oneDeck ? deck.substr(deck.size() - 1) : ""));
        back->showCard(false);
        preview->addChild(back);
        preview->addChild(face);
        // Both cards fit the tile's upper part: the back behind, the face over its right half.
        const Rectangle natural = face->getBounds(preview.get());
        const double scale = 150 / std::max(1.0, natural.height);
        for (auto& c : {back, face}) {
            c->setScaleX(scale);
            c->setScaleY(scale);
        }
        const double tileW = tileSize(n).first;
        // Moves a card by the distance between its present drawn edge and the wanted one, so its
        // origin does not matter. The scale has to be set before, as it changes the bounds read
        // here.
        auto place = [&](const std::shared_ptr<Card>& c, double left, double top) {
            const Rectangle r = c->getBounds(preview.get());
            c->setX(c->x() + left - r.x);
            c->setY(c->y() + top - r.y);
        };
        const double cardW = natural.width * scale;
        // The pair is one and a half cards wide, as the face starts half a card after the back: in
        // a tile 200 wide, cards of 100 stand at 25 and 75 and end at 175.
        const double left = (tileW - cardW * 1.5) / 2;
        place(back, left, 24);
        place(face, left + cardW * 0.5, 40);
        preview->setMouseChildren(false);
    }
}

void CustomGameOverlay::fillTableTile(int n, const std::string& felt) {
    auto* t = dynamic_cast<MovieClip*>(tile(n));
    if (!t) return;
    if (auto tag = overlayChild<MovieClip>(*t, "newTag")) tag->gotoAndStop(1);
    const bool current = felt == currentFelt();
    // "classico-green" is free for everybody. onTileClick() repeats this test, and the two must
    // stay alike, or a tile that looks usable would open its preview.
    const bool usable = felt == "classico-green" || hasPassport || ownsTable(felt);
    t->gotoAndStop(current ? "table_selected" : usable ? "table_not" : "table_notVip");
    const int id = CosmeticCatalogue::getTableId(felt);
    if (!current && usable && holds(newList("table"), id))
        if (auto tag = overlayChild<MovieClip>(*t, "newTag"))
            tag->gotoAndStop(ResourceBundle::getUserPreferredLocale() == "_pt_BR" ? "br" : "us");
    if (auto vip = overlayChild<DisplayObjectContainer>(*t, "vip9"))
        if (auto inner = overlayChild<MovieClip>(*vip, "inner"))
            inner->gotoAndStop(onSale("table", felt) ? 2 : 1);
    const auto dash = felt.find('-');
    const std::string type = felt.substr(0, dash), colour = felt.substr(dash + 1);
    // A seasonal felt has the same word on both sides of the dash and is named once, while
    // "fun-blue" joins the texts of "funTable" and "blue".
    const bool seasonal = type == colour;
    const std::string label =
        ResourceBundle::get(type + "Table") + (seasonal ? "" : " " + ResourceBundle::get(colour));
    overlaySetText(t, current ? "txtSelected" : "txt", label);
    if (auto preview = overlayChild<Sprite>(*t, "preview")) {
        preview->removeChildren();
        const auto [tw, th] = tileSize(n);
        // The swatch keeps 15 free at either side, 18 above and 72 below: a tile of 200 by 270
        // gets one of 170 by 180.
        auto swatch = CustomGameOverlayArt::felt(felt, tw - 30, th - 90);
        swatch->setX(15);
        swatch->setY(18);
        preview->addChild(swatch);
    }
}

void CustomGameOverlay::fillDominoTile(int n, const std::string& set, const std::string& key) {
    auto* t = dynamic_cast<MovieClip*>(tile(n));
    if (!t) return;
    const bool current = set == selectedCardType;
    // The "normal" set is free for everybody, by the same test as in onTileClick().
    const bool usable = hasPassport || ownsDomino(set) || set == "normal";
    t->gotoAndStop(current ? "domino_selected" : usable ? "domino_not" : "domino_notVip");
    if (auto tag = overlayChild<MovieClip>(*t, "newTag")) {
        const bool marked =
            !current && usable && holds(newList("dominoPiece"), CosmeticCatalogue::getDominoId(set));
        tag->gotoAndStop(marked ? (ResourceBundle::getUserPreferredLocale() == "_pt_BR" ? "br" : "us") : "1");
    }
    if (auto vip = overlayChild<DisplayObjectContainer>(*t, "vip9"))
        if (auto inner = overlayChild<MovieClip>(*vip, "inner"))
            inner->gotoAndStop(onSale("dominoPiece", set) ? 2 : 1);
    overlaySetText(t, current ? "txtSelected" : "txt", ResourceBundle::get(key));
    if (auto preview = overlayChild<Sprite>(*t, "preview")) {
        preview->removeChildren();
        auto piece = CustomGameOverlayArt::domino(set, 160);
        piece->setX((tileSize(n).first - 80) / 2);
        piece->setY(24);
        preview->addChild(piece);
    }
}

// ================================================================ choosing

void CustomGameOverlay::onTileClick(int n) {
    if (n < 1 || n > graphicCardsSize) return;
    // This is a copy because showPage() writes tileItems_ again while the item is still needed. An
    // empty entry belongs to a hidden tile.
    const std::string item = tileItems_[static_cast<size_t>(n - 1)];
    if (item.empty()) return;
    std::weak_ptr<DisplayObject> weak = shared_from_this();
    if (isTablesFilterSelected) {
        const auto dash = item.find('-');
        const bool usable = item == "classico-green" || hasPassport || ownsTable(item);
        if (usable) {
            // The choice is stored before showPage(), which reads the type back from
            // CosmeticChoices. The table takes another spelling than the lists: "classico-green"
            // becomes "green" and "fun-blue" becomes "fun_blue".
            selectedTableType = TableText::upperKey(item.substr(0, dash));
            selectedTableColor = TableText::upperKey(item.substr(dash + 1));
            CosmeticChoices::setTable(gameType, selectedTableType, selectedTableColor);
            if (auto* t = table())
                t->setTableType(item == "classico-green" ? TableText::lowerKey(selectedTableColor)
                                                         : TableText::lowerKey(selectedTableType) + "_" +
                                                               TableText::lowerKey(selectedTableColor));
            showPage(false);
        } else if (DIVUUser::isNotLogged()) {
            openSignIn();
        } else {
            openPreview("table", item);
        }
        // A tap on a new felt clears its mark, whether or not it becomes current.
        auto fresh = newList("table");
        const int id = CosmeticCatalogue::getTableId(item);
        if (holds(fresh, id)) {
            fresh.erase(std::remove(fresh.begin(), fresh.end(), id), fresh.end());
            writeNewList("table", fresh);
        }
        return;
    }
    // Tiles 5 to 8 are places 1 to 4 of their page.
    const int position = (currentLogicPage - 1) * TILES + (n - 1) % TILES + 1;
    const bool usable = isDomino ? (hasPassport || ownsDomino(item) || item == "normal")
                                 : (position <= unlockedCards || hasPassport || ownsCard(item));
    if (!usable) {
        if (DIVUUser::isNotLogged()) {
            openSignIn();
            return;
        }
        openPreview(isDomino ? "dominoPiece" : "card", item);
        return;
    }
    selectedCardType = item;
    showPage(false);
    // The tile shows as selected at once, but the choice is stored and put on the table only after
    // this delay. It is dropped if the chooser has gone or the felts tab was opened in the
    // meantime.
    owner().delayedCall(0.3, [this, weak, item] {
        if (!weak.lock() || !isCardsFilterSelected) return;
        if (isDomino)
            CosmeticChoices::setDominoType(gameType, item);
        else
            CosmeticChoices::setCardType(gameType, item);
        if (auto* t = table()) t->changeCardType(item.empty() ? (isDomino ? "normal" : "TRADICIONAL") : item);
    });
}

// ================================================================ preview and purchase

void CustomGameOverlay::openPreview(const std::string& category, const std::string& item) {
    TableSound::play("sfx-table-item-dialog.mp3");
    const bool oneDeck = GameType::hasOneDeck(gameType);
    // The letter is cut for the id and the sale test, since the items on sale are named by style
    // alone. The preview still gets the full item, to draw the chosen back.
    const std::string key = category == "card" ? withoutLetter(item, oneDeck) : item;
    const bool sale = onSale(category, key);
    // This comes before the new choice is noted, as it clears the deck and domino fields.
    closePreviewItem();
    if (category == "card")
        selectedCardToBuy = key;
    else if (category == "dominoPiece")
        selectedDominoesPieceToBuy = item;
    else
        selectedTableToBuy = item;
    // The preview outlives the chooser (it stays after a purchase closed the chooser): its buttons reach
    // the chooser only while it lives, and buy and close on their own after.
    const auto self = std::static_pointer_cast<CustomGameOverlay>(shared_from_this());
    std::weak_ptr<CustomGameOverlay> weakSelf = self;
    // The handlers are made before the dialog exists, so they reach it through a shared slot
    // filled right after. The slot holds it weakly, or the dialog would keep itself alive through
    // its own listeners.
    auto holder = std::make_shared<std::weak_ptr<Dialog>>();
    const int id = CosmeticPurchase::idOf(category, key, false);
    std::weak_ptr<GameScreen> weakTable = gameScreen_;
    auto d = CosmeticPurchase::preview(
        gameType, category, item, sale,
        [weakSelf, holder, category, id, weakTable] {
            if (auto me = weakSelf.lock()) {
                me->buySelected();
                return;
            }
            // With the chooser gone there is nothing to close, so an empty chooser and no place
            // for the parameters are passed. A table that has gone as well becomes null, and
            // send() then skips the stake table checks.
            auto t = weakTable.lock();
            purchase(category, id, t.get(), *holder, {}, nullptr);
        },
        [weakSelf, holder] {
            // The dialog is locked first, as closePreviewItem() lets go of the chooser's own
            // pointer. If that call has already taken it off the screen, it has no parent any more
            // and the last step does nothing.
            const auto dialog = holder->lock();
            if (auto me = weakSelf.lock()) me->closePreviewItem();
            if (dialog && dialog->parent()) dialog->parent()->removeChild(dialog.get());
        });
    *holder = d;
    previewItemDialog = d;
    Screen::showSimpleLoading();
    const double seconds = category == "table" ? 1.0 : 0.4;
    // The closure holds the dialog until it is shown, and it goes on the screen that is active
    // then, not the one that was active at the tap.
    EventLoop::current().schedule(600, [d, seconds] {
        Screen::removeSimpleLoading();
        if (Screen* a = Screen::activeScreen()) a->addChild(d);
        Screen::scaleObj(d);
        AnimationPlayer::dialogAnimation(*d, {}, seconds);
    });
}

// selectedTableToBuy is left as it is: buySelected() tests it last, so a felt from an earlier
// preview gives way to a deck or domino set chosen later.
void CustomGameOverlay::closePreviewItem() {
    if (auto d = previewItemDialog) {
        previewItemDialog.reset();
        if (d->parent()) d->parent()->removeChild(d.get());
    }
    selectedCardToBuy.clear();
    selectedDominoesPieceToBuy.clear();
}

void CustomGameOverlay::buySelected() {
    std::string category;
    int id = -1;
    if (!selectedCardToBuy.empty()) {
        category = "card";
        id = CosmeticCatalogue::getCardId(selectedCardToBuy);
    } else if (!selectedDominoesPieceToBuy.empty()) {
        category = "dominoPiece";
        id = CosmeticCatalogue::getDominoId(selectedDominoesPieceToBuy);
    } else if (!selectedTableToBuy.empty()) {
        category = "table";
        id = CosmeticCatalogue::getTableId(selectedTableToBuy);
    }
    if (category.empty() || id < 0) return;
    const auto self = std::static_pointer_cast<CustomGameOverlay>(shared_from_this());
    purchase(category, id, table(), previewItemDialog, self, &eventAnalyticsParametersMap);
}

// The recorded parameters are shared with the answer's handler, so that the item can still be
// named when no chooser is left to ask.
void CustomGameOverlay::purchase(const std::string& category, int id, GameScreen* t,
                                 const std::weak_ptr<Dialog>& dialog,
                                 const std::weak_ptr<CustomGameOverlay>& chooser, pf::MapPtr* parameters) {
    if (category.empty() || id < 0) return;
    const int price = CosmeticCatalogue::getItemPrice(category, id);
    auto recorded = Map::make({{"item_price", Value(price)},
                               {"item_id", Value(id)},
                               {"item_type", Value(category)},
                               {"item_buy_location", Value("customgame")}});
    // Every answer is handled when it comes, also after the chooser has closed; the buy button stays
    // active until the item is bought. A purchase the stake table refuses records nothing.
    const bool sent = CosmeticPurchase::send(category, id, t, [dialog, chooser, recorded](bool bought) {
        // The chooser is looked for when the answer comes, not when the purchase is sent. If it
        // still exists it handles the answer with its own preview and parameters; otherwise the
        // dialog and the recorded copy are enough.
        if (auto me = chooser.lock()) {
            me->buyResult(bought);
            return;
        }
        purchaseAnswered(bought, dialog, nullptr, *recorded);
    });
    if (sent && parameters) *parameters = recorded;
}

void CustomGameOverlay::buyResult(bool bought) {
    purchaseAnswered(bought, previewItemDialog, this, *eventAnalyticsParametersMap);
}

void CustomGameOverlay::purchaseAnswered(bool bought, const std::weak_ptr<Dialog>& preview,
                                         CustomGameOverlay* chooser, const Map& parameters) {
    if (!bought) {
        // A purchase that did not go through leaves the preview open with its buy button active,
        // so the user can try again.
        CosmeticPurchase::refused("youDontHaveMoneyToBuyItem");
        return;
    }
    if (auto d = preview.lock(); d && d->parent()) CosmeticPurchase::markBought(*d);
    TableSound::play(GameSoundsFiles::SFX_BUY_ITEM_STORE);
    // The recorded parameters name the item; the new mark reaches the disk with the next save.
    if (const std::string category = parameters.get("item_type").toText(); !category.empty())
        CosmeticPurchase::markNew(category, parameters.get("item_id").toInt(), false);
    // The preview stays on the table until its close button.
    if (chooser) chooser->onClose();
    // The parameters may belong to the chooser. The pointer locked in the answer's handler keeps
    // it alive past onClose(), so they can still be read here.
    overlayTrack("buy_item", parameters);
}

// ================================================================ leaving

void CustomGameOverlay::onConfirmClicked() {
    // Writes out the marks that writeNewList() left unsaved; closing by the store button does not
    // save them here.
    Register::getInstance().save();
    onClose();
}

void CustomGameOverlay::onClose() {
    // The confirm button, the store button and a finished purchase can each lead here, so the flag
    // makes onClosed_ run only once.
    if (closed_) return;
    closed_ = true;
    // Removal from the parent may drop the last other reference; this one keeps the object alive
    // while the lines below still use its members.
    auto keep = shared_from_this();
    if (parent()) parent()->removeChild(this);
    if (auto done = onClosed_) done();
    if (!Screen::isLandscape()) {
        if (ExtensionManager::hasInitialized()) ExtensionManager::getAds().setGlobalBannerEnabled(true);
        if (auto* t = table()) t->showBannerAd();
    }
}

}  // namespace zt
